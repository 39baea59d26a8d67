/*
 * Private helpers of the BER/DER codecs.
 */
#ifndef CODARA_BER_INTERNAL_H
#define CODARA_BER_INTERNAL_H

#include "asn_ber_dec.h"
#include "asn_ber_enc.h"
#include "asn_internal.h"

#define ASN_BER_UNI_SEQUENCE 16u
#define ASN_BER_CONSTRUCTED  0x20u

/* The tag a coder writes or expects: the member row's tag while a
 * constructed coder codes that member, unless the row leaves the member
 * untagged, in which case the type's own tag applies. */
static inline const AsnBerTag *AsnBerTagInEffect(const AsnDesc *desc, const AsnCtx *ctx)
{
    if (ctx->tagOverride != NULL && ctx->tagOverride->number != -1) {
        return ctx->tagOverride;
    }
    return &desc->tag;
}

static inline bool AsnBerIsExplicit(const AsnBerTag *tag)
{
    return tag->mode == BER_TAG_MODE_EXPLICIT && tag->number != -1;
}

/* Minimal number of octets of an unsigned value (1 for 0). */
static inline uint32_t AsnBerOctetsOf(uint64_t v)
{
    uint32_t n = 1;
    while (v > 0xFF) {
        v >>= 8;
        n++;
    }
    return n;
}

/* Reads the identifier at the position without moving it: its class bits,
 * constructed bit and full tag number. False when it is cut short. */
bool AsnBerPeekIdentifier(const AsnBuf *buf, uint8_t *classBits, bool *constructed, uint64_t *number);

/* True when the identifier at the position can start the encoding of a
 * member with the row tag rowTag (may be NULL) and the type desc. */
bool AsnBerPeekStartsMember(const AsnBuf *buf, const AsnBerTag *rowTag, const AsnDesc *desc);

/* Checks that len content octets lie in the buffer (error 1). */
static inline bool AsnBerContentInBuffer(AsnCtx *ctx, uint64_t len)
{
    if (AsnBufOctetsLeft(ctx->buf) < len) {
        AsnSetError(ctx, ASN_ERR_SHORT_INPUT);
        return false;
    }
    return true;
}

/* Writes n octets from bytes (never through a value pointer); error 5
 * when they do not fit. */
void AsnBerPutRaw(AsnCtx *ctx, const uint8_t *bytes, uint32_t n);

/* REAL and OBJECT IDENTIFIER contents (X.690 8.5, 8.19). The writers fill
 * out (at least 16 octets) and return the octet count, 0 on error. */
uint32_t AsnBerRealContents(AsnCtx *ctx, double x, uint8_t *out);
void AsnBerReadRealContents(AsnCtx *ctx, uint32_t len, double *out);
void AsnBerReadObjectIdentifier(AsnCtx *ctx, void *value, uint32_t len);

#endif /* CODARA_BER_INTERNAL_H */
