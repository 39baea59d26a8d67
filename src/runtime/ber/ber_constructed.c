/*
 * SEQUENCE, SEQUENCE OF / SET OF and CHOICE (also open types): constructed
 * TLVs whose lengths are back-patched once the members are written.
 */
#include <string.h>

#include "ber_internal.h"

static bool AsnPresenceBit(const uint8_t *value, uint16_t bit)
{
    return (value[bit / 8] >> (bit % 8)) & 1u;
}

/* The first bit of each bitmap byte writes the whole byte, so a value that
 * was never cleared still ends up with defined presence bytes. */
static void AsnSetPresenceBit(uint8_t *value, uint16_t bit, bool present)
{
    if (bit == ASN_NO_PRESENCE_BIT) {
        return;
    }
    uint8_t mask = (uint8_t)(1u << (bit % 8));
    if (bit % 8 == 0) {
        value[bit / 8] = present ? mask : 0;
    } else if (present) {
        value[bit / 8] |= mask;
    } else {
        value[bit / 8] &= (uint8_t)~mask;
    }
}

/* Writes the header of a constructed value with a reserved length and
 * returns the bit position of the reserved length octet. */
static uint32_t AsnBerOpenConstructed(AsnCtx *ctx, const AsnBerTag *tag)
{
    AsnBerPutTagAndLen(ctx, ASN_BER_UNI_SEQUENCE, tag, 0);
    return ctx->buf->position - 8u;
}

/* Encodes a member under its row tag. The coders write one explicit level
 * themselves (the tag in effect around the universal tag); a member whose
 * explicit row tag wraps a type with a tag of its own gets the wrapper
 * here, around the type's complete encoding, and an implicit row tag on an
 * explicitly tagged type replaces the outer tag, keeping the wrapper. */
static void AsnBerEncodeMember(const AsnBerMemberDesc *row, uint8_t *memberValue, AsnCtx *ctx)
{
    AsnBerTag outer;
    const AsnBerTag *inner = NULL;
    bool layered = AsnBerExplicitLayer(&row->tag, row->desc, &outer, &inner);
    if (layered && inner == NULL) {
        uint32_t reserved = AsnBerOpenConstructed(ctx, &outer);
        if (ctx->error != ASN1_SUCC) {
            return;
        }
        ctx->tagOverride = NULL;
        row->desc->encode(row->desc, memberValue, ctx);
        if (ctx->error == ASN1_SUCC) {
            AsnBerImplicitModePutLenFrom(ctx, reserved);
        }
        return;
    }
    if (layered && row->tag.number != -1 && row->tag.mode != BER_TAG_MODE_EXPLICIT) {
        const AsnBerTag replaced = { outer.number, outer.tagClass, BER_TAG_MODE_EXPLICIT };
        ctx->tagOverride = &replaced;
        row->desc->encode(row->desc, memberValue, ctx);
        ctx->tagOverride = &row->tag; /* never leave a pointer into this frame */
        return;
    }
    ctx->tagOverride = &row->tag;
    row->desc->encode(row->desc, memberValue, ctx);
}

static void AsnBerCodeMember(const AsnBerMemberDesc *row, uint8_t *memberValue, AsnCtx *ctx, bool encode)
{
    AsnCodecFunc fn = encode ? row->desc->encode : row->desc->decode;
    if (fn == NULL) {
        AsnSetError(ctx, encode ? ASN_ERR_ENCODE_ARG : ASN_ERR_DECODE_ARG);
        return;
    }
    if (encode) {
        AsnBerEncodeMember(row, memberValue, ctx);
        return;
    }
    ctx->tagOverride = &row->tag;
    AsnBerDecodeNested(row->desc, memberValue, ctx);
}

static void AsnBerCloseConstructed(AsnCtx *ctx, const AsnBerTag *tag, uint32_t reserved)
{
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    ctx->tagOverride = NULL;
    AsnBerPutLenFrom(ctx, reserved, !AsnBerIsExplicit(tag));
}

void AsnBerEncodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    const AsnBerTag *tag = AsnBerTagInEffect(desc, ctx);
    uint32_t reserved = AsnBerOpenConstructed(ctx, tag);
    uint8_t *v = value;
    for (uint32_t i = 0; i < desc->memberCount && ctx->error == ASN1_SUCC; i++) {
        const AsnBerMemberDesc *row = &desc->members.ber[i];
        if ((row->flags & ASN_MEMBER_OPTIONAL) && row->presenceBit != ASN_NO_PRESENCE_BIT &&
            !AsnPresenceBit(v, row->presenceBit)) {
            continue;
        }
        if (ctx->rule == ASN_DER && (row->flags & ASN_MEMBER_DEFAULT) && row->defaultValue != NULL &&
            AsnValIsEqual(row->defaultValue, v + row->offset, row->desc, ctx)) {
            continue;
        }
        if (ctx->error == ASN1_SUCC) {
            AsnBerCodeMember(row, v + row->offset, ctx, true);
        }
    }
    AsnBerCloseConstructed(ctx, tag, reserved);
}

/* Fills a member that the input leaves out: its DEFAULT, or an absent
 * presence bit. A mandatory member cannot be left out. */
static void AsnBerAbsentMember(const AsnBerMemberDesc *row, uint8_t *v, AsnCtx *ctx)
{
    if (!(row->flags & ASN_MEMBER_OPTIONAL)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    if ((row->flags & ASN_MEMBER_DEFAULT) && row->defaultValue != NULL) {
        AsnDecodeDefaultValue(row->defaultValue, v + row->offset, row->desc, ctx);
        AsnSetPresenceBit(v, row->presenceBit, true);
    } else {
        AsnSetPresenceBit(v, row->presenceBit, false);
    }
}

void AsnBerDecodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeSequence);
    AsnBerFrame frame;
    if (!AsnBerOpenFrame(ctx, AsnBerTagInEffect(desc, ctx), ASN_BER_UNI_SEQUENCE, &frame)) {
        return;
    }
    uint8_t *v = value;
    uint32_t i = 0;
    for (; i < desc->memberCount && ctx->error == ASN1_SUCC && AsnBerFrameHasMore(ctx, &frame); i++) {
        const AsnBerMemberDesc *row = &desc->members.ber[i];
        if (row->flags & ASN_MEMBER_OPTIONAL) {
            if (!AsnBerPeekStartsMember(ctx->buf, &row->tag, row->desc)) {
                AsnBerAbsentMember(row, v, ctx);
                continue;
            }
            AsnSetPresenceBit(v, row->presenceBit, true);
        }
        AsnBerCodeMember(row, v + row->offset, ctx, false);
    }
    for (; i < desc->memberCount && ctx->error == ASN1_SUCC; i++) {
        AsnBerAbsentMember(&desc->members.ber[i], v, ctx);
    }
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    ctx->tagOverride = NULL;
    if (!frame.indefinite && ctx->buf->position > frame.end) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT); /* a member ran past the SEQUENCE */
        return;
    }
    if (AsnBerFrameHasMore(ctx, &frame)) {
        if (!(desc->flags & ASN_FLAG_EXTENSIBLE)) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT); /* nothing can follow the last member */
            return;
        }
        /* Additions from a newer version of the type are skipped. */
        if (frame.indefinite) {
            while (ctx->error == ASN1_SUCC && AsnBerFrameHasMore(ctx, &frame)) {
                AsnBerSkipTlv(ctx, 0);
            }
        } else {
            ctx->buf->position = (uint32_t)frame.end;
        }
    }
    AsnBerCloseFrame(ctx, &frame);
}

/* Width of a list's count field, which is also the offset of its items. */
static bool AsnListCountWidth(const AsnDesc *desc, AsnCtx *ctx, uint8_t *width)
{
    if (desc->memberCount < 1 || desc->members.ber == NULL || desc->members.ber[0].desc == NULL) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return false;
    }
    uint64_t w = desc->members.ber[0].offset;
    if (w != 1 && w != 2 && w != 4) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return false;
    }
    *width = (uint8_t)w;
    return true;
}

/* SIZE check of a list count; skipped for extensible constraints. */
static bool AsnListCountOk(const AsnDesc *desc, uint64_t count, bool checkLower)
{
    uint16_t f = desc->flags;
    if (f & ASN_FLAG_EXT_CONSTRAINT) {
        return true;
    }
    if (checkLower && (f & (ASN_FLAG_BOTH_BOUNDS | ASN_FLAG_LOWER_BOUND_ONLY)) && count < (uint64_t)desc->range.lb) {
        return false;
    }
    return !(f & ASN_FLAG_BOTH_BOUNDS) || count <= (uint64_t)desc->range.ub;
}

void AsnBerEncodeList(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint8_t width;
    uint64_t count;
    if (!AsnListCountWidth(desc, ctx, &width)) {
        return;
    }
    (void)AsnMaskUint64Value(value, width, &count);
    if (!AsnListCountOk(desc, count, true) || (!ctx->pointerMode && count > desc->capacity)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    const AsnBerMemberDesc *row = &desc->members.ber[0];
    uint8_t *items = (uint8_t *)value + width;
    if (ctx->pointerMode) {
        items = AsnLoadPtr(items);
        if (items == NULL && count != 0) {
            AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
            return;
        }
    }
    const AsnBerTag *tag = AsnBerTagInEffect(desc, ctx);
    uint32_t reserved = AsnBerOpenConstructed(ctx, tag);
    for (uint64_t i = 0; i < count && ctx->error == ASN1_SUCC; i++) {
        AsnBerCodeMember(row, items + i * row->desc->size, ctx, true);
    }
    AsnBerCloseConstructed(ctx, tag, reserved);
}

void AsnBerDecodeList(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeList);
    uint8_t width;
    if (!AsnListCountWidth(desc, ctx, &width)) {
        return;
    }
    AsnBerFrame frame;
    if (!AsnBerOpenFrame(ctx, AsnBerTagInEffect(desc, ctx), ASN_BER_UNI_SEQUENCE, &frame)) {
        return;
    }
    const AsnBerMemberDesc *row = &desc->members.ber[0];
    uint64_t stride = row->desc->size;
    uint64_t countMax = ((uint64_t)1 << (8u * width)) - 1;
    uint64_t count = 0;
    if (ctx->pointerMode) {
        count = AsnBerCountTlvs(ctx, &frame);
        if (ctx->error != ASN1_SUCC) {
            return;
        }
        if (count > countMax || !AsnListCountOk(desc, count, false)) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT);
            return;
        }
        uint8_t *items = AsnAlloc(ctx, count * stride);
        if (items == NULL) {
            return;
        }
        /* Items not reached after a failure hold no stray pointers. */
        memset(items, 0, (size_t)(count * stride));
        AsnStorePtr((uint8_t *)value + width, items);
        (void)AsnStoreUintWidth(value, width, count);
        for (uint64_t i = 0; i < count && ctx->error == ASN1_SUCC; i++) {
            AsnBerCodeMember(row, items + i * stride, ctx, false);
        }
    } else {
        uint8_t *items = (uint8_t *)value + width;
        while (ctx->error == ASN1_SUCC && AsnBerFrameHasMore(ctx, &frame)) {
            if (count >= desc->capacity || count >= countMax || !AsnListCountOk(desc, count + 1, false)) {
                AsnSetError(ctx, ASN_ERR_CONSTRAINT);
                return;
            }
            AsnBerCodeMember(row, items + count * stride, ctx, false);
            count++;
        }
        if (ctx->error == ASN1_SUCC) {
            (void)AsnStoreUintWidth(value, width, count);
        }
    }
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    ctx->tagOverride = NULL;
    AsnBerCloseFrame(ctx, &frame); /* an item that ran past the list fails here */
}

void AsnBerEncodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint8_t index = *(const uint8_t *)value;
    if (index >= desc->memberCount || desc->members.ber == NULL) {
        AsnSetError(ctx, ASN_ERR_CHOICE);
        return;
    }
    const AsnBerMemberDesc *row = &desc->members.ber[index];
    const AsnBerTag *tag = AsnBerTagInEffect(desc, ctx);
    if (tag->number == -1) {
        AsnBerCodeMember(row, (uint8_t *)value + row->offset, ctx, true);
        if (ctx->error == ASN1_SUCC) {
            ctx->tagOverride = NULL;
        }
        return;
    }
    /* A tagged CHOICE is always wrapped, whatever the tag's mode. */
    const AsnBerTag outer = { tag->number, tag->tagClass, BER_TAG_MODE_IMPLICIT };
    uint32_t reserved = AsnBerOpenConstructed(ctx, &outer);
    if (ctx->error == ASN1_SUCC) {
        AsnBerCodeMember(row, (uint8_t *)value + row->offset, ctx, true);
    }
    AsnBerCloseConstructed(ctx, &outer, reserved);
}

void AsnBerDecodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_BER_DECODER_ENTRY(desc, value, ctx, AsnBerDecodeChoice);
    const AsnBerTag *tag = AsnBerTagInEffect(desc, ctx);
    AsnBerFrame frame;
    if (tag->number != -1) {
        /* A tagged CHOICE is always wrapped, whatever the tag's mode. */
        const AsnBerTag outer = { tag->number, tag->tagClass, BER_TAG_MODE_IMPLICIT };
        if (!AsnBerOpenFrame(ctx, &outer, ASN_BER_UNI_SEQUENCE, &frame)) {
            return;
        }
    }
    const AsnBerMemberDesc *row = NULL;
    for (uint32_t i = 0; i < desc->memberCount && desc->members.ber != NULL; i++) {
        const AsnBerMemberDesc *r = &desc->members.ber[i];
        if (r->desc != NULL && AsnBerPeekStartsMember(ctx->buf, &r->tag, r->desc)) {
            row = r;
            break;
        }
    }
    if (row == NULL || row->offset < 1 || row->offset > 4 || row->offset == 3 ||
        !AsnStoreUintWidth(value, (uint8_t)row->offset, row->position)) {
        AsnSetError(ctx, ASN_ERR_CHOICE);
        return;
    }
    AsnBerCodeMember(row, (uint8_t *)value + row->offset, ctx, false);
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    ctx->tagOverride = NULL;
    if (tag->number != -1) {
        AsnBerCloseFrame(ctx, &frame);
    }
}
