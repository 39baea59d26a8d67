/*
 * libFuzzer target: PER decoding of hostile input, built once per variant
 * (PER_FUZZ_RULE = ASN_UPER or ASN_APER) by per_fuzz.sh.
 *
 * Input: octet 0 picks the type of the test module (the protocol-IE
 * container of the S1AP/RRC shape among them), bit 0 of octet 1 the
 * storage form; the rest is the encoding. A value that decodes must encode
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
    int pointerMode = input[1] & 1;
    const AsnDesc *desc = pointerMode ? &g_perPeerDescs_P[input[0] % IDX_COUNT] : &g_perPeerDescs_S[input[0] % IDX_COUNT];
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
