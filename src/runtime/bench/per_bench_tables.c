/*
 * Descriptor tables of per_bench.asn (pointer form, PER), in the positional
 * form codaracli generates.
 */
#include <stddef.h>

#include "asn_per_dec.h"
#include "asn_per_enc.h"
#include "per_bench_types.h"

/* A tag number of -1 marks a row with no tag of its own. */
#define UNTAGGED { -1, BER_TAG_CLASS_UNIVERSAL, BER_TAG_MODE_IMPLICIT }
/* Pairs a string with its length without the terminator; for example, NAME("qci") gives length 3. */
#define NAME(s) { s, sizeof(s) - 1 }
/* CODEC(Uint) expands to the pair AsnPerEncodeUint, AsnPerDecodeUint. */
#define CODEC(f) AsnPerEncode##f, AsnPerDecode##f
/* Positional order of a row: index, flags, capacity, member count, the two vstr values, ext, C
   size, first member row, lower bound, upper bound, unsigned flag, type, name and codec pair. */
#define ROW(idx, flags, cap, mcount, p0, p1, ext, size, members, lb, ub, uns, type, name, fn) \
    { idx, flags, cap, mcount, { .vstr = { p0, p1 } }, ext, 0, size, { .cm = members },        \
      { lb, ub, uns, { 0 } }, UNTAGGED, type, NAME(name), { NULL, 0 }, CODEC(fn), { 0 } }
/* The member's type is resolved by its index into g_perBenchDescs; optional members use flag 0x01
   with presence bit 0, matching the leading present bitfield of the struct, while mandatory
   members use bit 255. */
#define MEMBER(desc, flags, bit, offset, name) \
    { &g_perBenchDescs[desc], flags, bit, UINT32_MAX, offset, NAME(name), NULL, { 0 } }
/* Points at the first member row of a type; that type's ROW member count says how many rows
   follow. */
#define M(i) (&g_perBenchMembers[i])

/* Each type's members are contiguous: UeReport uses rows 0 to 8, Measurement 9 to 12, Bearer 13 to
   15, the two lists one row each, and state 17 and 18. */
static const AsnCmMemberDesc g_perBenchMembers[] = {
    /* 0: UeReport */
    MEMBER(BENCH_IDX_TRANSACTION, 0, 255, offsetof(BenchUeReport, transactionId), "transactionId"),
    MEMBER(BENCH_IDX_UE_ID, 0, 255, offsetof(BenchUeReport, ueId), "ueId"),
    MEMBER(BENCH_IDX_CAUSE, 0, 255, offsetof(BenchUeReport, cause), "cause"),
    MEMBER(BENCH_IDX_PLMN, 0, 255, offsetof(BenchUeReport, plmn), "plmn"),
    MEMBER(BENCH_IDX_NAME, 0x01, 0, offsetof(BenchUeReport, name), "name"),
    MEMBER(BENCH_IDX_MEASUREMENTS, 0, 255, offsetof(BenchUeReport, measurements), "measurements"),
    MEMBER(BENCH_IDX_BEARERS, 0, 255, offsetof(BenchUeReport, bearers), "bearers"),
    MEMBER(BENCH_IDX_PAYLOAD, 0, 255, offsetof(BenchUeReport, payload), "payload"),
    MEMBER(BENCH_IDX_STATE, 0, 255, offsetof(BenchUeReport, state), "state"),
    /* 9: Measurement */
    MEMBER(BENCH_IDX_CELL_ID, 0, 255, offsetof(BenchMeasurement, cellId), "cellId"),
    MEMBER(BENCH_IDX_PCI, 0, 255, offsetof(BenchMeasurement, pci), "pci"),
    MEMBER(BENCH_IDX_RSRP, 0, 255, offsetof(BenchMeasurement, rsrp), "rsrp"),
    MEMBER(BENCH_IDX_RSRQ, 0x01, 0, offsetof(BenchMeasurement, rsrq), "rsrq"),
    /* 13: Bearer */
    MEMBER(BENCH_IDX_BEARER_ID, 0, 255, offsetof(BenchBearer, bearerId), "bearerId"),
    MEMBER(BENCH_IDX_QCI, 0, 255, offsetof(BenchBearer, qci), "qci"),
    MEMBER(BENCH_IDX_TEID, 0, 255, offsetof(BenchBearer, teid), "teid"),
    /* 16: lists */
    MEMBER(BENCH_IDX_MEASUREMENT, 0, 255, 2, "item"),
    MEMBER(BENCH_IDX_BEARER, 0, 255, 2, "item"),
    /* 18: state */
    MEMBER(BENCH_IDX_NULL, 0, 255, 1, "idle"),
    MEMBER(BENCH_IDX_CONNECTED, 0, 255, 1, "connected"),
};

/* The list item offset 2 used above is where the item pointer sits after the uint16_t cnt in the
   packed list structs, and the state offset 1 is the union after the uint8_t choice. */
#define NONE NULL
#define BOTH ASN_FLAG_BOTH_BOUNDS
#define EXT ASN_FLAG_EXTENSIBLE
#define EXTC ASN_FLAG_EXT_CONSTRAINT

/* Rows appear in BENCH_IDX order, because MEMBER rows and callers index this table by those
   constants. */
const AsnDesc g_perBenchDescs[BENCH_IDX_COUNT] = {
    ROW(BENCH_IDX_UE_REPORT, EXT, 0, 9, 1, 0, 0, sizeof(BenchUeReport), M(0), 0, 0, 0, ASN_TYPE_SEQUENCE, "UeReport", SequenceExt),
    ROW(BENCH_IDX_MEASUREMENT, EXT, 0, 4, 1, 0, 0, sizeof(BenchMeasurement), M(9), 0, 0, 0, ASN_TYPE_SEQUENCE, "Measurement", SequenceExt),
    ROW(BENCH_IDX_BEARER, 0, 0, 3, 0, 0, 0, sizeof(BenchBearer), M(13), 0, 0, 0, ASN_TYPE_SEQUENCE, "Bearer", Sequence),
    ROW(BENCH_IDX_CELL_ID, BOTH, 4, 0, 0, 0, 0, sizeof(BenchCellId), NONE, 28, 28, 0, ASN_TYPE_BSTRING, "BIT STRING", BitStringEq),
    ROW(BENCH_IDX_PCI, BOTH, 0, 0, 2, 0, 0, 2, NONE, 0, 503, 0, ASN_TYPE_INTEGER, "INTEGER", Uint),
    ROW(BENCH_IDX_RSRP, BOTH, 0, 0, 1, 0, 0, 1, NONE, 0, 97, 0, ASN_TYPE_INTEGER, "INTEGER", Uint),
    ROW(BENCH_IDX_RSRQ, BOTH, 0, 0, 1, 0, 0, 1, NONE, 0, 34, 0, ASN_TYPE_INTEGER, "INTEGER", Uint),
    ROW(BENCH_IDX_BEARER_ID, BOTH, 0, 0, 1, 0, 0, 1, NONE, 1, 15, 0, ASN_TYPE_INTEGER, "INTEGER", Uint),
    ROW(BENCH_IDX_QCI, BOTH, 0, 0, 1, 0, 0, 1, NONE, 1, 9, 0, ASN_TYPE_INTEGER, "INTEGER", Uint),
    ROW(BENCH_IDX_TEID, BOTH, 4, 0, 0, 0, 0, sizeof(BenchTeid), NONE, 4, 4, 0, ASN_TYPE_OSTRING, "OCTET STRING", OctStringEq),
    ROW(BENCH_IDX_TRANSACTION, BOTH, 0, 0, 1, 0, 0, 1, NONE, 0, 3, 0, ASN_TYPE_INTEGER, "INTEGER", Uint),
    ROW(BENCH_IDX_UE_ID, BOTH, 0, 0, 4, 0, 0, 4, NONE, 0, 4294967295, 1, ASN_TYPE_INTEGER, "INTEGER", Uint),
    ROW(BENCH_IDX_CAUSE, BOTH | EXT | EXTC, 0, 0, 4, 2, 0, 4, NONE, 0, 2, 0, ASN_TYPE_ENUMERATED, "ENUMERATED", EnumExt),
    ROW(BENCH_IDX_PLMN, BOTH, 3, 0, 0, 0, 0, sizeof(BenchPlmn), NONE, 3, 3, 0, ASN_TYPE_OSTRING, "OCTET STRING", OctStringEq),
    ROW(BENCH_IDX_NAME, BOTH, 32, 0, ASN_CSTR_PRINTABLE_STRING, 2, 0, sizeof(BenchString), NONE, 1, 32, 0, ASN_TYPE_CSTRING, "PrintableString", CharStrKnownMulti),
    ROW(BENCH_IDX_MEASUREMENTS, BOTH, 8, 1, 0, 0, 0, sizeof(BenchMeasurements), M(16), 1, 8, 0, ASN_TYPE_SEQUENCE_OF, "SEQUENCE OF", List),
    ROW(BENCH_IDX_BEARERS, BOTH, 16, 1, 0, 0, 0, sizeof(BenchBearers), M(17), 0, 16, 0, ASN_TYPE_SEQUENCE_OF, "SEQUENCE OF", List),
    ROW(BENCH_IDX_PAYLOAD, BOTH, 1000, 0, 0, 2, 0, sizeof(BenchString), NONE, 0, 1000, 0, ASN_TYPE_OSTRING, "OCTET STRING", OctString),
    ROW(BENCH_IDX_STATE, EXT, 0, 2, 2, 0, 0, sizeof(BenchState), M(18), 0, 1, 0, ASN_TYPE_CHOICE, "CHOICE", ChoiceExt),
    ROW(BENCH_IDX_NULL, 0, 0, 0, 0, 0, 0, 1, NONE, 0, 0, 0, ASN_TYPE_NULL, "NULL", Null),
    ROW(BENCH_IDX_CONNECTED, BOTH, 0, 0, 2, 0, 0, 2, NONE, 0, 65535, 0, ASN_TYPE_INTEGER, "INTEGER", Uint),
};

/* Each thread gets its own copy; this context differs from the plain one in per_bench.c only in
   the fifth field, 1 here against 0 there. */
__thread AsnCtx g_perBenchCtx = { NULL, ASN1_SUCC, ASN_UPER, 0, 1, 0, NULL, 0, 0, { 0 } };
