/*
 * Big-endian octet fields at the buffer position. The getters and putters
 * return their code instead of storing it, and never move the position or
 * touch the buffer when they fail.
 */
#include "asn_ber_dec.h"
#include "asn_ber_enc.h"
#include "asn_internal.h"

/* Reads n octets from the octet at position / 8 as one big-endian value, so the position is taken
   to lie on an octet boundary. For example, 0x01 0x2C with n 2 gives 300. Callers keep n within 8
   so that the value fits. When fewer than n octets remain, nothing is read or moved; with advance
   false the read is only a peek. */
static uint32_t AsnBerGetBytes(AsnBuf *buf, uint64_t *out, uint32_t n, bool advance)
{
    if (AsnBufOctetsLeft(buf) < n) {
        return ASN_ERR_SHORT_INPUT;
    }
    const uint8_t *p = buf->data + buf->position / 8u;
    uint64_t v = 0;
    for (uint32_t i = 0; i < n; i++) {
        v = (v << 8) | p[i];
    }
    *out = v;
    if (advance) {
        buf->position += 8u * n;
    }
    return 0;
}

/* Writes the low n octets of v, most significant first, by filling from the last octet backwards.
   For example, 300 with n 2 gives 0x01 0x2C. Any higher octets of v are dropped. */
static uint32_t AsnBerPutBytes(AsnBuf *buf, uint64_t v, uint32_t n)
{
    if (AsnBufOctetsLeft(buf) < n) {
        return ASN_ERR_OUTPUT_FULL;
    }
    uint8_t *p = buf->data + buf->position / 8u;
    for (uint32_t i = n; i-- > 0;) {
        p[i] = (uint8_t)v;
        v >>= 8;
    }
    buf->position += 8u * n;
    return 0;
}

uint32_t AsnBerReadU8(AsnBuf *buf, uint8_t *out, uint32_t peek)
{
    uint64_t v;
    /* Any nonzero low byte of peek leaves the position in place, which is how AsnBerSeekU8 looks
       ahead. */
    uint32_t rc = AsnBerGetBytes(buf, &v, 1, (peek & 0xFFu) == 0);
    if (rc == 0) {
        *out = (uint8_t)v;
    }
    return rc;
}

uint32_t AsnBerGetU8(AsnBuf *buf, uint8_t *out) { return AsnBerReadU8(buf, out, 0); }
uint32_t AsnBerSeekU8(AsnBuf *buf, uint8_t *out) { return AsnBerReadU8(buf, out, 1); }

/* Expands to a getter that reads n octets and advances; out is written only on success. */
#define ASN_BER_FIXED_GETTER(name, type, n)              \
    uint32_t name(AsnBuf *buf, type *out)                \
    {                                                    \
        uint64_t v;                                      \
        uint32_t rc = AsnBerGetBytes(buf, &v, (n), true); \
        if (rc == 0) {                                   \
            *out = (type)v;                              \
        }                                                \
        return rc;                                       \
    }

ASN_BER_FIXED_GETTER(AsnBerGetU16, uint16_t, 2)
ASN_BER_FIXED_GETTER(AsnBerGetU32, uint32_t, 4)
ASN_BER_FIXED_GETTER(AsnBerGetU64, uint64_t, 8)

uint32_t AsnBerGetIntByByteCnt(AsnBuf *buf, void *dst, uint32_t n)
{
    /* Refused before any read, since the 64-bit accumulator holds at most 8 octets. */
    if (n > 8) {
        return ASN_ERR_UNSUPPORTED;
    }
    uint64_t v;
    uint32_t rc = AsnBerGetBytes(buf, &v, n, true);
    if (rc != 0) {
        return rc;
    }
    uint8_t *d = dst;
    /* Stores the value into dst low octet first, so exactly n octets of dst are written and the
       rest are left untouched. */
    for (uint32_t i = 0; i < n; i++) {
        d[i] = (uint8_t)(v >> (8 * i));
    }
    return 0;
}

uint32_t AsnBerGetU24(AsnBuf *buf, uint32_t *out)
{
    return AsnBerGetIntByByteCnt(buf, out, 3);
}

uint32_t AsnBerGetInt(AsnBuf *buf, uint64_t *out, uint32_t n)
{
    /* Unlike AsnBerGetIntByByteCnt, this refuses n of 0. On a short buffer, out is zeroed instead
       of being left as it was. */
    if (n < 1 || n > 8) {
        return ASN_ERR_UNSUPPORTED;
    }
    uint32_t rc = AsnBerGetBytes(buf, out, n, true);
    if (rc != 0) {
        *out = 0;
    }
    return rc;
}

uint32_t AsnBerPutU8(AsnBuf *buf, uint8_t value) { return AsnBerPutBytes(buf, value, 1); }
uint32_t AsnBerPutU16(AsnBuf *buf, uint16_t value) { return AsnBerPutBytes(buf, value, 2); }
uint32_t AsnBerPutU24(AsnBuf *buf, uint32_t value) { return AsnBerPutBytes(buf, value, 3); }
uint32_t AsnBerPutU32(AsnBuf *buf, uint32_t value) { return AsnBerPutBytes(buf, value, 4); }
uint32_t AsnBerPutU64(AsnBuf *buf, uint64_t value) { return AsnBerPutBytes(buf, value, 8); }

uint32_t AsnBerPutIntByByteCnt(AsnBuf *buf, uint64_t value, uint32_t n)
{
    /* An n of 0 passes this check and writes nothing. */
    return n > 8 ? ASN_ERR_UNSUPPORTED : AsnBerPutBytes(buf, value, n);
}

uint32_t AsnBerPutInt(AsnBuf *buf, uint32_t value, uint32_t n)
{
    /* Caps n at 4 because value is only 32 bits wide. */
    return (n < 1 || n > 4) ? ASN_ERR_UNSUPPORTED : AsnBerPutBytes(buf, value, n);
}

uint32_t AsnBerPutInt64(AsnBuf *buf, uint64_t value, uint32_t n)
{
    return (n < 1 || n > 8) ? ASN_ERR_UNSUPPORTED : AsnBerPutBytes(buf, value, n);
}
