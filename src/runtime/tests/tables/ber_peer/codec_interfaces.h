/*
 * C types of peers/ber_peer.asn, written by hand in the form codaracli
 * generates. The one difference: ASN_ITEMS(n) picks the storage form so
 * the same text serves the pointer build and the static-array build
 * (BER_PEER_STATIC_ARRAY), which codaracli writes as two outputs.
 */
#ifndef CODEC_INTERFACE_H
#define CODEC_INTERFACE_H

#include "asn_codec_types.h"

#ifdef BER_PEER_STATIC_ARRAY
/* Static-array build: item is an inline array of n elements, so BigPayload, for example, carries
   300 bytes inside the struct. */
#define ASN_ITEMS(n) item[n]
#else
/* Pointer build: item points to storage outside the struct and n is dropped, so the bound lives
   only in the descriptor tables. */
#define ASN_ITEMS(n) *item
#endif

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

typedef uint8_t Nul;

typedef uint8_t Bool;

typedef int8_t Int8;

typedef uint16_t UInt16;

typedef int32_t Int32;

typedef int64_t Int64;

typedef uint64_t UInt64;

typedef uint8_t Small;

/* The values are not contiguous and DARK is negative; the name table in codec_tables.c repeats
   these four pairs and must stay in step. */
typedef enum {
    COLOR_RED = 0,
    COLOR_GREEN = 1,
    COLOR_BLUE = 5,
    COLOR_DARK = -3
} Color;

typedef double Real;

typedef struct {
    uint16_t cnt;
    uint32_t ASN_ITEMS(64);
} Oid;

/* bitCnt counts bits, not bytes; 8 bytes hold the 64-bit maximum of the descriptor's range. */
typedef struct {
    uint16_t bitCnt;
    uint8_t ASN_ITEMS(8);
} Bits;

typedef struct {
    uint8_t ASN_ITEMS(4);
} Bits32;

typedef struct {
    uint16_t len;
    uint8_t ASN_ITEMS(200);
} Octets;

typedef struct {
    uint8_t ASN_ITEMS(4);
} Octets4;

typedef struct {
    uint16_t len;
    uint8_t ASN_ITEMS(40);
} Text;

typedef struct {
    uint16_t len;
    uint8_t ASN_ITEMS(40);
} Utf;

typedef struct {
    uint16_t len;
    uint8_t ASN_ITEMS(255);
} Time;

typedef int64_t AppInt;

typedef int64_t ExpInt;

typedef uint16_t RecordId;

typedef uint8_t RecordFlag;

typedef struct {
    uint16_t len;
    uint8_t ASN_ITEMS(16);
} RecordName;

typedef struct {
    uint16_t len;
    uint8_t ASN_ITEMS(16);
} RecordData;

typedef int64_t RecordBig;

/* One present bit for each OPTIONAL or DEFAULT member, in member order; the mandatory id has none. */
typedef struct {
    uint8_t bitFlagPresent : 1;
    uint8_t bitNamePresent : 1;
    uint8_t bitDataPresent : 1;
    uint8_t bitKindPresent : 1;
    uint8_t bitBigPresent : 1;
    uint8_t : 3;
    RecordId id;
    RecordFlag flag;
    RecordName name;
    RecordData data;
    Color kind;
    RecordBig big;
} Record;

typedef uint8_t ShapeCircle;

typedef struct {
    uint16_t len;
    uint8_t ASN_ITEMS(16);
} ShapeLabel;

/* choice selects which union member holds the value; the SHAPE_* numbers follow the alternatives'
   order 0..2 in the member table. */
typedef struct {
    uint8_t choice;
#define SHAPE_CIRCLE 0
#define SHAPE_SQUARE 1
#define SHAPE_LABEL 2
    union {
        ShapeCircle circle;
        /* A whole Record sits inline in the union, so Shape is at least as large as Record. */
        Record square;
        ShapeLabel label;
    } u;
} Shape;

typedef uint8_t FlagsItem;

typedef struct {
    uint16_t cnt;
    FlagsItem ASN_ITEMS(8);
} Flags;

typedef struct {
    uint16_t cnt;
    Shape ASN_ITEMS(4);
} NestShapes;

typedef uint8_t NestTail;

typedef struct {
    uint8_t bitPickPresent : 1;
    uint8_t bitTailPresent : 1;
    uint8_t : 6;
    NestShapes shapes;
    Shape pick;
    Oid oid;
    NestTail tail;
} Nest;

typedef uint8_t EmptyA;

typedef uint8_t EmptyB;

typedef struct {
    uint8_t bitAPresent : 1;
    uint8_t bitBPresent : 1;
    uint8_t : 6;
    EmptyA a;
    EmptyB b;
} Empty;

typedef uint8_t TaggedItem;

typedef struct {
    uint16_t cnt;
    TaggedItem ASN_ITEMS(8);
} Tagged;

typedef struct {
    uint16_t len;
    uint8_t ASN_ITEMS(300);
} BigPayload;

typedef struct {
    BigPayload payload;
} Big;

/* Same layout as Big, so one C value can be encoded under either descriptor. */
typedef Big BigExp;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */
