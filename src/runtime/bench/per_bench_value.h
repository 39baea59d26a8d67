/*
 * The measurement report both benchmark programs code: the same field
 * values, filled into each implementation's own C types.
 */
#ifndef CODARA_BENCH_PER_BENCH_VALUE_H
#define CODARA_BENCH_PER_BENCH_VALUE_H

#include <stdint.h>
#include <stdio.h>
#include <time.h>

#define BENCH_MEASUREMENTS 4
#define BENCH_BEARERS 3
#define BENCH_PAYLOAD 64
#define BENCH_NAME "eNB-Berlin-17"
#define BENCH_UE_ID 3000000000u
#define BENCH_CONNECTED 4242

static inline uint32_t BenchCellIdBits(int i) { return 0x1234560u + (uint32_t)i; } /* 28 bits */
static inline int BenchPci(int i) { return 100 + i; }
static inline int BenchRsrp(int i) { return 50 + i; }
static inline int BenchHasRsrq(int i) { return i % 2 == 0; }
static inline int BenchRsrq(int i) { return 10 + i; }
static inline uint8_t BenchPayload(int i) { return (uint8_t)(i * 3); }

/* Each loop runs this many times and the fastest round counts: other
 * work on the machine only ever slows a round down. */
#define BENCH_ROUNDS 3

static inline double BenchMin(double a, double b)
{
    return a < b ? a : b;
}

static inline double BenchNow(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec + (double)ts.tv_nsec * 1e-9;
}

/* secs = the fastest of BENCH_ROUNDS rounds of iterations runs of body. */
#define BENCH_TIME(secs, iterations, body)                    \
    do {                                                      \
        (secs) = 1e30;                                        \
        for (int round_ = 0; round_ < BENCH_ROUNDS; round_++) { \
            double t0_ = BenchNow();                          \
            for (long i_ = 0; i_ < (iterations); i_++) body   \
            (secs) = BenchMin((secs), BenchNow() - t0_);      \
        }                                                     \
    } while (0)

static inline void BenchPrintHex(const uint8_t *p, size_t n)
{
    printf("bytes ");
    for (size_t i = 0; i < n; i++) {
        printf("%02X", p[i]);
    }
    printf("\n");
}

#endif /* CODARA_BENCH_PER_BENCH_VALUE_H */
