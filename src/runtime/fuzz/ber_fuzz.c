/*
 * libFuzzer target: decodes arbitrary bytes as one of the test module's
 * types (the first byte picks it, the rest is the input), under BER and
 * DER, and encodes whatever decoded back. Built once per storage form.
 */
#include <stddef.h>
#include <stdint.h>
#include <string.h>

#include "asn_codec_types.h"
#include "codec_index.h"

/* Types with structure worth fuzzing first: the deep nest, the record with
 * every kind of optional member, the choice, the lists. */
static const uint32_t kTypes[] = {
    CODEC_IDX_BER_PEER_NEST, CODEC_IDX_BER_PEER_RECORD, CODEC_IDX_BER_PEER_SHAPE,
    CODEC_IDX_BER_PEER_FLAGS, CODEC_IDX_BER_PEER_TAGGED, CODEC_IDX_BER_PEER_BIG_EXP,
    CODEC_IDX_BER_PEER_EMPTY, CODEC_IDX_BER_PEER_OID, CODEC_IDX_BER_PEER_REAL,
    CODEC_IDX_BER_PEER_BITS, CODEC_IDX_BER_PEER_BITS32, CODEC_IDX_BER_PEER_OCTETS4,
    CODEC_IDX_BER_PEER_INT64, CODEC_IDX_BER_PEER_U_INT64, CODEC_IDX_BER_PEER_INT8,
    CODEC_IDX_BER_PEER_COLOR, CODEC_IDX_BER_PEER_TIME, CODEC_IDX_BER_PEER_APP_INT,
};

int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    const AsnDesc *desc = CODEC_GET_BER_PEER_DESC(kTypes[data[0] % (sizeof kTypes / sizeof kTypes[0])]);
    uint8_t rule = (data[0] & 0x80) ? ASN_DER : ASN_BER;
    /* The decoder reads only the caller's bytes: give it an exact copy. */
    uint8_t *input = (uint8_t *)__builtin_alloca(size);
    memcpy(input, data + 1, size - 1);

    static uint8_t value[4096] __attribute__((aligned(8)));
    static uint8_t output[8192];
    AsnCtx *ctx = CODEC_GET_BER_PEER_CTX();
    ctx->rule = rule;
    AsnBuf in = { input, (uint32_t)(size - 1), 0 };
    AsnInit(ctx, &in);
    int64_t consumed = AsnDecode(desc, value, ctx);
    if (consumed > (int64_t)(size - 1)) {
        __builtin_trap(); /* consumed more than it was given */
    }
    /* Success or not, the value must be safe to encode. */
    AsnBuf out = { output, sizeof output, 0 };
    AsnInit(ctx, &out);
    (void)AsnEncode(desc, value, ctx);
    /* Release the pool now and then rather than per input: a fresh 256 KiB
     * block per input costs the fuzzer most of its time. */
    static unsigned inputs;
    if (++inputs % 1024 == 0) {
        AsnFree(ctx);
    }
    return 0;
}
