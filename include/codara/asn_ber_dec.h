/*
 * libcodara BER/DER decoders and the octet, tag and length readers they
 * share with the other rules. Generated tables for ber and der name these.
 */
#ifndef CODARA_ASN_BER_DEC_H
#define CODARA_ASN_BER_DEC_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

/* Octet getters: 0, or 1 when the read would pass the end of the buffer
 * (7 for an unsupported count). The position stays on failure. */
uint32_t AsnBerReadU8(AsnBuf *buf, uint8_t *out, uint32_t peek);
uint32_t AsnBerGetU8(AsnBuf *buf, uint8_t *out);
uint32_t AsnBerSeekU8(AsnBuf *buf, uint8_t *out);
uint32_t AsnBerGetU16(AsnBuf *buf, uint16_t *out);
uint32_t AsnBerGetU24(AsnBuf *buf, uint32_t *out);
uint32_t AsnBerGetU32(AsnBuf *buf, uint32_t *out);
uint32_t AsnBerGetU64(AsnBuf *buf, uint64_t *out);
uint32_t AsnBerGetIntByByteCnt(AsnBuf *buf, void *dst, uint32_t n);
uint32_t AsnBerGetInt(AsnBuf *buf, uint64_t *out, uint32_t n);

/* Tags and lengths. */
void AsnBerMatchTag(AsnCtx *ctx, uint32_t uniTag, const AsnBerTag *tag);
uint8_t AsnBerUniSeekMatchTag(const AsnBerTag *tag, AsnBuf *buf, uint32_t uniTag);
uint32_t AsnBerCheckTagAndGetLen(AsnCtx *ctx, uint32_t uniTag, const AsnBerTag *tag);
void AsnBerGetLength(AsnCtx *ctx, uint32_t *len);
void AsnBerGetString(AsnCtx *ctx, void *dst, uint32_t capacity, uint32_t n);
uint32_t AsnBerPreGetListCnt(AsnCtx *ctx, uint64_t bits);

/* Content helpers. */
void AsnBerDecodeOctStr(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t uniTag);
void AsnBerGetInt32Value(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t uniTag);
void AsnBerGetUintValue(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t len);
void AsnBerGetUint64Value(void *value, AsnCtx *ctx, uint32_t len);

/* Per-type decoders. */
void AsnBerDecodeNull(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeBool(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeInt32(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeUint32(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeInt64(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeUint64(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeEnum(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeReal(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeBitString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeOctString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeCharString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeObjectIdentifier(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeList(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnBerDecodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif

#endif /* CODARA_ASN_BER_DEC_H */
