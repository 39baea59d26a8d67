/*
 * C value types and descriptor indices of per_bench.asn in the pointer
 * form, laid out as codaracli lays them out.
 */
#ifndef CODARA_BENCH_PER_BENCH_TYPES_H
#define CODARA_BENCH_PER_BENCH_TYPES_H

#include <stdint.h>

#include "asn_codec_types.h"

#pragma pack(1)
/* With a fixed SIZE there is no length field, only a pointer to the 4 or 3 octets. */
typedef struct { uint8_t *item; } BenchCellId;   /* BIT STRING (SIZE(28)) */
typedef struct { uint8_t *item; } BenchTeid;     /* OCTET STRING (SIZE(4)) */
typedef struct { uint8_t *item; } BenchPlmn;     /* OCTET STRING (SIZE(3)) */
/* A length plus a pointer, used for name and payload. */
typedef struct { uint16_t len; uint8_t *item; } BenchString;

/* pack(1) removes padding, so the offsetof values in the tables and the fixed offsets 1 and 2 used
   by the choice and list member rows hold. */
typedef struct {
    /* Presence bit 0 of the first byte, which is the bit number the rsrq member row uses. */
    uint8_t bitRsrqPresent : 1;
    uint8_t : 7;
    BenchCellId cellId;
    uint16_t pci;
    uint8_t rsrp;
    uint8_t rsrq;
} BenchMeasurement;

typedef struct {
    uint8_t bearerId;
    uint8_t qci;
    BenchTeid teid;
} BenchBearer;

/* cnt comes first and item follows at offset 2. */
typedef struct { uint16_t cnt; BenchMeasurement *item; } BenchMeasurements;
typedef struct { uint16_t cnt; BenchBearer *item; } BenchBearers;

typedef struct {
    /* Selects the member of u by its position in the state CHOICE's member rows. */
    uint8_t choice;
    union {
        uint8_t idle;
        uint16_t connected;
    } u;
} BenchState;

typedef struct {
    uint8_t bitNamePresent : 1;
    uint8_t : 7;
    uint8_t transactionId;
    uint32_t ueId;
    uint32_t cause;
    BenchPlmn plmn;
    BenchString name;
    BenchMeasurements measurements;
    BenchBearers bearers;
    BenchString payload;
    BenchState state;
} BenchUeReport;
#pragma pack()

/* The order must match the rows of g_perBenchDescs, since MEMBER rows index into it;
   BENCH_IDX_COUNT sizes the table. */
enum {
    BENCH_IDX_UE_REPORT, BENCH_IDX_MEASUREMENT, BENCH_IDX_BEARER, BENCH_IDX_CELL_ID,
    BENCH_IDX_PCI, BENCH_IDX_RSRP, BENCH_IDX_RSRQ, BENCH_IDX_BEARER_ID, BENCH_IDX_QCI,
    BENCH_IDX_TEID, BENCH_IDX_TRANSACTION, BENCH_IDX_UE_ID, BENCH_IDX_CAUSE, BENCH_IDX_PLMN,
    BENCH_IDX_NAME, BENCH_IDX_MEASUREMENTS, BENCH_IDX_BEARERS, BENCH_IDX_PAYLOAD,
    BENCH_IDX_STATE, BENCH_IDX_NULL, BENCH_IDX_CONNECTED, BENCH_IDX_COUNT
};

extern const AsnDesc g_perBenchDescs[BENCH_IDX_COUNT];
extern __thread AsnCtx g_perBenchCtx;

#endif /* CODARA_BENCH_PER_BENCH_TYPES_H */
