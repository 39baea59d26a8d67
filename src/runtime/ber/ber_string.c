/*
 * OCTET STRING, character strings and BIT STRING: always primitive.
 */
#include "ber_internal.h"

/* Size check of the encoders; skipped for extensible constraints. */
static bool AsnBerSizeOk(const AsnDesc *desc, uint64_t size)
{
    uint16_t f = desc->flags;
    if (f & ASN_FLAG_EXT_CONSTRAINT) {
        return true;
    }
    if (f & ASN_FLAG_BOTH_BOUNDS) {
        return size >= (uint64_t)desc->range.lb && size <= (uint64_t)desc->range.ub;
    }
    if (f & ASN_FLAG_LOWER_BOUND_ONLY) {
        return size >= (uint64_t)desc->range.lb;
    }
    return true;
}

/* The length of a string value: its length field (width 1, 2 or 4), or
 * the fixed size for width 0. */
static bool AsnBerStringSize(const AsnDesc *desc, const void *value, AsnCtx *ctx, uint64_t *size)
{
    uint8_t width = desc->params.vstr.lenWidth;
    if (width == 0) {
        *size = (uint64_t)desc->range.lb;
        return true;
    }
    if (width == 8 || AsnMaskUint64Value(value, width, size) != 0) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return false;
    }
    if (!AsnBerSizeOk(desc, *size)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return false;
    }
    return true;
}

/* Checks a decoded size against the length field; a size the field cannot
 * hold, or a fixed-size string of another size, is refused. */
static bool AsnBerStringSizeFits(const AsnDesc *desc, AsnCtx *ctx, uint64_t size)
{
    uint8_t width = desc->params.vstr.lenWidth;
    if (width == 0) {
        if (size != (uint64_t)desc->range.lb) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT);
            return false;
        }
        return true;
    }
    if (width != 1 && width != 2 && width != 4) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return false;
    }
    if (size > (((uint64_t)1 << (8u * width)) - 1)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return false;
    }
    return true;
}

/* Copies the content octets and only then records the size, so a failed
 * copy never leaves a length that claims bytes the value does not hold. */
static void AsnBerGetStringAndSize(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t octets,
                                   uint64_t size)
{
    uint8_t width = desc->params.vstr.lenWidth;
    if (octets != 0) {
        AsnBerGetString(ctx, (uint8_t *)value + width, desc->capacity, octets);
    }
    if (ctx->error == ASN1_SUCC && width != 0) {
        (void)AsnStoreUintWidth(value, width, size);
    }
}

void AsnBerEncodeOctStr(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t uniTag)
{
    uint64_t size;
    if (!AsnBerStringSize(desc, value, ctx, &size)) {
        return;
    }
    if (size > UINT32_MAX) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return;
    }
    AsnBerPutTagAndLen(ctx, uniTag, AsnBerTagInEffect(desc, ctx), (uint32_t)size);
    if (ctx->error == ASN1_SUCC && size != 0) {
        AsnBerPutString(ctx, (uint8_t *)value + desc->params.vstr.lenWidth, desc->capacity, (uint32_t)size);
    }
}

void AsnBerDecodeOctStr(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t uniTag)
{
    uint32_t len = AsnBerCheckTagAndGetLen(ctx, uniTag, AsnBerTagInEffect(desc, ctx));
    if (ctx->error == ASN1_SUCC && AsnBerStringSizeFits(desc, ctx, len)) {
        AsnBerGetStringAndSize(desc, value, ctx, len, len);
    }
}

void AsnBerEncodeOctString(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    AsnBerEncodeOctStr(desc, value, ctx, 4);
}

void AsnBerDecodeOctString(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    AsnBerDecodeOctStr(desc, value, ctx, 4);
}

void AsnBerEncodeCharString(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint32_t uniTag;
    uint32_t rc = AsnBerSubtypeToUniTag(desc->params.vstr.kind, &uniTag);
    if (rc != 0) {
        AsnSetError(ctx, rc);
        return;
    }
    AsnBerEncodeOctStr(desc, value, ctx, uniTag);
}

void AsnBerDecodeCharString(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    uint32_t uniTag;
    uint32_t rc = AsnBerSubtypeToUniTag(desc->params.vstr.kind, &uniTag);
    if (rc != 0) {
        AsnSetError(ctx, rc);
        return;
    }
    AsnBerDecodeOctStr(desc, value, ctx, uniTag);
}

void AsnBerEncodeBitString(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint64_t bits;
    if (!AsnBerStringSize(desc, value, ctx, &bits)) {
        return;
    }
    uint64_t bytes = (bits + 7) / 8;
    if (bytes + 1 > UINT32_MAX) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return;
    }
    uint8_t unused = (uint8_t)(8 * bytes - bits);
    AsnBerPutTagAndLen(ctx, 3, AsnBerTagInEffect(desc, ctx), (uint32_t)bytes + 1);
    if (ctx->error == ASN1_SUCC) {
        AsnBerPutRaw(ctx, &unused, 1);
    }
    if (ctx->error != ASN1_SUCC || bytes == 0) {
        return;
    }
    AsnBerPutString(ctx, (uint8_t *)value + desc->params.vstr.lenWidth, desc->capacity, (uint32_t)bytes);
    if (ctx->error == ASN1_SUCC && ctx->rule == ASN_DER) {
        /* DER: the unused bits of the last octet are zero. */
        ctx->buf->data[ctx->buf->position / 8u - 1] &= (uint8_t)(0xFFu << unused);
    }
}

void AsnBerDecodeBitString(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    uint32_t len = AsnBerCheckTagAndGetLen(ctx, 3, AsnBerTagInEffect(desc, ctx));
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    if (len == 0) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return;
    }
    uint8_t unused;
    (void)AsnBerGetU8(ctx->buf, &unused);
    /* The unused-bit count says how many bits of the last octet are not
     * part of the string: at most 7, and none without a last octet. */
    if (unused > 7 || (len == 1 && unused != 0)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    uint64_t bits = 8u * (uint64_t)(len - 1) - unused;
    if (AsnBerStringSizeFits(desc, ctx, bits)) {
        AsnBerGetStringAndSize(desc, value, ctx, len - 1, bits);
    }
}
