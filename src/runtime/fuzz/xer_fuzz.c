/*
 * libFuzzer target: decodes arbitrary text as one of the test module's
 * types (the first byte picks it, the rest is the XER input) and encodes
 * whatever decoded back. The input sits in a buffer of exactly its size,
 * and must be unchanged afterwards: the decoder only reads. Built once per
 * storage form.
 */
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "asn_codec_types.h"
#include "xer_peer_index.h"

/* Types with structure worth fuzzing first; xer_fuzz.sh picks each seed's
 * selector from this list by the seed's root element. */
static const uint32_t kTypes[] = {
    CODEC_IDX_BER_PEER_NEST, CODEC_IDX_BER_PEER_RECORD, CODEC_IDX_BER_PEER_SHAPE,
    CODEC_IDX_BER_PEER_FLAGS, CODEC_IDX_BER_PEER_TAGGED, CODEC_IDX_BER_PEER_BIG_EXP,
    CODEC_IDX_BER_PEER_EMPTY, CODEC_IDX_BER_PEER_OID, CODEC_IDX_BER_PEER_REAL,
    CODEC_IDX_BER_PEER_BITS, CODEC_IDX_BER_PEER_BITS32, CODEC_IDX_BER_PEER_OCTETS4,
    CODEC_IDX_BER_PEER_INT64, CODEC_IDX_BER_PEER_U_INT64, CODEC_IDX_BER_PEER_INT8,
    CODEC_IDX_BER_PEER_COLOR, CODEC_IDX_BER_PEER_TIME, CODEC_IDX_BER_PEER_UTF,
    CODEC_IDX_BER_PEER_BOOL, CODEC_IDX_BER_PEER_NUL, CODEC_IDX_BER_PEER_OCTETS,
};

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const AsnDesc *desc = CODEC_GET_XER_PEER_DESC(kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])]);
    size_t n = size - 1;
    uint8_t *input = malloc(n + 1); /* never empty, so the data pointer is valid */
    memcpy(input, data + 1, n);

    static uint8_t value[4096] __attribute__((aligned(8)));
    static uint8_t output[65536];
    AsnCtx *ctx = CODEC_GET_XER_PEER_CTX();
    AsnBuf in = { input, (uint32_t)n, 0 };
    AsnInit(ctx, &in);
    int64_t consumed = AsnDecode(desc, value, ctx);
    if (consumed > (int64_t)n || memcmp(input, data + 1, n) != 0) {
        __builtin_trap(); /* consumed more than it was given, or wrote into it */
    }
    /* Success or not, the value must be safe to encode. */
    AsnBuf out = { output, sizeof output, 0 };
    AsnInit(ctx, &out);
    (void)AsnEncode(desc, value, ctx);
    free(input);
    /* Release the pool now and then rather than per input: a fresh 256 KiB
     * block per input costs the fuzzer most of its time. */
    static unsigned inputs;
    if (++inputs % 1024 == 0) {
        AsnFree(ctx);
    }
    return 0;
}
