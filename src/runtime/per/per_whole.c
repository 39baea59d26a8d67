/*
 * PER whole numbers (constrained, normally small, semi-constrained and
 * unconstrained) and length determinants, for both variants.
 */
#include "per_internal.h"

/* Returns the smallest power of two that is not below n. 0 and 1 come back unchanged, and so does
   any power of two. Above 2^31 no such 32-bit value exists, and the result is 0. */
uint32_t AsnMinPowerOf2(uint32_t n)
{
    if (n <= 1) {
        return n;
    }
    if ((n & (n - 1)) == 0) {
        return n;
    }
    /* Counts the significant bits of n. For n=5, clz is 29, so bits=3 and the result is 8. */
    uint32_t bits = 32 - (uint32_t)__builtin_clz(n);
    return bits >= 32 ? 0 : (1u << bits);
}

/* __builtin_clzll is undefined for 0, hence the guard. A zero value has length 0. */
static uint32_t BitLength(uint64_t v)
{
    return v == 0 ? 0 : 64 - (uint32_t)__builtin_clzll(v);
}

/* Gives the bits needed for offsets 0..ub-lb, where r counts the values in the range. For lb=0 and
   ub=10, r=11 and BitLength(10)=4. When lb equals ub, r=1 and 0 bits are needed. A range covering
   all 2^64 values wraps r to 0, which is mapped to 64. */
uint32_t PerRangeBits(const AsnRange *range)
{
    uint64_t r = (uint64_t)range->ub - (uint64_t)range->lb + 1u;
    return r == 0 ? 64 : BitLength(r - 1);
}

/* Zero still takes one octet. For example, 256 has 9 bits, so it needs 2 octets. */
uint32_t PerOctetsOf(uint64_t v)
{
    uint32_t bits = BitLength(v);
    return bits == 0 ? 1 : (bits + 7) / 8;
}

/* Unsigned ranges are compared as uint64_t, so bounds and values above INT64_MAX, held in int64_t
   bit patterns, still order correctly. */
static bool InRange(const AsnRange *range, int64_t v)
{
    if (range->isUnsigned) {
        return (uint64_t)v >= (uint64_t)range->lb && (uint64_t)v <= (uint64_t)range->ub;
    }
    return v >= range->lb && v <= range->ub;
}

/* Octets that the largest offset of a range takes: the L of X.691 10.5.7.4. */
static uint32_t RangeOctets(const AsnRange *range)
{
    /* For lb=0 and ub=2^20, the span has 21 bits, so L is 3. */
    return PerOctetsOf((uint64_t)range->ub - (uint64_t)range->lb);
}

/* Encodes v as a constrained number in lb..ub. The only caller passes 1..RangeOctets, which is at
   most 8, so the span is below 255. The recursive call therefore takes the plain bit-field branch
   and goes no deeper. */
static void PutSmallRange(AsnCtx *ctx, uint64_t lb, uint64_t ub, uint64_t v)
{
    AsnRange r = { .lb = (int64_t)lb, .ub = (int64_t)ub, .isUnsigned = 1 };
    AsnPerPutConstrainedWholeNumber(ctx, &r, (int64_t)v);
}

/* Writes the offset v-lb. An out-of-range v sets ASN_ERR_ENCODE_ARG and writes nothing. The
   unaligned variant always uses the minimal bit field; the aligned variant picks its form by span,
   and GetAlignedOffset must take the same branches. */
void AsnPerPutConstrainedWholeNumber(AsnCtx *ctx, const AsnRange *range, int64_t v)
{
    if (PerFailed(ctx)) {
        return;
    }
    if (!InRange(range, v)) {
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
        return;
    }
    /* The subtraction is done in uint64_t, so mixed-sign ranges work modulo 2^64. For lb=-5, ub=5
       and v=-2, span is 10 and d is 3. */
    uint64_t span = (uint64_t)range->ub - (uint64_t)range->lb; /* r - 1 */
    uint64_t d = (uint64_t)v - (uint64_t)range->lb;
    /* A single-value range writes no bits. This check comes after InRange, so an out-of-range v is
       still reported. */
    if (span == 0) {
        return;
    }
    uint32_t bits = PerRangeBits(range);
    if (!PerAligned(ctx) || span < 255) {
        PerPutField(ctx, d, bits);
    } else if (span == 255) {
        PerAlignEnc(ctx);
        PerPutField(ctx, d, 8);
    } else if (span <= 65535) {
        PerAlignEnc(ctx);
        PerPutField(ctx, d, 16);
    } else {
        uint32_t m = PerOctetsOf(d);
        PutSmallRange(ctx, 1, RangeOctets(range), m);
        PerAlignEnc(ctx);
        PerPutField(ctx, d, m * 8);
    }
}

/* A decoded offset beyond the range is a constraint violation: the field
 * may be wider than the range needs. */
static void StoreOffset(AsnCtx *ctx, const AsnRange *range, uint64_t d, int64_t *out)
{
    /* On any failure *out is left untouched. Example: range 0..4 needs 3 bits, which could carry
       up to 7, so d=6 is refused. */
    if (PerFailed(ctx)) {
        return;
    }
    uint64_t span = (uint64_t)range->ub - (uint64_t)range->lb;
    if (d > span) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    *out = (int64_t)((uint64_t)range->lb + d);
}

/* No failure check is needed here, because StoreOffset checks before storing. */
void AsnPerGetConstrainedWholeNumberUnaligned(AsnCtx *ctx, const AsnRange *range, int64_t *out)
{
    uint64_t d = PerGetField(ctx, PerRangeBits(range));
    StoreOffset(ctx, range, d, out);
}

/* The branches mirror the encoder's, so both sides consume the same alignment and field widths for
   every span. */
static uint64_t GetAlignedOffset(AsnCtx *ctx, const AsnRange *range)
{
    uint64_t span = (uint64_t)range->ub - (uint64_t)range->lb;
    uint64_t d;
    if (span == 0) {
        d = 0;
    } else if (span < 255) {
        d = PerGetField(ctx, PerRangeBits(range));
    } else if (span == 255) {
        PerAlignDec(ctx);
        d = PerGetField(ctx, 8);
    } else if (span <= 65535) {
        PerAlignDec(ctx);
        d = PerGetField(ctx, 16);
    } else {
        /* m is read unaligned in both variants, matching PutSmallRange. It starts at 1 so the
           field width is defined even if that read fails. StoreOffset bounds m to L (at most 8),
           so m*8 never exceeds 64. */
        AsnRange lr = { .lb = 1, .ub = RangeOctets(range), .isUnsigned = 1 };
        int64_t m = 1;
        AsnPerGetConstrainedWholeNumberUnaligned(ctx, &lr, &m);
        PerAlignDec(ctx);
        d = PerGetField(ctx, (uint32_t)m * 8);
    }
    return d;
}

void AsnPerGetConstrainedWholeNumberAligned(AsnCtx *ctx, const AsnRange *range, int64_t *out)
{
    StoreOffset(ctx, range, GetAlignedOffset(ctx, range), out);
}

/* Returns the raw offset. It neither adds lb nor checks it against the span, and it returns 0 when
   the context has already failed. */
uint64_t PerGetConstrainedOffset(AsnCtx *ctx, const AsnRange *range)
{
    if (PerFailed(ctx)) {
        return 0;
    }
    return PerAligned(ctx) ? GetAlignedOffset(ctx, range) : PerGetField(ctx, PerRangeBits(range));
}

void AsnPerGetConstrainedWholeNumber(AsnCtx *ctx, const AsnRange *range, int64_t *out)
{
    if (PerFailed(ctx)) {
        return;
    }
    if (range->lb == range->ub) {
        *out = range->lb;
    } else if (PerAligned(ctx)) {
        AsnPerGetConstrainedWholeNumberAligned(ctx, range, out);
    } else {
        AsnPerGetConstrainedWholeNumberUnaligned(ctx, range, out);
    }
}

/* Length-prefixed two's-complement integers. */

void AsnPerPutUint64(AsnCtx *ctx, uint64_t v)
{
    uint32_t k = PerOctetsOf(v);
    bool lead = (v >> (8 * k - 1)) & 1u; /* top bit set: 0x00 keeps it positive */
    AsnPerPutLengthUncstr(ctx, k + lead);
    if (lead) {
        PerPutField(ctx, 0, 8);
    }
    PerPutField(ctx, v, 8 * k);
}

void AsnPerPutInt64(AsnCtx *ctx, int64_t v)
{
    if (v >= 0) {
        AsnPerPutUint64(ctx, (uint64_t)v);
        return;
    }
    uint64_t mag = (uint64_t)0 - (uint64_t)v;
    /* k is ceil(bit length of the magnitude / 8). For v=-128, mag=128 and clz=56, so
       k=(71-56)/8=1; bit 7 of v is set, so no lead octet is added. For v=-129, k=1 but bit 7 is
       clear, so 0xFF is prepended and the length is 2. */
    uint32_t k = (71 - (uint32_t)__builtin_clzll(mag)) / 8;
    bool lead = !(((uint64_t)v >> (8 * k - 1)) & 1u); /* 0xFF keeps it negative */
    AsnPerPutLengthUncstr(ctx, k + lead);
    if (lead) {
        PerPutField(ctx, 0xFF, 8);
    }
    PerPutField(ctx, (uint64_t)v, 8 * k);
}

/* Octets of a non-negative number; a 9th octet is allowed only as the
 * leading 0x00 of a value with its top bit set. */
void AsnPerGetUint64(AsnCtx *ctx, uint64_t *out, uint32_t len)
{
    if (PerFailed(ctx)) {
        return;
    }
    if (len == 0) {
        AsnSetError(ctx, ASN_ERR_DECODE_ARG);
        return;
    }
    while (len > 8) {
        if (PerGetField(ctx, 8) != 0) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT);
            return;
        }
        len--;
    }
    /* At this point len is at most 8, so the field is at most 64 bits. */
    uint64_t v = PerGetField(ctx, len * 8);
    if (!PerFailed(ctx)) {
        *out = v;
    }
}

/* The top bit of the first content octet picks the case. Clear means a non-negative value of up to
   9 octets, where a ninth must start with 0. Set means a negative value of at most 8 octets,
   sign-extended. */
void AsnPerGetInt64(AsnCtx *ctx, int64_t *out)
{
    uint32_t len = 0;
    AsnPerGetLengthUncstr(ctx, &len);
    if (PerFailed(ctx)) {
        return;
    }
    if (len == 0) {
        AsnSetError(ctx, ASN_ERR_DECODE_ARG);
        return;
    }
    uint8_t first;
    if (PerCheck(ctx, AsnPerRead8Bits(ctx->buf, &first, 1))) {
        return;
    }
    if ((first & 0x80) == 0) {
        uint64_t v = 0;
        if (len > 9 || (len == 9 && first != 0)) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT);
            return;
        }
        AsnPerGetUint64(ctx, &v, len);
        if (!PerFailed(ctx)) {
            *out = (int64_t)v;
        }
        return;
    }
    if (len > 8) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    uint64_t raw = PerGetField(ctx, len * 8);
    if (!PerFailed(ctx)) {
        /* For len=1 and raw=0x80, shift is 56 and the arithmetic shift back gives -128. When len
           is 8 the shift would be 64, which is undefined, so that case is taken as is. */
        uint32_t shift = 64 - len * 8;
        *out = shift == 0 ? (int64_t)raw : (int64_t)(raw << shift) >> shift;
    }
}

/* Normally small numbers: the long form is a semi-constrained number, whose
 * length determinant is octet-aligned in the aligned variant. */
void AsnPerPutNormalSmallInt(AsnCtx *ctx, uint64_t n)
{
    if (n <= 63) {
        PerPutField(ctx, n, 7);
        return;
    }
    PerPutField(ctx, 1, 1);
    PerAlignEnc(ctx);
    AsnPerPutUint64(ctx, n);
}

void AsnPerGetNormalSmallInt(AsnCtx *ctx, uint32_t *out)
{
    if (PerGetField(ctx, 1) == 0) {
        uint64_t v = PerGetField(ctx, 6);
        if (!PerFailed(ctx)) {
            *out = (uint32_t)v;
        }
        return;
    }
    PerAlignDec(ctx);
    uint32_t len = 0;
    uint64_t v = 0;
    AsnPerGetLengthUncstr(ctx, &len);
    AsnPerGetUint64(ctx, &v, len);
    if (PerFailed(ctx)) {
        return;
    }
    /* The long form can carry up to 64 bits, but *out holds only 32. */
    if (v > UINT32_MAX) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    *out = (uint32_t)v;
}

/* Lengths 1..64 become a 0 bit and n-1 in 6 bits, so 64 is written as 0111111. Zero, and anything
   above 64, take the long form. */
void AsnPerPutNormalSmallLength(AsnCtx *ctx, uint32_t n)
{
    if (n >= 1 && n <= 64) {
        PerPutField(ctx, n - 1, 7);
        return;
    }
    /* The long form stays unaligned in both variants. */
    PerPutField(ctx, 1, 1);
    AsnPerPutLengthUncstr(ctx, n);
}

void AsnPerGetNormalSmallLength(AsnCtx *ctx, uint32_t *out)
{
    if (PerGetField(ctx, 1) == 0) {
        /* The stored value is n-1, so six zero bits decode to 1. */
        uint64_t v = PerGetField(ctx, 6);
        if (!PerFailed(ctx)) {
            *out = (uint32_t)v + 1;
        }
        return;
    }
    AsnPerGetLengthUncstr(ctx, out);
}

/* Up to 127 the length takes one octet with its top bit clear. Below PER_FRAGMENT_UNITS it takes
   two octets with top bits 10, so 300 becomes 0x812C. Larger lengths set ASN_ERR_UNSUPPORTED and
   write nothing. */
void AsnPerPutLengthUncstr(AsnCtx *ctx, uint32_t n)
{
    if (PerFailed(ctx)) {
        return;
    }
    if (n <= 127) {
        PerPutField(ctx, n, 8);
    } else if (n < PER_FRAGMENT_UNITS) {
        PerPutField(ctx, 0x8000u | n, 16);
    } else {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
    }
}

void AsnPerGetLengthUncstr(AsnCtx *ctx, uint32_t *out)
{
    if (PerFailed(ctx)) {
        return;
    }
    uint64_t first = PerGetField(ctx, 1);
    if (PerFailed(ctx)) {
        return;
    }
    if (first == 0) {
        uint64_t v = PerGetField(ctx, 7);
        if (!PerFailed(ctx)) {
            *out = (uint32_t)v;
        }
        return;
    }
    uint64_t second = PerGetField(ctx, 1);
    if (PerFailed(ctx)) {
        return;
    }
    if (second != 0) {
        /* Leading bits 11 mark the fragmented form. The two bits just read are stepped back, since
           position counts bits, so the buffer is left at the start of the determinant. */
        ctx->buf->position -= 2;
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    uint64_t v = PerGetField(ctx, 14);
    if (!PerFailed(ctx)) {
        *out = (uint32_t)v;
    }
}
