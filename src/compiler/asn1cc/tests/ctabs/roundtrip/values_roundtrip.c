/* Generated tables and values driven through the runtime: the descriptors,
 * layouts and initialisers written by the generator must be what libcodara
 * reads. Built once per fixture output; the build passes the output's names:
 *   GET_DESC, GET_CTX   its CODEC_GET_<NAME>_DESC / _CTX macros
 *   IDX                 its CODEC_IDX_<NAME>_ prefix, pasted with a type name
 *   VALUE               its g_<stem> prefix, pasted with a value name */
#include <stdio.h>
#include <string.h>

#include "codec_index.h"
#include "codec_testcases.h"
#include "codec_values.h"

#define PASTE2(a, b) a##b
#define PASTE(a, b) PASTE2(a, b)
#define DESC_OF(type) GET_DESC(PASTE(IDX, type))
#define VALUE_OF(name) PASTE(VALUE, name)

static int g_failures;

#define EXPECT(cond)                                               \
    do {                                                           \
        if (!(cond)) {                                             \
            printf("%s:%d: expected %s\n", __FILE__, __LINE__, #cond); \
            g_failures++;                                          \
        }                                                          \
    } while (0)

/* Encodes `value` into `out`; returns the byte count, or -1. */
static long Encode(const AsnDesc *desc, void *value, uint8_t *out, uint32_t size)
{
    AsnBuf buf = { out, size, 0 };
    AsnCtx *ctx = GET_CTX();
    if (AsnInit(ctx, &buf) != 1) {
        return -1;
    }
    int64_t n = AsnEncode(desc, value, ctx);
    if (n <= 0) {
        printf("encode of %s failed: %lld\n", desc->name.str, (long long)n);
        return -1;
    }
    /* PER gives bits; the byte count rounds up. */
    return ctx->rule == ASN_UPER || ctx->rule == ASN_APER ? (long)((n + 7) / 8) : (long)n;
}

static int Decode(const AsnDesc *desc, void *value, uint8_t *in, uint32_t size)
{
    AsnBuf buf = { in, size, 0 };
    AsnCtx *ctx = GET_CTX();
    if (AsnInit(ctx, &buf) != 1) {
        return 0;
    }
    memset(value, 0, desc->size);
    int64_t n = AsnDecode(desc, value, ctx);
    if (n <= 0) {
        printf("decode of %s failed: %lld\n", desc->name.str, (long long)n);
        return 0;
    }
    return 1;
}

/* Encodes and decodes back; with `expected` the encoding must be exactly it.
 * (The decoder fills absent DEFAULT members, so a second encoding may differ.) */
static int RoundTrip(const AsnDesc *desc, void *value, void *decoded, const char *expected, size_t expectedBytes)
{
    uint8_t encoded[4096];
    long n = Encode(desc, value, encoded, sizeof(encoded));
    if (n < 0 || !Decode(desc, decoded, encoded, (uint32_t)n)) {
        g_failures++;
        return 0;
    }
    if (expected != NULL && ((size_t)n != expectedBytes || memcmp(encoded, expected, expectedBytes) != 0)) {
        printf("%s: unexpected encoding:", desc->name.str);
        for (long i = 0; i < n; i++) {
            printf(" %02x", encoded[i]);
        }
        printf("\n");
        g_failures++;
    }
    return 1;
}

#ifdef CHECK_BER_BYTES
/* v-msg in BER, worked out by hand from X.690: SEQUENCE of 63 content bytes. */
static const char kMsgBer[] =
    "\x30\x3f"
    "\x02\x01\x01"                          /* id 1 */
    "\x16\x02\x61\x62"                      /* name IA5String "ab" */
    "\x04\x02\xa0\xff"                      /* data */
    "\x04\x04\x01\x02\x03\x04"              /* fix */
    "\x03\x02\x05\xa0"                      /* bits '101'B: 5 unused bits */
    "\x09\x03\x80\xff\x03"                  /* ratio 1.5 = 3 * 2^-1 */
    "\x06\x03\x2a\x86\x48"                  /* oid 1.2.840 */
    "\x30\x06\x02\x01\x01\x02\x01\x02"      /* list { 1, 2 } */
    "\x02\x01\x05"                          /* pick first : 5 */
    "\x02\x08\x80\x00\x00\x00\x00\x00\x00\x00"  /* count INT64_MIN */
    "\x02\x09\x00\xff\xff\xff\xff\xff\xff\xff\xff"; /* big 2^64 - 1 */
#define MSG_BYTES kMsgBer, sizeof(kMsgBer) - 1
/* v-colour dark-blue(3) */
#define COLOUR_BYTES "\x0a\x01\x03", 3
#else
#define MSG_BYTES NULL, 0
#define COLOUR_BYTES NULL, 0
#endif

int main(void)
{
    Msg msg;
    if (RoundTrip(DESC_OF(MSG), &VALUE_OF(VMsg), &msg, MSG_BYTES)) {
        EXPECT(msg.id == 1);
        EXPECT(msg.bitNamePresent && msg.name.len == 2 && memcmp(msg.name.item, "ab", 2) == 0);
        EXPECT(msg.bitDataPresent && msg.data.len == 2 && memcmp(msg.data.item, "\xa0\xff", 2) == 0);
        EXPECT(memcmp(msg.fix.item, "\x01\x02\x03\x04", 4) == 0);
        EXPECT(msg.bitBitsPresent && msg.bits.bitCnt == 3 && msg.bits.item[0] == 0xa0);
        EXPECT(msg.bitRatioPresent && msg.ratio == 1.5);
        EXPECT(msg.oid.cnt == 3 && msg.oid.item[0] == 1 && msg.oid.item[1] == 2 && msg.oid.item[2] == 840);
        EXPECT(msg.list.cnt == 2 && msg.list.item[0] == 1 && msg.list.item[1] == 2);
        EXPECT(msg.bitPickPresent && msg.pick.choice == PICK_FIRST && msg.pick.u.first == 5);
        EXPECT(msg.bitCountPresent && msg.count == INT64_MIN);
        EXPECT(msg.bitBigPresent && msg.big == UINT64_MAX);
        EXPECT(!msg.bitSubPresent);
    }
    Keyed keyed;
    if (RoundTrip(DESC_OF(KEYED), &VALUE_OF(VKeyed), &keyed, NULL, 0)) {
        EXPECT(keyed.key == 3 && keyed.val.choice == ANY_BOOLEAN_3 && keyed.val.u.boolean3 != 0);
    }
    Colour colour;
    if (RoundTrip(DESC_OF(COLOUR), &VALUE_OF(VColour), &colour, COLOUR_BYTES)) {
        EXPECT(colour == COLOUR_DARK_BLUE);
    }
    Bytes empty;
    if (RoundTrip(DESC_OF(BYTES), &VALUE_OF(VEmpty), &empty, NULL, 0)) {
        EXPECT(empty.cnt == 0);
    }
    /* Every test-case row of the tables' own rule encodes to its bytes. */
    CodecTestCase cases[] = CODEC_TESTSUITE_TEMPLATE;
    int ran = 0;
    for (int i = 0; i < CODEC_TESTCASE_NUM; i++) {
        if (cases[i].encodingRule != GET_CTX()->rule) {
            continue;
        }
        uint8_t encoded[256];
        long n = Encode(cases[i].desc, cases[i].userData, encoded, sizeof(encoded));
        EXPECT(n == (long)cases[i].encodedBytes && memcmp(encoded, cases[i].encoded, (size_t)n) == 0);
        ran++;
    }
    EXPECT(ran == 1);
    AsnFree(GET_CTX());
    printf("%s: %d failures\n", GET_DESC(0)->name.str, g_failures);
    return g_failures != 0;
}
