/*
 * XER encoders of NULL, BOOLEAN, INTEGER, ENUMERATED, REAL and OBJECT
 * IDENTIFIER.
 */
#include <math.h>
#include <string.h>

#include "boundscheck.h"
#include "xer_internal.h"

void AsnXerEncodeNull(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_XER_ENCODER_OPEN(desc, value, ctx);
    /* At depth 0 a NULL value is just its own start tag followed by its end tag. */
    AsnXerEncodeClose(desc, ctx);
}

void AsnXerEncodeBool(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_XER_ENCODER_OPEN(desc, value, ctx);
    static const char yes[] = "<true/>", no[] = "<false/>";
    bool v = *(const uint8_t *)value != 0;
    /* Taking sizeof minus one drops the terminating NUL, so "<true/>" puts 7 bytes and "<false/>"
       puts 8. */
    if (AsnXerPut(ctx, v ? yes : no, v ? sizeof yes - 1 : sizeof no - 1)) {
        AsnXerEncodeClose(desc, ctx);
    }
}

/* "-" when negative, then the digits of the magnitude. */
static void AsnXerPutInteger(AsnCtx *ctx, bool negative, uint64_t magnitude)
{
    /* The 24 bytes hold the 20 digits of UINT64_MAX plus a "-". Digits are filled backwards from
       the end. */
    char text[24];
    char *end = text + sizeof text;
    char *p = AsnXerPutDecimal(magnitude, end);
    if (negative) {
        *--p = '-';
    }
    (void)AsnXerPut(ctx, p, (uint64_t)(end - p));
}

void AsnXerEncodeInt(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_XER_ENCODER_OPEN(desc, value, ctx);
    int64_t v;
    /* The value is read at the width the descriptor gives, and any nonzero return from the reader
       is reported as unsupported. */
    if (AsnMaskInt64Value(value, desc->params.vint.width, &v) != 0) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    /* The magnitude in unsigned arithmetic, so INT64_MIN is exact. */
    AsnXerPutInteger(ctx, v < 0, v < 0 ? 0 - (uint64_t)v : (uint64_t)v);
    AsnXerEncodeClose(desc, ctx);
}

void AsnXerEncodeUint(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_XER_ENCODER_OPEN(desc, value, ctx);
    uint64_t v;
    if (AsnMaskUint64Value(value, desc->params.vint.width, &v) != 0) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    AsnXerPutInteger(ctx, false, v);
    AsnXerEncodeClose(desc, ctx);
}

void AsnXerEncodeEnum(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_XER_ENCODER_OPEN(desc, value, ctx);
    int64_t v;
    if (AsnMaskInt64Value(value, desc->params.venum.width, &v) != 0) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return;
    }
    const AsnNameValueList *items = &desc->nameValues;
    /* The first item whose value equals v and that has a name is written as the empty element
       "<name/>". A value matching no such item is an encode error. */
    for (uint64_t i = 0; i < items->count && items->items != NULL; i++) {
        const AsnNameValue *item = &items->items[i];
        if (item->value == v && item->name != NULL) {
            const AsnText name = { item->name, strlen(item->name) };
            if (AsnXerPutTag(ctx, "<", &name, "/>")) {
                AsnXerEncodeClose(desc, ctx);
            }
            return;
        }
    }
    AsnSetError(ctx, ASN_ERR_ENCODE_ARG); /* the value names no item */
}

/* The XER text of a finite nonzero double from its "%.17E" form: the
 * mantissa without trailing zeros (keeping one digit after the point),
 * "E", the exponent without "+" and leading zeros. */
static size_t AsnXerRealText(const char *e, char *out)
{
    const char *mark = strchr(e, 'E');
    const char *last = mark;
    /* For 0.5, "%.17E" gives "5.00000000000000000E-01". Trailing zeros are dropped back to "5.0",
       keeping the digit after the point. Then "E", the "-" and "01" without its leading zero give
       "5.0E-1". */
    while (last[-1] == '0' && last[-2] != '.') {
        last--;
    }
    size_t n = (size_t)(last - e);
    memcpy(out, e, n);
    out[n++] = 'E';
    const char *exp = mark + 1;
    if (*exp == '-') {
        out[n++] = '-';
    }
    if (*exp == '-' || *exp == '+') {
        exp++;
    }
    /* A zero exponent keeps its last digit, so "E+00" becomes "E0". */
    while (exp[0] == '0' && exp[1] != '\0') {
        exp++;
    }
    size_t expLen = strlen(exp);
    memcpy(out + n, exp, expLen);
    return n + expLen;
}

void AsnXerEncodeReal(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_XER_ENCODER_OPEN(desc, value, ctx);
    double x;
    memcpy(&x, value, sizeof x);
    char text[32];
    char out[40];
    size_t n;
    if (isnan(x)) {
        /* Every NaN is "NaN", whatever its sign bit says. */
        memcpy(out, "NaN", n = 3);
    } else {
        int len = snprintf_s(text, sizeof text, sizeof text - 1, "%.17E", x);
        if (len < 0 || len > 30) {
            AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
            return;
        }
        /* A finite nonzero mantissa starts with a digit from 1 to 9, so a leading "0" after any
           "-" means zero. Both +0 and -0 are written as "0". */
        if (text[0] == '0' || (text[0] == '-' && text[1] == '0')) {
            memcpy(out, "0", n = 1);
        } else if (strchr(text, 'E') == NULL) {
            n = (size_t)len; /* "INF" or "-INF" */
            memcpy(out, text, n);
        } else {
            n = AsnXerRealText(text, out);
        }
    }
    if (AsnXerPut(ctx, out, n)) {
        AsnXerEncodeClose(desc, ctx);
    }
}

void AsnXerEncodeObjectIdentifier(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_XER_ENCODER_OPEN(desc, value, ctx);
    uint16_t count;
    memcpy(&count, value, sizeof count);
    /* The arc count is a 16-bit field at the start of the value. The arcs, 4 bytes each, follow it
       either inline or through the stored pointer. */
    const uint8_t *arcs = AsnXerElements(value, sizeof count, ctx);
    if (count < 2 || count > 64 || arcs == NULL) {
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
        return;
    }
    uint32_t first, second;
    memcpy(&first, arcs, 4);
    memcpy(&second, arcs + 4, 4);
    /* The first arc must be 0, 1 or 2. When it is 0 or 1, the second arc must be below 40. */
    if (first > 2 || (first < 2 && second >= 40)) {
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
        return;
    }
    for (uint16_t i = 0; i < count; i++) {
        uint32_t arc;
        memcpy(&arc, arcs + 4u * i, 4);
        /* Twelve bytes fit the 10 digits of a 32-bit arc plus the "." that precedes every arc but
           the first. For example, arcs {1, 2, 840} give "1.2.840". */
        char text[12];
        char *end = text + sizeof text;
        char *p = AsnXerPutDecimal(arc, end);
        if (i != 0) {
            *--p = '.';
        }
        if (!AsnXerPut(ctx, p, (uint64_t)(end - p))) {
            return;
        }
    }
    AsnXerEncodeClose(desc, ctx);
}
