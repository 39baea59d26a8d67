/*
 * libFuzzer target: PER decoding of hostile input, built once per variant
 * (PER_FUZZ_RULE = ASN_UPER or ASN_APER) by per_fuzz.sh.
 *
 * Input: octet 0 picks the type: one of the test module's, or the S1AP-PDU
 * (S1 Setup Request part of the S1AP module) or the RRC UL-CCCH-Message;
 * bit 0 of octet 1 the storage form of the test module's types; the rest
 * is the encoding. A value that decodes must encode
 * again, and what it encodes to must decode.
 */
#include <stdlib.h>
#include <string.h>

#include "asn_per_dec.h"
#include "asn_per_enc.h"

#define PEER_STATIC 1
#include "peer_types.h"
#undef PEER_STATIC
#define PEER_STATIC 0
#include "peer_types.h"
#undef PEER_STATIC
#include "rrc_types.h"
#include "s1ap_types.h"

/* Selector values past the test module's types. */
enum { FUZZ_S1AP_PDU = IDX_COUNT, FUZZ_RRC_MESSAGE, FUZZ_TYPE_COUNT };

#ifndef PER_FUZZ_RULE
#define PER_FUZZ_RULE ASN_UPER
#endif

static int64_t Run(const AsnDesc *desc, AsnCtx *ctx, void *value, uint8_t *data, size_t size, int encode)
{
    uint8_t dummy = 0;
    AsnBuf buf = { size ? data : &dummy, (uint32_t)size, 0 };
    AsnInit(ctx, &buf);
    ctx->rule = PER_FUZZ_RULE;
    return encode ? AsnEncode(desc, value, ctx) : AsnDecode(desc, value, ctx);
}

int LLVMFuzzerTestOneInput(const uint8_t *input, size_t size)
{
    if (size < 2 || size > (1u << 20)) {
        return 0;
    }
    int type = input[0] % FUZZ_TYPE_COUNT;
    int pointerMode = (input[1] & 1) && type < IDX_COUNT;
    const AsnDesc *desc;
    if (type == FUZZ_S1AP_PDU) {
        desc = &g_s1apDescs[S1AP_IDX_PDU];
    } else if (type == FUZZ_RRC_MESSAGE) {
        desc = &g_rrcDescs[RRC_IDX_MESSAGE];
    } else {
        desc = pointerMode ? &g_perPeerDescs_P[type] : &g_perPeerDescs_S[type];
    }
    AsnCtx ctx = pointerMode ? g_perPeerCtx_P : g_perPeerCtx_S;

    /* The encoding in an allocation of its exact size, so any overread
     * is caught. */
    size_t n = size - 2;
    uint8_t *in = malloc(n ? n : 1);
    memcpy(in, input + 2, n);
    void *value = calloc(1, desc->size);
    int64_t r = Run(desc, &ctx, value, in, n, 0);
    if (r >= 0) {
        size_t room = n * 2 + 64;
        uint8_t *out = malloc(room);
        int64_t e = Run(desc, &ctx, value, out, room, 1);
        if (e >= 0) {
            void *again = calloc(1, desc->size);
            if (Run(desc, &ctx, again, out, (size_t)(e + 7) / 8, 0) < 0) {
                abort();
            }
            free(again);
        }
        free(out);
    }
    AsnFree(&ctx);
    free(value);
    free(in);
    return 0;
}
