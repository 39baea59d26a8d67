/*
 * PER open types (values wrapped in a length, X.691 11.2) and the rule
 * drivers that AsnEncode and AsnDecode dispatch to.
 *
 * Open types are encoded in place behind a one-octet gap; contents longer
 * than 127 octets are moved up one octet for the two-octet length, and
 * contents of 16K octets or more are copied out and written back in
 * fragments.
 */
#include <stdlib.h>

#include "per_internal.h"

/* An empty complete encoding is the single octet 0x00 (X.691 11.1). */
static void PadEmptyEncoding(AsnCtx *ctx, uint32_t start)
{
    if (ctx->buf->position == start) {
        PerPutField(ctx, 0, 8);
    }
}

static void PutOctetUnits(AsnCtx *ctx, const void *src, uint32_t first, uint32_t count, void *arg)
{
    (void)arg;
    PerCheck(ctx, PerPutOctets(ctx->buf, (const uint8_t *)src + first, count));
}

static void GetOctetUnits(AsnCtx *ctx, void *dst, uint32_t first, uint32_t count, void *arg)
{
    (void)arg;
    PerCheck(ctx, PerGetOctets(ctx->buf, (uint8_t *)dst + first, count));
}

static void SkipOctetUnits(AsnCtx *ctx, void *dst, uint32_t first, uint32_t count, void *arg)
{
    (void)dst, (void)first, (void)arg;
    if (!PerHasBits(ctx->buf, (uint64_t)count * 8)) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return;
    }
    ctx->buf->position += count * 8;
}

/* Contents of 16K octets or more: copied out from bit start, then written
 * back from the length's position as fragments. */
static void WriteFragmentedContents(AsnCtx *ctx, uint32_t lengthPos, uint32_t start, uint32_t octets)
{
    AsnBuf *buf = ctx->buf;
    uint8_t *scratch = malloc(((size_t)octets + 7) & ~(size_t)7);
    if (scratch == NULL) {
        AsnSetError(ctx, ASN_ERR_POOL_EXHAUSTED);
        return;
    }
    buf->position = start;
    PerCheck(ctx, PerGetOctets(buf, scratch, octets));
    buf->position = lengthPos;
    if (!PerFailed(ctx)) {
        PerPutFragmented(ctx, scratch, octets, PutOctetUnits, NULL);
    }
    free(scratch);
}

void AsnPerEncodeOpenType(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    AsnBuf *buf = ctx->buf;
    PerAlignEnc(ctx);
    uint32_t lengthPos = buf->position;
    PerPutField(ctx, 0, 8);
    if (PerFailed(ctx)) {
        return;
    }
    uint32_t start = buf->position;
    desc->encode(desc, value, ctx);
    if (PerFailed(ctx)) {
        return;
    }
    PadEmptyEncoding(ctx, start);
    if (PerCheck(ctx, AsnPerAlignValue(buf, buf->position - start))) {
        return;
    }
    uint32_t end = buf->position;
    uint32_t octets = (end - start) / 8;
    if (octets <= 127) {
        PerCheck(ctx, PerPutBitsAt(buf, lengthPos, octets, 8));
        return;
    }
    if (octets >= PER_FRAGMENT_UNITS) {
        WriteFragmentedContents(ctx, lengthPos, start, octets);
        return;
    }
    /* Two-octet length: move the octets holding the contents up by one. */
    if (!PerHasBits(buf, 8)) {
        AsnSetError(ctx, ASN_ERR_OUTPUT_FULL);
        return;
    }
    uint32_t first = start / 8;
    uint32_t last = (end + 7) / 8;
    memmove(buf->data + first + 1, buf->data + first, last - first);
    PerCheck(ctx, PerPutBitsAt(buf, lengthPos, 0x8000u | octets, 16));
    buf->position = end + 8;
}

/* Runs decode on the octets of a fragmented open type gathered into heap
 * scratch (out of reach of the pool allocations the inner decode makes). */
static void DecodeFragmented(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    uint32_t total = PerPreScanUnits(ctx, 8);
    if (PerFailed(ctx)) {
        return;
    }
    uint8_t *scratch = malloc(((size_t)total + 7) & ~(size_t)7);
    if (scratch == NULL && total != 0) {
        AsnSetError(ctx, ASN_ERR_POOL_EXHAUSTED);
        return;
    }
    PerGetFragmented(ctx, scratch, total, GetOctetUnits, NULL);
    if (!PerFailed(ctx)) {
        AsnBuf *buf = ctx->buf;
        AsnBuf saved = *buf;
        buf->data = scratch;
        buf->capacity = total;
        buf->position = 0;
        desc->decode(desc, value, ctx);
        uint32_t used = buf->position;
        *buf = saved;
        if (!PerFailed(ctx) && (used + 7) / 8 != total) {
            AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        }
    }
    free(scratch);
}

void AsnPerDecodeOpenType(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    AsnBuf *buf = ctx->buf;
    PerAlignDec(ctx);
    if (PerPeekFragmentHeader(ctx)) {
        DecodeFragmented(desc, value, ctx);
        return;
    }
    uint32_t octets = 0;
    AsnPerGetLengthUncstr(ctx, &octets);
    if (PerFailed(ctx)) {
        return;
    }
    if (!PerHasBits(buf, (uint64_t)octets * 8)) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return;
    }
    /* The inner decode sees only the announced contents. */
    uint32_t start = buf->position;
    uint32_t capacity = buf->capacity;
    buf->capacity = (uint32_t)(((uint64_t)start + (uint64_t)octets * 8 + 7) / 8);
    desc->decode(desc, value, ctx);
    uint32_t used = (buf->position - start + 7) / 8;
    buf->capacity = capacity;
    if (PerFailed(ctx)) {
        return;
    }
    /* The single 0x00 octet of an empty encoding counts as unused. */
    if (used != octets && !(used == 0 && octets == 1)) {
        AsnSetError(ctx, ASN_ERR_CONSTRAINT);
        return;
    }
    buf->position = start + octets * 8;
}

void PerSkipOpenType(AsnCtx *ctx)
{
    PerAlignDec(ctx);
    if (PerPeekFragmentHeader(ctx)) {
        PerGetFragmented(ctx, NULL, UINT32_MAX, SkipOctetUnits, NULL);
        return;
    }
    uint32_t octets = 0;
    AsnPerGetLengthUncstr(ctx, &octets);
    if (!PerFailed(ctx)) {
        SkipOctetUnits(ctx, NULL, 0, octets, NULL);
    }
}

int64_t AsnPerEncode(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    desc->encode(desc, value, ctx);
    if (ctx->error != ASN1_SUCC) {
        return -(int64_t)ctx->error;
    }
    AsnBuf *buf = ctx->buf;
    PadEmptyEncoding(ctx, 0);
    if (ctx->error != ASN1_SUCC) {
        return -(int64_t)ctx->error;
    }
    uint32_t bits = buf->position;
    PerCheck(ctx, PerPutBits(buf, 0, PerPadBits(bits)));
    return bits;
}

int64_t AsnPerDecode(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    desc->decode(desc, value, ctx);
    if (ctx->error != ASN1_SUCC) {
        return -(int64_t)ctx->error;
    }
    AsnBuf *buf = ctx->buf;
    /* An empty encoding arrives as zero octets or as a single 0x00. */
    if (buf->position == 0 && buf->capacity >= 1 && buf->data[0] == 0) {
        buf->position = 8;
    }
    uint32_t bits = buf->position;
    buf->position += PerPadBits(bits);
    return bits;
}
