/*
 * Private helpers of the XER codecs: writing text into the buffer, reading
 * it back with bounded scans, the element frame every coder shares and the
 * time-text rules both directions apply. Positions count bytes.
 */
#ifndef CODARA_XER_INTERNAL_H
#define CODARA_XER_INTERNAL_H

#include <ctype.h>

#include "asn_internal.h"
#include "asn_xer_dec.h"
#include "asn_xer_enc.h"

/* Only the per-type coders and the drivers leave the library. */
#pragma GCC visibility push(hidden)

/* ---- writing ---- */

/* Appends n bytes; error 5 (nothing written) when they do not fit. */
bool AsnXerPut(AsnCtx *ctx, const void *text, uint64_t n);

/* Appends lead, name and tail as one piece ("<" name ">", "</" name ">",
 * "<" name "/>"); error 5 when the whole piece does not fit. */
bool AsnXerPutTagParts(AsnCtx *ctx, const char *lead, size_t leadLen, const AsnText *name, const char *tail,
                       size_t tailLen);
/* lead and tail are literals, so their lengths are known where they are written. */
#define AsnXerPutTag(ctx, lead, name, tail) AsnXerPutTagParts(ctx, lead, sizeof(lead) - 1, name, tail, sizeof(tail) - 1)

/* Decimal digits of v written backwards from end; returns the first digit. */
char *AsnXerPutDecimal(uint64_t v, char *end);

/* The own element of a value encoded at depth 0. */
bool AsnXerEncodeOpen(const AsnDesc *desc, AsnCtx *ctx);
void AsnXerEncodeClose(const AsnDesc *desc, AsnCtx *ctx);

/* <name>, the member's encoder at the raised depth, </name>. */
void AsnXerEncodeMember(const AsnText *name, const AsnDesc *desc, void *value, AsnCtx *ctx);

/* Constructed coders raise the depth around their members; the depth is a
 * byte, so a nesting that would wrap it is refused (7). */
bool AsnXerRaiseDepth(AsnCtx *ctx);

#define ASN_XER_ENCODER_OPEN(desc, value, ctx) \
    do { ASN_ENCODER_ENTRY(desc, value, ctx); if (!AsnXerEncodeOpen(desc, ctx)) return; } while (0)

/* ---- reading ---- */

static inline const uint8_t *AsnXerAt(const AsnCtx *ctx)
{
    return ctx->buf->data + (ctx->buf->position < ctx->buf->capacity ? ctx->buf->position : ctx->buf->capacity);
}

static inline const uint8_t *AsnXerEnd(const AsnCtx *ctx)
{
    return ctx->buf->data + ctx->buf->capacity;
}

static inline void AsnXerSetAt(AsnCtx *ctx, const uint8_t *p)
{
    ctx->buf->position = (uint32_t)(p - ctx->buf->data);
}

static inline bool AsnXerIsSpace(uint8_t c) { return isspace(c) != 0; }
static inline bool AsnXerIsDigit(uint8_t c) { return isdigit(c) != 0; }
static inline bool AsnXerIsAlnum(uint8_t c) { return isalnum(c) != 0; }

static inline const uint8_t *AsnXerSkipSpace(const uint8_t *p, const uint8_t *end)
{
    while (p < end && AsnXerIsSpace(*p)) {
        p++;
    }
    return p;
}

/* Stores error 2 and returns false, so a syntax failure reads as one line. */
static inline bool AsnXerSyntaxError(AsnCtx *ctx)
{
    AsnSetError(ctx, ASN_ERR_XER_SYNTAX);
    return false;
}

/* After an optional XML declaration (exactly version 1.0, encoding UTF-8,
 * double quotes); NULL for a malformed one. */
const uint8_t *AsnXerSkipXmlDecl(const uint8_t *p, const uint8_t *end);

/* After optional white space, <name> or <name/> (white space allowed before
 * ">" and "/>"); NULL when the text holds another element. */
const uint8_t *AsnXerMatchStartTag(const uint8_t *p, const uint8_t *end, const AsnText *name, bool *empty);

/* After </name> (white space allowed before ">") standing at p; NULL when
 * it does not. */
const uint8_t *AsnXerMatchEndTag(const uint8_t *p, const uint8_t *end, const AsnText *name);

/* An element that is the value itself: <name/>, or <name> with only white
 * space before </name>; NULL when the text holds anything else. */
const uint8_t *AsnXerMatchValueElement(const uint8_t *p, const uint8_t *end, const AsnText *name);

/* An optional "+" and decimal digits that fit 64 bits and are followed by
 * another byte; NULL on failure, else the position after the digits. */
const uint8_t *AsnXerGetDecimal(const uint8_t *p, const uint8_t *end, uint64_t *out);

/* Decimal digits only (no sign), as AsnXerGetDecimal. */
const uint8_t *AsnXerGetDigits(const uint8_t *p, const uint8_t *end, uint64_t *out);

/* The frame of every decoder: at depth 0 the declaration and the own start
 * tag; below it, whether the enclosing coder consumed an empty element. */
bool AsnXerDecodeOpen(const AsnDesc *desc, AsnCtx *ctx, bool *empty);

/* Trailing white space, then at depth 0 the own end tag unless the own
 * element was empty (pass false where an empty element is not accepted). */
void AsnXerDecodeClose(const AsnDesc *desc, AsnCtx *ctx, bool empty);

/* One member element: its start tag at the position (2 when missing), its
 * decoder, and unless the element was empty its end tag. */
bool AsnXerDecodeMember(const AsnText *name, const AsnDesc *desc, void *value, AsnCtx *ctx);

/* ---- values ---- */

/* String lengths: the length field at its width, or the fixed size lb. */
bool AsnXerStringLength(const AsnDesc *desc, const void *value, AsnCtx *ctx, uint64_t *len);

/* Stores a decoded length: a field at width 1, 2, 4 or 8 (2 when the count
 * does not fit it), or for a fixed size a count that equals lb (else 2). */
bool AsnXerStoreLength(const AsnDesc *desc, void *value, AsnCtx *ctx, uint64_t count);

/* Where a string's or list's elements are: inline after the count field,
 * or through the pointer stored there in pointer mode. */
static inline uint8_t *AsnXerElements(void *value, uint64_t offset, const AsnCtx *ctx)
{
    uint8_t *at = (uint8_t *)value + offset;
    return ctx->pointerMode ? (uint8_t *)AsnLoadPtr(at) : at;
}

/* Room for n decoded bytes: inline capacity, or a pool allocation of n
 * bytes whose pointer is stored after the count field. NULL on failure. */
uint8_t *AsnXerDecodeRoom(const AsnDesc *desc, void *value, AsnCtx *ctx, uint64_t n, uint64_t *room);

/* Presence bits: bit % 8 of byte bit / 8; the first bit of a byte writes
 * the whole byte, so a value never cleared still gets defined bytes. */
bool AsnXerPresent(const uint8_t *value, uint16_t bit);
void AsnXerSetPresent(uint8_t *value, uint16_t bit, bool present);

/* UTCTime (generalized false) and GeneralizedTime text at p: two- or
 * four-digit year, month, day, hour, minute, second, then "Z" or (only
 * GeneralizedTime) a fraction and "Z". On success *used is the length up
 * to and including "Z" and *normal the length of the normal form, which is
 * the first *normal - 1 bytes of the text followed by "Z" (a fraction
 * without trailing zeros, an empty or zero fraction dropped). */
bool AsnXerScanTime(const uint8_t *p, const uint8_t *end, bool generalized, size_t *used, size_t *normal);

static inline bool AsnXerIsTimeKind(const AsnDesc *desc)
{
    return desc->params.vstr.kind == ASN_CSTR_UTC_TIME || desc->params.vstr.kind == ASN_CSTR_GENERALIZED_TIME;
}

#pragma GCC visibility pop

#endif /* CODARA_XER_INTERNAL_H */
