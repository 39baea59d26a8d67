/*
 * PER bit-field I/O: fields of 0 to 64 bits at any bit position, most
 * significant bit first.
 *
 * Fields are moved with one big-endian 8-octet load or store when that
 * window lies inside the buffer; near the end the same field is moved octet
 * by octet, so room tests are exact to the bit and a message that ends at
 * the end of the buffer still decodes. Writers change only the bits of the
 * field: the open-type and SEQUENCE encoders patch fields behind the
 * position and rely on the bits around them staying put.
 */
#include "per_internal.h"

/* Reads 8 octets at any alignment through memcpy and reverses their order, so on a little-endian
   host p[0] lands in the top byte of the result, as the shifts in PeekBits and PokeBits expect. */
static inline uint64_t LoadBe64(const uint8_t *p)
{
    uint64_t v;
    memcpy(&v, p, 8);
    return __builtin_bswap64(v);
}

static inline void StoreBe64(uint8_t *p, uint64_t v)
{
    v = __builtin_bswap64(v);
    memcpy(p, &v, 8);
}

/* The n >= 64 case is separate because shifting a 64-bit 1 by 64 is undefined in C; n = 0 gives an
   empty mask. */
static inline uint64_t LowMask(uint32_t n)
{
    return n >= 64 ? ~UINT64_C(0) : ((UINT64_C(1) << n) - 1);
}

/* Reads nbits (1..64) at bitPos; the caller has tested the room. */
static uint64_t PeekBits(const AsnBuf *buf, uint64_t bitPos, uint32_t nbits)
{
    /* Example: bitPos 13, nbits 10 gives byte 1 and off 5. Octets 1..8 are loaded, the left shift
       by 5 drops the bits before the field, and the right shift by 54 leaves its 10 bits. */
    uint64_t byte = bitPos >> 3;
    uint32_t off = (uint32_t)(bitPos & 7);
    /* The fast path needs the field to fit in one 64-bit window after skipping off bits, and all 8
       loaded octets to lie inside capacity. Otherwise, for example with off 3 and 64 bits, or in
       the last 7 octets, the loop below is used. */
    if (off + nbits <= 64 && byte + 8 <= buf->capacity) {
        return (LoadBe64(buf->data + byte) << off) >> (64 - nbits);
    }
    uint64_t v = 0;
    uint32_t left = nbits;
    /* Each pass takes what remains of the current octet, at most left bits. Only the first octet
       starts at off, and later passes read from bit 0. */
    while (left != 0) {
        uint32_t avail = 8 - off;
        uint32_t take = left < avail ? left : avail;
        uint32_t chunk = (buf->data[byte] >> (avail - take)) & ((1u << take) - 1);
        v = (v << take) | chunk;
        left -= take;
        off = 0;
        byte++;
    }
    return v;
}

/* Writes nbits (1..64) at bitPos; the caller has tested the room. */
static void PokeBits(AsnBuf *buf, uint64_t bitPos, uint64_t value, uint32_t nbits)
{
    uint64_t byte = bitPos >> 3;
    uint32_t off = (uint32_t)(bitPos & 7);
    /* Bits above the field are dropped, so value << shift below cannot spill into neighbouring
       bits. */
    value &= LowMask(nbits);
    if (off + nbits <= 64 && byte + 8 <= buf->capacity) {
        /* shift counts the bits after the field in the window. For bitPos 13 and 10 bits, shift =
           64 - 5 - 10 = 49. */
        uint32_t shift = 64 - off - nbits;
        uint64_t mask = LowMask(nbits) << shift;
        uint64_t w = LoadBe64(buf->data + byte);
        /* Read-modify-write under the mask leaves every bit outside the field as it was. */
        StoreBe64(buf->data + byte, (w & ~mask) | (value << shift));
        return;
    }
    uint32_t left = nbits;
    while (left != 0) {
        uint32_t avail = 8 - off;
        uint32_t take = left < avail ? left : avail;
        uint32_t shift = avail - take;
        /* mask covers the take bits of this octet that belong to the field, and bits is the next
           slice of value taken from its high end. */
        uint8_t mask = (uint8_t)(((1u << take) - 1) << shift);
        uint8_t bits = (uint8_t)(((value >> (left - take)) << shift) & mask);
        buf->data[byte] = (uint8_t)((buf->data[byte] & ~mask) | bits);
        left -= take;
        off = 0;
        byte++;
    }
}

uint32_t PerPutBits(AsnBuf *buf, uint64_t value, uint32_t nbits)
{
    /* A zero-width write succeeds without any room test. The position moves only after a
       successful write. */
    if (nbits == 0) {
        return 0;
    }
    if (nbits > 64) {
        return ASN_ERR_ENCODE_ARG;
    }
    if (!PerHasBits(buf, nbits)) {
        return ASN_ERR_OUTPUT_FULL;
    }
    PokeBits(buf, buf->position, value, nbits);
    buf->position += nbits;
    return 0;
}

uint32_t PerPutBitsAt(AsnBuf *buf, uint64_t bitPos, uint64_t value, uint32_t nbits)
{
    if (nbits == 0) {
        return 0;
    }
    if (nbits > 64) {
        return ASN_ERR_ENCODE_ARG;
    }
    /* The room is measured against capacity, not against the position, so fields behind the
       position can be patched without moving it. */
    if (bitPos + nbits > (uint64_t)buf->capacity * 8u) {
        return ASN_ERR_OUTPUT_FULL;
    }
    PokeBits(buf, bitPos, value, nbits);
    return 0;
}

uint32_t PerGetBits(AsnBuf *buf, uint32_t nbits, uint64_t *out)
{
    /* A zero-width read stores 0 and always succeeds. */
    if (nbits == 0) {
        *out = 0;
        return 0;
    }
    if (nbits > 64) {
        return ASN_ERR_UNSUPPORTED;
    }
    if (!PerHasBits(buf, nbits)) {
        return ASN_ERR_SHORT_INPUT;
    }
    *out = PeekBits(buf, buf->position, nbits);
    buf->position += nbits;
    return 0;
}

uint32_t PerPutOctets(AsnBuf *buf, const uint8_t *src, uint32_t n)
{
    /* Room is tested once for all n octets, so the PokeBits calls below never go past the buffer. */
    if (!PerHasBits(buf, (uint64_t)n * 8u)) {
        return ASN_ERR_OUTPUT_FULL;
    }
    /* Byte-aligned runs are plain copies. */
    if ((buf->position & 7) == 0) {
        if (n != 0) {
            memcpy(buf->data + (buf->position >> 3), src, n);
        }
        buf->position += n * 8u;
        return 0;
    }
    uint32_t i = 0;
    /* Unaligned runs move 7 octets at a time. With off at most 7, off + 56 stays within 64 bits,
       so PokeBits can take its single-store path. */
    for (; i + 7 <= n; i += 7) {
        uint64_t v = 0;
        for (uint32_t k = 0; k < 7; k++) {
            v = (v << 8) | src[i + k];
        }
        PokeBits(buf, buf->position, v, 56);
        buf->position += 56;
    }
    for (; i < n; i++) {
        PokeBits(buf, buf->position, src[i], 8);
        buf->position += 8;
    }
    return 0;
}

uint32_t PerGetOctets(AsnBuf *buf, uint8_t *dst, uint32_t n)
{
    if (!PerHasBits(buf, (uint64_t)n * 8u)) {
        return ASN_ERR_SHORT_INPUT;
    }
    if ((buf->position & 7) == 0) {
        if (n != 0) {
            memcpy(dst, buf->data + (buf->position >> 3), n);
        }
        buf->position += n * 8u;
        return 0;
    }
    uint32_t i = 0;
    for (; i + 7 <= n; i += 7) {
        uint64_t v = PeekBits(buf, buf->position, 56);
        buf->position += 56;
        for (uint32_t k = 0; k < 7; k++) {
            /* k = 0 takes bits 48..55 of the 56-bit field, which is the first octet read. */
            dst[i + k] = (uint8_t)(v >> (48 - 8 * k));
        }
    }
    for (; i < n; i++) {
        dst[i] = (uint8_t)PeekBits(buf, buf->position, 8);
        buf->position += 8;
    }
    return 0;
}

uint32_t PerPutBitRun(AsnBuf *buf, const uint8_t *src, uint32_t nbits)
{
    if (!PerHasBits(buf, nbits)) {
        return ASN_ERR_OUTPUT_FULL;
    }
    /* A trailing partial octet comes from the high bits of src[whole]. For 13 bits, one octet is
       copied and then src[1] >> 3 supplies the last 5 bits. */
    uint32_t whole = nbits / 8, rest = nbits % 8;
    uint32_t code = PerPutOctets(buf, src, whole);
    if (code == 0 && rest != 0) {
        code = PerPutBits(buf, (uint64_t)(src[whole] >> (8 - rest)), rest);
    }
    return code;
}

uint32_t PerGetBitRun(AsnBuf *buf, uint8_t *dst, uint32_t nbits)
{
    if (!PerHasBits(buf, nbits)) {
        return ASN_ERR_SHORT_INPUT;
    }
    uint32_t whole = nbits / 8, rest = nbits % 8;
    uint32_t code = PerGetOctets(buf, dst, whole);
    if (code == 0 && rest != 0) {
        uint64_t v = 0;
        code = PerGetBits(buf, rest, &v);
        /* The bits after the last one are cleared. */
        if (code == 0) {
            /* For example, 3 bits 101 are stored as 10100000. */
            dst[whole] = (uint8_t)(v << (8 - rest));
        }
    }
    return code;
}

/* Named readers and writers: fixed-width views of the generic field access. */

uint32_t AsnPerPutBit(AsnBuf *buf, uint8_t bit)
{
    /* Only the low bit of bit is written. */
    return PerPutBits(buf, bit & 1u, 1);
}

uint32_t AsnPerPutBitTo(AsnBuf *buf, uint32_t bitPos, uint8_t bit)
{
    /* The bit is patched in place and the position is unchanged. */
    return PerPutBitsAt(buf, bitPos, bit & 1u, 1);
}

uint32_t AsnPerPutBitsWithin8(AsnBuf *buf, uint8_t value, uint32_t n)
{
    /* These wrappers only narrow the allowed width before PerPutBits. The Within forms accept n =
       0, which writes nothing. */
    return n > 8 ? ASN_ERR_ENCODE_ARG : PerPutBits(buf, value, n);
}

uint32_t AsnPerPutBitsWithin24(AsnBuf *buf, uint32_t value, uint32_t n)
{
    return n > 24 ? ASN_ERR_ENCODE_ARG : PerPutBits(buf, value, n);
}

uint32_t AsnPerPutBits24To32(AsnBuf *buf, uint32_t value, uint32_t n)
{
    return (n < 25 || n > 32) ? ASN_ERR_ENCODE_ARG : PerPutBits(buf, value, n);
}

uint32_t AsnPerPutBitsWithin56(AsnBuf *buf, uint64_t value, uint32_t n)
{
    return n > 56 ? ASN_ERR_ENCODE_ARG : PerPutBits(buf, value, n);
}

uint32_t AsnPerPutBits56To64(AsnBuf *buf, uint64_t value, uint32_t n)
{
    return (n < 57 || n > 64) ? ASN_ERR_ENCODE_ARG : PerPutBits(buf, value, n);
}

uint32_t AsnPerPut8Bits(AsnBuf *buf, uint8_t value)
{
    return PerPutBits(buf, value, 8);
}

uint32_t AsnPerPut16Bits(AsnBuf *buf, uint16_t value)
{
    return PerPutBits(buf, value, 16);
}

uint32_t AsnPerAlignValue(AsnBuf *buf, uint32_t n)
{
    /* The count of zero bits is PerPadBits(n), taken from n and not from the buffer's position. */
    return PerPutBits(buf, 0, PerPadBits(n));
}

uint32_t AsnPerGetBitsWithin8(AsnBuf *buf, uint32_t n, uint8_t *out)
{
    uint64_t v;
    /* On any failure, *out is left untouched. */
    if (n > 8) {
        return ASN_ERR_DECODE_ARG;
    }
    uint32_t code = PerGetBits(buf, n, &v);
    if (code == 0) {
        *out = (uint8_t)v;
    }
    return code;
}

static uint32_t GetBits32(AsnBuf *buf, uint32_t n, uint32_t lo, uint32_t hi, uint32_t *out)
{
    uint64_t v;
    /* This range test is shared by the 32-bit readers; any n up to 32 fits after truncation. */
    if (n < lo || n > hi) {
        return ASN_ERR_DECODE_ARG;
    }
    uint32_t code = PerGetBits(buf, n, &v);
    if (code == 0) {
        *out = (uint32_t)v;
    }
    return code;
}

uint32_t AsnPerGetBitsWithin24(AsnBuf *buf, uint32_t n, uint32_t *out)
{
    return GetBits32(buf, n, 0, 24, out);
}

uint32_t AsnPerGetBits24To32(AsnBuf *buf, uint32_t n, uint32_t *out)
{
    return GetBits32(buf, n, 25, 32, out);
}

uint32_t AsnPerGetBitsWithin56(AsnBuf *buf, uint32_t n, uint64_t *out)
{
    return n > 56 ? ASN_ERR_DECODE_ARG : PerGetBits(buf, n, out);
}

uint32_t AsnPerGetBits56To64(AsnBuf *buf, uint32_t n, uint64_t *out)
{
    return (n < 57 || n > 64) ? ASN_ERR_DECODE_ARG : PerGetBits(buf, n, out);
}

/* With peek set, the position is rewound after a successful read. The 8 bits must still be
   present, or the read fails. */
uint32_t AsnPerRead8Bits(AsnBuf *buf, uint8_t *out, uint8_t peek)
{
    uint64_t v;
    uint32_t code = PerGetBits(buf, 8, &v);
    if (code == 0) {
        *out = (uint8_t)v;
        if (peek) {
            buf->position -= 8;
        }
    }
    return code;
}

uint32_t AsnPerGet16Bits(AsnBuf *buf, uint16_t *out)
{
    uint64_t v;
    uint32_t code = PerGetBits(buf, 16, &v);
    if (code == 0) {
        *out = (uint16_t)v;
    }
    return code;
}

uint32_t AsnPerGetBits(AsnBuf *buf, uint64_t *out, uint32_t n)
{
    return PerGetBits(buf, n, out);
}

/* Context-level field access. */

void PerPutField(AsnCtx *ctx, uint64_t value, uint32_t nbits)
{
    /* Once the context has failed, later writes are skipped. A caller can chain fields and check
       the context once, and the first error recorded through PerCheck is kept. */
    if (!PerFailed(ctx)) {
        PerCheck(ctx, PerPutBits(ctx->buf, value, nbits));
    }
}

uint64_t PerGetField(AsnCtx *ctx, uint32_t nbits)
{
    /* Returns 0 when the context had already failed or the read fails. */
    uint64_t v = 0;
    if (!PerFailed(ctx)) {
        PerCheck(ctx, PerGetBits(ctx->buf, nbits, &v));
    }
    return v;
}

void PerAlignEnc(AsnCtx *ctx)
{
    /* Padding to the octet boundary is written only when PerAligned holds for the context. */
    if (PerAligned(ctx)) {
        PerPutField(ctx, 0, PerPadBits(ctx->buf->position));
    }
}

void PerAlignDec(AsnCtx *ctx)
{
    /* Pad bits are skipped without being read, so their values are not checked. Too little input
       sets ASN_ERR_SHORT_INPUT instead of moving the position past the data. */
    if (PerAligned(ctx) && !PerFailed(ctx)) {
        uint32_t pad = PerPadBits(ctx->buf->position);
        if (!PerHasBits(ctx->buf, pad)) {
            AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
            return;
        }
        ctx->buf->position += pad;
    }
}
