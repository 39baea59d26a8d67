/*
 * Binding a buffer to a context, the two public entry points and the
 * per-rule drivers they dispatch to.
 */
#include <string.h>

#include "asn_internal.h"

int AsnInit(AsnCtx *ctx, AsnBuf *buf)
{
    if (ctx == NULL || buf == NULL) {
        return 0;
    }
    ctx->buf = buf;
    ctx->error = ASN1_SUCC;
    ctx->xerDepth = 0;
    ctx->tagOverride = NULL;
    ctx->openTypeKey = UINT32_MAX;
    if (ctx->pointerMode) {
        return AsnMemPoolInit();
    }
    return 1;
}

void AsnFree(AsnCtx *ctx)
{
    if (ctx == NULL) {
        return;
    }
    ctx->buf = NULL;
    ctx->error = ASN1_SUCC;
    ctx->xerDepth = 0;
    ctx->tagOverride = NULL;
    ctx->openTypeKey = UINT32_MAX;
    if (ctx->pointerMode) {
        AsnMemPoolFree();
    }
}

typedef int64_t (*AsnDriver)(const AsnDesc *, void *, AsnCtx *);

static int64_t AsnDispatch(const AsnDesc *desc, void *value, AsnCtx *ctx, uint32_t argError,
                           AsnDriver per, AsnDriver ber, AsnDriver xer)
{
    if (desc == NULL || value == NULL) {
        if (ctx != NULL) {
            ctx->error = argError;
        }
        return -(int64_t)argError;
    }
    if (ctx == NULL) {
        return -(int64_t)argError;
    }
    if (ctx->buf == NULL || ctx->buf->data == NULL || desc->encode == NULL || desc->decode == NULL) {
        ctx->error = argError;
        return -(int64_t)argError;
    }
    ctx->buf->position = 0;
    switch (ctx->rule) {
    case ASN_UPER:
    case ASN_APER:
        return per(desc, value, ctx);
    case ASN_BER:
    case ASN_DER:
        return ber(desc, value, ctx);
    case ASN_XER:
        return xer(desc, value, ctx);
    default:
        return -(int64_t)argError;
    }
}

int64_t AsnEncode(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    return AsnDispatch(desc, value, ctx, ASN_ERR_ENCODE_ARG, AsnPerEncode, AsnBerEncode, AsnXerEncode);
}

int64_t AsnDecode(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    return AsnDispatch(desc, value, ctx, ASN_ERR_DECODE_ARG, AsnPerDecode, AsnBerDecode, AsnXerDecode);
}

static int64_t AsnBerDrive(AsnCodecFunc fn, const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    fn(desc, value, ctx);
    if (ctx->error != ASN1_SUCC) {
        return -(int64_t)(uint64_t)ctx->error;
    }
    return (int64_t)(ctx->buf->position / 8u);
}

int64_t AsnBerEncode(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    return AsnBerDrive(desc->encode, desc, value, ctx);
}

int64_t AsnBerDecode(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    /* Start from a zeroed value: whatever a failed decode leaves behind
     * holds NULL pointers and zero counts, never stale ones. */
    memset(value, 0, (size_t)desc->size);
    return AsnBerDrive(desc->decode, desc, value, ctx);
}

/* The PER and XER drivers live with their rules. The build says which rules
 * are present; the entry points of a missing one report "unsupported".
 * (Ordinary definitions, not weak ones: a weak placeholder in this object
 * would satisfy the linker and keep a static archive's real driver out.) */
#if !defined(CODARA_WITH_PER) || !defined(CODARA_WITH_XER)
static int64_t AsnRuleMissing(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    (void)desc; (void)value;
    ctx->error = ASN_ERR_UNSUPPORTED;
    return -(int64_t)ASN_ERR_UNSUPPORTED;
}
#endif

#ifndef CODARA_WITH_PER
int64_t AsnPerEncode(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    return AsnRuleMissing(desc, value, ctx);
}

int64_t AsnPerDecode(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    return AsnRuleMissing(desc, value, ctx);
}
#endif

#ifndef CODARA_WITH_XER
int64_t AsnXerEncode(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    return AsnRuleMissing(desc, value, ctx);
}

int64_t AsnXerDecode(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    return AsnRuleMissing(desc, value, ctx);
}
#endif
