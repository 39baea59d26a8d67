/*
 * PER codecs of character strings: the known-multiplier kinds, written as
 * fixed-width character values, and the others, written as octets behind a
 * general length. No permitted-alphabet constraint is applied.
 */
#include "per_internal.h"

typedef struct {
    uint8_t kind;
    uint8_t bits; /* width of one character in this variant */
} CharForm;

/* Upper bound of the character values of a known-multiplier kind, or -1. */
static int AlphabetMax(uint8_t kind)
{
    switch (kind) {
    case ASN_CSTR_IA5_STRING: return 127;
    case ASN_CSTR_ISO646_STRING:
    case ASN_CSTR_VISIBLE_STRING:
    case ASN_CSTR_UTC_TIME:
    case ASN_CSTR_GENERALIZED_TIME: return 94;
    case ASN_CSTR_NUMERIC_STRING: return 10;
    case ASN_CSTR_PRINTABLE_STRING: return 73;
    default: return -1;
    }
}

static bool IsPrintableChar(uint8_t c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
        return true;
    }
    return c != 0 && strchr(" '()+,-./:=?", c) != NULL;
}

/* The character's value in its alphabet, or -1 when it is outside it.
 * Visible-class kinds and PrintableString keep the character code as the
 * value (their alphabets are not renumbered: no alphabet constraint). */
static int CharValue(uint8_t kind, uint8_t c)
{
    switch (kind) {
    case ASN_CSTR_IA5_STRING: return c <= 127 ? c : -1;
    case ASN_CSTR_NUMERIC_STRING:
        if (c == ' ') {
            return 0;
        }
        return (c >= '0' && c <= '9') ? c - '0' + 1 : -1;
    case ASN_CSTR_PRINTABLE_STRING: return IsPrintableChar(c) ? c : -1;
    default: return (c >= 32 && c <= 126) ? c : -1;
    }
}

static uint8_t CharOfValue(uint8_t kind, uint64_t v)
{
    if (kind == ASN_CSTR_NUMERIC_STRING) {
        return v == 0 ? ' ' : (uint8_t)(v + 47);
    }
    return (uint8_t)v;
}

/* Visible-class kinds use the whole code range 0..127 of their characters
 * as values, so the width follows the alphabet size as X.691 counts it. */
static bool GetCharForm(AsnCtx *ctx, uint8_t kind, CharForm *form)
{
    int max = AlphabetMax(kind);
    if (max < 0) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return false;
    }
    AsnRange r = { .lb = 0, .ub = max };
    uint32_t bits = PerRangeBits(&r);
    form->kind = kind;
    form->bits = (uint8_t)(PerAligned(ctx) ? AsnMinPowerOf2(bits) : bits);
    return true;
}

static void PutChars(AsnCtx *ctx, const void *src, uint32_t first, uint32_t count, void *arg)
{
    const CharForm *form = arg;
    const uint8_t *chars = (const uint8_t *)src + first;
    for (uint32_t i = 0; i < count && !PerFailed(ctx); i++) {
        int v = CharValue(form->kind, chars[i]);
        if (v < 0) {
            AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
            return;
        }
        PerPutField(ctx, (uint64_t)v, form->bits);
    }
}

static void GetChars(AsnCtx *ctx, void *dst, uint32_t first, uint32_t count, void *arg)
{
    const CharForm *form = arg;
    uint8_t *chars = (uint8_t *)dst + first;
    if (!PerHasBits(ctx->buf, (uint64_t)count * form->bits)) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return;
    }
    for (uint32_t i = 0; i < count && !PerFailed(ctx); i++) {
        chars[i] = CharOfValue(form->kind, PerGetField(ctx, form->bits));
    }
}

static bool CountWidthOk(AsnCtx *ctx, uint8_t width)
{
    if (width != 1 && width != 2 && width != 4) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return false;
    }
    return true;
}

static bool KnownMultiFragments(const AsnDesc *desc, uint32_t n)
{
    return !(desc->flags & (ASN_FLAG_EXT_CONSTRAINT | ASN_FLAG_BOTH_BOUNDS)) &&
           (desc->flags & ASN_FLAG_LOWER_BOUND_ONLY) && desc->range.lb > 16128 && n >= PER_FRAGMENT_UNITS;
}

/* Alignment of the characters after the length in the aligned variant:
 * a fixed size longer than 16 bits; a variable size whose upper bound
 * reaches 16 bits (X.691 30.5.7), so a NumericString (SIZE (1..3)) is
 * not aligned while an IA5String (SIZE (1..2)) is. */
static bool CharsAligned(const AsnDesc *desc, const CharForm *form, uint32_t n, bool general)
{
    if (general) {
        return true;
    }
    uint64_t maxBits = (uint64_t)form->bits * (uint64_t)desc->range.ub;
    if (desc->range.lb == desc->range.ub) {
        return maxBits > 16;
    }
    return n != 0 && maxBits >= 16;
}

/* True when the length was written in the general form. */
static bool PutKnownMultiLength(AsnCtx *ctx, const AsnDesc *desc, uint32_t n)
{
    bool general = PerLengthUnconstrained(desc) ||
                   ((desc->flags & ASN_FLAG_EXT_CONSTRAINT) && PerOutsideRootSize(desc, n));
    PerPutSizeLength(ctx, desc, n);
    return general;
}

void AsnPerEncodeCharStrKnownMulti(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    CharForm form;
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint8_t width = desc->params.vstr.lenWidth;
    if (!CountWidthOk(ctx, width) || !GetCharForm(ctx, desc->params.vstr.kind, &form)) {
        return;
    }
    uint32_t n = (uint32_t)PerLoadUint(value, width);
    if (!(desc->flags & ASN_FLAG_EXT_CONSTRAINT) && !PerSizeOk(desc, n)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    const uint8_t *chars = PerEncData(ctx, desc, value, width, n);
    if (PerFailed(ctx)) {
        return;
    }
    if (KnownMultiFragments(desc, n)) {
        PerPutFragmented(ctx, chars, n, PutChars, &form);
        return;
    }
    bool general = PutKnownMultiLength(ctx, desc, n);
    if (CharsAligned(desc, &form, n, general)) {
        PerAlignEnc(ctx);
    }
    if (n != 0 && !PerFailed(ctx)) {
        PutChars(ctx, chars, 0, n, &form);
    }
}

void AsnPerDecodeCharStrKnownMulti(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    CharForm form;
    ASN_DECODER_ENTRY(desc, value, ctx);
    uint8_t width = desc->params.vstr.lenWidth;
    if (!CountWidthOk(ctx, width) || !GetCharForm(ctx, desc->params.vstr.kind, &form)) {
        return;
    }
    bool ext = (desc->flags & ASN_FLAG_EXT_CONSTRAINT) != 0;
    bool general = PerLengthUnconstrained(desc);
    if (ext) {
        uint32_t saved = ctx->buf->position;
        general = general || PerGetField(ctx, 1) != 0;
        if (!PerFailed(ctx)) {
            ctx->buf->position = saved;
        }
    }
    bool fragmented = false;
    uint32_t n = PerGetSizeLength(ctx, desc, &fragmented);
    if (PerFailed(ctx)) {
        return;
    }
    if (fragmented) {
        uint32_t room = desc->capacity;
        uint8_t *chars = (uint8_t *)value + width;
        if (ctx->pointerMode) {
            room = PerPreScanUnits(ctx, form.bits);
            chars = PerDecData(ctx, desc, value, width, room);
        }
        if (PerFailed(ctx)) {
            return;
        }
        n = PerGetFragmented(ctx, chars, room, GetChars, &form);
    } else {
        if (CharsAligned(desc, &form, n, general)) {
            PerAlignDec(ctx);
        }
        uint8_t *chars = PerDecData(ctx, desc, value, width, n);
        if (n != 0 && !PerFailed(ctx)) {
            GetChars(ctx, chars, 0, n, &form);
        }
    }
    if (!PerFailed(ctx)) {
        PerStoreCount(ctx, value, width, n);
    }
}

/* Other kinds: octets behind a general length. The inline room is the
 * descriptor's capacity, like every other string. */
void AsnPerEncodeCharStrOthers(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_ENCODER_ENTRY(desc, value, ctx);
    uint8_t width = desc->params.vstr.lenWidth;
    if (!CountWidthOk(ctx, width)) {
        return;
    }
    uint32_t n = (uint32_t)PerLoadUint(value, width);
    const uint8_t *data = PerEncData(ctx, desc, value, width, n);
    PerAlignEnc(ctx);
    AsnPerPutLengthUncstr(ctx, n);
    if (n != 0) {
        PerAlignEnc(ctx);
        if (!PerFailed(ctx)) {
            PerCheck(ctx, PerPutOctets(ctx->buf, data, n));
        }
    }
}

static void GetOctetChunk(AsnCtx *ctx, void *dst, uint32_t first, uint32_t count, void *arg)
{
    (void)arg;
    PerCheck(ctx, PerGetOctets(ctx->buf, (uint8_t *)dst + first, count));
}

void AsnPerDecodeCharStrOthers(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    uint8_t width = desc->params.vstr.lenWidth;
    if (!CountWidthOk(ctx, width)) {
        return;
    }
    uint32_t n = 0;
    PerAlignDec(ctx);
    if (PerPeekFragmentHeader(ctx)) {
        uint32_t room = desc->capacity;
        uint8_t *data = (uint8_t *)value + width;
        if (ctx->pointerMode) {
            room = PerPreScanUnits(ctx, 8);
            data = PerDecData(ctx, desc, value, width, room);
        }
        if (!PerFailed(ctx)) {
            n = PerGetFragmented(ctx, data, room, GetOctetChunk, NULL);
        }
    } else {
        AsnPerGetLengthUncstr(ctx, &n);
        if (PerFailed(ctx)) {
            return;
        }
        if (n != 0) {
            PerAlignDec(ctx);
            uint8_t *data = PerDecData(ctx, desc, value, width, n);
            if (!PerFailed(ctx)) {
                PerCheck(ctx, PerGetOctets(ctx->buf, data, n));
            }
        }
    }
    if (!PerFailed(ctx)) {
        PerStoreCount(ctx, value, width, n);
    }
}
