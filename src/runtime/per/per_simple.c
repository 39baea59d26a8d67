/*
 * PER codecs of NULL, BOOLEAN, INTEGER and ENUMERATED.
 */
#include "per_internal.h"

/* NULL adds no bits to the encoding and reads none. */
void AsnPerEncodeNull(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    (void)desc, (void)value, (void)ctx;
}

void AsnPerDecodeNull(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    (void)desc, (void)value, (void)ctx;
}

void AsnPerEncodeBool(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    /* Any nonzero octet goes out as a single 1 bit. */
    PerPutField(ctx, *(const uint8_t *)value != 0, 1);
}

void AsnPerDecodeBool(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    uint64_t bit = PerGetField(ctx, 1);
    /* The octet becomes 0 or 1, and only when the read succeeded. */
    if (!PerFailed(ctx)) {
        *(uint8_t *)value = (uint8_t)bit;
    }
}

/* INTEGER values of every width, read sign-extended. */
static bool LoadInt(const AsnDesc *desc, const void *value, AsnCtx *ctx, int64_t *out)
{
    /* The value of the configured width is widened to 64 bits. When PerCheck reports a nonzero
       result, no number is written. */
    if (PerCheck(ctx, AsnMaskInt64Value(value, desc->params.vint.width, out))) {
        return false;
    }
    return true;
}

/* True when v can be held by a C integer of width bytes, signed or not. */
static bool FitsWidth(int64_t v, uint8_t width)
{
    /* Accepts everything from the signed minimum to the unsigned maximum of the width. Width 1
       takes -128..255, width 2 takes -32768..65535, and 8 bytes hold any int64_t. */
    if (width >= 8) {
        return true;
    }
    int64_t min = -(INT64_C(1) << (8 * width - 1));
    int64_t max = (INT64_C(1) << (8 * width)) - 1;
    return v >= min && v <= max;
}

/* Stores a decoded INTEGER and, for the key field of a table constraint,
 * remembers it as the key that selects a later open type's alternative.
 * A value (from an extension or an open range) that the C type cannot hold
 * is refused rather than cut to its low bytes. */
static void StoreInt(const AsnDesc *desc, void *value, AsnCtx *ctx, int64_t v)
{
    /* Nothing is stored after an earlier failure, so a failed read leaves the value as it was. */
    if (PerFailed(ctx)) {
        return;
    }
    if (!FitsWidth(v, desc->params.vint.width)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    PerStoreUint(value, desc->params.vint.width, (uint64_t)v);
    if (desc->params.vint.isKey) {
        /* The key is kept as 32 bits for the open type decoded later in the same context. */
        ctx->openTypeKey = (uint32_t)v;
    }
}

void AsnPerEncodeInt(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    int64_t v;
    ASN_ENCODER_ENTRY(desc, value, ctx);
    if (LoadInt(desc, value, ctx, &v)) {
        AsnPerPutConstrainedWholeNumber(ctx, &desc->range, v);
    }
}

void AsnPerEncodeUint(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    uint64_t v;
    ASN_ENCODER_ENTRY(desc, value, ctx);
    if (!PerCheck(ctx, AsnMaskUint64Value(value, desc->params.vint.width, &v))) {
        /* The unsigned value is passed as an int64_t bit pattern to the shared whole-number
           writer. */
        AsnPerPutConstrainedWholeNumber(ctx, &desc->range, (int64_t)v);
    }
}

static void DecodeConstrained(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    int64_t v = 0;
    AsnPerGetConstrainedWholeNumber(ctx, &desc->range, &v);
    StoreInt(desc, value, ctx, v);
}

void AsnPerDecodeInt(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    /* Signed and unsigned INTEGERs decode alike. The range drives the read, and StoreInt does the
       width check. */
    DecodeConstrained(desc, value, ctx);
}

void AsnPerDecodeUint(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    DecodeConstrained(desc, value, ctx);
}

static bool IntInRange(const AsnRange *range, int64_t v)
{
    /* An unsigned range compares bounds and value as uint64_t bit patterns, so a ub stored as -1
       stands for 2^64 - 1. */
    if (range->isUnsigned) {
        return (uint64_t)v >= (uint64_t)range->lb && (uint64_t)v <= (uint64_t)range->ub;
    }
    return v >= range->lb && v <= range->ub;
}

void AsnPerEncodeIntExt(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    int64_t v;
    ASN_ENCODER_ENTRY(desc, value, ctx);
    if (!LoadInt(desc, value, ctx, &v)) {
        return;
    }
    /* A root value gets bit 0 and the constrained form. Any other value gets bit 1 and an aligned
       unconstrained integer. */
    if (IntInRange(&desc->range, v)) {
        PerPutField(ctx, 0, 1);
        AsnPerPutConstrainedWholeNumber(ctx, &desc->range, v);
    } else {
        PerPutField(ctx, 1, 1);
        PerAlignEnc(ctx);
        AsnPerPutInt64(ctx, v);
    }
}

void AsnPerDecodeIntExt(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    if (PerGetField(ctx, 1) == 0) {
        DecodeConstrained(desc, value, ctx);
        return;
    }
    int64_t v = 0;
    PerAlignDec(ctx);
    AsnPerGetInt64(ctx, &v);
    StoreInt(desc, value, ctx, v);
}

/* Semi-constrained: the offset from the lower bound, written as a
 * two's-complement number (a leading 0x00 when its top bit is set). */
void AsnPerEncodeIntSc(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    int64_t v;
    ASN_ENCODER_ENTRY(desc, value, ctx);
    if (!LoadInt(desc, value, ctx, &v)) {
        return;
    }
    /* Whether v lies below the bound is judged with the range's signedness, as IntInRange does. */
    bool below = desc->range.isUnsigned ? (uint64_t)v < (uint64_t)desc->range.lb : v < desc->range.lb;
    if (desc->flags & ASN_FLAG_EXT_CONSTRAINT) {
        PerPutField(ctx, below, 1);
        if (below) {
            PerAlignEnc(ctx);
            AsnPerPutInt64(ctx, v);
            return;
        }
    } else if (below) {
        /* Without an extensible constraint, a value under the lower bound cannot be written. */
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
        return;
    }
    PerAlignEnc(ctx);
    /* The offset is computed in uint64_t, so it never overflows: lb -5 and v 195 give 200. */
    AsnPerPutUint64(ctx, (uint64_t)v - (uint64_t)desc->range.lb);
}

/* The offset is read as an unsigned number, so both the two's-complement
 * form above and X.691's minimal form (01 C8 for 200) decode. */
void AsnPerDecodeIntSc(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    /* The extension bit exists only for an extensible constraint. When it is set, the value
       follows as a full aligned integer rather than an offset. */
    if ((desc->flags & ASN_FLAG_EXT_CONSTRAINT) && PerGetField(ctx, 1) != 0) {
        int64_t v = 0;
        PerAlignDec(ctx);
        AsnPerGetInt64(ctx, &v);
        StoreInt(desc, value, ctx, v);
        return;
    }
    uint32_t len = 0;
    uint64_t offset = 0;
    PerAlignDec(ctx);
    AsnPerGetLengthUncstr(ctx, &len);
    AsnPerGetUint64(ctx, &offset, len);
    /* The lower bound is added back with unsigned wraparound, and StoreInt then checks that the
       result fits the C width. */
    StoreInt(desc, value, ctx, (int64_t)((uint64_t)desc->range.lb + offset));
}

void AsnPerEncodeIntUc(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    int64_t v;
    ASN_ENCODER_ENTRY(desc, value, ctx);
    if (!LoadInt(desc, value, ctx, &v)) {
        return;
    }
    if (desc->flags & ASN_FLAG_EXT_CONSTRAINT) {
        /* An unconstrained value always lies in the root, so its extension bit is always 0. */
        PerPutField(ctx, 0, 1);
    }
    PerAlignEnc(ctx);
    AsnPerPutInt64(ctx, v);
}

void AsnPerDecodeIntUc(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    int64_t v = 0;
    ASN_DECODER_ENTRY(desc, value, ctx);
    /* An extension bit of 1 is refused, since the encoder never sets it. */
    if ((desc->flags & ASN_FLAG_EXT_CONSTRAINT) && PerGetField(ctx, 1) != 0) {
        AsnSetError(ctx, ASN_ERR_DECODE_ARG);
        return;
    }
    PerAlignDec(ctx);
    AsnPerGetInt64(ctx, &v);
    StoreInt(desc, value, ctx, v);
}

/* ENUMERATED: the C value is the item's index, root items first. */
static AsnRange RootRange(const AsnDesc *desc)
{
    /* Root indices run from the lower bound to rootMax, compared as signed. */
    AsnRange r = { .lb = desc->range.lb, .ub = desc->params.venum.rootMax, .isUnsigned = 0 };
    return r;
}

void AsnPerEncodeEnum(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint8_t width = desc->params.venum.width;
    if (!PerWidthOk(width)) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    AsnRange r = RootRange(desc);
    /* The C value is taken as the index itself and written as a constrained whole number over the
       root range. */
    AsnPerPutConstrainedWholeNumber(ctx, &r, (int64_t)PerLoadUint(value, width));
}

void AsnPerEncodeEnumExt(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint8_t width = desc->params.venum.width;
    if (!PerWidthOk(width)) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    uint64_t index = PerLoadUint(value, width);
    uint64_t rootMax = desc->params.venum.rootMax;
    /* With rootMax 2, index 1 goes as bit 0 and constrained 1. Index 4 goes as bit 1 and normally
       small 4 - 2 - 1 = 1. */
    if (index <= rootMax) {
        AsnRange r = RootRange(desc);
        PerPutField(ctx, 0, 1);
        AsnPerPutConstrainedWholeNumber(ctx, &r, (int64_t)index);
    } else {
        PerPutField(ctx, 1, 1);
        AsnPerPutNormalSmallInt(ctx, index - rootMax - 1);
    }
}

static void StoreEnum(const AsnDesc *desc, void *value, AsnCtx *ctx, uint64_t index)
{
    uint8_t width = desc->params.venum.width;
    if (PerFailed(ctx)) {
        return;
    }
    /* An index that does not fit the value's width is refused: width 1 refuses 256. */
    if (width < 8 && (index >> (8 * width)) != 0) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    PerStoreUint(value, width, index);
}

void AsnPerDecodeEnum(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    AsnRange r = RootRange(desc);
    int64_t index = 0;
    AsnPerGetConstrainedWholeNumber(ctx, &r, &index);
    StoreEnum(desc, value, ctx, (uint64_t)index);
}

void AsnPerDecodeEnumExt(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    if (PerGetField(ctx, 1) == 0) {
        AsnPerDecodeEnum(desc, value, ctx);
        return;
    }
    uint32_t k = 0;
    AsnPerGetNormalSmallInt(ctx, &k);
    /* rootMax + 1 is added back, so with rootMax 2, k = 1 decodes as index 4. */
    StoreEnum(desc, value, ctx, (uint64_t)desc->params.venum.rootMax + 1 + k);
}
