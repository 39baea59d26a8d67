/*
 * XER encoders of BIT STRING, OCTET STRING and the character strings
 * (time kinds checked and written in their normal form).
 */
#include <string.h>

#include "boundscheck.h"
#include "xer_internal.h"

/* The length and bytes of a string value. A static value cannot hold more
 * than its inline array, and a pointer value needs its pointer: both are
 * refused (6) instead of reading past the value. */
static bool AsnXerStringToEncode(const AsnDesc *desc, void *value, AsnCtx *ctx, uint64_t *len, const uint8_t **bytes)
{
    if (!AsnXerStringLength(desc, value, ctx, len)) {
        return false;
    }
    uint64_t need = desc->type == ASN_TYPE_BSTRING ? (*len + 7) / 8 : *len;
    *bytes = AsnXerElements(value, desc->params.vstr.lenWidth, ctx);
    if ((!ctx->pointerMode && need > desc->capacity) || (need != 0 && *bytes == NULL)) {
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
        return false;
    }
    if (*bytes == NULL) {
        *bytes = (const uint8_t *)""; /* an empty pointer value: no bytes to point at */
    }
    return true;
}

static const char g_asnXerNibbleBits[16][4] = {
    "0000", "0001", "0010", "0011", "0100", "0101", "0110", "0111",
    "1000", "1001", "1010", "1011", "1100", "1101", "1110", "1111",
};

void AsnXerEncodeBitString(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_XER_ENCODER_OPEN(desc, value, ctx);
    uint64_t bits;
    const uint8_t *bytes;
    if (!AsnXerStringToEncode(desc, value, ctx, &bits, &bytes)) {
        return;
    }
    AsnBuf *buf = ctx->buf;
    if (bits > (uint64_t)(buf->capacity - buf->position)) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return;
    }
    char *out = (char *)buf->data + buf->position;
    for (uint64_t i = 0; i < bits / 8; i++) {
        memcpy(out, g_asnXerNibbleBits[bytes[i] >> 4], 4);
        memcpy(out + 4, g_asnXerNibbleBits[bytes[i] & 15], 4);
        out += 8;
    }
    for (unsigned b = 0; b < bits % 8; b++) {
        *out++ = (char)('0' + ((bytes[bits / 8] >> (7 - b)) & 1));
    }
    buf->position += (uint32_t)bits;
    AsnXerEncodeClose(desc, ctx);
}

void AsnXerEncodeOctString(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_XER_ENCODER_OPEN(desc, value, ctx);
    uint64_t len;
    const uint8_t *bytes;
    if (!AsnXerStringToEncode(desc, value, ctx, &len, &bytes)) {
        return;
    }
    AsnBuf *buf = ctx->buf;
    if (2 * len > (uint64_t)(buf->capacity - buf->position)) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return;
    }
    static const char hex[] = "0123456789ABCDEF";
    char *out = (char *)buf->data + buf->position;
    for (uint64_t i = 0; i < len; i++) {
        *out++ = hex[bytes[i] >> 4];
        *out++ = hex[bytes[i] & 15];
    }
    buf->position += (uint32_t)(2 * len);
    AsnXerEncodeClose(desc, ctx);
}

/* The text with "&", "<" and ">" escaped; plain runs are copied whole. */
static void AsnXerPutEscaped(AsnCtx *ctx, const uint8_t *text, uint64_t len)
{
    uint64_t run = 0;
    for (uint64_t i = 0; i < len; i++) {
        const char *escape = text[i] == '&' ? "&amp;" : text[i] == '<' ? "&lt;" : text[i] == '>' ? "&gt;" : NULL;
        if (escape == NULL) {
            continue;
        }
        if (!AsnXerPut(ctx, text + run, i - run) || !AsnXerPut(ctx, escape, strlen(escape))) {
            return;
        }
        run = i + 1;
    }
    (void)AsnXerPut(ctx, text + run, len - run);
}

/* A time value: leading white space skipped, the text checked, its normal
 * form written, and nothing but white space allowed after its "Z". */
static void AsnXerPutTime(const AsnDesc *desc, AsnCtx *ctx, const uint8_t *text, uint64_t len)
{
    bool generalized = desc->params.vstr.kind == ASN_CSTR_GENERALIZED_TIME;
    const uint8_t *end = text + len;
    const uint8_t *p = AsnXerSkipSpace(text, end);
    if ((uint64_t)(end - p) < (generalized ? 15u : 13u)) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return;
    }
    size_t used, normal;
    if (!AsnXerScanTime(p, end, generalized, &used, &normal) || AsnXerSkipSpace(p + used, end) != end) {
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
        return;
    }
    if (AsnXerPut(ctx, p, normal - 1)) {
        (void)AsnXerPut(ctx, "Z", 1);
    }
}

void AsnXerEncodeCharString(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_XER_ENCODER_OPEN(desc, value, ctx);
    uint64_t len;
    const uint8_t *bytes;
    if (!AsnXerStringToEncode(desc, value, ctx, &len, &bytes)) {
        return;
    }
    if (AsnXerIsTimeKind(desc)) {
        AsnXerPutTime(desc, ctx, bytes, len);
    } else {
        AsnXerPutEscaped(ctx, bytes, len);
    }
    AsnXerEncodeClose(desc, ctx);
}
