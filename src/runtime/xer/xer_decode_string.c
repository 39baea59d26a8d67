/*
 * XER decoders of BIT STRING, OCTET STRING and the character strings.
 * Each reads up to the next "<", so its room (inline, or a pool allocation
 * sized by that text) is known before it writes.
 */
#include <string.h>

#include "boundscheck.h"
#include "xer_internal.h"

/* Bytes of content up to the next "<" (or to the end of the buffer). */
static uint64_t AsnXerTextLength(const uint8_t *p, const uint8_t *end)
{
    const uint8_t *lt = memchr(p, '<', (size_t)(end - p));
    return (uint64_t)((lt != NULL ? lt : end) - p);
}

void AsnXerDecodeBitString(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    bool empty;
    if (!AsnXerDecodeOpen(desc, ctx, &empty)) {
        return;
    }
    uint64_t bits = 0;
    if (!empty) {
        const uint8_t *p = AsnXerAt(ctx), *end = AsnXerEnd(ctx);
        uint64_t room;
        uint8_t *out = AsnXerDecodeRoom(desc, value, ctx, (AsnXerTextLength(p, end) + 7) / 8, &room);
        if (out == NULL) {
            return;
        }
        /* Bits beyond the room stay unread, so the end tag will not match. */
        for (; p < end && *p != '<'; p++) {
            if (AsnXerIsSpace(*p)) {
                continue;
            }
            if (*p != '0' && *p != '1') {
                (void)AsnXerSyntaxError(ctx);
                return;
            }
            if (bits / 8 >= room) {
                break;
            }
            if (bits % 8 == 0) {
                out[bits / 8] = 0; /* the unused low bits of a last byte read as zero */
            }
            out[bits / 8] |= (uint8_t)((*p == '1') << (7 - bits % 8));
            bits++;
        }
        AsnXerSetAt(ctx, p);
    }
    if (AsnXerStoreLength(desc, value, ctx, bits)) {
        AsnXerDecodeClose(desc, ctx, empty);
    }
}

/* Hex digit values plus one; 0 for every other byte. */
static const uint8_t g_asnXerHexPlusOne[256] = {
    ['0'] = 1, ['1'] = 2, ['2'] = 3, ['3'] = 4, ['4'] = 5, ['5'] = 6, ['6'] = 7, ['7'] = 8, ['8'] = 9, ['9'] = 10,
    ['a'] = 11, ['b'] = 12, ['c'] = 13, ['d'] = 14, ['e'] = 15, ['f'] = 16,
    ['A'] = 11, ['B'] = 12, ['C'] = 13, ['D'] = 14, ['E'] = 15, ['F'] = 16,
};

static int AsnXerHexDigit(uint8_t c)
{
    return (int)g_asnXerHexPlusOne[c] - 1;
}

void AsnXerDecodeOctString(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    bool empty;
    if (!AsnXerDecodeOpen(desc, ctx, &empty)) {
        return;
    }
    uint64_t count = 0;
    if (!empty) {
        const uint8_t *p = AsnXerAt(ctx), *end = AsnXerEnd(ctx);
        uint64_t room;
        uint8_t *out = AsnXerDecodeRoom(desc, value, ctx, AsnXerTextLength(p, end) / 2, &room);
        if (out == NULL) {
            return;
        }
        for (;;) {
            /* Pairs of digits without white space take the short way. */
            while (count < room && end - p >= 2 && g_asnXerHexPlusOne[p[0]] != 0 && g_asnXerHexPlusOne[p[1]] != 0) {
                out[count++] = (uint8_t)((g_asnXerHexPlusOne[p[0]] - 1) << 4 | (g_asnXerHexPlusOne[p[1]] - 1));
                p += 2;
            }
            p = AsnXerSkipSpace(p, end);
            if (p == end || *p == '<' || count >= room) {
                break; /* bytes beyond the room stay unread */
            }
            const uint8_t *second = AsnXerSkipSpace(p + 1, end);
            int high = AsnXerHexDigit(*p);
            int low = second < end ? AsnXerHexDigit(*second) : -1;
            if (high < 0 || low < 0) {
                (void)AsnXerSyntaxError(ctx);
                return;
            }
            out[count++] = (uint8_t)(high << 4 | low);
            p = second + 1;
        }
        AsnXerSetAt(ctx, p);
    }
    if (AsnXerStoreLength(desc, value, ctx, count)) {
        AsnXerDecodeClose(desc, ctx, empty);
    }
}

/* The code point of a character reference after "&#": decimal, or hex
 * after "x", ended by ";"; NULL when malformed or above U+10FFFF. */
static const uint8_t *AsnXerCodePoint(const uint8_t *p, const uint8_t *end, uint32_t *cp)
{
    bool hex = p < end && *p == 'x';
    p += hex;
    const uint8_t *first = p;
    uint32_t v = 0;
    for (; p < end; p++) {
        int d = hex ? AsnXerHexDigit(*p) : (AsnXerIsDigit(*p) ? *p - '0' : -1);
        if (d < 0) {
            break;
        }
        v = v * (hex ? 16u : 10u) + (uint32_t)d;
        if (v > 0x10FFFF) {
            return NULL;
        }
    }
    if (p == first || p == end || *p != ';') {
        return NULL;
    }
    *cp = v;
    return p + 1;
}

static size_t AsnXerUtf8(uint32_t cp, uint8_t *out)
{
    if (cp < 0x80) {
        out[0] = (uint8_t)cp;
        return 1;
    }
    if (cp < 0x800) {
        out[0] = (uint8_t)(0xC0 | cp >> 6);
        out[1] = (uint8_t)(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        out[0] = (uint8_t)(0xE0 | cp >> 12);
        out[1] = (uint8_t)(0x80 | ((cp >> 6) & 0x3F));
        out[2] = (uint8_t)(0x80 | (cp & 0x3F));
        return 3;
    }
    out[0] = (uint8_t)(0xF0 | cp >> 18);
    out[1] = (uint8_t)(0x80 | ((cp >> 12) & 0x3F));
    out[2] = (uint8_t)(0x80 | ((cp >> 6) & 0x3F));
    out[3] = (uint8_t)(0x80 | (cp & 0x3F));
    return 4;
}

/* The bytes for one "&" reference at p; NULL for any other "&" form. */
static const uint8_t *AsnXerReference(const uint8_t *p, const uint8_t *end, uint8_t *bytes, size_t *n)
{
    static const struct { const char *text; uint8_t byte; } named[] = {
        { "&amp;", '&' }, { "&lt;", '<' }, { "&gt;", '>' },
    };
    for (size_t i = 0; i < sizeof named / sizeof named[0]; i++) {
        size_t len = strlen(named[i].text);
        if ((size_t)(end - p) >= len && memcmp(p, named[i].text, len) == 0) {
            bytes[0] = named[i].byte;
            *n = 1;
            return p + len;
        }
    }
    uint32_t cp;
    if (end - p < 2 || p[1] != '#' || (p = AsnXerCodePoint(p + 2, end, &cp)) == NULL) {
        return NULL;
    }
    *n = AsnXerUtf8(cp, bytes);
    return p;
}

/* Plain text up to "<" with its references resolved. */
static void AsnXerDecodeText(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    const uint8_t *p = AsnXerAt(ctx), *end = AsnXerEnd(ctx);
    uint64_t length = AsnXerTextLength(p, end);
    if (p + length == end) {
        (void)AsnXerSyntaxError(ctx); /* the text never ends */
        return;
    }
    uint64_t room;
    uint8_t *out = AsnXerDecodeRoom(desc, value, ctx, length, &room);
    if (out == NULL) {
        return;
    }
    const uint8_t *stop = p + length;
    uint64_t count = 0;
    while (p < stop) {
        const uint8_t *amp = memchr(p, '&', (size_t)(stop - p));
        uint64_t run = (uint64_t)((amp != NULL ? amp : stop) - p);
        if (run > room - count) {
            (void)AsnXerSyntaxError(ctx);
            return;
        }
        AsnCpy(out + count, p, run);
        count += run;
        p += run;
        if (amp == NULL) {
            break;
        }
        uint8_t bytes[4];
        size_t n;
        p = AsnXerReference(p, stop, bytes, &n);
        if (p == NULL || n > room - count) {
            (void)AsnXerSyntaxError(ctx);
            return;
        }
        memcpy(out + count, bytes, n);
        count += n;
    }
    if (AsnXerStoreLength(desc, value, ctx, count)) {
        AsnXerSetAt(ctx, p);
    }
}

/* A time text checked and stored in its normal form. */
static void AsnXerDecodeTime(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    const uint8_t *end = AsnXerEnd(ctx);
    const uint8_t *p = AsnXerSkipSpace(AsnXerAt(ctx), end);
    size_t used, normal;
    if (end - p <= 14 ||
        !AsnXerScanTime(p, end, desc->params.vstr.kind == ASN_CSTR_GENERALIZED_TIME, &used, &normal)) {
        (void)AsnXerSyntaxError(ctx);
        return;
    }
    uint64_t room;
    uint8_t *out = AsnXerDecodeRoom(desc, value, ctx, normal, &room);
    if (out == NULL) {
        return;
    }
    if (memcpy_sOptAsm(out, (size_t)room, p, normal) != BOUNDS_OK) {
        (void)AsnXerSyntaxError(ctx);
        return;
    }
    out[normal - 1] = 'Z';
    if (AsnXerStoreLength(desc, value, ctx, normal)) {
        AsnXerSetAt(ctx, p + used);
    }
}

void AsnXerDecodeCharString(const AsnDesc *desc, void *value, AsnCtx *ctx)
{
    ASN_DECODER_ENTRY(desc, value, ctx);
    bool empty;
    if (!AsnXerDecodeOpen(desc, ctx, &empty)) {
        return;
    }
    if (empty) {
        (void)AsnXerStoreLength(desc, value, ctx, 0);
    } else if (AsnXerIsTimeKind(desc)) {
        AsnXerDecodeTime(desc, value, ctx);
    } else {
        AsnXerDecodeText(desc, value, ctx);
    }
    AsnXerDecodeClose(desc, ctx, empty);
}
