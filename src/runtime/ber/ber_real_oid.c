/*
 * REAL (binary form, base 2) and OBJECT IDENTIFIER contents. The PER codecs
 * code the same contents behind a length determinant.
 */
#include <math.h>
#include <string.h>

#include "ber_internal.h"

/* These are the first contents octets of the special values, each written alone; the decoder
   recognises them by their top two bits, 01. */
#define ASN_REAL_PLUS_INFINITY  0x40
#define ASN_REAL_MINUS_INFINITY 0x41
#define ASN_REAL_NOT_A_NUMBER   0x42
#define ASN_REAL_MINUS_ZERO     0x43

/* Fills out, which the caller sizes (AsnBerEncodeReal gives 16), and returns the count of contents
   octets. Positive zero yields 0 octets, that is, empty contents. If the exponent does not fit 16
   bits, it sets the error and returns 0. */
uint32_t AsnBerRealContents(AsnCtx *ctx, double x, uint8_t *out)
{
    if (isnan(x)) {
        out[0] = ASN_REAL_NOT_A_NUMBER;
        return 1;
    }
    if (isinf(x)) {
        out[0] = x > 0 ? ASN_REAL_PLUS_INFINITY : ASN_REAL_MINUS_INFINITY;
        return 1;
    }
    /* Every other finite value, subnormals included, is written exactly as
     * +-N * 2^E with N odd. */
    if (x == 0) {
        if (signbit(x)) {
            out[0] = ASN_REAL_MINUS_ZERO;
            return 1;
        }
        return 0;
    }
    int e;
    /* frexp gives m in [0.5, 1) with |x| = m * 2^e. Scaling m by 2^53 turns the whole significand
       into an integer, and its trailing zero bits then move into the exponent. Example: 6.0 gives
       m 0.75 and e 3, so mantissa is 3*2^51, stripped is 51 and exponent is 3-53+51 = 1, giving 6
       = 3 * 2^1. */
    double m = frexp(fabs(x), &e);
    uint64_t mantissa = (uint64_t)ldexp(m, 53);
    int stripped = __builtin_ctzll(mantissa);
    mantissa >>= stripped;
    int64_t exponent = (int64_t)e - 53 + stripped;

    uint32_t n = 0;
    /* 0x80 marks the binary form and 0x40 the sign; the low bits choose a one- or two-octet
       exponent. For 6.0 the contents are 0x80 0x01 0x03. */
    uint8_t first = (uint8_t)(0x80u | (x < 0 ? 0x40u : 0));
    if (exponent >= -128 && exponent <= 127) {
        out[n++] = first;
        out[n++] = (uint8_t)exponent;
    } else if (exponent >= -32768 && exponent <= 32767) {
        out[n++] = (uint8_t)(first | 0x01u);
        out[n++] = (uint8_t)((uint16_t)exponent >> 8);
        out[n++] = (uint8_t)exponent;
    } else {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return 0;
    }
    uint32_t octets = 0;
    /* The mantissa takes only as many octets as it needs and is written most significant first. */
    for (uint64_t v = mantissa; v != 0; v >>= 8) {
        octets++;
    }
    for (uint32_t i = octets; i-- > 0;) {
        out[n++] = (uint8_t)(mantissa >> (8 * i));
    }
    return n;
}

/* The position moves by len only on success. A len of 0 reads as positive zero without moving
   anything. */
void AsnBerReadRealContents(AsnCtx *ctx, uint32_t len, double *out)
{
    if (!AsnBerContentInBuffer(ctx, len)) {
        return;
    }
    const uint8_t *p = ctx->buf->data + ctx->buf->position / 8u;
    if (len == 0) {
        *out = 0.0;
        return;
    }
    uint8_t f = p[0];
    /* Top bits 01 select a special value; any other first octet with those bits is refused. */
    if ((f & 0xC0u) == 0x40u) {
        switch (f) {
        case ASN_REAL_PLUS_INFINITY: *out = INFINITY; break;
        case ASN_REAL_MINUS_INFINITY: *out = -INFINITY; break;
        case ASN_REAL_NOT_A_NUMBER: *out = NAN; break;
        case ASN_REAL_MINUS_ZERO: *out = -0.0; break;
        default: AsnSetError(ctx, ASN_ERR_DECODE_ARG); return;
        }
        ctx->buf->position += 8u * len;
        return;
    }
    /* Masking off the sign bit leaves the form. Only base 2 with no scaling and a one- or
       two-octet exponent is read here. */
    uint8_t form = f & 0xBFu;
    if (form != 0x80u && form != 0x81u) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED); /* decimal, other bases, scaling, long exponents */
        return;
    }
    uint32_t expOctets = form == 0x80u ? 1 : 2;
    /* At least one mantissa octet must follow the exponent. */
    if (len < 2 + expOctets) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    /* The exponent is two's complement, sign-extended through int8_t or int16_t. */
    int32_t exponent = expOctets == 1 ? (int8_t)p[1] : (int16_t)(((uint16_t)p[1] << 8) | p[2]);
    uint32_t mantOctets = len - 1 - expOctets;
    /* More than 8 mantissa octets would overflow the 64-bit accumulator. */
    if (mantOctets > 8) {
        AsnSetError(ctx, ASN_ERR_DECODE_ARG);
        return;
    }
    uint64_t mantissa = 0;
    for (uint32_t i = 0; i < mantOctets; i++) {
        mantissa = (mantissa << 8) | p[1 + expOctets + i];
    }
    double v = ldexp((double)mantissa, exponent);
    *out = (f & 0x40u) ? -v : v;
    ctx->buf->position += 8u * len;
}

void AsnBerEncodeReal(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    double x;
    uint8_t contents[16];
    memcpy(&x, value, sizeof x);
    uint32_t n = AsnBerRealContents(ctx, x, contents);
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    AsnBerPutTagAndLen(ctx, 9, AsnBerTagInEffect(desc, ctx), n);
    if (ctx->error == ASN1_SUCC) {
        AsnBerPutRaw(ctx, contents, n);
    }
}

void AsnBerDecodeReal(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeReal);
    uint32_t len = AsnBerCheckTagAndGetLen(ctx, 9, AsnBerTagInEffect(desc, ctx));
    /* x is copied into value only after a full successful read, so a failure leaves value
       unchanged. */
    double x = 0.0;
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    AsnBerReadRealContents(ctx, len, &x);
    if (ctx->error == ASN1_SUCC) {
        memcpy(value, &x, sizeof x);
    }
}

/* This bounds the arcs per value, both in the encoder's local array and in the storage the decoder
   allocates. */
#define ASN_OID_MAX_ARCS 64

/* Arcs of a value: inline after the count, or through the pointer there. */
static uint8_t *AsnOidArcs(void *value, const AsnCtx *ctx)
{
    /* The value starts with a uint16_t arc count. The arcs, stored as uint32_t, follow the count
       directly or, in pointer mode, sit behind a pointer stored there. */
    uint8_t *at = (uint8_t *)value + sizeof(uint16_t);
    return ctx->pointerMode ? AsnLoadPtr(at) : at;
}

static void AsnBerPutSubIdentifier(uint8_t *out, uint32_t *n, uint64_t v)
{
    /* Counts the 7-bit groups, then writes them most significant first, with bit 8 set on every
       group but the last. Example: 840 needs two groups and becomes 0x86 0x48. */
    uint32_t groups = 1;
    for (uint64_t t = v >> 7; t != 0; t >>= 7) {
        groups++;
    }
    for (uint32_t g = groups; g-- > 0;) {
        out[(*n)++] = (uint8_t)(((v >> (7 * g)) & 0x7Fu) | (g != 0 ? 0x80u : 0));
    }
}

void AsnBerEncodeObjectIdentifier(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint16_t count;
    memcpy(&count, value, sizeof count);
    if (count < 2 || count > ASN_OID_MAX_ARCS) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    const uint8_t *at = AsnOidArcs(value, ctx);
    if (at == NULL) {
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
        return;
    }
    uint32_t arcs[ASN_OID_MAX_ARCS];
    memcpy(arcs, at, count * sizeof(uint32_t));
    /* The first arc must be 0, 1 or 2, and under 0 or 1 the second arc must be below 40, so that
       first*40+second splits back uniquely. */
    if (arcs[0] > 2 || (arcs[0] < 2 && arcs[1] >= 40)) {
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
        return;
    }
    /* At most 10 octets for the first subidentifier, 5 for each other. */
    uint8_t contents[10 + 5 * ASN_OID_MAX_ARCS];
    uint32_t n = 0;
    /* The first two arcs share one subidentifier; 1.2 gives 42, or 0x2A. The sum is taken in 64
       bits because under arc 2 it can exceed 32 bits. */
    AsnBerPutSubIdentifier(contents, &n, (uint64_t)arcs[0] * 40u + arcs[1]);
    for (uint16_t i = 2; i < count; i++) {
        AsnBerPutSubIdentifier(contents, &n, arcs[i]);
    }
    AsnBerPutTagAndLen(ctx, 6, AsnBerTagInEffect(desc, ctx), AsnGetObjectIdentifierLength(count, arcs));
    if (ctx->error == ASN1_SUCC) {
        AsnBerPutRaw(ctx, contents, n);
    }
}

/* Decodes len content octets into value's count and arcs, and moves the position only after every
   subidentifier has parsed. In pointer mode, room for the maximum number of arcs is allocated up
   front and its pointer is stored after the count. */
void AsnBerReadObjectIdentifier(AsnCtx *ctx, void *value, uint32_t len)
{
    if (len == 0) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    if (!AsnBerContentInBuffer(ctx, len)) {
        return;
    }
    uint8_t *arcsAt = (uint8_t *)value + sizeof(uint16_t);
    if (ctx->pointerMode) {
        uint8_t *storage = AsnAlloc(ctx, ASN_OID_MAX_ARCS * sizeof(uint32_t));
        if (storage == NULL) {
            return;
        }
        AsnStorePtr(arcsAt, storage);
        arcsAt = storage;
    }
    const uint8_t *p = ctx->buf->data + ctx->buf->position / 8u;
    uint16_t count = 0;
    uint32_t i = 0;
    while (i < len) {
        uint64_t s = 0;
        uint32_t octets = 0;
        for (;;) {
            /* A subidentifier may take at most 5 octets, or 35 bits. A continuation bit on the
               last content octet also ends here. */
            if (i >= len || octets == 5) {
                AsnSetError(ctx, ASN_ERR_DECODE_ARG); /* cut off, or too long */
                return;
            }
            uint8_t o = p[i++];
            s = (s << 7) | (o & 0x7Fu);
            octets++;
            if ((o & 0x80u) == 0) {
                break;
            }
        }
        uint32_t pair[2];
        uint32_t produced = 1;
        if (count == 0) {
            /* This bound keeps s - 80 within 32 bits. */
            if (s > (uint64_t)UINT32_MAX + 80u) {
                AsnSetError(ctx, ASN_ERR_DECODE_ARG);
                return;
            }
            /* Values below 80 split as first = s / 40 and second = s % 40; anything larger belongs
               to arc 2. Examples: 42 gives 1.2 and 100 gives 2.20. */
            pair[0] = s < 80 ? (uint32_t)(s / 40) : 2u;
            pair[1] = s < 80 ? (uint32_t)(s % 40) : (uint32_t)(s - 80);
            produced = 2;
        } else {
            if (s > UINT32_MAX) {
                AsnSetError(ctx, ASN_ERR_DECODE_ARG);
                return;
            }
            pair[0] = (uint32_t)s;
        }
        if (count + produced > ASN_OID_MAX_ARCS) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT);
            return;
        }
        memcpy(arcsAt + count * sizeof(uint32_t), pair, produced * sizeof(uint32_t));
        count = (uint16_t)(count + produced);
    }
    /* The count is stored only after the loop, so a failed decode leaves value's old count. */
    memcpy(value, &count, sizeof count);
    ctx->buf->position += 8u * len;
}

void AsnBerDecodeObjectIdentifier(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeObjectIdentifier);
    uint32_t len = AsnBerCheckTagAndGetLen(ctx, 6, AsnBerTagInEffect(desc, ctx));
    if (ctx->error == ASN1_SUCC) {
        AsnBerReadObjectIdentifier(ctx, value, len);
    }
}
