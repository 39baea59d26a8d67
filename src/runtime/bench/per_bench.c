/*
 * Encode and decode speed of libcodara's PER, in messages per second, on a
 * measurement report (per_bench.asn, pointer form), an RRC connection
 * request and an S1 Setup Request (the real modules, static-array form).
 *
 *   codara_per_bench <report|rrc|s1ap> <uper|aper> [iterations]
 */
#include <stdlib.h>
#include <string.h>

#include "asn_per_dec.h"
#include "asn_per_enc.h"
#include "per_bench_messages.h"
#include "per_bench_types.h"
#include "per_bench_value.h"

/* Backing storage that FillReport points the report's pointer-form fields into; being static, it
   stays valid for the whole run of main and Measure. */
static uint8_t g_cellIds[BENCH_MEASUREMENTS][4];
static uint8_t g_teids[BENCH_BEARERS][4];
/* The three octets of the SIZE(3) PLMN OCTET STRING row in the tables. */
static uint8_t g_plmn[3] = { 0x21, 0xF3, 0x54 };
static uint8_t g_payload[BENCH_PAYLOAD];
static BenchMeasurement g_measurements[BENCH_MEASUREMENTS];
static BenchBearer g_bearers[BENCH_BEARERS];

static void FillReport(BenchUeReport *r)
{
    /* Clearing first zeroes the presence bitfield and every field not set below. */
    memset(r, 0, sizeof *r);
    r->transactionId = 2;
    r->ueId = BENCH_UE_ID;
    r->cause = 1;
    r->plmn.item = g_plmn;
    /* The name member is OPTIONAL, so its presence bit must be set before the encoder writes it. */
    r->bitNamePresent = 1;
    r->name.len = (uint16_t)strlen(BENCH_NAME);
    r->name.item = (uint8_t *)BENCH_NAME;
    for (int i = 0; i < BENCH_MEASUREMENTS; i++) {
        /* The 28-bit cell id is stored left-aligned in four octets, leaving the low 4 bits unused;
           for i = 0, 0x1234560 << 4 = 0x12345600, giving octets 12 34 56 00. */
        uint32_t bits = BenchCellIdBits(i) << 4;
        g_cellIds[i][0] = (uint8_t)(bits >> 24), g_cellIds[i][1] = (uint8_t)(bits >> 16);
        g_cellIds[i][2] = (uint8_t)(bits >> 8), g_cellIds[i][3] = (uint8_t)bits;
        BenchMeasurement *m = &g_measurements[i];
        m->cellId.item = g_cellIds[i];
        m->pci = (uint16_t)BenchPci(i);
        m->rsrp = (uint8_t)BenchRsrp(i);
        /* Only even i carry rsrq; odd entries get presence 0 and rsrq 0. */
        m->bitRsrqPresent = (uint8_t)BenchHasRsrq(i);
        m->rsrq = (uint8_t)(BenchHasRsrq(i) ? BenchRsrq(i) : 0);
    }
    r->measurements.cnt = BENCH_MEASUREMENTS;
    r->measurements.item = g_measurements;
    for (int i = 0; i < BENCH_BEARERS; i++) {
        g_bearers[i].bearerId = (uint8_t)(5 + i);
        g_bearers[i].qci = 9;
        /* Bearer i's TEID is four copies of 0xA0 + i; for example, i = 1 gives A1 A1 A1 A1. */
        memset(g_teids[i], 0xA0 + i, 4);
        g_bearers[i].teid.item = g_teids[i];
    }
    r->bearers.cnt = BENCH_BEARERS;
    r->bearers.item = g_bearers;
    for (int i = 0; i < BENCH_PAYLOAD; i++) {
        g_payload[i] = BenchPayload(i);
    }
    r->payload.len = BENCH_PAYLOAD;
    r->payload.item = g_payload;
    /* Choice 1 is the second member row of the state CHOICE, connected, so the value goes into
       u.connected. */
    r->state.choice = 1;
    r->state.u.connected = BENCH_CONNECTED;
}

/* Runs the encode loop, then the decode loop of the result; prints the
 * encoding and both rates. */
static int Measure(const AsnDesc *desc, AsnCtx *ctx, int rule, void *value, void *scratch, long iterations)
{
    uint8_t out[2048];
    AsnBuf buf = { out, sizeof out, 0 };
    int64_t bits = 0;
    double encodeSecs;
    /* Each pass re-runs AsnInit so the encode writes from the start of out; BENCH_TIME keeps the
       fastest of its rounds. */
    BENCH_TIME(encodeSecs, iterations, {
        AsnInit(ctx, &buf);
        ctx->rule = (uint8_t)rule;
        bits = AsnEncode(desc, value, ctx);
    });
    if (bits <= 0) {
        fprintf(stderr, "encode failed: %lld\n", (long long)bits);
        return 1;
    }
    /* The encode result is treated as a bit count and rounded up to whole octets; for example, 163
       bits gives (163 + 7) / 8 = 21 octets. */
    uint32_t octets = (uint32_t)(bits + 7) / 8;

    AsnBuf in = { out, octets, 0 };
    int64_t used = 0;
    double decodeSecs;
    /* Every pass ends with AsnFree(ctx), so that release is timed as part of decoding. */
    BENCH_TIME(decodeSecs, iterations, {
        AsnInit(ctx, &in);
        ctx->rule = (uint8_t)rule;
        used = AsnDecode(desc, scratch, ctx);
        AsnFree(ctx);
    });
    /* Only the result of the last decode pass is checked, after timing has finished. */
    if (used <= 0) {
        fprintf(stderr, "decode failed: %lld\n", (long long)used);
        return 1;
    }
    BenchPrintHex(out, octets);
    printf("encode %.0f\n", iterations / encodeSecs);
    printf("decode %.0f\n", iterations / decodeSecs);
    return 0;
}

int main(int argc, char **argv)
{
    const char *message = argc > 1 ? argv[1] : "report";
    /* Any second argument other than "aper" selects unaligned PER. */
    int rule = (argc > 2 && strcmp(argv[2], "aper") == 0) ? ASN_APER : ASN_UPER;
    long iterations = argc > 3 ? atol(argv[3]) : 200000;
    /* The static-array tables of the real modules have no context of
     * their own here: a plain one in static mode serves them. */
    AsnCtx plain = { NULL, ASN1_SUCC, ASN_UPER, 0, 0, 0, NULL, 0, 0, { 0 } };

    if (strcmp(message, "rrc") == 0) {
        /* Static storage keeps these message values out of main's stack frame and starts them
           zeroed. */
        static RrcUlCcchMessage value, back;
        BenchFillRrc(&value);
        return Measure(&g_rrcDescs[RRC_IDX_MESSAGE], &plain, rule, &value, &back, iterations);
    }
    if (strcmp(message, "s1ap") == 0) {
        static S1apPdu value, back;
        BenchFillS1ap(&value);
        return Measure(&g_s1apDescs[S1AP_IDX_PDU], &plain, rule, &value, &back, iterations);
    }
    /* Any first argument other than rrc or s1ap runs the report, which uses the thread-local
       g_perBenchCtx instead of the plain context. */
    static BenchUeReport report, back;
    FillReport(&report);
    return Measure(&g_perBenchDescs[BENCH_IDX_UE_REPORT], &g_perBenchCtx, rule, &report, &back, iterations);
}
