/*
 * libcodara: packed encoding rules (aligned and unaligned), encoder side.
 *
 * The per-type functions are the ones generated descriptor tables name; the
 * bit-field writers and whole-number operations are the layer they are
 * built from, exported for code that frames PER fields by hand.
 */
#ifndef CODARA_ASN_PER_ENC_H
#define CODARA_ASN_PER_ENC_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

/* Bit-field writers: 0 or an error code (5 output full, 6 bad width); the
 * position is unchanged on failure. */
uint32_t AsnPerPutBit(AsnBuf *buf, uint8_t bit);
uint32_t AsnPerPutBitTo(AsnBuf *buf, uint32_t bitPos, uint8_t bit);
uint32_t AsnPerPutBitsWithin8(AsnBuf *buf, uint8_t value, uint32_t n);
uint32_t AsnPerPutBitsWithin24(AsnBuf *buf, uint32_t value, uint32_t n);
uint32_t AsnPerPutBits24To32(AsnBuf *buf, uint32_t value, uint32_t n);
uint32_t AsnPerPutBitsWithin56(AsnBuf *buf, uint64_t value, uint32_t n);
uint32_t AsnPerPutBits56To64(AsnBuf *buf, uint64_t value, uint32_t n);
uint32_t AsnPerPut8Bits(AsnBuf *buf, uint8_t value);
uint32_t AsnPerPut16Bits(AsnBuf *buf, uint16_t value);
/* Pads with (-n) mod 8 zero bits: aligns relative to a bit count n. */
uint32_t AsnPerAlignValue(AsnBuf *buf, uint32_t n);

/* Whole numbers and lengths; failures are stored in the context. */
void AsnPerPutConstrainedWholeNumber(AsnCtx *ctx, const AsnRange *range, int64_t v);
void AsnPerPutUint64(AsnCtx *ctx, uint64_t v);
void AsnPerPutInt64(AsnCtx *ctx, int64_t v);
void AsnPerPutNormalSmallInt(AsnCtx *ctx, uint64_t n);
void AsnPerPutNormalSmallLength(AsnCtx *ctx, uint32_t n);
void AsnPerPutLengthUncstr(AsnCtx *ctx, uint32_t n);
/* 0 -> 0; otherwise the smallest power of two not below n (mod 2^32). */
uint32_t AsnMinPowerOf2(uint32_t n);

/* Rule drivers and per-type encoders. */
int64_t AsnPerEncode(const AsnDesc *desc, void *value, AsnCtx *ctx);

void AsnPerEncodeNull(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeBool(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeInt(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeUint(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeIntExt(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeIntSc(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeIntUc(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeEnum(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeEnumExt(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeReal(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeObjectIdentifier(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeBitStringEq(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeBitString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeOctStringEq(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeOctString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeCharStrKnownMulti(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeCharStrOthers(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeSequenceExt(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeList(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeChoiceExt(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerEncodeOpenTypeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx);

/* REAL as a length octet and X.690 contents (binary form, base 2, or a
 * special value); outside the aligned variant nothing is aligned. */
void AsnPerPutRealBase2(AsnCtx *ctx, double x);
/* OBJECT IDENTIFIER contents octets (no length). */
void AsnPerPutSubIdentifier(AsnCtx *ctx, uint64_t v);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif

#endif /* CODARA_ASN_PER_ENC_H */
