/*
 * PER codecs of SEQUENCE OF / SET OF: the count, the items, and the 16K
 * fragments of items that a list of 16,384 items or more is framed in.
 */
#include "per_internal.h"

static bool ListCountWidth(AsnCtx *ctx, const AsnCmMemberDesc *row, uint32_t *width)
{
    *width = (uint32_t)row->offset;
    if (*width != 1 && *width != 2 && *width != 4) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return false;
    }
    return true;
}

/* Items of a list framed in 16K fragments are its units. */
static void PutItems(AsnCtx *ctx, const void *src, uint32_t first, uint32_t count, void *arg)
{
    const AsnDesc *item = arg;
    uint8_t *items = (uint8_t *)(uintptr_t)src;
    for (uint64_t i = first; i < (uint64_t)first + count && !PerFailed(ctx); i++) {
        item->encode(item, items + i * item->size, ctx);
    }
}

/* The general length form, which a list of 16K items or more turns into
 * fragments (X.691 20.6, 11.9.3.8). */
static bool ListGeneralLength(const AsnDesc *desc, uint32_t count)
{
    bool ext = (desc->flags & ASN_FLAG_EXT_CONSTRAINT) != 0;
    return (ext && PerOutsideRootSize(desc, count)) || PerLengthUnconstrained(desc);
}

void AsnPerEncodeList(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    uint32_t width;
    ASN_ENCODER_ENTRY(desc, value, ctx);
    const AsnCmMemberDesc *row = desc->members.cm;
    if (!ListCountWidth(ctx, row, &width)) {
        return;
    }
    uint32_t count = (uint32_t)PerLoadUint(value, (uint8_t)width);
    if (!(desc->flags & ASN_FLAG_EXT_CONSTRAINT) && !PerSizeOk(desc, count)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    if (count >= PER_FRAGMENT_UNITS && ListGeneralLength(desc, count)) {
        if (!ctx->pointerMode && count > desc->capacity) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT);
            return;
        }
        if (desc->flags & ASN_FLAG_EXT_CONSTRAINT) {
            PerPutField(ctx, PerOutsideRootSize(desc, count), 1);
        }
        PerPutFragmented(ctx, PerItems(ctx, value, width), count, PutItems, (void *)(uintptr_t)row->desc);
        return;
    }
    PerPutSizeLength(ctx, desc, count);
    if (count == 0 || PerFailed(ctx)) {
        return;
    }
    if (!ctx->pointerMode && count > desc->capacity) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    uint8_t *items = PerItems(ctx, value, width);
    uint64_t stride = row->desc->size;
    for (uint32_t i = 0; i < count && !PerFailed(ctx); i++) {
        row->desc->encode(row->desc, items + i * stride, ctx);
    }
}

/* True when every encoding of the type takes at least one bit, so that n
 * items need n bits of input. Types that may take none (NULL, a single
 * value, an empty fixed size, members that all take none) and anything
 * nested too deep to tell answer false. */
static bool PerTakesBits(const AsnDesc *desc, unsigned depth)
{
    if (desc == NULL || depth > 8) {
        return false;
    }
    bool both = (desc->flags & ASN_FLAG_BOTH_BOUNDS) != 0;
    bool extSize = (desc->flags & ASN_FLAG_EXT_CONSTRAINT) != 0;
    bool extensible = (desc->flags & ASN_FLAG_EXTENSIBLE) != 0;
    switch (desc->type) {
    case ASN_TYPE_NULL:
        return false;
    case ASN_TYPE_INTEGER:
        return extSize || !both || desc->range.lb != desc->range.ub;
    case ASN_TYPE_ENUMERATED:
        return extensible || desc->params.venum.rootMax > 0;
    case ASN_TYPE_CSTRING:
    case ASN_TYPE_OSTRING:
    case ASN_TYPE_BSTRING:
        return extSize || !both || desc->range.lb != desc->range.ub || desc->range.lb > 0;
    case ASN_TYPE_SET_OF:
    case ASN_TYPE_SEQUENCE_OF:
        if (extSize || !both || desc->range.lb != desc->range.ub) {
            return true;
        }
        return desc->range.lb > 0 && PerTakesBits(desc->members.cm[0].desc, depth + 1);
    case ASN_TYPE_SEQUENCE:
        if (extensible || desc->params.vstru.optCount > 0) {
            return true;
        }
        for (uint32_t i = 0; i < desc->memberCount; i++) {
            if (PerTakesBits(desc->members.cm[i].desc, depth + 1)) {
                return true;
            }
        }
        return false;
    case ASN_TYPE_CHOICE:
        return extensible || desc->params.vchoice.rootCount != 1 ||
               PerTakesBits(desc->members.cm[0].desc, depth + 1);
    default: /* BOOLEAN, REAL, OBJECT IDENTIFIER, open types */
        return true;
    }
}

/* Storage for count decoded items: inline, or a pool allocation that the
 * input must back first (one bit an item at least) whenever the items take
 * bits, so that a hostile count cannot ask for memory the input lacks. */
static uint8_t *ListStorage(AsnCtx *ctx, const AsnDesc *desc, const AsnDesc *item, uint8_t *inlineItems,
                            uint64_t have, uint32_t count)
{
    if (!ctx->pointerMode) {
        if (have + count > desc->capacity) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT);
            return NULL;
        }
        return inlineItems + have * item->size;
    }
    if (PerTakesBits(item, 0) && !PerHasBits(ctx->buf, count)) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return NULL;
    }
    return AsnAlloc(ctx, (uint64_t)count * item->size);
}

static void DecodeItems(AsnCtx *ctx, const AsnDesc *item, uint8_t *items, uint32_t count)
{
    for (uint32_t i = 0; i < count && !PerFailed(ctx); i++) {
        item->decode(item, items + (uint64_t)i * item->size, ctx);
    }
}

/* A fragmented list: in pointer mode each fragment's items are decoded into
 * a pool chunk of their own (the total is unknown until the last header),
 * then the chunks are gathered into one array. */
typedef struct ListChunk {
    struct ListChunk *next;
    uint8_t *items;
    uint32_t count;
} ListChunk;

typedef struct {
    const AsnDesc *desc;
    const AsnDesc *item;
    uint8_t *inlineItems;
    ListChunk *first;
    ListChunk *last;
} ListFragments;

static void GetItems(AsnCtx *ctx, void *dst, uint32_t first, uint32_t count, void *arg)
{
    (void)dst;
    ListFragments *f = arg;
    uint8_t *items = ListStorage(ctx, f->desc, f->item, f->inlineItems, first, count);
    if (items == NULL) {
        return;
    }
    if (ctx->pointerMode) {
        ListChunk *chunk = AsnAlloc(ctx, sizeof *chunk);
        if (chunk == NULL) {
            return;
        }
        *chunk = (ListChunk){ NULL, items, count };
        if (f->last != NULL) {
            f->last->next = chunk;
        } else {
            f->first = chunk;
        }
        f->last = chunk;
    }
    DecodeItems(ctx, f->item, items, count);
}

static void DecodeFragmentedList(const AsnDesc *desc, const AsnDesc *item, void *value, uint32_t width,
                                 AsnCtx *ctx)
{
    ListFragments f = { desc, item, (uint8_t *)value + width, NULL, NULL };
    uint32_t room = width == 4 ? UINT32_MAX : (1u << (8 * width)) - 1;
    uint32_t count = PerGetFragmented(ctx, NULL, room, GetItems, &f);
    if (PerFailed(ctx) || !PerStoreCount(ctx, value, width, count) || !ctx->pointerMode || count == 0) {
        return;
    }
    uint8_t *items = AsnAlloc(ctx, (uint64_t)count * item->size);
    if (items == NULL) {
        return;
    }
    uint8_t *at = items;
    for (ListChunk *c = f.first; c != NULL; c = c->next) {
        memcpy(at, c->items, (size_t)((uint64_t)c->count * item->size));
        at += (uint64_t)c->count * item->size;
    }
    AsnStorePtr((uint8_t *)value + width, items);
}

void AsnPerDecodeList(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    uint32_t width;
    ASN_DECODER_ENTRY(desc, value, ctx);
    const AsnCmMemberDesc *row = desc->members.cm;
    if (!ListCountWidth(ctx, row, &width)) {
        return;
    }
    bool fragmented = false;
    uint32_t count = PerGetSizeLength(ctx, desc, &fragmented);
    if (PerFailed(ctx)) {
        return;
    }
    if (fragmented) {
        DecodeFragmentedList(desc, row->desc, value, width, ctx);
        return;
    }
    if (!PerStoreCount(ctx, value, width, count) || count == 0) {
        return;
    }
    uint8_t *items = ListStorage(ctx, desc, row->desc, (uint8_t *)value + width, 0, count);
    if (items == NULL) {
        return;
    }
    if (ctx->pointerMode) {
        AsnStorePtr((uint8_t *)value + width, items);
    }
    DecodeItems(ctx, row->desc, items, count);
}
