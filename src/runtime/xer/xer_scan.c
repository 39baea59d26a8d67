/*
 * Reading XER text: the XML declaration, start and end tags, numbers and
 * the element frame of every decoder. Every scan stops at the end of the
 * buffer and nothing is written into it.
 */
#include <string.h>

#include "xer_internal.h"

/* The literal s at p; returns the position after it or NULL. */
static const uint8_t *AsnXerLiteral(const uint8_t *p, const uint8_t *end, const char *s)
{
    size_t n = strlen(s);
    /* The remaining length is checked before memcmp, so the compare never reads past end. */
    if ((size_t)(end - p) < n || memcmp(p, s, n) != 0) {
        return NULL;
    }
    return p + n;
}

/* At least one white-space byte. */
static const uint8_t *AsnXerSomeSpace(const uint8_t *p, const uint8_t *end)
{
    /* This requires at least one white-space byte, unlike AsnXerSkipSpace, which accepts none. */
    if (p >= end || !AsnXerIsSpace(*p)) {
        return NULL;
    }
    return AsnXerSkipSpace(p, end);
}

/* name, optional white space, "=", optional white space, "value". */
static const uint8_t *AsnXerAttribute(const uint8_t *p, const uint8_t *end, const char *name, const char *quoted)
{
    p = AsnXerLiteral(p, end, name);
    if (p == NULL) {
        return NULL;
    }
    p = AsnXerLiteral(AsnXerSkipSpace(p, end), end, "=");
    if (p == NULL) {
        return NULL;
    }
    return AsnXerLiteral(AsnXerSkipSpace(p, end), end, quoted);
}

const uint8_t *AsnXerSkipXmlDecl(const uint8_t *p, const uint8_t *end)
{
    /* Without the "<?xm" prefix there is no declaration, and p comes back unchanged. Once the
       prefix matches, every later part is required, and any mismatch yields NULL. */
    if (end - p < 5 || memcmp(p, "<?xm", 4) != 0) {
        return p;
    }
    p = AsnXerLiteral(p + 4, end, "l");
    if (p != NULL) {
        /* At least one white-space byte must separate "<?xml" from "version", and also "version"
           from "encoding". */
        p = AsnXerSomeSpace(p, end);
    }
    if (p != NULL) {
        p = AsnXerAttribute(p, end, "version", "\"1.0\"");
    }
    if (p != NULL) {
        p = AsnXerSomeSpace(p, end);
    }
    if (p != NULL) {
        p = AsnXerAttribute(p, end, "encoding", "\"UTF-8\"");
    }
    if (p != NULL) {
        p = AsnXerLiteral(AsnXerSkipSpace(p, end), end, "?>");
    }
    return p;
}

/* ">" or "/>" after optional white space. */
static const uint8_t *AsnXerTagClose(const uint8_t *p, const uint8_t *end, bool *empty)
{
    p = AsnXerSkipSpace(p, end);
    if (p < end && *p == '>') {
        *empty = false;
        return p + 1;
    }
    /* Two bytes are checked before they are read, so a lone "/" at the buffer's end yields NULL. */
    if (end - p >= 2 && p[0] == '/' && p[1] == '>') {
        *empty = true;
        return p + 2;
    }
    return NULL;
}

const uint8_t *AsnXerMatchStartTag(const uint8_t *p, const uint8_t *end, const AsnText *name, bool *empty)
{
    p = AsnXerSkipSpace(p, end);
    /* Leading white space is skipped, but the name must follow "<" directly. A longer tag such as
       "<ab>" fails against name "a" in AsnXerTagClose, because "b" is neither ">" nor "/>". */
    if (p >= end || *p != '<' || (uint64_t)(end - p - 1) < name->len || memcmp(p + 1, name->str, name->len) != 0) {
        return NULL;
    }
    return AsnXerTagClose(p + 1 + name->len, end, empty);
}

const uint8_t *AsnXerMatchEndTag(const uint8_t *p, const uint8_t *end, const AsnText *name)
{
    /* No white space is skipped before "</", so callers skip it first wherever it is allowed. */
    if (end - p < 2 || p[0] != '<' || p[1] != '/' || (uint64_t)(end - p - 2) < name->len ||
        memcmp(p + 2, name->str, name->len) != 0) {
        return NULL;
    }
    p = AsnXerSkipSpace(p + 2 + name->len, end);
    return p < end && *p == '>' ? p + 1 : NULL;
}

const uint8_t *AsnXerGetDigits(const uint8_t *p, const uint8_t *end, uint64_t *out)
{
    if (p >= end || !AsnXerIsDigit(*p)) {
        return NULL;
    }
    uint64_t v = 0;
    for (; p < end && AsnXerIsDigit(*p); p++) {
        uint64_t digit = (uint64_t)(*p - '0');
        /* Overflow is caught before it happens. With v = 1844674407370955161, digit 5 is accepted
           and gives UINT64_MAX, while digit 6 exceeds (UINT64_MAX - 6) / 10 and yields NULL. */
        if (v > (UINT64_MAX - digit) / 10) {
            return NULL;
        }
        v = v * 10 + digit;
    }
    if (p == end) {
        return NULL; /* a number must be followed by the rest of its element */
    }
    *out = v;
    return p;
}

const uint8_t *AsnXerGetDecimal(const uint8_t *p, const uint8_t *end, uint64_t *out)
{
    /* Only a "+" is taken here; a "-" is left for the caller, where it fails as a non-digit. */
    if (p < end && *p == '+') {
        p++;
    }
    return AsnXerGetDigits(p, end, out);
}

bool AsnXerDecodeOpen(const AsnDesc *desc, AsnCtx *ctx, bool *empty)
{
    const uint8_t *p = AsnXerAt(ctx);
    if (ctx->xerDepth != 0) {
        /* The enclosing coder left the position right after the element's
         * start tag, which ends in "/>" exactly when the element is empty. */
        *empty = p - ctx->buf->data >= 2 && p[-1] == '>' && p[-2] == '/';
        /* Below depth 0 nothing is consumed here, because the enclosing AsnXerDecodeMember has
           already matched the start tag. */
        return true;
    }
    const uint8_t *end = AsnXerEnd(ctx);
    /* A missing declaration leaves p unchanged, while a malformed one gives NULL and a syntax
       error. */
    p = AsnXerSkipXmlDecl(p, end);
    if (p != NULL) {
        p = AsnXerMatchStartTag(p, end, &desc->name, empty);
    }
    if (p == NULL) {
        return AsnXerSyntaxError(ctx);
    }
    AsnXerSetAt(ctx, p);
    return true;
}

void AsnXerDecodeClose(const AsnDesc *desc, AsnCtx *ctx, bool empty)
{
    if (ctx->error != ASN1_SUCC) {
        return;
    }
    const uint8_t *end = AsnXerEnd(ctx);
    /* Trailing white space is consumed at every depth, so AsnXerDecodeMember finds the end tag
       right at the position. */
    const uint8_t *p = AsnXerSkipSpace(AsnXerAt(ctx), end);
    AsnXerSetAt(ctx, p);
    if (ctx->xerDepth != 0 || empty) {
        return;
    }
    p = AsnXerMatchEndTag(p, end, &desc->name);
    if (p == NULL) {
        (void)AsnXerSyntaxError(ctx);
        return;
    }
    AsnXerSetAt(ctx, p);
}

bool AsnXerDecodeMember(const AsnText *name, const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    if (desc == NULL || desc->decode == NULL) {
        AsnSetError(ctx, ASN_ERR_DECODE_ARG);
        return false;
    }
    const uint8_t *end = AsnXerEnd(ctx);
    bool empty;
    const uint8_t *p = AsnXerMatchStartTag(AsnXerAt(ctx), end, name, &empty);
    if (p == NULL) {
        return AsnXerSyntaxError(ctx);
    }
    AsnXerSetAt(ctx, p);
    desc->decode(desc, value, ctx);
    if (ctx->error != ASN1_SUCC) {
        return false;
    }
    if (empty) {
        /* For an empty element the position goes back to just after "/>", so anything the member's
           decoder skipped past it is left to the enclosing coder. */
        AsnXerSetAt(ctx, p);
        return true;
    }
    /* The member's decoder must leave the position at the end tag, because AsnXerMatchEndTag skips
       no white space itself. */
    p = AsnXerMatchEndTag(AsnXerAt(ctx), end, name);
    if (p == NULL) {
        return AsnXerSyntaxError(ctx);
    }
    AsnXerSetAt(ctx, p);
    return true;
}

const uint8_t *AsnXerMatchValueElement(const uint8_t *p, const uint8_t *end, const AsnText *name)
{
    bool empty;
    p = AsnXerMatchStartTag(p, end, name, &empty);
    /* An empty element is complete after "/>". Otherwise only white space may come before the end
       tag. */
    if (p == NULL || empty) {
        return p;
    }
    return AsnXerMatchEndTag(AsnXerSkipSpace(p, end), end, name);
}
