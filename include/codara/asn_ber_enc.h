/*
 * libcodara BER/DER encoders and the octet, tag and length writers they
 * share with the other rules. Generated tables for ber and der name these.
 */
#ifndef CODARA_ASN_BER_ENC_H
#define CODARA_ASN_BER_ENC_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

/* Octet putters: 0, 5 when the write would pass the capacity, 7 for an
 * unsupported count. Nothing is written on failure. */
uint32_t AsnBerPutU8(AsnBuf *buf, uint8_t value);
/* These putters return a status only; under BER and DER the buffer's position counts bits while
   its capacity counts bytes, as AsnBuf records. */
uint32_t AsnBerPutU16(AsnBuf *buf, uint16_t value);
uint32_t AsnBerPutU24(AsnBuf *buf, uint32_t value);
uint32_t AsnBerPutU32(AsnBuf *buf, uint32_t value);
uint32_t AsnBerPutU64(AsnBuf *buf, uint64_t value);
/* n is the octet count; the value is 64-bit here but 32-bit in AsnBerPutInt, so AsnBerPutInt64 is
   the one for wider values. */
uint32_t AsnBerPutIntByByteCnt(AsnBuf *buf, uint64_t value, uint32_t n);
uint32_t AsnBerPutInt(AsnBuf *buf, uint32_t value, uint32_t n);
uint32_t AsnBerPutInt64(AsnBuf *buf, uint64_t value, uint32_t n);

/* Tags and lengths. */
uint32_t AsnBerBuiltinTypeToUniTag(const AsnDesc *desc, uint32_t *uniTag);
uint32_t AsnBerSubtypeToUniTag(uint32_t kind, uint32_t *uniTag);
/* Tag writers report failure through ctx->error; a tag whose number is -1 stands for the universal
   tag given as uniTag. */
void AsnBerPutTag(AsnCtx *ctx, uint32_t uniTag, const AsnBerTag *tag);
void AsnBerPutTagAndLen(AsnCtx *ctx, uint32_t uniTag, const AsnBerTag *tag, uint32_t len);
uint32_t AsnBerPutLength(AsnBuf *buf, uint32_t len);
/* reservedBitPos is a position in the same bit units as AsnBuf.position; the three functions
   differ in their name's mode and PutLenFrom's implicit flag. */
void AsnBerImplicitModePutLenFrom(AsnCtx *ctx, uint32_t reservedBitPos);
void AsnBerExplicitModePutLenFrom(AsnCtx *ctx, uint32_t reservedBitPos);
void AsnBerPutLenFrom(AsnCtx *ctx, uint32_t reservedBitPos, uint8_t implicit);
/* capacity is the inline byte room of the value, n the bytes to write. */
void AsnBerPutString(AsnCtx *ctx, const void *src, uint32_t capacity, uint32_t n);

/* Content helpers. */
void AsnBerEncodeOctStr(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t uniTag);
/* This one reads the value through a pointer; AsnBerPutUint32Value takes it as an argument. */
void AsnBerPutInt32Value(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t uniTag);
void AsnBerPutUint32Value(const AsnDesc *desc, AsnCtx *ctx, uint32_t uniTag, uint32_t value);

/* Per-type encoders. */
void AsnBerEncodeNull(const AsnDesc *desc, void *value, AsnCtx *ctx);
/* Each has the AsnCodecFunc shape, so a generated descriptor's encode field can name it. */
void AsnBerEncodeBool(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerEncodeInt32(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerEncodeUint32(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerEncodeInt64(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerEncodeUint64(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerEncodeEnum(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerEncodeReal(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerEncodeBitString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerEncodeOctString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerEncodeCharString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerEncodeObjectIdentifier(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerEncodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerEncodeList(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerEncodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif

#endif /* CODARA_ASN_BER_ENC_H */
