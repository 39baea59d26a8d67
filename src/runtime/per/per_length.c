/*
 * PER length determinants of strings and lists, and the 16K fragment
 * framing of long values (X.691 11.9).
 */
#include "per_internal.h"

/* Set when the SIZE constraint has both a lower and an upper bound. */
static bool BothBounds(const AsnDesc *desc)
{
    return (desc->flags & ASN_FLAG_BOTH_BOUNDS) != 0;
}

/* Compares in the range's own signedness, so the int64 bounds also serve ranges generated as
   unsigned. */
static bool Below(const AsnDesc *desc, uint64_t n, int64_t bound)
{
    return desc->range.isUnsigned ? n < (uint64_t)bound : (int64_t)n < bound;
}

static bool Above(const AsnDesc *desc, uint64_t n, int64_t bound)
{
    return desc->range.isUnsigned ? n > (uint64_t)bound : (int64_t)n > bound;
}

/* No upper bound, or one above 65535, means the general length form; e.g. SIZE(0..70000) takes it
   and SIZE(0..255) does not. */
bool PerLengthUnconstrained(const AsnDesc *desc)
{
    return !BothBounds(desc) || desc->range.ub > PER_MAX_CONSTRAINED_LENGTH;
}

bool PerOutsideRootSize(const AsnDesc *desc, uint64_t n)
{
    if (BothBounds(desc)) {
        return Below(desc, n, desc->range.lb) || Above(desc, n, desc->range.ub);
    }
    if (desc->flags & ASN_FLAG_LOWER_BOUND_ONLY) {
        return Below(desc, n, desc->range.lb);
    }
    /* With neither bound, no size lies outside the root. */
    return false;
}

bool PerSizeOk(const AsnDesc *desc, uint64_t n)
{
    if (BothBounds(desc)) {
        return !Below(desc, n, desc->range.lb) && !Above(desc, n, desc->range.ub);
    }
    if (desc->flags & ASN_FLAG_LOWER_BOUND_ONLY) {
        return !Below(desc, n, desc->range.lb);
    }
    return true;
}

void PerPutSizeLength(AsnCtx *ctx, const AsnDesc *desc, uint32_t n)
{
    /* An extensible constraint spends one bit first; a size outside the root then goes in the
       aligned general form whatever the root bounds are. */
    if (desc->flags & ASN_FLAG_EXT_CONSTRAINT) {
        bool outside = PerOutsideRootSize(desc, n);
        PerPutField(ctx, outside, 1);
        if (outside) {
            PerAlignEnc(ctx);
            AsnPerPutLengthUncstr(ctx, n);
            return;
        }
    }
    if (PerLengthUnconstrained(desc)) {
        PerAlignEnc(ctx);
        AsnPerPutLengthUncstr(ctx, n);
    } else if (desc->range.lb != desc->range.ub) {
        /* With lb equal to ub nothing is written, since the size is fixed; otherwise e.g.
           SIZE(1..8) with n 5 writes the offset 4 in 3 bits. */
        AsnPerPutConstrainedWholeNumber(ctx, &desc->range, (int64_t)n);
    }
}

/* An unconstrained length may open a fragmented value; a standard peer
 * fragments every such value of 16K units or more, so it is recognised
 * wherever that form of length stands. */
static uint32_t GetGeneralLength(AsnCtx *ctx, bool *fragmented)
{
    uint32_t n = 0;
    PerAlignDec(ctx);
    /* Only peeks: on a fragment header nothing is consumed and 0 is returned, which leaves the
       header for PerGetFragmented. */
    if (PerPeekFragmentHeader(ctx)) {
        *fragmented = true;
        return 0;
    }
    AsnPerGetLengthUncstr(ctx, &n);
    return n;
}

uint32_t PerGetSizeLength(AsnCtx *ctx, const AsnDesc *desc, bool *fragmented)
{
    *fragmented = false;
    if ((desc->flags & ASN_FLAG_EXT_CONSTRAINT) && PerGetField(ctx, 1) != 0) {
        return GetGeneralLength(ctx, fragmented);
    }
    /* A failed extension-bit read comes back as 0, so stop here before taking the root form. */
    if (PerFailed(ctx)) {
        return 0;
    }
    if (PerLengthUnconstrained(desc)) {
        return GetGeneralLength(ctx, fragmented);
    }
    int64_t n = desc->range.lb;
    AsnPerGetConstrainedWholeNumber(ctx, &desc->range, &n);
    return PerFailed(ctx) ? 0 : (uint32_t)n;
}

bool PerPeekFragmentHeader(AsnCtx *ctx)
{
    if (PerFailed(ctx)) {
        return false;
    }
    AsnBuf *buf = ctx->buf;
    /* The position is restored after the peek, so the alignment pad bits are not consumed either. */
    uint32_t saved = buf->position;
    uint64_t octet = 0;
    PerAlignDec(ctx);
    octet = PerGetField(ctx, 8);
    buf->position = saved;
    if (PerFailed(ctx) || (octet & 0xC0) != 0xC0) {
        return false;
    }
    uint32_t m = (uint32_t)(octet & 0x3F);
    /* Two top bits set mark a header; m in the low six bits counts 16K units and only 1 to 4 are
       accepted, so e.g. 0xC5 is an error. */
    if (m < 1 || m > 4) {
        AsnSetError(ctx, ASN_ERR_DECODE_ARG);
        return false;
    }
    return true;
}

void PerPutFragmented(AsnCtx *ctx, const void *src, uint32_t count, PerUnitPut put, void *arg)
{
    uint32_t done = 0;
    /* Greedy, largest fragments first: 40,000 units give one 0xC2 fragment of 32,768 and then a
       final length of 7,232 with the rest; exactly 32,768 units end with a zero length octet. */
    for (uint32_t m = 4; m >= 1 && !PerFailed(ctx); m--) {
        while (count - done >= m * PER_FRAGMENT_UNITS && !PerFailed(ctx)) {
            PerAlignEnc(ctx);
            PerPutField(ctx, 0xC0u | m, 8);
            put(ctx, src, done, m * PER_FRAGMENT_UNITS, arg);
            done += m * PER_FRAGMENT_UNITS;
        }
    }
    PerAlignEnc(ctx);
    if (done == count) {
        PerPutField(ctx, 0, 8);
        return;
    }
    AsnPerPutLengthUncstr(ctx, count - done);
    if (!PerFailed(ctx)) {
        put(ctx, src, done, count - done, arg);
    }
}

/* Reads the next fragment header or final length; *more says whether
 * another fragment follows. */
static uint32_t GetChunkLength(AsnCtx *ctx, bool *more)
{
    uint32_t n = 0;
    *more = false;
    PerAlignDec(ctx);
    uint8_t octet = 0;
    /* Only for a header is the position moved past the octet here; any other octet goes to
       AsnPerGetLengthUncstr as the final length. */
    if (PerFailed(ctx) || PerCheck(ctx, AsnPerRead8Bits(ctx->buf, &octet, 1))) {
        return 0;
    }
    if ((octet & 0xC0) == 0xC0) {
        ctx->buf->position += 8;
        *more = true;
        /* E.g. 0xC3 gives 3 × 16,384 = 49,152 units. */
        return (octet & 0x3Fu) * PER_FRAGMENT_UNITS;
    }
    AsnPerGetLengthUncstr(ctx, &n);
    return n;
}

uint32_t PerGetFragmented(AsnCtx *ctx, void *dst, uint32_t room, PerUnitGet get, void *arg)
{
    uint32_t total = 0;
    bool more = true;
    while (more && !PerFailed(ctx)) {
        uint32_t n = GetChunkLength(ctx, &more);
        if (PerFailed(ctx)) {
            break;
        }
        /* Each chunk is checked against the room left, so total never passes room and the
           subtraction cannot wrap. */
        if (n > room - total) {
            AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
            break;
        }
        if (n != 0) {
            get(ctx, dst, total, n, arg);
        }
        total += n;
    }
    return total;
}

/* Walks the chunks without reading their units and adds up the counts in 64 bits, then restores
   the position; a failure or a total above UINT32_MAX returns 0. */
uint32_t PerPreScanUnits(AsnCtx *ctx, uint32_t unitBits)
{
    AsnBuf *buf = ctx->buf;
    uint32_t saved = buf->position;
    uint64_t total = 0;
    bool more = true;
    while (more && !PerFailed(ctx)) {
        uint64_t n = GetChunkLength(ctx, &more);
        uint64_t bits = n * unitBits;
        if (PerFailed(ctx)) {
            break;
        }
        /* Each chunk's bits must lie inside the buffer, so the cast below keeps the full value and
           the next header is read from the right place. */
        if (!PerHasBits(buf, bits)) {
            AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
            break;
        }
        buf->position += (uint32_t)bits;
        total += n;
    }
    buf->position = saved;
    return PerFailed(ctx) || total > UINT32_MAX ? 0 : (uint32_t)total;
}

static void GetOctetUnits(AsnCtx *ctx, void *dst, uint32_t first, uint32_t count, void *arg)
{
    (void)arg;
    PerCheck(ctx, PerGetOctets(ctx->buf, (uint8_t *)dst + first, count));
}

uint32_t AsnPerPreScanFragments(AsnCtx *ctx)
{
    return PerPreScanUnits(ctx, 8);
}

uint32_t AsnPerGetOctFragments(AsnCtx *ctx, uint8_t *dst, uint32_t room)
{
    return PerGetFragmented(ctx, dst, room, GetOctetUnits, NULL);
}
