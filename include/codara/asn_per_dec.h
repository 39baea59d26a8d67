/*
 * libcodara: packed encoding rules (aligned and unaligned), decoder side.
 */
#ifndef CODARA_ASN_PER_DEC_H
#define CODARA_ASN_PER_DEC_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

/* Bit-field readers: 0 or an error code (1 input too short, 7 unsupported
 * width, 9 bad width); nothing is consumed on failure. Room tests are exact:
 * a field that ends at the end of the buffer is read. */
uint32_t AsnPerGetBitsWithin8(AsnBuf *buf, uint32_t n, uint8_t *out);
uint32_t AsnPerGetBitsWithin24(AsnBuf *buf, uint32_t n, uint32_t *out);
uint32_t AsnPerGetBits24To32(AsnBuf *buf, uint32_t n, uint32_t *out);
uint32_t AsnPerGetBitsWithin56(AsnBuf *buf, uint32_t n, uint64_t *out);
uint32_t AsnPerGetBits56To64(AsnBuf *buf, uint32_t n, uint64_t *out);
uint32_t AsnPerRead8Bits(AsnBuf *buf, uint8_t *out, uint8_t peek);
uint32_t AsnPerGet16Bits(AsnBuf *buf, uint16_t *out);
uint32_t AsnPerGetBits(AsnBuf *buf, uint64_t *out, uint32_t n);

/* Whole numbers and lengths; failures are stored in the context. */
void AsnPerGetConstrainedWholeNumber(AsnCtx *ctx, const AsnRange *range, int64_t *out);
void AsnPerGetConstrainedWholeNumberAligned(AsnCtx *ctx, const AsnRange *range, int64_t *out);
void AsnPerGetConstrainedWholeNumberUnaligned(AsnCtx *ctx, const AsnRange *range, int64_t *out);
void AsnPerGetInt64(AsnCtx *ctx, int64_t *out);
void AsnPerGetUint64(AsnCtx *ctx, uint64_t *out, uint32_t len);
void AsnPerGetNormalSmallInt(AsnCtx *ctx, uint32_t *out);
void AsnPerGetNormalSmallLength(AsnCtx *ctx, uint32_t *out);
void AsnPerGetLengthUncstr(AsnCtx *ctx, uint32_t *out);
/* Total octets of a fragmented octet sequence, without consuming it. */
uint32_t AsnPerPreScanFragments(AsnCtx *ctx);
/* Reads a fragmented octet sequence into dst (room octets); its length. */
uint32_t AsnPerGetOctFragments(AsnCtx *ctx, uint8_t *dst, uint32_t room);

/* Rule drivers and per-type decoders. */
int64_t AsnPerDecode(const AsnDesc *desc, void *value, AsnCtx *ctx);

void AsnPerDecodeNull(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeBool(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeInt(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeUint(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeIntExt(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeIntSc(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeIntUc(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeEnum(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeEnumExt(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeReal(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeObjectIdentifier(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeBitStringEq(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeBitString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeOctStringEq(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeOctString(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeCharStrKnownMulti(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeCharStrOthers(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeSequenceExt(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeList(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeChoiceExt(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeOpenTypeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx);

/* REAL contents (length octet and X.690 binary or special form). */
void AsnPerGetRealBase2(AsnCtx *ctx, double *out);
/* Reads remaining contents octets of an OBJECT IDENTIFIER into the value
 * (count uint16, arcs after it); shared with the BER/DER decoder. */
void AsnGetPutObjectIdentifierValue(void *value, AsnCtx *ctx, uint32_t length);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif

#endif /* CODARA_ASN_PER_DEC_H */
