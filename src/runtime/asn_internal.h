/*
 * Private helpers of libcodara: error codes and the checks every coder makes.
 */
#ifndef CODARA_ASN_INTERNAL_H
#define CODARA_ASN_INTERNAL_H

#include "asn_codec_types.h"

/* Error codes stored in a context's error field (returned negated). */
enum {
    ASN_ERR_SHORT_INPUT = 1,   /* read past the end, or decoded data does not fit */
    ASN_ERR_XER_SYNTAX = 2,
    ASN_ERR_CHOICE = 3,        /* bad CHOICE index, or no alternative matches */
    ASN_ERR_OUTPUT_FULL = 5,
    ASN_ERR_ENCODE_ARG = 6,    /* bad encode argument or inexpressible value */
    ASN_ERR_UNSUPPORTED = 7,
    ASN_ERR_DECODE_ARG = 9,    /* bad decode argument or undecodable contents */
    ASN_ERR_CONSTRAINT = 10,   /* constraint or format violation */
    ASN_ERR_TAG_CLASS = 12,
    ASN_ERR_TAG_FORM = 13,
    ASN_ERR_TAG_NUMBER = 14,
    ASN_ERR_POOL_EXHAUSTED = 15,
    ASN_ERR_OPEN_TYPE_KEY = 16,
    ASN_ERR_NO_POOL = 17,
};

/* Stores code unless an earlier error is already recorded: the first error
 * of an operation is the one reported. */
static inline void AsnSetError(AsnCtx *ctx, uint32_t code)
{
    if (ctx->error == ASN1_SUCC) {
        ctx->error = code;
    }
}

/* Entry checks of every per-type coder; false means "return now". */
static inline bool AsnCoderEntryOk(const AsnDesc *desc, const void *value, AsnCtx *ctx, uint32_t argError)
{
    if (ctx == NULL) {
        return false;
    }
    if (desc == NULL || value == NULL || ctx->buf == NULL || ctx->buf->data == NULL ||
        desc->encode == NULL || desc->decode == NULL) {
        AsnSetError(ctx, argError);
        return false;
    }
    return ctx->error == ASN1_SUCC;
}

#define ASN_ENCODER_ENTRY(desc, value, ctx) \
    do { if (!AsnCoderEntryOk((desc), (value), (ctx), ASN_ERR_ENCODE_ARG)) return; } while (0)
#define ASN_DECODER_ENTRY(desc, value, ctx) \
    do { if (!AsnCoderEntryOk((desc), (value), (ctx), ASN_ERR_DECODE_ARG)) return; } while (0)

/* Pointer-mode values hold a pointer where static-array values hold the
 * elements; both sit unaligned right after a count field. */
static inline void *AsnLoadPtr(const void *at)
{
    void *p;
    __builtin_memcpy(&p, at, sizeof p);
    return p;
}

static inline void AsnStorePtr(void *at, const void *p)
{
    __builtin_memcpy(at, &p, sizeof p);
}

/* Bytes of a BER/DER or PER buffer that the codecs use. Positions count
 * bits in 32 bits, so only the first 2^29 - 1 bytes are addressable; a
 * larger buffer behaves as if it ended there. */
#define ASN_MAX_BIT_BUFFER_BYTES 0x1FFFFFFFu
static inline uint64_t AsnBufBytes(const AsnBuf *buf)
{
    return buf->capacity < ASN_MAX_BIT_BUFFER_BYTES ? buf->capacity : ASN_MAX_BIT_BUFFER_BYTES;
}

/* Octets left between the position and the end of the buffer. */
static inline uint64_t AsnBufOctetsLeft(const AsnBuf *buf)
{
    uint64_t at = buf->position / 8u;
    uint64_t end = AsnBufBytes(buf);
    return at < end ? end - at : 0;
}

/* Writes the low width bytes of v (1, 2, 4 or 8); false for other widths. */
bool AsnStoreUintWidth(void *dst, uint8_t width, uint64_t v);

/* The bits of a BIT STRING value that BER, DER and PER write: a type with
 * named bits drops its trailing zero bits, never going below the lower size
 * bound; every other string keeps its count. A static-array value too long
 * for its room is returned unchanged for the encoder to refuse. */
uint64_t AsnBitsToWrite(const AsnDesc *desc, const void *value, const AsnCtx *ctx, uint64_t bits);

#endif /* CODARA_ASN_INTERNAL_H */
