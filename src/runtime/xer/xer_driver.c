/*
 * The XER rule's drivers behind AsnEncode and AsnDecode. Results count
 * bytes, which is what XER positions count.
 */
#include <string.h>

#include "xer_internal.h"

static int64_t AsnXerResult(const AsnCtx *ctx)
{
    if (ctx->error != ASN1_SUCC) {
        return -(int64_t)(uint64_t)ctx->error;
    }
    return (int64_t)ctx->buf->position;
}

int64_t AsnXerEncode(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ctx->xerDepth = 0;
    desc->encode(desc, value, ctx);
    return AsnXerResult(ctx);
}

int64_t AsnXerDecode(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    /* Start from a zeroed value: a failed decode, or an empty element that
     * leaves members untouched, never leaves stale counts or pointers. */
    memset(value, 0, (size_t)desc->size);
    ctx->xerDepth = 0;
    desc->decode(desc, value, ctx);
    return AsnXerResult(ctx);
}
