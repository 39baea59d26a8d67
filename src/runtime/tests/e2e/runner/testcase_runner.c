/* The generic runner of generated test cases. Compiled with the files
 * codaracli wrote for one output (codec_testcases.h with its tables and
 * values) and runner_ctx.h, which names the output's context accessor.
 *
 * Each row whose rule is the rule the tables were generated for is run both
 * ways: the value is encoded and compared with the expected bytes, then the
 * expected bytes are decoded and the result compared with the value. Rows of
 * other rules are reported as skipped. Rows named on the command line are
 * known failures: they are run and reported but do not fail the program.
 *
 *   runner [value name of a known failure]...
 * Exit: 0 all run rows passed, 1 a row failed, 77 no row could run. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runner_ctx.h"

#ifdef RUNNER_GENERATION_FAILED

int main(void)
{
    printf("codaracli could not generate the test cases; its log: %s\n", RUNNER_GENERATION_LOG);
    return 1;
}

#else

#include "codec_testcases.h"
#include "value_equal.h"
#ifdef RUNNER_CHECKS
#include "runner_checks.h"
#endif

static const char *RuleName(unsigned rule)
{
    static const char *const names[] = { "UPER", "APER", "BER", "XER", "DER" };
    return rule < sizeof names / sizeof names[0] ? names[rule] : "?";
}

static int IsPer(unsigned rule) { return rule == ASN_UPER || rule == ASN_APER; }

/* Octets an encoder result covers: PER counts bits, the others bytes. */
static uint64_t ResultBytes(int64_t result, unsigned rule)
{
    return IsPer(rule) ? ((uint64_t)result + 7) / 8 : (uint64_t)result;
}

static void Hex(const uint8_t *p, size_t n, char *out, size_t outSize)
{
    size_t shown = n * 2 + 1 <= outSize ? n : (outSize - 4) / 2;
    for (size_t i = 0; i < shown; i++) {
        snprintf(out + 2 * i, 3, "%02X", p[i]);
    }
    strcpy(out + 2 * shown, shown < n ? "..." : "");
}

/* Encodes the row's value into a buffer of capacity bytes; the result. */
static int64_t EncodeInto(const CodecTestCase *tc, AsnCtx *ctx, uint8_t *out, size_t capacity)
{
    AsnBuf buf = { out, (uint32_t)capacity, 0 };
    AsnInit(ctx, &buf);
    int64_t n = AsnEncode(tc->desc, tc->userData, ctx);
    AsnFree(ctx);
    return n;
}

/* Encodes the row's value into a buffer exactly as long as the expected
 * bytes, so that a write past them is a reported fault; "" or what went
 * wrong (a failure is encoded again with room to spare to show it). */
static void CheckEncode(const CodecTestCase *tc, AsnCtx *ctx, char *problem, size_t size)
{
    uint8_t *exact = malloc(tc->encodedBytes != 0 ? tc->encodedBytes : 1);
    int64_t n = EncodeInto(tc, ctx, exact, tc->encodedBytes);
    int ok = n >= 0 && ResultBytes(n, ctx->rule) == tc->encodedBytes &&
             memcmp(exact, tc->encoded, tc->encodedBytes) == 0;
    free(exact);
    if (ok) {
        return;
    }
    size_t capacity = tc->encodedBytes * 2 + 4096;
    uint8_t *out = calloc(1, capacity);
    int64_t roomy = EncodeInto(tc, ctx, out, capacity);
    if (roomy < 0) {
        snprintf(problem, size, "encoding failed with error %lld", (long long)-roomy);
    } else {
        static char got[8192], want[8192];
        Hex(out, ResultBytes(roomy, ctx->rule), got, sizeof got);
        Hex((const uint8_t *)tc->encoded, tc->encodedBytes, want, sizeof want);
        snprintf(problem, size, "encoded %s, expected %s%s", got, want,
                 n < 0 ? " (and failed in a buffer of that size)" : "");
    }
    free(out);
}

/* Decodes the expected bytes and compares with the row's value. */
static void CheckDecode(const CodecTestCase *tc, AsnCtx *ctx, char *problem, size_t size)
{
    /* An exact copy, so that a read past the encoding is a reported fault. */
    uint8_t *in = malloc(tc->encodedBytes + 1);
    memcpy(in, tc->encoded, tc->encodedBytes);
    uint8_t *value = calloc(1, tc->desc->size + 1);
    AsnBuf buf = { in, (uint32_t)tc->encodedBytes, 0 };
    AsnInit(ctx, &buf);
    int64_t used = AsnDecode(tc->desc, value, ctx);
    char where[1024];
    if (used < 0) {
        snprintf(problem, size, "decoding failed with error %lld", (long long)-used);
    } else if (ResultBytes(used, ctx->rule) != tc->encodedBytes) {
        snprintf(problem, size, "decoding used %llu of %zu bytes",
                 (unsigned long long)ResultBytes(used, ctx->rule), tc->encodedBytes);
    } else if (!ValuesEqual(tc->desc, tc->userData, value, ctx, where, sizeof where)) {
        snprintf(problem, size, "decoded value differs at %s", where);
    }
    AsnFree(ctx);
    free(value);
    free(in);
}

#ifdef RUNNER_CHECKS
const AsnDesc *RunnerRowDesc(const CodecTestCase *cases, size_t count, const char *value)
{
    char needle[512];
    snprintf(needle, sizeof needle, "Value=\"%s\"", value);
    for (size_t i = 0; i < count; i++) {
        if (strstr(cases[i].name, needle) != NULL) {
            return cases[i].desc;
        }
    }
    return NULL;
}

int64_t RunnerDecode(AsnCtx *ctx, const AsnDesc *desc, const uint8_t *in, size_t size, void *value)
{
    /* An exact copy, so that a read past the encoding is a reported fault;
     * it stays allocated until the caller frees the context's values. */
    static uint8_t *copy;
    free(copy);
    copy = malloc(size != 0 ? size : 1);
    memcpy(copy, in, size);
    memset(value, 0, desc->size);
    static AsnBuf buf;
    buf = (AsnBuf){ copy, (uint32_t)size, 0 };
    AsnInit(ctx, &buf);
    return AsnDecode(desc, value, ctx);
}
#endif

/* The context through a call: GCC's null-pointer check misreads member
 * accesses of a thread-local object whose address it folds into them. */
__attribute__((noinline)) static AsnCtx *RunnerContext(void) { return RUNNER_CTX; }

static int IsKnownFailure(const char *label, int argc, char **argv)
{
    char needle[512];
    for (int i = 1; i < argc; i++) {
        snprintf(needle, sizeof needle, "Value=\"%s\"", argv[i]);
        if (strstr(label, needle) != NULL) {
            return 1;
        }
    }
    return 0;
}

int main(int argc, char **argv)
{
    AsnCtx *ctx = RunnerContext();
    int passed = 0, failed = 0, known = 0, skipped = 0;
#if CODEC_TESTCASE_NUM > 0
    static const CodecTestCase cases[] = CODEC_TESTSUITE_TEMPLATE;
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        const CodecTestCase *tc = &cases[i];
        if (tc->encodingRule != ctx->rule) {
            printf("SKIP %s: a %s row, the tables are %s\n", tc->name, RuleName(tc->encodingRule),
                   RuleName(ctx->rule));
            skipped++;
            continue;
        }
        /* Both directions run, so a row reports every way it fails. */
        char problem[20000] = "", second[10000] = "";
        if (tc->testMethod == TEST_DEC_ENC) {
            CheckDecode(tc, ctx, problem, sizeof problem);
            CheckEncode(tc, ctx, second, sizeof second);
        } else {
            CheckEncode(tc, ctx, problem, sizeof problem);
            CheckDecode(tc, ctx, second, sizeof second);
        }
        if (second[0] != '\0') {
            size_t used = strlen(problem);
            snprintf(problem + used, sizeof problem - used, "%s%s", used != 0 ? "; " : "", second);
        }
        int ok = (problem[0] == '\0') == (tc->expectOk != 0);
        const char *why = problem[0] != '\0' ? problem : "passed, expected to fail";
        if (IsKnownFailure(tc->name, argc, argv)) {
            known++;
            printf(ok ? "KNOWN FAILURE PASSES %s: remove it from the list\n" : "KNOWN FAILURE %s: %s\n", tc->name,
                   why);
        } else if (ok) {
            passed++;
        } else {
            failed++;
            printf("FAIL %s: %s\n", tc->name, why);
        }
    }
#ifdef RUNNER_CHECKS
    failed += RunnerChecks(ctx, cases, sizeof cases / sizeof cases[0]);
#endif
#endif
    printf("%s rows: %d passed, %d failed, %d known failures, %d skipped\n", RuleName(ctx->rule), passed, failed,
           known, skipped);
    if (failed != 0) {
        return 1;
    }
    return passed + known == 0 ? 77 : 0;
}

#endif
