/*
 * XER decoders of SEQUENCE, SEQUENCE OF / SET OF and CHOICE (also open
 * types). Members are decoded at the raised depth, each inside its own
 * element; the depth is restored on every exit.
 */
#include <string.h>

#include "xer_internal.h"

/* Whether the element at p (after white space) is <name> or <name/>. */
static bool AsnXerElementFollows(const uint8_t *p, const uint8_t *end, const AsnText *name)
{
    bool empty;
    return AsnXerMatchStartTag(p, end, name, &empty) != NULL;
}

/* One OPTIONAL or DEFAULT row: present when its element follows, else
 * absent, which gives a DEFAULT member its default. */
static void AsnXerDecodeOptional(const AsnCmMemberDesc *row, uint8_t *v, AsnCtx *ctx)
{
    const uint8_t *end = AsnXerEnd(ctx);
    const uint8_t *p = AsnXerSkipSpace(AsnXerAt(ctx), end);
    AsnXerSetAt(ctx, p);
    bool present = false;
    if ((uint64_t)(end - p) >= row->name.len + 3) {
        if (*p != '<') {
            (void)AsnXerSyntaxError(ctx);
            return;
        }
        present = AsnXerElementFollows(p, end, &row->name);
    }
    if (present) {
        AsnXerSetPresent(v, row->presenceBit, true);
        (void)AsnXerDecodeMember(&row->name, row->desc, v + row->offset, ctx);
    } else if ((row->flags & ASN_MEMBER_DEFAULT) && row->defaultValue != NULL) {
        AsnDecodeDefaultValue(row->defaultValue, v + row->offset, row->desc, ctx);
        AsnXerSetPresent(v, row->presenceBit, true);
    } else {
        AsnXerSetPresent(v, row->presenceBit, false);
    }
}

void AsnXerDecodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    bool empty;
    if (!AsnXerDecodeOpen(desc, ctx, &empty) || empty) {
        return; /* an empty element leaves the value as it was */
    }
    if (!AsnXerRaiseDepth(ctx)) {
        return;
    }
    uint8_t *v = value;
    for (uint32_t i = 0; i < desc->memberCount && ctx->error == ASN1_SUCC; i++) {
        const AsnCmMemberDesc *row = &desc->members.cm[i];
        if (row->flags & ASN_MEMBER_OPTIONAL) {
            AsnXerDecodeOptional(row, v, ctx);
        } else {
            (void)AsnXerDecodeMember(&row->name, row->desc, v + row->offset, ctx);
        }
    }
    ctx->xerDepth--;
    AsnXerDecodeClose(desc, ctx, false);
}

/* Items whose XER value is itself an element (<true/>, <green/>, the chosen
 * alternative's element) may also stand bare in a list, as X.693 value
 * lists write them; the encoder wraps them like every other item. */
static bool AsnXerItemMayBeBare(const AsnDesc *item)
{
    return item->type == ASN_TYPE_BOOLEAN || item->type == ASN_TYPE_ENUMERATED || item->type == ASN_TYPE_CHOICE;
}

/* How many items stand directly in the list whose content starts at p:
 * start tags one level down (of the item's name, or any when items may be
 * bare), up to the list's own end tag. Counts no fewer than the items that
 * will be read, and scans no further than the list. */
static uint64_t AsnXerCountItems(const uint8_t *p, const uint8_t *end, const AsnText *name, bool bare)
{
    uint64_t count = 0, depth = 0;
    while ((p = memchr(p, '<', (size_t)(end - p))) != NULL) {
        if (p + 1 < end && p[1] == '/') {
            if (depth == 0) {
                break;
            }
            depth--;
            p += 2;
            continue;
        }
        bool empty;
        if (depth == 0 && (bare || AsnXerMatchStartTag(p, end, name, &empty) != NULL)) {
            count++;
        }
        const uint8_t *gt = memchr(p, '>', (size_t)(end - p));
        if (gt == NULL) {
            break;
        }
        if (gt[-1] != '/') {
            depth++;
        }
        p = gt + 1;
    }
    return count;
}

/* The item storage of a list: inline, or a zeroed pool allocation for the
 * items counted ahead. *room is counted in items. */
static uint8_t *AsnXerListRoom(const AsnDesc *desc, const AsnCmMemberDesc *row, void *value, AsnCtx *ctx,
                               uint64_t *room)
{
    uint64_t stride = row->desc->size, width = row->offset;
    if (!ctx->pointerMode) {
        *room = stride == 0 ? 0 : (desc->size > width ? desc->size - width : 0) / stride;
        return (uint8_t *)value + width;
    }
    uint64_t count = AsnXerCountItems(AsnXerAt(ctx), AsnXerEnd(ctx), &row->name, AsnXerItemMayBeBare(row->desc));
    uint8_t *items = AsnAlloc(ctx, count * stride);
    if (items == NULL) {
        return NULL;
    }
    memset(items, 0, (size_t)(count * stride));
    AsnStorePtr((uint8_t *)value + width, items);
    *room = count;
    return items;
}

static void AsnXerDecodeItems(const AsnDesc *desc, const AsnCmMemberDesc *row, void *value, AsnCtx *ctx)
{
    uint8_t width = (uint8_t)row->offset;
    uint64_t room;
    uint8_t *items = AsnXerListRoom(desc, row, value, ctx, &room);
    if (items == NULL) {
        return;
    }
    const uint8_t *end = AsnXerEnd(ctx);
    uint64_t count = 0;
    bool bare = AsnXerItemMayBeBare(row->desc);
    for (;;) {
        bool empty;
        const uint8_t *start = AsnXerSkipSpace(AsnXerAt(ctx), end);
        const uint8_t *p = AsnXerMatchStartTag(start, end, &row->name, &empty);
        bool bareItem = p == NULL && bare && end - start >= 2 && start[0] == '<' && start[1] != '/';
        if (p == NULL && !bareItem) {
            break;
        }
        if (count >= room) {
            (void)AsnXerSyntaxError(ctx);
            return;
        }
        AsnXerSetAt(ctx, bareItem ? start : p);
        row->desc->decode(row->desc, items + count * row->desc->size, ctx);
        if (ctx->error != ASN1_SUCC) {
            return;
        }
        count++;
        if (bareItem) {
            continue; /* the item's value was its whole element */
        }
        if (empty) {
            AsnXerSetAt(ctx, p);
            continue;
        }
        p = AsnXerMatchEndTag(AsnXerAt(ctx), end, &row->name);
        if (p == NULL) {
            (void)AsnXerSyntaxError(ctx);
            return;
        }
        AsnXerSetAt(ctx, p);
    }
    if (width < 4 && count >> (8u * width) != 0) {
        (void)AsnXerSyntaxError(ctx); /* more items than the count field holds */
        return;
    }
    (void)AsnStoreUintWidth(value, width, count);
}

void AsnXerDecodeList(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    const AsnCmMemberDesc *row = desc->members.cm;
    if (desc->memberCount < 1 || row == NULL || row->desc == NULL || row->desc->decode == NULL ||
        (row->offset != 1 && row->offset != 2 && row->offset != 4)) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    bool empty;
    if (!AsnXerDecodeOpen(desc, ctx, &empty)) {
        return;
    }
    if (empty) {
        (void)AsnStoreUintWidth(value, (uint8_t)row->offset, 0);
        AsnXerDecodeClose(desc, ctx, true);
        return;
    }
    AsnXerSetAt(ctx, AsnXerSkipSpace(AsnXerAt(ctx), AsnXerEnd(ctx)));
    if (!AsnXerRaiseDepth(ctx)) {
        return;
    }
    AsnXerDecodeItems(desc, row, value, ctx);
    ctx->xerDepth--;
    AsnXerDecodeClose(desc, ctx, false);
}

void AsnXerDecodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    bool empty;
    if (!AsnXerDecodeOpen(desc, ctx, &empty)) {
        return;
    }
    const uint8_t *end = AsnXerEnd(ctx);
    const uint8_t *p = AsnXerSkipSpace(AsnXerAt(ctx), end);
    if (p == end || *p != '<') {
        (void)AsnXerSyntaxError(ctx);
        return;
    }
    const uint8_t *name = p + 1, *q = name;
    while (q < end && *q > 0x20 && *q != '/' && *q != '>') {
        q++;
    }
    uint32_t index = 0;
    const AsnCmMemberDesc *row = NULL;
    for (; index < desc->memberCount && desc->members.cm != NULL; index++) {
        const AsnCmMemberDesc *r = &desc->members.cm[index];
        if (r->name.len == (uint64_t)(q - name) && memcmp(r->name.str, name, r->name.len) == 0) {
            row = r;
            break;
        }
    }
    if (row == NULL || index > UINT8_MAX || !AsnXerElementFollows(p, end, &row->name)) {
        (void)AsnXerSyntaxError(ctx);
        return;
    }
    *(uint8_t *)value = (uint8_t)index;
    if (!AsnXerRaiseDepth(ctx)) {
        return;
    }
    AsnXerSetAt(ctx, p);
    (void)AsnXerDecodeMember(&row->name, row->desc, (uint8_t *)value + row->offset, ctx);
    ctx->xerDepth--;
    AsnXerDecodeClose(desc, ctx, false);
}
