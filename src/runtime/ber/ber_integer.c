/*
 * BOOLEAN, NULL, INTEGER and ENUMERATED.
 */
#include "ber_internal.h"

/* Minimal two's-complement contents of v; unsigned values get a 0x00
 * prefix when their top bit is set. Returns the octet count. */
static uint32_t AsnBerIntegerOctets(uint64_t v, bool isSigned, uint8_t out[9])
{
    /* Octets are collected least significant first in tmp and copied reversed into out at the end.
       At most nine are needed: eight for the value, plus one 0x00 prefix for an unsigned value of
       2^63 or more. */
    uint8_t tmp[9];
    uint32_t n = 0;
    /* A negative value sheds octets until what is left is all sign bits (s == -1) and the last
       octet taken already carries the sign. For -129 this takes 0x7F, then 0xFF with its top bit
       set, so the contents are FF 7F. */
    if (isSigned && (int64_t)v < 0) {
        int64_t s = (int64_t)v;
        do {
            tmp[n++] = (uint8_t)s;
            s >>= 8;
        } while (!(s == -1 && (tmp[n - 1] & 0x80u)));
    } else {
        /* For a non-negative value, 128 yields 0x80 alone, whose top bit would read as negative,
           so 0x00 is appended and the contents are 00 80. Zero yields the single octet 00. */
        do {
            tmp[n++] = (uint8_t)v;
            v >>= 8;
        } while (v != 0);
        if (tmp[n - 1] & 0x80u) {
            tmp[n++] = 0;
        }
    }
    for (uint32_t i = 0; i < n; i++) {
        out[i] = tmp[n - 1 - i];
    }
    return n;
}

static void AsnBerPutIntegerTlv(const AsnDesc *desc, AsnCtx *ctx, uint32_t uniTag, uint64_t v, bool isSigned)
{
    uint8_t octets[9];
    uint32_t n = AsnBerIntegerOctets(v, isSigned, octets);
    /* The header carries the exact content count n. Contents are written only when the header
       succeeded. */
    AsnBerPutTagAndLen(ctx, uniTag, AsnBerTagInEffect(desc, ctx), n);
    if (ctx->error == ASN1_SUCC) {
        AsnBerPutRaw(ctx, octets, n);
    }
}

/* Value-range check of the encoders; skipped for extensible ranges. */
static bool AsnBerInRange(const AsnDesc *desc, uint64_t v, bool isSigned)
{
    uint16_t f = desc->flags;
    if (f & ASN_FLAG_EXT_CONSTRAINT) {
        return true;
    }
    /* With neither bound flag there is nothing to check. With the lower bound alone, ub is
       ignored. */
    bool both = (f & ASN_FLAG_BOTH_BOUNDS) != 0;
    if (!both && !(f & ASN_FLAG_LOWER_BOUND_ONLY)) {
        return true;
    }
    if (desc->range.isUnsigned) {
        /* Under an unsigned range, a negative signed value lies below every lower bound. */
        if (isSigned && (int64_t)v < 0) {
            return false;
        }
        return v >= (uint64_t)desc->range.lb && (!both || v <= (uint64_t)desc->range.ub);
    }
    /* An unsigned value above INT64_MAX would turn negative as int64_t, so it is decided here: it
       passes a lower bound alone but fails any upper bound. */
    if (!isSigned && v > (uint64_t)INT64_MAX) {
        return !both; /* above every signed upper bound */
    }
    int64_t s = (int64_t)v;
    return s >= desc->range.lb && (!both || s <= desc->range.ub);
}

void AsnBerPutUint32Value(const AsnDesc *desc, AsnCtx *ctx, uint32_t uniTag, uint32_t value)
{
    AsnBerPutIntegerTlv(desc, ctx, uniTag, value, false);
}

void AsnBerPutInt32Value(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t uniTag)
{
    int64_t v;
    bool isEnum = desc->type == ASN_TYPE_ENUMERATED;
    uint8_t width = isEnum ? desc->params.venum.width : desc->params.vint.width;
    /* Width 8 is left to the 64-bit encoders. A width that the mask helper rejects is reported as
       unsupported. */
    if (width == 8 || AsnMaskInt64Value(value, width, &v) != 0) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    if (!isEnum && !AsnBerInRange(desc, (uint64_t)v, true)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    AsnBerPutIntegerTlv(desc, ctx, uniTag, (uint64_t)v, true);
}

void AsnBerEncodeInt32(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    /* Universal tag 2 is INTEGER. */
    AsnBerPutInt32Value(desc, value, ctx, 2);
}

void AsnBerEncodeEnum(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    /* Tag 10 is ENUMERATED, which makes AsnBerPutInt32Value take the enum width and skip the range
       check. */
    AsnBerPutInt32Value(desc, value, ctx, 10);
}

void AsnBerEncodeUint32(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint64_t v;
    uint8_t width = desc->params.vint.width;
    if (width == 8 || AsnMaskUint64Value(value, width, &v) != 0) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    if (!AsnBerInRange(desc, v, false)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    AsnBerPutUint32Value(desc, ctx, 2, (uint32_t)v);
}

static void AsnBerEncode64(const AsnDesc *desc, void *value, AsnCtx *ctx, bool isSigned)
{
    /* The field is read as eight raw bytes, and isSigned alone decides whether they count as
       int64_t or uint64_t. */
    uint64_t v;
    (void)AsnMaskUint64Value(value, 8, &v);
    if (!AsnBerInRange(desc, v, isSigned)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    AsnBerPutIntegerTlv(desc, ctx, 2, v, isSigned);
}

void AsnBerEncodeInt64(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    AsnBerEncode64(desc, value, ctx, true);
}

void AsnBerEncodeUint64(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    AsnBerEncode64(desc, value, ctx, false);
}

/* Reads len content octets as a two's-complement integer. False (error
 * stored) when it is empty or does not fit 64 bits. */
static bool AsnBerReadInteger(AsnCtx *ctx, uint32_t len, uint64_t *out, bool *negative)
{
    if (len == 0) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return false;
    }
    if (!AsnBerContentInBuffer(ctx, len)) {
        return false;
    }
    /* p is the first content octet; position counts bits, hence the division by 8. */
    const uint8_t *p = ctx->buf->data + ctx->buf->position / 8u;
    bool neg = (p[0] & 0x80u) != 0;
    uint8_t pad = neg ? 0xFF : 0x00;
    /* i counts leading sign octets to skip. A pad octet is dropped only when the next octet
       carries the same sign, so 00 00 80 leaves 00 80 (128) and FF FF 7F leaves FF 7F (-129). Such
       octets are skipped, not refused. */
    uint32_t i = 0;
    /* Sign octets that the value does not need. */
    while (len - i > 1 && p[i] == pad && ((p[i + 1] & 0x80u) != 0) == neg) {
        i++;
    }
    /* After stripping, a non-negative value can still span nine octets only as 00 followed by
       eight octets with the top bit set. Dropping that 00 lets values up to UINT64_MAX through. */
    if (!neg && len - i == 9 && p[i] == 0) {
        i++; /* 0x00 before a 64-bit unsigned value with its top bit set */
    }
    if (len - i > 8) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return false;
    }
    /* Starting from all ones sign-extends a negative value: FF 7F becomes 0xFFFFFFFFFFFFFF7F,
       which is -129 as int64_t. */
    uint64_t v = neg ? UINT64_MAX : 0;
    for (; i < len; i++) {
        v = (v << 8) | p[i];
    }
    /* The whole length is consumed, skipped sign octets included. */
    ctx->buf->position += 8u * len;
    *out = v;
    *negative = neg;
    return true;
}

/* How a decoded number must fit its C field: a signed or an unsigned
 * integer, or an enumeration, whose unsigned C forms may use the whole
 * width while its item numbers may be negative. */
typedef enum { ASN_FIT_SIGNED, ASN_FIT_UNSIGNED, ASN_FIT_ENUM } AsnFit;

static bool AsnBerFits(uint64_t v, bool negative, uint8_t width, AsnFit fit)
{
    /* For width 1, signedMax is 127 and unsignedMax is 255. */
    uint32_t bits = 8u * width;
    uint64_t signedMax = bits == 64 ? (uint64_t)INT64_MAX : ((uint64_t)1 << (bits - 1)) - 1;
    uint64_t unsignedMax = bits == 64 ? UINT64_MAX : ((uint64_t)1 << bits) - 1;
    /* Negative values fit signed and enum fields down to -signedMax-1 (-128 for width 1); unsigned
       fields refuse them. A non-negative value fits a signed field up to signedMax, and an
       unsigned or enum field up to unsignedMax. */
    if (negative) {
        return fit != ASN_FIT_UNSIGNED && (bits == 64 || (int64_t)v >= -(int64_t)signedMax - 1);
    }
    return v <= (fit == ASN_FIT_SIGNED ? signedMax : unsignedMax);
}

/* Decodes an INTEGER or ENUMERATED into a C field of width bytes. A value
 * that the field cannot hold is refused rather than truncated. */
static void AsnBerDecodeInteger(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t uniTag, uint8_t width,
                                AsnFit fit)
{
    if (width != 1 && width != 2 && width != 4 && width != 8) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    /* Storing comes last, so a bad tag, length, contents or fit leaves the C field untouched. */
    uint32_t len = AsnBerCheckTagAndGetLen(ctx, uniTag, AsnBerTagInEffect(desc, ctx));
    uint64_t v;
    bool negative;
    if (ctx->error != ASN1_SUCC || !AsnBerReadInteger(ctx, len, &v, &negative)) {
        return;
    }
    if (!AsnBerFits(v, negative, width, fit)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    (void)AsnStoreUintWidth(value, width, v);
}

void AsnBerGetInt32Value(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t uniTag)
{
    /* The universal tag picks the parameter set: 10 (ENUMERATED) reads venum, any other tag reads
       vint. */
    bool isEnum = uniTag == 10;
    uint8_t width = isEnum ? desc->params.venum.width : desc->params.vint.width;
    if (width == 8) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    AsnBerDecodeInteger(desc, value, ctx, uniTag, width, isEnum ? ASN_FIT_ENUM : ASN_FIT_SIGNED);
}

/* The caller has already read the identifier and length; only the len content octets are consumed
   here, and they are consumed before the width is checked. */
void AsnBerGetUintValue(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t len)
{
    uint64_t v;
    bool negative;
    uint8_t width = desc->params.vint.width;
    if (!AsnBerReadInteger(ctx, len, &v, &negative)) {
        return;
    }
    if (width != 1 && width != 2 && width != 4 && width != 8) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    if (!AsnBerFits(v, negative, width, ASN_FIT_UNSIGNED)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    (void)AsnStoreUintWidth(value, width, v);
}

void AsnBerGetUint64Value(void *value, AsnCtx *ctx, uint32_t len)
{
    uint64_t v;
    bool negative;
    if (!AsnBerReadInteger(ctx, len, &v, &negative)) {
        return;
    }
    /* Only the sign is checked; a ninth leading 00 is accepted through the prefix rule of
       AsnBerReadInteger. */
    if (negative) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    (void)AsnStoreUintWidth(value, 8, v);
}

void AsnBerDecodeInt32(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    /* The macro receives this decoder as self, so the contents of an explicit wrapper are decoded
       by this same function. */
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeInt32);
    AsnBerGetInt32Value(desc, value, ctx, 2);
}

void AsnBerDecodeEnum(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeEnum);
    AsnBerGetInt32Value(desc, value, ctx, 10);
}

void AsnBerDecodeUint32(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeUint32);
    /* Fields of width 8 belong to AsnBerDecodeUint64. */
    if (desc->params.vint.width == 8) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    AsnBerDecodeInteger(desc, value, ctx, 2, desc->params.vint.width, ASN_FIT_UNSIGNED);
}

void AsnBerDecodeInt64(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeInt64);
    AsnBerDecodeInteger(desc, value, ctx, 2, 8, ASN_FIT_SIGNED);
}

void AsnBerDecodeUint64(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeUint64);
    AsnBerDecodeInteger(desc, value, ctx, 2, 8, ASN_FIT_UNSIGNED);
}

void AsnBerEncodeBool(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint8_t b = *(const uint8_t *)value;
    /* Under DER any nonzero byte is written as 0xFF; BER writes the stored byte as it is. */
    if (ctx->rule == ASN_DER && b != 0) {
        b = 0xFF;
    }
    AsnBerPutTagAndLen(ctx, 1, AsnBerTagInEffect(desc, ctx), 1);
    if (ctx->error == ASN1_SUCC) {
        AsnBerPutRaw(ctx, &b, 1);
    }
}

void AsnBerDecodeBool(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeBool);
    uint32_t len = AsnBerCheckTagAndGetLen(ctx, 1, AsnBerTagInEffect(desc, ctx));
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    /* BOOLEAN contents must be exactly one octet. The octet is stored as read, so a nonzero value
       other than 0xFF comes back unchanged. */
    if (len != 1) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    (void)AsnBerGetU8(ctx->buf, (uint8_t *)value);
}

void AsnBerEncodeNull(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    /* NULL is a header with length 0; the value is never read. */
    AsnBerPutTagAndLen(ctx, 5, AsnBerTagInEffect(desc, ctx), 0);
}

void AsnBerDecodeNull(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeNull);
    uint32_t len = AsnBerCheckTagAndGetLen(ctx, 5, AsnBerTagInEffect(desc, ctx));
    /* Any content octets after a NULL header are refused. */
    if (ctx->error == ASN1_SUCC && len != 0) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
    }
}
