/*
 * PER codecs of CHOICE and of the open-type CHOICE whose alternative a key
 * decoded earlier selects.
 */
#include "per_internal.h"

/* CHOICE: the first octet of the value is the index of the alternative. */

static void EncodeAlternative(const AsnCmMemberDesc *row, void *value, AsnCtx *ctx)
{
    /* The alternative's value lies row->offset bytes into the choice value, after the index field
       at its start. */
    row->desc->encode(row->desc, (uint8_t *)value + row->offset, ctx);
}

void AsnPerEncodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint8_t index = *(const uint8_t *)value;
    /* A choice without extension has only root alternatives, so an index at or past the root count
       is an error and nothing is written. */
    if (index >= desc->params.vchoice.rootCount) {
        AsnSetError(ctx, ASN_ERR_CHOICE);
        return;
    }
    AsnPerPutConstrainedWholeNumber(ctx, &desc->range, index);
    EncodeAlternative(&desc->members.cm[index], value, ctx);
}

void AsnPerEncodeChoiceExt(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint8_t index = *(const uint8_t *)value;
    uint32_t root = desc->params.vchoice.rootCount;
    if (index < root) {
        /* Root alternative: extension bit 0, then the index as a constrained whole number over the
           choice's range, then the alternative in its own encoding. */
        PerPutField(ctx, 0, 1);
        AsnPerPutConstrainedWholeNumber(ctx, &desc->range, index);
        EncodeAlternative(&desc->members.cm[index], value, ctx);
        return;
    }
    if (index >= desc->memberCount) {
        AsnSetError(ctx, ASN_ERR_CHOICE);
        return;
    }
    const AsnCmMemberDesc *row = &desc->members.cm[index];
    /* Extension alternative: bit 1, then its position among the extensions as a normally small
       number (root count 3 and index 5 give 2), then the value wrapped as an open type. */
    PerPutField(ctx, 1, 1);
    AsnPerPutNormalSmallInt(ctx, index - root);
    PerAlignEnc(ctx);
    AsnPerEncodeOpenType(row->desc, (uint8_t *)value + row->offset, ctx);
}

/* The index goes into the value's first field with the width that the
 * alternative's offset gives (the union follows the index). */
static void StoreIndex(void *value, const AsnCmMemberDesc *row, uint32_t index)
{
    /* The low octet of the offset is the index field's width; e.g. offset 4 stores the index as a
       4-byte number, and a width other than 1, 2, 4 or 8 stores nothing. */
    PerStoreUint(value, (uint8_t)(row->offset & 0xFF), index);
}

static void DecodeRootAlternative(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    /* PerGetConstrainedOffset does no upper-bound test, so the root-count check below is what
       keeps the index inside the member table. */
    uint64_t index = PerGetConstrainedOffset(ctx, &desc->range);
    if (PerFailed(ctx)) {
        return;
    }
    if (index >= desc->params.vchoice.rootCount) {
        AsnSetError(ctx, ASN_ERR_CHOICE);
        return;
    }
    const AsnCmMemberDesc *row = &desc->members.cm[index];
    StoreIndex(value, row, (uint32_t)index);
    row->desc->decode(row->desc, (uint8_t *)value + row->offset, ctx);
}

void AsnPerDecodeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    DecodeRootAlternative(desc, value, ctx);
}

void AsnPerDecodeChoiceExt(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    /* Extension bit 0 selects a root alternative, in the same form as the plain choice. */
    if (PerGetField(ctx, 1) == 0) {
        DecodeRootAlternative(desc, value, ctx);
        return;
    }
    uint32_t k = 0;
    AsnPerGetNormalSmallInt(ctx, &k);
    if (PerFailed(ctx)) {
        return;
    }
    /* Summed in 64 bits so a large k cannot wrap; e.g. k 2 with root count 3 is index 5, which
       must be below the member count. */
    uint64_t index = (uint64_t)k + desc->params.vchoice.rootCount;
    if (index >= desc->memberCount) {
        AsnSetError(ctx, ASN_ERR_CHOICE);
        return;
    }
    const AsnCmMemberDesc *row = &desc->members.cm[index];
    StoreIndex(value, row, (uint32_t)index);
    PerAlignDec(ctx);
    AsnPerDecodeOpenType(row->desc, (uint8_t *)value + row->offset, ctx);
}

void AsnPerEncodeOpenTypeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint8_t index = *(const uint8_t *)value;
    /* Only root alternatives can be encoded here, and the value goes out as an open type with no
       index in front of it. */
    if (index >= desc->params.vchoice.rootCount || index >= desc->memberCount) {
        AsnSetError(ctx, ASN_ERR_CHOICE);
        return;
    }
    const AsnCmMemberDesc *row = &desc->members.cm[index];
    AsnPerEncodeOpenType(row->desc, (uint8_t *)value + row->offset, ctx);
}

void AsnPerDecodeOpenTypeChoice(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    /* Linear search on ctx->openTypeKey: the first member with that key wins, so a later member
       with the same key is never chosen. */
    for (uint32_t i = 0; i < desc->memberCount; i++) {
        const AsnCmMemberDesc *row = &desc->members.cm[i];
        if (row->openTypeKey == ctx->openTypeKey) {
            StoreIndex(value, row, i);
            AsnPerDecodeOpenType(row->desc, (uint8_t *)value + row->offset, ctx);
            return;
        }
    }
    AsnSetError(ctx, ASN_ERR_OPEN_TYPE_KEY);
}
