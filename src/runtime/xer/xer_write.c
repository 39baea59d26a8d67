/*
 * Writing XER text: bounded appends, the own element of a top-level value
 * and member elements.
 */
#include <string.h>

#include "boundscheck.h"
#include "xer_internal.h"

static uint64_t AsnXerRoom(const AsnBuf *buf)
{
    return buf->position < buf->capacity ? (uint64_t)(buf->capacity - buf->position) : 0;
}

bool AsnXerPut(AsnCtx *ctx, const void *text, uint64_t n)
{
    AsnBuf *buf = ctx->buf;
    if (n > AsnXerRoom(buf)) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return false;
    }
    if (n != 0) {
        (void)memcpy_sOptAsm(buf->data + buf->position, (size_t)AsnXerRoom(buf), text, (size_t)n);
        buf->position += (uint32_t)n;
    }
    return true;
}

bool AsnXerPutTag(AsnCtx *ctx, const char *lead, const AsnText *name, const char *tail)
{
    uint64_t leadLen = strlen(lead), tailLen = strlen(tail);
    if (leadLen + name->len + tailLen > AsnXerRoom(ctx->buf)) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return false;
    }
    return AsnXerPut(ctx, lead, leadLen) && AsnXerPut(ctx, name->str, name->len) && AsnXerPut(ctx, tail, tailLen);
}

char *AsnXerPutDecimal(uint64_t v, char *end)
{
    char *p = end;
    do {
        *--p = (char)('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return p;
}

bool AsnXerEncodeOpen(const AsnDesc *desc, AsnCtx *ctx)
{
    return ctx->xerDepth != 0 || AsnXerPutTag(ctx, "<", &desc->name, ">");
}

void AsnXerEncodeClose(const AsnDesc *desc, AsnCtx *ctx)
{
    if (ctx->error == ASN1_SUCC && ctx->xerDepth == 0) {
        (void)AsnXerPutTag(ctx, "</", &desc->name, ">");
    }
}

bool AsnXerRaiseDepth(AsnCtx *ctx)
{
    if (ctx->xerDepth == UINT8_MAX) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return false;
    }
    ctx->xerDepth++;
    return true;
}

void AsnXerEncodeMember(const AsnText *name, const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    if (desc == NULL || desc->encode == NULL) {
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
        return;
    }
    if (!AsnXerPutTag(ctx, "<", name, ">")) {
        return;
    }
    desc->encode(desc, value, ctx);
    if (ctx->error == ASN1_SUCC) {
        (void)AsnXerPutTag(ctx, "</", name, ">");
    }
}
