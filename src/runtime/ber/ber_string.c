/*
 * OCTET STRING, character strings and BIT STRING: written primitive; read
 * in either form under BER.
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

/* A string in the constructed form (BER only): segments of the universal
 * type segTag (OCTET STRING 4, also for character strings, X.690 8.7.3 and
 * 8.23.6; BIT STRING 3, 8.6.4), primitive or themselves constructed. With
 * out NULL the walk only measures. Only the last BIT STRING segment may
 * leave bits unused. */
typedef struct {
    uint32_t segTag;
    uint8_t *out;
    uint64_t capacity;
    uint64_t octets;
    uint8_t lastUnused;
} AsnBerSegments;

static void AsnBerWalkSegments(AsnCtx *ctx, AsnBerSegments *w, const AsnBerFrame *frame, uint32_t depth)
{
    const AsnBerTag universal = { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT };
    bool bits = w->segTag == 3;
    while (ctx->error == ASN1_SUCC && AsnBerFrameHasMore(ctx, frame)) {
        if (w->lastUnused != 0) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT);
            return;
        }
        uint8_t classBits;
        bool constructed;
        uint64_t number;
        if (!AsnBerPeekIdentifier(ctx->buf, &classBits, &constructed, &number)) {
            AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
            return;
        }
        if (constructed) {
            AsnBerFrame inner;
            if (depth >= ASN_BER_MAX_DEPTH) {
                AsnSetError(ctx, ASN_ERR_CONSTRAINT);
                return;
            }
            if (AsnBerOpenFrame(ctx, &universal, w->segTag, &inner)) {
                AsnBerWalkSegments(ctx, w, &inner, depth + 1);
            }
            continue;
        }
        uint32_t len = AsnBerCheckTagAndGetLen(ctx, w->segTag, &universal);
        if (ctx->error != ASN1_SUCC) {
            return;
        }
        const uint8_t *p = ctx->buf->data + ctx->buf->position / 8u;
        if (bits) {
            if (len == 0 || p[0] > 7 || (len == 1 && p[0] != 0)) {
                AsnSetError(ctx, len == 0 ? ASN_ERR_SHORT_INPUT : ASN_ERR_CONSTRAINT);
                return;
            }
            w->lastUnused = p[0];
            p++;
            len--;
            ctx->buf->position += 8u;
        }
        if (w->out != NULL) {
            if (w->octets + len > w->capacity) {
                AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
                return;
            }
            AsnCpy(w->out + w->octets, p, len);
        }
        w->octets += len;
        ctx->buf->position += 8u * len;
    }
    AsnBerCloseFrame(ctx, frame);
}

static bool AsnBerIsConstructedHere(const AsnCtx *ctx)
{
    uint8_t classBits;
    bool constructed = false;
    uint64_t number;
    return ctx->rule != ASN_DER && AsnBerPeekIdentifier(ctx->buf, &classBits, &constructed, &number) &&
           constructed;
}

/* Decodes the constructed form of a string whose identifier is uniTag
 * (or the tag in effect): measures, checks the size, then copies. */
static void AsnBerDecodeSegmented(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t uniTag,
                                  uint32_t segTag)
{
    AsnBerFrame frame;
    if (!AsnBerOpenFrame(ctx, AsnBerTagInEffect(desc, ctx), uniTag, &frame)) {
        return;
    }
    uint32_t start = ctx->buf->position;
    AsnBerSegments w = { segTag, NULL, 0, 0, 0 };
    AsnBerWalkSegments(ctx, &w, &frame, 0);
    uint64_t size = segTag == 3 ? 8u * w.octets - w.lastUnused : w.octets;
    if (ctx->error != ASN1_SUCC || !AsnBerStringSizeFits(desc, ctx, size)) {
        return;
    }
    uint8_t width = desc->params.vstr.lenWidth;
    uint8_t *dst = (uint8_t *)value + width;
    if (w.octets != 0) {
        if (ctx->pointerMode) {
            dst = AsnAlloc(ctx, w.octets);
            if (dst == NULL) {
                return;
            }
            AsnStorePtr((uint8_t *)value + width, dst);
        } else if (w.octets > desc->capacity) {
            AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
            return;
        }
    }
    ctx->buf->position = start;
    AsnBerSegments copy = { segTag, dst, w.octets, 0, 0 };
    AsnBerWalkSegments(ctx, &copy, &frame, 0);
    if (ctx->error == ASN1_SUCC && width != 0) {
        (void)AsnStoreUintWidth(value, width, size);
    }
}

void AsnBerDecodeOctStr(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t uniTag)
{
    if (AsnBerIsConstructedHere(ctx)) {
        AsnBerDecodeSegmented(desc, value, ctx, uniTag, 4);
        return;
    }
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
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeOctString);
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
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeCharString);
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
    bits = AsnBitsToWrite(desc, value, ctx, bits);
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
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeBitString);
    if (AsnBerIsConstructedHere(ctx)) {
        AsnBerDecodeSegmented(desc, value, ctx, 3, 3);
        return;
    }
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
