/*
 * Writing XER text: bounded appends, the own element of a top-level value
 * and member elements.
 */
#include <string.h>

#include "boundscheck.h"
#include "xer_internal.h"

static uint64_t AsnXerRoom(const AsnBuf *buf)
{
    /* A position at or past capacity gives no room rather than an underflowed count. */
    return buf->position < buf->capacity ? (uint64_t)(buf->capacity - buf->position) : 0;
}

bool AsnXerPut(AsnCtx *ctx, const void *text, uint64_t n)
{
    AsnBuf *buf = ctx->buf;
    if (n > AsnXerRoom(buf)) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return false;
    }
    /* A length of 0 writes nothing and succeeds even when the buffer is full. */
    if (n != 0) {
        (void)memcpy_sOptAsm(buf->data + buf->position, (size_t)AsnXerRoom(buf), text, (size_t)n);
        buf->position += (uint32_t)n;
    }
    return true;
}

bool AsnXerPutTagParts(AsnCtx *ctx, const char *lead, size_t leadLen, const AsnText *name, const char *tail,
                       size_t tailLen)
{
    AsnBuf *buf = ctx->buf;
    /* The whole tag is checked before any byte is copied, so a tag is never half-written. */
    if (leadLen + name->len + tailLen > AsnXerRoom(buf)) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return false;
    }
    /* Every element has two tags: written directly once the room is known. */
    uint8_t *out = buf->data + buf->position;
    memcpy(out, lead, leadLen);
    memcpy(out + leadLen, name->str, (size_t)name->len);
    memcpy(out + leadLen + name->len, tail, tailLen);
    buf->position += (uint32_t)(leadLen + name->len + tailLen);
    return true;
}

char *AsnXerPutDecimal(uint64_t v, char *end)
{
    char *p = end;
    /* A do-while is used so that 0 still yields the single digit "0". */
    do {
        *--p = (char)('0' + v % 10);
        v /= 10;
    } while (v != 0);
    return p;
}

bool AsnXerEncodeOpen(const AsnDesc *desc, AsnCtx *ctx)
{
    /* Below depth 0 the enclosing coder has already written this value's start tag through
       AsnXerEncodeMember. */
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
    /* At 255 one more level would wrap the byte back to 0, where the nested encoder would write
       its own tags. */
    if (ctx->xerDepth == UINT8_MAX) {
        AsnSetError(ctx, ASN_ERR_UNSUPPORTED);
        return false;
    }
    ctx->xerDepth++;
    return true;
}

void AsnXerEncodeMember(const AsnText *name, const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    /* A member without a descriptor or encoder fails before any tag is written. */
    if (desc == NULL || desc->encode == NULL) {
        AsnSetError(ctx, ASN_ERR_ENCODE_ARG);
        return;
    }
    if (!AsnXerPutTag(ctx, "<", name, ">")) {
        return;
    }
    desc->encode(desc, value, ctx);
    /* The end tag is written only after a successful encode, so a failure leaves the error as the
       result without a closing tag. */
    if (ctx->error == ASN1_SUCC) {
        (void)AsnXerPutTag(ctx, "</", name, ">");
    }
}
