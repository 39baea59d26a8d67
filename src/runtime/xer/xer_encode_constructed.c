/*
 * XER encoders of SEQUENCE, SEQUENCE OF / SET OF and CHOICE (also open
 * types): one element per member, item or chosen alternative, written at
 * the raised depth.
 */
#include "xer_internal.h"

void AsnXerEncodeSequence(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    /* Depth is raised before the members, so each member's own encoder sees a nonzero depth and
       leaves its tags to AsnXerEncodeMember. */
    ASN_XER_ENCODER_OPEN(desc, value, ctx);
    if (!AsnXerRaiseDepth(ctx)) {
        return;
    }
    uint8_t *v = value;
    /* The loop stops at the first member that sets an error, and that error stays in ctx for the
       driver to return. */
    for (uint32_t i = 0; i < desc->memberCount && ctx->error == ASN1_SUCC; i++) {
        const AsnCmMemberDesc *row = &desc->members.cm[i];
        /* An optional member is skipped only when it has a presence bit and that bit is clear, so
           an optional member without a bit is always written. */
        if ((row->flags & ASN_MEMBER_OPTIONAL) && row->presenceBit != ASN_NO_PRESENCE_BIT &&
            !AsnXerPresent(v, row->presenceBit)) {
            continue;
        }
        AsnXerEncodeMember(&row->name, row->desc, v + row->offset, ctx);
    }
    /* Depth is lowered before the close, so the end tag is written only when this sequence is the
       top-level value at depth 0. */
    ctx->xerDepth--;
    AsnXerEncodeClose(desc, ctx);
}

void AsnXerEncodeList(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_XER_ENCODER_OPEN(desc, value, ctx);
    const AsnCmMemberDesc *row = desc->members.cm;
    if (desc->memberCount < 1 || row == NULL || row->desc == NULL) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    /* The item row's offset holds the width of the list's count field. The items start right after
       that field, either inline or through the pointer stored there. */
    uint8_t width = (uint8_t)row->offset;
    uint64_t count;
    if ((width != 1 && width != 2 && width != 4) || AsnMaskUint64Value(value, width, &count) != 0) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    const uint8_t *items = AsnXerElements(value, width, ctx);
    /* A static value holds at most its inline items; a pointer value needs
     * its pointer. */
    if ((!ctx->pointerMode && count > desc->capacity) || (count != 0 && items == NULL)) {
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
        return;
    }
    if (!AsnXerRaiseDepth(ctx)) {
        return;
    }
    /* Items lie back to back, each the size of the item descriptor, so item i is at items + i *
       stride. */
    uint64_t stride = row->desc->size;
    for (uint64_t i = 0; i < count && ctx->error == ASN1_SUCC; i++) {
        AsnXerEncodeMember(&row->name, row->desc, (void *)(items + i * stride), ctx);
    }
    ctx->xerDepth--;
    AsnXerEncodeClose(desc, ctx);
}

void AsnXerEncodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_XER_ENCODER_OPEN(desc, value, ctx);
    /* The first byte of a choice value is the index of the chosen alternative. An index of
       memberCount or more is refused. */
    uint8_t index = *(const uint8_t *)value;
    if (index >= desc->memberCount || desc->members.cm == NULL) {
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
        return;
    }
    if (!AsnXerRaiseDepth(ctx)) {
        return;
    }
    const AsnCmMemberDesc *row = &desc->members.cm[index];
    AsnXerEncodeMember(&row->name, row->desc, (uint8_t *)value + row->offset, ctx);
    ctx->xerDepth--;
    AsnXerEncodeClose(desc, ctx);
}
