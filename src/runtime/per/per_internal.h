/*
 * Private helpers shared by the aligned and unaligned PER codecs.
 *
 * Buffer-level primitives return 0 or an error code and never touch the
 * context; context-level operations store the first failure in the context
 * and every later step is skipped once the error field is set.
 */
#ifndef CODARA_PER_INTERNAL_H
#define CODARA_PER_INTERNAL_H

#include <string.h>

#include "asn_internal.h"
#include "asn_per_dec.h"
#include "asn_per_enc.h"

/* Length determinants reach this many units before the value is fragmented. */
#define PER_FRAGMENT_UNITS 16384u
/* Lengths above this use the general (unconstrained) length determinant. */
#define PER_MAX_CONSTRAINED_LENGTH 65535

static inline bool PerAligned(const AsnCtx *ctx)
{
    return ctx->rule == ASN_APER;
}

static inline bool PerFailed(const AsnCtx *ctx)
{
    return ctx->error != ASN1_SUCC;
}

/* Stores code (when non-zero) as the context's error; true when it failed. */
static inline bool PerCheck(AsnCtx *ctx, uint32_t code)
{
    if (code != 0) {
        AsnSetError(ctx, code);
        return true;
    }
    return false;
}

/* Room tests are exact at the bit level and done in 64 bits so that no
 * position near the 32-bit limit can wrap around. */
static inline bool PerHasBits(const AsnBuf *buf, uint64_t nbits)
{
    return (uint64_t)buf->position + nbits <= (uint64_t)buf->capacity * 8u;
}

static inline uint32_t PerPadBits(uint32_t position)
{
    return (8u - (position & 7u)) & 7u;
}

/* Encoder-side alignment (aligned variant only): zero pad bits. */
void PerAlignEnc(AsnCtx *ctx);
/* Decoder-side alignment (aligned variant only): skips the pad bits. */
void PerAlignDec(AsnCtx *ctx);

/* Generic field access: 0..64 bits at the current position. */
uint32_t PerPutBits(AsnBuf *buf, uint64_t value, uint32_t nbits);
uint32_t PerGetBits(AsnBuf *buf, uint32_t nbits, uint64_t *out);
/* Writes nbits at an absolute bit position without moving the position. */
uint32_t PerPutBitsAt(AsnBuf *buf, uint64_t bitPos, uint64_t value, uint32_t nbits);

/* Context-level field access. */
void PerPutField(AsnCtx *ctx, uint64_t value, uint32_t nbits);
uint64_t PerGetField(AsnCtx *ctx, uint32_t nbits);

/* Runs of whole octets at any bit position. */
uint32_t PerPutOctets(AsnBuf *buf, const uint8_t *src, uint32_t n);
uint32_t PerGetOctets(AsnBuf *buf, uint8_t *dst, uint32_t n);
/* Runs of bits, most significant bit of src[0] first. */
uint32_t PerPutBitRun(AsnBuf *buf, const uint8_t *src, uint32_t nbits);
uint32_t PerGetBitRun(AsnBuf *buf, uint8_t *dst, uint32_t nbits);

/* Field width of a range: ceil(log2(ub - lb + 1)), 64 for the full range. */
uint32_t PerRangeBits(const AsnRange *range);

/* Offset from lb of a constrained whole number, without the upper-bound
 * test (callers that report their own error). */
uint64_t PerGetConstrainedOffset(AsnCtx *ctx, const AsnRange *range);

/* Unsigned whole number in the minimal non-negative octets (X.691 10.3). */
uint32_t PerOctetsOf(uint64_t v);

/* C values of any generated width. */
static inline uint64_t PerLoadUint(const void *src, uint8_t width)
{
    switch (width) {
    case 1: return *(const uint8_t *)src;
    case 2: { uint16_t v; memcpy(&v, src, 2); return v; }
    case 4: { uint32_t v; memcpy(&v, src, 4); return v; }
    case 8: { uint64_t v; memcpy(&v, src, 8); return v; }
    default: return 0;
    }
}

static inline bool PerWidthOk(uint8_t width)
{
    return width == 1 || width == 2 || width == 4 || width == 8;
}

static inline void PerStoreUint(void *dst, uint8_t width, uint64_t v)
{
    switch (width) {
    case 1: *(uint8_t *)dst = (uint8_t)v; break;
    case 2: { uint16_t x = (uint16_t)v; memcpy(dst, &x, 2); break; }
    case 4: { uint32_t x = (uint32_t)v; memcpy(dst, &x, 4); break; }
    case 8: memcpy(dst, &v, 8); break;
    default: break;
    }
}

/* Unit writer and reader of a fragmented value: count units starting at
 * unit first of the value. */
typedef void (*PerUnitPut)(AsnCtx *ctx, const void *src, uint32_t first, uint32_t count, void *arg);
typedef void (*PerUnitGet)(AsnCtx *ctx, void *dst, uint32_t first, uint32_t count, void *arg);

/* Writes count units framed in 16K fragments (count >= 16,384). */
void PerPutFragmented(AsnCtx *ctx, const void *src, uint32_t count, PerUnitPut put, void *arg);
/* Reads a fragmented value whose first header octet is next; room is the
 * number of units dst can take. Returns the unit count. */
uint32_t PerGetFragmented(AsnCtx *ctx, void *dst, uint32_t room, PerUnitGet get, void *arg);
/* Total unit count of a fragmented value, without consuming it. */
uint32_t PerPreScanUnits(AsnCtx *ctx, uint32_t unitBits);

/* True when the next octet (at the next octet boundary in the aligned
 * variant) is a fragment header 0xC1..0xC4; a header with another m is
 * error 9. Consumes nothing. */
bool PerPeekFragmentHeader(AsnCtx *ctx);

/* Length of a string or list per its SIZE constraint (X.691 11.9.3..4):
 * the root form, or the extension bit followed by the general form. */
void PerPutSizeLength(AsnCtx *ctx, const AsnDesc *desc, uint32_t n);
/* Reads that length; *fragmented is set when the value is framed in
 * fragments (the caller then reads the units through PerGetFragmented). */
uint32_t PerGetSizeLength(AsnCtx *ctx, const AsnDesc *desc, bool *fragmented);
/* True when n lies outside the root SIZE of an extensible constraint. */
bool PerOutsideRootSize(const AsnDesc *desc, uint64_t n);
/* SIZE test of a constraint that is not extensible (error 10). */
bool PerSizeOk(const AsnDesc *desc, uint64_t n);
/* True when the root form of the length is the unconstrained determinant. */
bool PerLengthUnconstrained(const AsnDesc *desc);

/* Open-type wrapping of one value (X.691 11.2). */
void AsnPerEncodeOpenType(const AsnDesc *desc, void *value, AsnCtx *ctx);
void AsnPerDecodeOpenType(const AsnDesc *desc, void *value, AsnCtx *ctx);
/* Skips one open type whose contents this version does not know. */
void PerSkipOpenType(AsnCtx *ctx);

/* Data of a string, list or arc value: inline after the count field in
 * static-array mode, through the pointer stored there in pointer mode. */
static inline uint8_t *PerItems(const AsnCtx *ctx, void *value, uint32_t countWidth)
{
    uint8_t *at = (uint8_t *)value + countWidth;
    return ctx->pointerMode ? (uint8_t *)AsnLoadPtr(at) : at;
}

/* Where the units of a string or list value are read from when encoding:
 * NULL (error 5 stored) when a static-array value claims more than its
 * inline capacity. */
const uint8_t *PerEncData(AsnCtx *ctx, const AsnDesc *desc, void *value, uint32_t countWidth, uint64_t octets);
/* Where decoded units go: the inline array (error 1 when they do not fit)
 * or a fresh pool allocation stored in the value's pointer field. */
uint8_t *PerDecData(AsnCtx *ctx, const AsnDesc *desc, void *value, uint32_t countWidth, uint64_t octets);
/* Stores a decoded count with the count field's width; false (error 1)
 * when the count does not fit that field. */
bool PerStoreCount(AsnCtx *ctx, void *value, uint32_t countWidth, uint64_t n);

#endif /* CODARA_PER_INTERNAL_H */
