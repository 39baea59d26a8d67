/*
 * BER/DER throughput: encodes and decodes a few values of the test module
 * many times and reports nanoseconds per operation and megabytes per
 * second of encoding. Usage: codara_ber_bench [iterations]
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

#include "asn_codec_types.h"
#include "ber_peer_values.h"
#include "codec_index.h"

static double Now(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}

static const BerPeerValue *Find(const char *label)
{
    for (size_t i = 0; i < g_berPeerValueCount; i++) {
        if (strcmp(g_berPeerValues[i].label, label) == 0) {
            return &g_berPeerValues[i];
        }
    }
    return NULL;
}

int main(int argc, char **argv)
{
    long iterations = argc > 1 ? atol(argv[1]) : 200000;
    const char *labels[] = { "record_full", "nest", "bigexp_300", "int64_min", "oid_rsa" };
    static uint8_t wire[4096], value[4096];
    AsnCtx *ctx = CODEC_GET_BER_PEER_CTX();
    ctx->rule = ASN_DER;
    printf("%-12s %6s %12s %12s %10s\n", "value", "bytes", "encode ns", "decode ns", "enc MB/s");
    for (size_t k = 0; k < sizeof labels / sizeof labels[0]; k++) {
        const BerPeerValue *row = Find(labels[k]);
        const AsnDesc *desc = CODEC_GET_BER_PEER_DESC(row->descIndex);
        AsnBuf out = { wire, sizeof wire, 0 };
        int64_t n = 0;
        double t0 = Now();
        for (long i = 0; i < iterations; i++) {
            AsnInit(ctx, &out);
            n = AsnEncode(desc, row->value, ctx);
        }
        double t1 = Now();
        AsnBuf in = { wire, (uint32_t)n, 0 };
        /* Decoding in pointer mode carves from the thread pool, which the
         * application releases between messages. The release (and the
         * block malloc behind it) is kept out of the timing: it costs the
         * same whatever the codec does. */
        double decodeTime = 0;
        for (long done = 0; done < iterations;) {
            AsnMemPoolInit();
            double c0 = Now();
            for (long i = 0; i < 512 && done < iterations; i++, done++) {
                AsnInit(ctx, &in);
                if (AsnDecode(desc, value, ctx) != n) {
                    fprintf(stderr, "%s: decode failed\n", labels[k]);
                    return 1;
                }
            }
            decodeTime += Now() - c0;
            AsnFree(ctx);
        }
        double enc = (t1 - t0) * 1e9 / iterations, dec = decodeTime * 1e9 / iterations;
        printf("%-12s %6lld %12.1f %12.1f %10.1f\n", labels[k], (long long)n, enc, dec, n / enc * 1e3);
        AsnFree(ctx);
    }
    return 0;
}
