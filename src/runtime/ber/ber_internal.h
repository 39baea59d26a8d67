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

/* Override meaning "the universal tag alone": what is left to code inside
 * an explicit tag whose type carries no tag of its own. */
extern const AsnBerTag g_asnBerUniversalOnly;

/* The tag a coder writes or expects: the member row's tag while a
 * constructed coder codes that member, unless the row leaves the member
 * untagged, in which case the type's own tag applies. */
static inline const AsnBerTag *AsnBerTagInEffect(const AsnDesc *desc, const AsnCtx *ctx)
{
    if (ctx->tagOverride == &g_asnBerUniversalOnly) {
        return &g_asnBerUniversalOnly;
    }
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

/* Constructed nesting a decoder follows before it refuses the input, so
 * that hostile depth cannot exhaust the stack. */
#define ASN_BER_MAX_DEPTH 100u

/* The tags of a value as layers: a member tag and the type's own tag. An
 * explicit layer is a constructed wrapper (outer, identifier only) around
 * the rest, coded with the override *inner: NULL for the type's own tags,
 * or the universal-only marker. False when no wrapper is needed: the tag in
 * effect then replaces the universal tag (or is it). */
bool AsnBerExplicitLayer(const AsnBerTag *override, const AsnDesc *desc, AsnBerTag *outer,
                         const AsnBerTag **inner);

/* Contents of one constructed TLV being decoded: a definite end, or the
 * indefinite form that ends at the octets 00 00 (BER only). */
typedef struct {
    uint64_t end;
    bool indefinite;
} AsnBerFrame;

/* Matches a constructed identifier (class and number of tag, or uniTag
 * for an untagged record) and its length. */
bool AsnBerOpenFrame(AsnCtx *ctx, const AsnBerTag *tag, uint32_t uniTag, AsnBerFrame *frame);
/* True while contents remain: before the end, or before 00 00. */
bool AsnBerFrameHasMore(const AsnCtx *ctx, const AsnBerFrame *frame);
/* Consumes the end-of-contents octets, or checks that the contents ended
 * exactly at the definite end (error 10 otherwise). */
void AsnBerCloseFrame(AsnCtx *ctx, const AsnBerFrame *frame);
/* Steps over one complete TLV of any tag, nested indefinite forms too. */
void AsnBerSkipTlv(AsnCtx *ctx, uint32_t depth);
/* Number of complete TLVs left in a frame; the position stays. */
uint64_t AsnBerCountTlvs(AsnCtx *ctx, const AsnBerFrame *frame);

/* Decoder prologue: strips an explicit wrapper (definite or indefinite)
 * and decodes what it holds by calling self again. True when it did. */
bool AsnBerUnwrapExplicit(const AsnDesc *desc, void *value, AsnCtx *ctx, AsnCodecFunc self);

#define ASN_BER_DECODER_ENTRY(desc, value, ctx, self) \
    do { \
        ASN_DECODER_ENTRY(desc, value, ctx); \
        if (AsnBerUnwrapExplicit((desc), (value), (ctx), (self))) return; \
    } while (0)

/* Calls a member's decoder with the nesting depth bounded. */
void AsnBerDecodeNested(const AsnDesc *desc, void *value, AsnCtx *ctx);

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

/* AsnBerMatchTag with the form given: reads and checks an identifier. */
void AsnBerMatchIdentifier(AsnCtx *ctx, uint32_t uniTag, const AsnBerTag *tag, bool wantConstructed);

/* True when the identifier at the position has this class, number and
 * form (anyForm: either form, as strings may come in BER). */
bool AsnBerIdentifierIs(const AsnBuf *buf, uint8_t classBits, uint64_t number, bool constructed, bool anyForm);

/* Writes n octets from bytes (never through a value pointer); error 5
 * when they do not fit. */
void AsnBerPutRaw(AsnCtx *ctx, const uint8_t *bytes, uint32_t n);

/* REAL and OBJECT IDENTIFIER contents (X.690 8.5, 8.19). The writers fill
 * out (at least 16 octets) and return the octet count, 0 on error. */
uint32_t AsnBerRealContents(AsnCtx *ctx, double x, uint8_t *out);
void AsnBerReadRealContents(AsnCtx *ctx, uint32_t len, double *out);
void AsnBerReadObjectIdentifier(AsnCtx *ctx, void *value, uint32_t len);

#endif /* CODARA_BER_INTERNAL_H */
