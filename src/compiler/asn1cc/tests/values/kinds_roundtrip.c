/* The value files of Kinds.asn as C: the initialisers hold what the module
 * says, and every value goes through libcodara and back unchanged. */
#include <math.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "codec_index.h"
#include "codec_values.h"
#include "value_equal.h"

/* Builds one kValues entry. It pastes type into its index constant, takes the address of the
   g_kinds global named by value, and keeps value's spelling as the name for messages. */
#define KIND(type, value) { CODEC_IDX_KINDS_##type, &g_kinds##value, #value }

/* One type index can appear several times, as NUMBER does for four values. */
static const struct {
    unsigned index;
    void *value;
    const char *name;
} kValues[] = {
    KIND(NOTHING, Nothing), KIND(FLAG, Flag), KIND(SMALL, Small), KIND(HUGE, Huge),
    KIND(UNSIGNED64, Unsigned64), KIND(COLOUR, Colour), KIND(NUMBER, Pi), KIND(NUMBER, PlusInfinity),
    KIND(NUMBER, MinusInfinity), KIND(NUMBER, NotAnumber), KIND(BITS, Bits), KIND(OCTETS, Octets),
    KIND(FIXED, Fixed), KIND(TEXT, Text), KIND(UTF, Utf), KIND(TIME, Time), KIND(PATH, Path),
    KIND(ALIAS, Alias), KIND(LEAF, Leaf), KIND(TREE, Tree), KIND(TREE, EmptyTree),
};

/* Count of failed checks, shared by Expect and RoundTrip and used for the exit status. */
static int failures;

static void Expect(int ok, const char *what)
{
    if (!ok) {
        printf("FAIL %s\n", what);
        failures++;
    }
}

/* Encodes value into a 4096-byte stack buffer, then decodes those bytes into a zeroed buffer of
   desc->size and compares the two with ValuesEqual. A negative encode result is printed negated as
   the error. */
static void RoundTrip(unsigned index, void *value, const char *name)
{
    AsnCtx *ctx = CODEC_GET_KINDS_CTX();
    const AsnDesc *desc = CODEC_GET_KINDS_DESC(index);
    uint8_t bytes[4096];
    AsnBuf out = { bytes, sizeof bytes, 0 };
    /* The same context is initialised on the output buffer here, and again on the input buffer
       before decoding. */
    AsnInit(ctx, &out);
    int64_t n = AsnEncode(desc, value, ctx);
    if (n < 0) {
        printf("FAIL %s: encoding error %lld\n", name, (long long)-n);
        failures++;
        /* back is not allocated yet, so only the context needs releasing. */
        AsnFree(ctx);
        return;
    }
    /* Under UPER and APER, n is taken as bits and rounded up to bytes, so 13 bits give 2; other
       rules give bytes directly. */
    uint64_t length = ctx->rule == ASN_UPER || ctx->rule == ASN_APER ? ((uint64_t)n + 7) / 8 : (uint64_t)n;
    uint8_t *back = calloc(1, desc->size);
    AsnBuf in = { bytes, (uint32_t)length, 0 };
    AsnInit(ctx, &in);
    int64_t used = AsnDecode(desc, back, ctx);
    char where[512];
    /* Decoding must consume exactly what encoding produced, in the same unit as n. */
    if (used != n) {
        printf("FAIL %s: decoding gave %lld of %lld\n", name, (long long)used, (long long)n);
        failures++;
    } else if (!ValuesEqual(desc, value, back, ctx, where, sizeof where)) {
        printf("FAIL %s: decoded value differs at %s\n", name, where);
        failures++;
    }
    AsnFree(ctx);
    free(back);
}

int main(void)
{
    Expect(g_kindsHuge == INT64_MIN, "huge is INT64_MIN");
    Expect(g_kindsUnsigned64 == UINT64_MAX, "unsigned64 is 2^64 - 1");
    Expect(g_kindsSmall == -8 && g_kindsAlias == 7, "small and alias");
    Expect(g_kindsPi == 3.25 && isinf(g_kindsPlusInfinity) && g_kindsPlusInfinity > 0, "pi and plus infinity");
    Expect(isinf(g_kindsMinusInfinity) && g_kindsMinusInfinity < 0 && isnan(g_kindsNotAnumber), "minus infinity, NaN");
    /* TRUE expects 255 under DER and 1 under the other rules. */
    Expect(g_kindsFlag == (CODEC_GET_KINDS_CTX()->rule == ASN_DER ? 255 : 1), "TRUE is 255 under der, else 1");
    /* '10110'B is left-aligned in the first byte, so 1011 0000 is 0xB0, with 5 bits counted. */
    Expect(g_kindsBits.bitCnt == 5 && g_kindsBits.item[0] == 0xB0, "bits '10110'B");
    Expect(g_kindsOctets.len == 2 && memcmp(g_kindsOctets.item, "\xa0\xff", 2) == 0, "octets 'A0FF'H");
    Expect(memcmp(g_kindsFixed.item, "\x01\x02\x03", 3) == 0, "fixed-size octets");
    Expect(g_kindsUtf.len == 5 && memcmp(g_kindsUtf.item, "caf\xc3\xa9", 5) == 0, "UTF-8 bytes");
    Expect(g_kindsPath.cnt == 7 && g_kindsPath.item[6] == 4294967295u, "path arcs");
    Expect(g_kindsLeaf.n == 3 && g_kindsLeaf.bitLabelPresent && !g_kindsLeaf.bitOnPresent, "leaf presence");
    Expect(g_kindsTree.root.choice == NODE_LIST && g_kindsTree.root.u.list.cnt == 2, "tree root list");
    Expect(g_kindsTree.children.cnt == 3 && g_kindsTree.children.item[1].choice == NODE_PATH &&
               g_kindsTree.children.item[2].u.list.cnt == 0, "tree children");
    Expect(g_kindsTree.weights.cnt == 3 && g_kindsTree.weights.item[1] == -2.0, "tree weights");
    Expect(g_kindsEmptyTree.children.cnt == 0 && !g_kindsEmptyTree.bitColourPresent, "empty tree");
    for (size_t i = 0; i < sizeof kValues / sizeof kValues[0]; i++) {
        RoundTrip(kValues[i].index, kValues[i].value, kValues[i].name);
    }
    printf("%zu values, %d failures\n", sizeof kValues / sizeof kValues[0], failures);
    /* Any failure makes the exit status 1. */
    return failures == 0 ? 0 : 1;
}
