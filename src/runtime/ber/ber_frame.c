/*
 * Constructed contents on the decoding side: explicit wrappers, definite and
 * indefinite lengths (X.690 8.1.3.6: contents end at the octets 00 00),
 * stepping over unknown TLVs, and the nesting bound that keeps hostile
 * input from exhausting the stack. DER admits the definite form only.
 */
#include "ber_internal.h"

const AsnBerTag g_asnBerUniversalOnly = { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT };

/* Constructed levels the calling thread's decoder is inside. Every entry is
 * paired with its exit, whatever the outcome, so it returns to 0. */
static __thread uint32_t t_asnBerDepth;

/* A type written in place in its member ("Parent::member") carries the
 * member's tag as its own descriptor tag: the same tag is then one layer,
 * not two. A named type with that same tag is a layer of its own. */
static bool AsnBerIsInPlaceCopy(const AsnBerTag *override, const AsnDesc *desc)
{
    const AsnBerTag *own = &desc->tag;
    if (own->number != override->number || own->tagClass != override->tagClass) {
        return false;
    }
    const char *name = desc->name.str;
    for (uint64_t i = 0; name != NULL && i + 1 < desc->name.len; i++) {
        if (name[i] == ':' && name[i + 1] == ':') {
            return true;
        }
    }
    return name == NULL;
}

bool AsnBerExplicitLayer(const AsnBerTag *override, const AsnDesc *desc, AsnBerTag *outer,
                         const AsnBerTag **inner)
{
    const AsnBerTag *own = &desc->tag;
    if (override == &g_asnBerUniversalOnly) {
        return false;
    }
    if (override != NULL && override->number != -1) {
        bool ownLayer = own->number != -1 && !AsnBerIsInPlaceCopy(override, desc);
        if (override->mode == BER_TAG_MODE_EXPLICIT) {
            /* The wrapper holds the member type's complete encoding,
             * including the type's own tag when it has one. */
            *inner = ownLayer ? NULL : &g_asnBerUniversalOnly;
        } else if (ownLayer && AsnBerIsExplicit(own)) {
            /* An implicit member tag replaces the outer tag of an
             * explicitly tagged type: the wrapper stays. */
            *inner = &g_asnBerUniversalOnly;
        } else {
            return false;
        }
        *outer = (AsnBerTag){ override->number, override->tagClass, BER_TAG_MODE_IMPLICIT };
        return true;
    }
    if (!AsnBerIsExplicit(own)) {
        return false;
    }
    *outer = (AsnBerTag){ own->number, own->tagClass, BER_TAG_MODE_IMPLICIT };
    *inner = &g_asnBerUniversalOnly;
    return true;
}

/* Length octets, with the indefinite form allowed under BER. */
static void AsnBerReadLength(AsnCtx *ctx, uint32_t *len, bool *indefinite)
{
    *indefinite = false;
    uint8_t first;
    if (ctx->rule != ASN_DER && AsnBerSeekU8(ctx->buf, &first) == 0 && first == 0x80u) {
        ctx->buf->position += 8u;
        *indefinite = true;
        *len = 0;
        return;
    }
    AsnBerGetLength(ctx, len);
}

bool AsnBerOpenFrame(AsnCtx *ctx, const AsnBerTag *tag, uint32_t uniTag, AsnBerFrame *frame)
{
    uint32_t len = 0;
    AsnBerMatchIdentifier(ctx, uniTag, tag, true);
    if (ctx->error == ASN1_SUCC) {
        AsnBerReadLength(ctx, &len, &frame->indefinite);
    }
    if (ctx->error != ASN1_SUCC || !AsnBerContentInBuffer(ctx, len)) {
        return false;
    }
    frame->end = frame->indefinite ? 0 : ctx->buf->position + 8u * (uint64_t)len;
    return true;
}

static bool AsnBerAtEndOfContents(const AsnBuf *buf)
{
    const uint8_t *p = buf->data + buf->position / 8u;
    return AsnBufOctetsLeft(buf) >= 2 && p[0] == 0 && p[1] == 0;
}

bool AsnBerFrameHasMore(const AsnCtx *ctx, const AsnBerFrame *frame)
{
    if (!frame->indefinite) {
        return ctx->buf->position < frame->end;
    }
    /* At the end of the input the closing octets are missing: stop here
     * and let the close report it. */
    return AsnBufOctetsLeft(ctx->buf) != 0 && !AsnBerAtEndOfContents(ctx->buf);
}

void AsnBerCloseFrame(AsnCtx *ctx, const AsnBerFrame *frame)
{
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    if (!frame->indefinite) {
        if (ctx->buf->position != frame->end) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT); /* contents ran past, or stopped short of, the length */
        }
        return;
    }
    if (AsnBufOctetsLeft(ctx->buf) < 2) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return;
    }
    if (!AsnBerAtEndOfContents(ctx->buf)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    ctx->buf->position += 16u;
}

/* Octets of the identifier at the position; 0 when it is cut short. */
static uint32_t AsnBerIdentifierOctets(const AsnBuf *buf, bool *constructed)
{
    uint8_t classBits;
    uint64_t number;
    if (!AsnBerPeekIdentifier(buf, &classBits, constructed, &number)) {
        return 0;
    }
    const uint8_t *p = buf->data + buf->position / 8u;
    uint32_t n = 1;
    if ((p[0] & 0x1Fu) == 0x1Fu) {
        while (p[n] & 0x80u) {
            n++;
        }
        n++;
    }
    return n;
}

void AsnBerSkipTlv(AsnCtx *ctx, uint32_t depth)
{
    bool constructed;
    uint32_t len;
    bool indefinite;
    if (depth > ASN_BER_MAX_DEPTH) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    uint32_t idOctets = AsnBerIdentifierOctets(ctx->buf, &constructed);
    if (idOctets == 0) {
        AsnSetError(ctx, AsnBufOctetsLeft(ctx->buf) <= 5 ? ASN_ERR_SHORT_INPUT : ASN_ERR_TAG_NUMBER);
        return;
    }
    ctx->buf->position += 8u * idOctets;
    AsnBerReadLength(ctx, &len, &indefinite);
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    if (!indefinite) {
        if (AsnBerContentInBuffer(ctx, len)) {
            ctx->buf->position += 8u * len;
        }
        return;
    }
    if (!constructed) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT); /* only constructed contents may be indefinite */
        return;
    }
    /* Every pass consumes at least two octets, so the loop ends. */
    const AsnBerFrame frame = { 0, true };
    while (ctx->error == ASN1_SUCC && AsnBerFrameHasMore(ctx, &frame)) {
        AsnBerSkipTlv(ctx, depth + 1);
    }
    AsnBerCloseFrame(ctx, &frame);
}

uint64_t AsnBerCountTlvs(AsnCtx *ctx, const AsnBerFrame *frame)
{
    uint32_t start = ctx->buf->position;
    uint64_t count = 0;
    while (ctx->error == ASN1_SUCC && AsnBerFrameHasMore(ctx, frame)) {
        AsnBerSkipTlv(ctx, t_asnBerDepth + 1);
        count++;
    }
    if (ctx->error != ASN1_SUCC) {
        return 0;
    }
    if (!frame->indefinite && ctx->buf->position != frame->end) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT); /* an item runs past the list */
        return 0;
    }
    if (frame->indefinite && !AsnBerAtEndOfContents(ctx->buf)) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return 0;
    }
    ctx->buf->position = start;
    return count;
}

void AsnBerDecodeNested(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    if (t_asnBerDepth >= ASN_BER_MAX_DEPTH) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    t_asnBerDepth++;
    desc->decode(desc, value, ctx);
    t_asnBerDepth--;
}

bool AsnBerUnwrapExplicit(const AsnDesc *desc, void *value, AsnCtx *ctx, AsnCodecFunc self)
{
    AsnBerTag outer;
    const AsnBerTag *inner;
    if (!AsnBerExplicitLayer(ctx->tagOverride, desc, &outer, &inner)) {
        return false;
    }
    AsnBerFrame frame;
    if (!AsnBerOpenFrame(ctx, &outer, ASN_BER_UNI_SEQUENCE, &frame)) {
        return true;
    }
    const AsnBerTag *saved = ctx->tagOverride;
    ctx->tagOverride = inner;
    if (t_asnBerDepth >= ASN_BER_MAX_DEPTH) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return true;
    }
    t_asnBerDepth++;
    self(desc, value, ctx);
    t_asnBerDepth--;
    if (ctx->error == ASN1_SUCC) {
        ctx->tagOverride = saved;
        AsnBerCloseFrame(ctx, &frame);
    }
    return true;
}
