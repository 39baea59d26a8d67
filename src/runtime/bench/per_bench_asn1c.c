/*
 * The same work as per_bench.c done by the code Debian's asn1c generates
 * for per_bench.asn (UPER; this asn1c has no aligned variant). Built by
 * per_bench.sh at benchmark time against freshly generated sources.
 */
#include <stdlib.h>
#include <string.h>

#include "UeReport.h"
#include "per_bench_value.h"
#include "per_decoder.h"
#include "per_encoder.h"

/* Builds a heap UeReport_t with asn1c's own helpers, using the field values from
   per_bench_value.h; the report is freed by ASN_STRUCT_FREE at the end of main. */
static UeReport_t *NewReport(void)
{
    UeReport_t *r = calloc(1, sizeof *r);
    r->transactionId = 2;
    r->ueId = BENCH_UE_ID;
    r->cause = UeReport__cause_handover;
    OCTET_STRING_fromBuf(&r->plmn, "\x21\xF3\x54", 3);
    /* A length of -1 makes OCTET_STRING_new_fromBuf take the length of BENCH_NAME with strlen. */
    r->name = OCTET_STRING_new_fromBuf(&asn_DEF_PrintableString, BENCH_NAME, -1);
    for (int i = 0; i < BENCH_MEASUREMENTS; i++) {
        Measurement_t *m = calloc(1, sizeof *m);
        uint32_t bits = BenchCellIdBits(i) << 4;
        m->cellId.buf = malloc(4);
        m->cellId.buf[0] = (uint8_t)(bits >> 24), m->cellId.buf[1] = (uint8_t)(bits >> 16);
        m->cellId.buf[2] = (uint8_t)(bits >> 8), m->cellId.buf[3] = (uint8_t)bits;
        m->cellId.size = 4;
        /* Four unused bits tell asn1c that the low nibble of the last cellId octet is padding, so
           28 bits go on the wire. */
        m->cellId.bits_unused = 4;
        m->pci = BenchPci(i);
        m->rsrp = BenchRsrp(i);
        if (BenchHasRsrq(i)) {
            /* The optional rsrq is a pointer here; calloc leaves it NULL, which means absent, for
               odd i. */
            m->rsrq = malloc(sizeof(long));
            *m->rsrq = BenchRsrq(i);
        }
        ASN_SEQUENCE_ADD(&r->measurements.list, m);
    }
    for (int i = 0; i < BENCH_BEARERS; i++) {
        Bearer_t *b = calloc(1, sizeof *b);
        uint8_t teid[4];
        memset(teid, 0xA0 + i, 4);
        b->bearerId = 5 + i;
        b->qci = 9;
        /* OCTET_STRING_fromBuf copies the stack array teid into a buffer of its own, so teid may
           go out of scope. */
        OCTET_STRING_fromBuf(&b->teid, (const char *)teid, 4);
        ASN_SEQUENCE_ADD(&r->bearers.list, b);
    }
    uint8_t payload[BENCH_PAYLOAD];
    for (int i = 0; i < BENCH_PAYLOAD; i++) {
        payload[i] = BenchPayload(i);
    }
    OCTET_STRING_fromBuf(&r->payload, (const char *)payload, BENCH_PAYLOAD);
    r->state.present = UeReport__state_PR_connected;
    r->state.choice.connected = BENCH_CONNECTED;
    return r;
}

int main(int argc, char **argv)
{
    long iterations = argc > 1 ? atol(argv[1]) : 200000;
    UeReport_t *report = NewReport();
    uint8_t out[2048];
    asn_enc_rval_t er = { 0 };
    double encodeSecs;
    /* er.encoded is taken as a bit count and rounded up to octets afterwards. */
    BENCH_TIME(encodeSecs, iterations, {
        er = uper_encode_to_buffer(&asn_DEF_UeReport, report, out, sizeof out);
    });
    if (er.encoded < 0) {
        fprintf(stderr, "asn1c encode failed\n");
        return 1;
    }
    size_t octets = (size_t)(er.encoded + 7) / 8;

    asn_dec_rval_t dr = { 0 };
    double decodeSecs;
    /* Each pass allocates a fresh decoded structure and frees it inside the loop, so allocation
       and release count as part of decode time. */
    BENCH_TIME(decodeSecs, iterations, {
        UeReport_t *back = NULL;
        dr = uper_decode_complete(NULL, &asn_DEF_UeReport, (void **)&back, out, octets);
        ASN_STRUCT_FREE(asn_DEF_UeReport, back);
    });
    /* Only the result of the last decode pass is checked. */
    if (dr.code != RC_OK) {
        fprintf(stderr, "asn1c decode failed\n");
        return 1;
    }
    BenchPrintHex(out, octets);
    printf("encode %.0f\n", iterations / encodeSecs);
    printf("decode %.0f\n", iterations / decodeSecs);
    ASN_STRUCT_FREE(asn_DEF_UeReport, report);
    return 0;
}
