/*
 * XER decoders of NULL, BOOLEAN, INTEGER, ENUMERATED and REAL.
 */
#include <stdlib.h>
#include <string.h>

#include "xer_internal.h"

/* The own element at depth 0, then white space up to the content; false
 * (error set) when there is nothing left to read. */
static bool AsnXerOpenContent(const AsnDesc *desc, AsnCtx *ctx, bool *empty)
{
    if (!AsnXerDecodeOpen(desc, ctx, empty)) {
        return false;
    }
    const uint8_t *p = AsnXerSkipSpace(AsnXerAt(ctx), AsnXerEnd(ctx));
    AsnXerSetAt(ctx, p);
    return p < AsnXerEnd(ctx) || AsnXerSyntaxError(ctx);
}

void AsnXerDecodeNull(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    bool empty;
    if (!AsnXerDecodeOpen(desc, ctx, &empty)) {
        return;
    }
    *(uint8_t *)value = 0;
    AsnXerDecodeClose(desc, ctx, empty);
}

void AsnXerDecodeBool(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    bool empty;
    if (!AsnXerOpenContent(desc, ctx, &empty)) {
        return;
    }
    static const AsnText yes = { "true", 4 }, no = { "false", 5 };
    const uint8_t *p = AsnXerAt(ctx), *end = AsnXerEnd(ctx);
    if (end - p < 5 || *p != '<') {
        (void)AsnXerSyntaxError(ctx);
        return;
    }
    bool v = p[1] == 't';
    p = AsnXerMatchValueElement(p, end, v ? &yes : &no);
    if (p == NULL) {
        (void)AsnXerSyntaxError(ctx);
        return;
    }
    *(uint8_t *)value = v;
    AsnXerSetAt(ctx, p);
    AsnXerDecodeClose(desc, ctx, false);
}

/* Stores v at the C width when it fits there (as a signed or an unsigned
 * number); a number the C type cannot hold is refused rather than cut. */
static void AsnXerStoreInteger(void *value, uint8_t width, bool isSigned, bool negative, uint64_t magnitude,
                               AsnCtx *ctx)
{
    if (width != 1 && width != 2 && width != 4 && width != 8) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    uint64_t top = width == 8 ? UINT64_MAX : ((uint64_t)1 << (8u * width)) - 1;
    if (isSigned) {
        top >>= 1; /* largest positive value; one more for the negative side */
    }
    if (magnitude > top + (negative ? 1u : 0u) || (negative && !isSigned)) {
        (void)AsnXerSyntaxError(ctx);
        return;
    }
    (void)AsnStoreUintWidth(value, width, negative ? 0 - magnitude : magnitude);
}

static void AsnXerDecodeInteger(const AsnDesc *desc, void *value, AsnCtx *ctx, bool isSigned)
{
    bool empty;
    if (!AsnXerOpenContent(desc, ctx, &empty)) {
        return;
    }
    const uint8_t *p = AsnXerAt(ctx), *end = AsnXerEnd(ctx);
    bool negative = isSigned && *p == '-';
    uint64_t magnitude;
    p = negative ? AsnXerGetDigits(p + 1, end, &magnitude) : AsnXerGetDecimal(p, end, &magnitude);
    if (p == NULL) {
        (void)AsnXerSyntaxError(ctx);
        return;
    }
    AsnXerStoreInteger(value, desc->params.vint.width, isSigned, negative, magnitude, ctx);
    AsnXerSetAt(ctx, p);
    AsnXerDecodeClose(desc, ctx, false);
}

void AsnXerDecodeInt(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    AsnXerDecodeInteger(desc, value, ctx, true);
}

void AsnXerDecodeUint(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    AsnXerDecodeInteger(desc, value, ctx, false);
}

/* An item name: a lower-case letter, then letters and digits with single
 * hyphens between them. Returns its length, 0 when malformed. */
static size_t AsnXerIdentifierLength(const uint8_t *p, const uint8_t *end)
{
    if (p >= end || *p < 'a' || *p > 'z') {
        return 0;
    }
    const uint8_t *q = p + 1;
    while (q < end && (AsnXerIsAlnum(*q) || (*q == '-' && q + 1 < end && AsnXerIsAlnum(q[1])))) {
        q++;
    }
    return (size_t)(q - p);
}

void AsnXerDecodeEnum(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    bool empty;
    if (!AsnXerOpenContent(desc, ctx, &empty)) {
        return;
    }
    const uint8_t *p = AsnXerAt(ctx), *end = AsnXerEnd(ctx);
    size_t n = *p == '<' ? AsnXerIdentifierLength(p + 1, end) : 0;
    const AsnNameValueList *items = &desc->nameValues;
    for (uint64_t i = 0; n != 0 && i < items->count && items->items != NULL; i++) {
        const AsnNameValue *item = &items->items[i];
        if (item->name == NULL || strlen(item->name) != n || memcmp(item->name, p + 1, n) != 0) {
            continue;
        }
        const AsnText name = { item->name, n };
        p = AsnXerMatchValueElement(p, end, &name);
        if (p == NULL) {
            break;
        }
        if (!AsnStoreUintWidth(value, desc->params.venum.width, (uint64_t)item->value)) {
            AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
            return;
        }
        AsnXerSetAt(ctx, p);
        AsnXerDecodeClose(desc, ctx, false);
        return;
    }
    (void)AsnXerSyntaxError(ctx);
}

/* Longer than any REAL text a peer writes: the longest, a fixed-point
 * form of the largest double with 15 decimals, has about 330 bytes. */
#define ASN_XER_REAL_TOKEN_MAX 511

void AsnXerDecodeReal(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    bool empty;
    if (!AsnXerDecodeOpen(desc, ctx, &empty)) {
        return;
    }
    const uint8_t *end = AsnXerEnd(ctx);
    const uint8_t *p = AsnXerSkipSpace(AsnXerAt(ctx), end);
    const uint8_t *q = p;
    while (q < end && *q > 0x20 && *q != '<') {
        q++;
    }
    size_t n = (size_t)(q - p);
    if (n > ASN_XER_REAL_TOKEN_MAX) {
        (void)AsnXerSyntaxError(ctx);
        return;
    }
    char token[ASN_XER_REAL_TOKEN_MAX + 1];
    memcpy(token, p, n);
    token[n] = '\0';
    double x = 0.0;
    if (n != 0) {
        char *stop;
        x = strtod(token, &stop);
        if (stop != token + n) {
            (void)AsnXerSyntaxError(ctx);
            return;
        }
    }
    memcpy(value, &x, sizeof x);
    AsnXerSetAt(ctx, q);
    AsnXerDecodeClose(desc, ctx, false);
}
