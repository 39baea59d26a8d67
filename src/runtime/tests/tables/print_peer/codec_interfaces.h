/*
 * C types of a small module for the printer tests, written by hand as
 * codaracli generates them for the uper method with --static-array:
 *   Pair ::= SEQUENCE { a INTEGER, b BOOLEAN, when UTCTime OPTIONAL }
 *   Octs ::= OCTET STRING (SIZE (0..8))
 *   Pick ::= CHOICE { x INTEGER (0..255), y NULL }
 *   Col ::= ENUMERATED { a, b, c }
 *   Nums ::= SEQUENCE (SIZE (0..4)) OF INTEGER (0..255)
 *   Oid ::= OBJECT IDENTIFIER
 *   Bits ::= BIT STRING (SIZE (0..16))
 */
#ifndef CODEC_INTERFACE_H
#define CODEC_INTERFACE_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

typedef int64_t PairA;

typedef uint8_t PairB;

typedef struct {
    uint16_t len;
    uint8_t item[255];
} PairWhen;

typedef struct {
    uint8_t bitWhenPresent : 1;
    uint8_t : 7;
    PairA a;
    PairB b;
    PairWhen when;
} Pair;

typedef struct {
    uint16_t len;
    uint8_t item[8];
} Octs;

typedef uint8_t PickX;

typedef uint8_t PickY;

typedef struct {
    uint8_t choice;
#define PICK_X 0
#define PICK_Y 1
    union {
        PickX x;
        PickY y;
    } u;
} Pick;

typedef enum {
    COL_A = 0,
    COL_B = 1,
    COL_C = 2
} Col;

typedef uint8_t NumsItem;

typedef struct {
    uint16_t cnt;
    NumsItem item[4];
} Nums;

typedef struct {
    uint16_t cnt;
    uint32_t item[64];
} Oid;

typedef struct {
    uint16_t bitCnt;
    uint8_t item[2];
} Bits;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */
