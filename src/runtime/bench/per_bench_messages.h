/*
 * Real-module messages of the benchmark (see per_bench_messages.c).
 */
#ifndef CODARA_BENCH_PER_BENCH_MESSAGES_H
#define CODARA_BENCH_PER_BENCH_MESSAGES_H

#include "rrc_types.h"
#include "s1ap_types.h"

#define BENCH_RRC_MMEC 0x5A
#define BENCH_RRC_M_TMSI "\x12\x34\x56\x78"
#define BENCH_RRC_CAUSE 3 /* mo-Signalling */

void BenchFillRrc(RrcUlCcchMessage *m);
void BenchFillS1ap(S1apPdu *pdu);

#endif /* CODARA_BENCH_PER_BENCH_MESSAGES_H */
