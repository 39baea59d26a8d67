/*
 * The RRC part of per_bench.c done by the code Debian's asn1c generates for
 * rrc_8_6_0.asn (UPER). Built by per_bench.sh at benchmark time.
 */
#include <stdlib.h>
#include <string.h>

#include "UL-CCCH-Message.h"
#include "per_bench_value.h"
#include "per_decoder.h"
#include "per_encoder.h"

/* These are the same values as in per_bench_messages.h, so both programs encode the same request. */
#define BENCH_RRC_MMEC 0x5A
#define BENCH_RRC_M_TMSI "\x12\x34\x56\x78"

/* Gives each BIT STRING its own heap copy of the data, so ASN_STRUCT_FREE of the message can
   release it. */
static void Bits(BIT_STRING_t *b, const void *data, size_t octets, int unused)
{
    b->buf = malloc(octets);
    memcpy(b->buf, data, octets);
    b->size = octets;
    b->bits_unused = unused;
}

int main(int argc, char **argv)
{
    long iterations = argc > 1 ? atol(argv[1]) : 200000;
    UL_CCCH_Message_t *m = calloc(1, sizeof *m);
    m->message.present = UL_CCCH_MessageType_PR_c1;
    m->message.choice.c1.present = UL_CCCH_MessageType__c1_PR_rrcConnectionRequest;
    RRCConnectionRequest_t *req = &m->message.choice.c1.choice.rrcConnectionRequest;
    req->criticalExtensions.present = RRCConnectionRequest__criticalExtensions_PR_rrcConnectionRequest_r8;
    RRCConnectionRequest_r8_IEs_t *r8 = &req->criticalExtensions.choice.rrcConnectionRequest_r8;
    r8->ue_Identity.present = InitialUE_Identity_PR_s_TMSI;
    uint8_t mmec = BENCH_RRC_MMEC, spare = 0;
    Bits(&r8->ue_Identity.choice.s_TMSI.mmec, &mmec, 1, 0);
    Bits(&r8->ue_Identity.choice.s_TMSI.m_TMSI, BENCH_RRC_M_TMSI, 4, 0);
    r8->establishmentCause = EstablishmentCause_mo_Signalling;
    /* The spare field is a single bit: one octet with 7 unused bits, holding 0. */
    Bits(&r8->spare, &spare, 1, 7);

    uint8_t out[256];
    asn_enc_rval_t er = { 0 };
    double encodeSecs;
    BENCH_TIME(encodeSecs, iterations, {
        er = uper_encode_to_buffer(&asn_DEF_UL_CCCH_Message, m, out, sizeof out);
    });
    if (er.encoded < 0) {
        fprintf(stderr, "asn1c encode failed\n");
        return 1;
    }
    /* er.encoded is used as a bit count and rounded up to whole octets. */
    size_t octets = (size_t)(er.encoded + 7) / 8;
    asn_dec_rval_t dr = { 0 };
    double decodeSecs;
    /* Each decoded copy is freed inside the loop, so freeing is timed with decoding. */
    BENCH_TIME(decodeSecs, iterations, {
        UL_CCCH_Message_t *back = NULL;
        dr = uper_decode_complete(NULL, &asn_DEF_UL_CCCH_Message, (void **)&back, out, octets);
        ASN_STRUCT_FREE(asn_DEF_UL_CCCH_Message, back);
    });
    if (dr.code != RC_OK) {
        fprintf(stderr, "asn1c decode failed\n");
        return 1;
    }
    BenchPrintHex(out, octets);
    printf("encode %.0f\n", iterations / encodeSecs);
    printf("decode %.0f\n", iterations / decodeSecs);
    /* Frees the message together with every buffer that Bits allocated. */
    ASN_STRUCT_FREE(asn_DEF_UL_CCCH_Message, m);
    return 0;
}
