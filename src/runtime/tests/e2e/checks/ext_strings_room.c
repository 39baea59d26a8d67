/* Extensible fixed-size OCTET STRING (Oct4Ext, SIZE (4, ...)) at the room
 * of its static-array form, which holds 255 octets past the root size: a
 * value of that many octets decodes and encodes, one more is refused by
 * the decoder (1, the value does not fit; XER leaves the octets past the
 * room unread, so its end tag does not match: 2) and by the encoder (5, 6
 * in XER); the pointer form takes both. The encodings are built here for
 * each rule. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runner_checks.h"

#define FILL 0xAB

typedef struct {
    uint8_t *p;
    size_t bits;
} Bits;

static void Put(Bits *b, uint32_t v, unsigned n)
{
    while (n-- > 0) {
        if ((v >> n) & 1u) {
            b->p[b->bits / 8] |= (uint8_t)(0x80u >> (b->bits % 8));
        }
        b->bits++;
    }
}

static void Align(Bits *b, int aligned)
{
    if (aligned) {
        b->bits = (b->bits + 7) / 8 * 8;
    }
}

/* The encoding of an Oct4Ext value of n FILL octets under rule; its size. */
static size_t Encoding(unsigned rule, size_t n, uint8_t *out)
{
    memset(out, 0, 2 * n + 64);
    if (rule == ASN_BER || rule == ASN_DER) {
        out[0] = 0x04, out[1] = 0x82, out[2] = (uint8_t)(n >> 8), out[3] = (uint8_t)n;
        memset(out + 4, FILL, n);
        return n + 4;
    }
    if (rule == ASN_XER) {
        size_t at = (size_t)sprintf((char *)out, "<Oct4Ext>");
        for (size_t i = 0; i < n; i++) {
            at += (size_t)sprintf((char *)out + at, "%02X", FILL);
        }
        return at + (size_t)sprintf((char *)out + at, "</Oct4Ext>");
    }
    /* PER: the extension bit set, an unconstrained length (two octets from
     * 128 on), the octets; the aligned variant aligns before both. */
    int aligned = rule == ASN_APER;
    Bits b = { out, 0 };
    Put(&b, 1, 1);
    Align(&b, aligned);
    Put(&b, 0x8000u | (uint32_t)n, 16);
    Align(&b, aligned);
    for (size_t i = 0; i < n; i++) {
        Put(&b, FILL, 8);
    }
    return (b.bits + 7) / 8;
}

static int Fail(const char *what, size_t n, int64_t result)
{
    printf("FAIL room check, %zu octets: %s (result %lld)\n", n, what, (long long)result);
    return 1;
}

/* Sets value to n FILL octets (the static form holds at most its room). */
static void Fill(Oct4Ext *value, size_t n, uint8_t *storage)
{
    value->len = (uint16_t)n;
#ifdef RUNNER_STATIC_ARRAY
    (void)storage;
    memset(value->item, FILL, sizeof value->item);
#else
    memset(storage, FILL, n);
    value->item = storage;
#endif
}

int RunnerChecks(AsnCtx *ctx, const CodecTestCase *cases, size_t count)
{
    const AsnDesc *desc = RunnerRowDesc(cases, count, "octShort");
    if (desc == NULL || desc->capacity != 4 + 255 || desc->params.vstr.lenWidth != 2) {
        printf("FAIL room check: Oct4Ext has room %u and length field width %u, expected 259 and 2\n",
               desc != NULL ? desc->capacity : 0, desc != NULL ? desc->params.vstr.lenWidth : 0);
        return 1;
    }
    int failed = 0;
    size_t room = desc->capacity;
    uint8_t *encoding = malloc(2 * (room + 1) + 64), *storage = malloc(room + 1);
    for (size_t n = room; n <= room + 1; n++) {
        int fits = ctx->pointerMode || n <= room;
        size_t size = Encoding(ctx->rule, n, encoding);
        Oct4Ext value;
        int64_t used = RunnerDecode(ctx, desc, encoding, size, &value);
        int same = used >= 0 && value.len == n && value.item[0] == FILL && value.item[n - 1] == FILL;
        AsnFree(ctx);
        if (fits && !same) {
            failed += Fail("not decoded to the value", n, used);
        } else if (!fits && used != (ctx->rule == ASN_XER ? -2 : -1)) {
            failed += Fail("decoding past the room not refused with its error", n, used);
        }
        /* Encoding, into a buffer exactly as long as the expected bytes;
         * past the room the length field says more than the value holds. */
        uint8_t *out = malloc(size);
        AsnBuf buf = { out, (uint32_t)size, 0 };
        Fill(&value, n, storage);
        AsnInit(ctx, &buf);
        int64_t written = AsnEncode(desc, &value, ctx);
        AsnFree(ctx);
        uint64_t bytes = ctx->rule == ASN_UPER || ctx->rule == ASN_APER ? ((uint64_t)written + 7) / 8
                                                                        : (uint64_t)written;
        if (fits && (written < 0 || bytes != size || memcmp(out, encoding, size) != 0)) {
            failed += Fail("not encoded to the expected bytes", n, written);
        } else if (!fits && written != (ctx->rule == ASN_XER ? -6 : -5)) {
            failed += Fail("encoding past the room not refused with its error", n, written);
        }
        free(out);
    }
    free(encoding);
    free(storage);
    return failed;
}
