/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef CODEC_INTERFACE_H
#define CODEC_INTERFACE_H

#include <math.h>
#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

typedef uint8_t Byte;

typedef uint8_t Bool;

typedef uint8_t Nil;

/* choice holds one of the PICK_* values, 0 to 2, selecting the union member in use; the member
   table places all three alternatives at the union's offset. */
typedef struct {
    uint8_t choice;
#define PICK_FIRST 0
#define PICK_SECOND_ALT 1
#define PICK_THIRD 2
    union {
        Byte first;
        Bool secondAlt;
        Nil third;
    } u;
} Pick;

typedef struct {
    uint16_t len;
    uint8_t *item;
} MsgName;

typedef struct {
    uint16_t len;
    uint8_t *item;
} MsgTxt;

typedef struct {
    uint16_t len;
    uint8_t *item;
} MsgData;

/* No length field, since the matching descriptor fixes the size at 4 bytes. */
typedef struct {
    uint8_t *item;
} MsgFix;

typedef struct {
    uint16_t bitCnt;
    uint8_t *item;
} MsgBits;

typedef double MsgRatio;

typedef struct {
    uint16_t cnt;
    uint32_t *item;
} MsgOid;

typedef struct {
    uint16_t cnt;
    Byte *item;
} MsgList;

typedef int64_t MsgCount;

typedef uint64_t MsgBig;

/* Twelve presence bits plus four padding bits fill two bytes under pack(1). Their order matches
   the bit index in each optional or defaulted member entry, 0 for flag up to 11 for extra; id,
   fix, oid and list have no bit. */
typedef struct {
    uint8_t bitFlagPresent : 1;
    uint8_t bitNamePresent : 1;
    uint8_t bitDataPresent : 1;
    uint8_t bitBitsPresent : 1;
    uint8_t bitRatioPresent : 1;
    uint8_t bitPickPresent : 1;
    uint8_t bitNilPresent : 1;
    uint8_t bitCountPresent : 1;
    uint8_t bitBigPresent : 1;
    uint8_t bitTxtPresent : 1;
    uint8_t bitSubPresent : 1;
    uint8_t bitExtraPresent : 1;
    uint8_t : 4;
    Byte id;
    Bool flag;
    MsgName name;
    MsgData data;
    MsgFix fix;
    MsgBits bits;
    MsgRatio ratio;
    MsgOid oid;
    MsgList list;
    Pick pick;
    Nil nil;
    MsgCount count;
    MsgBig big;
    MsgTxt txt;
    Pick sub;
    Byte extra;
} Msg;

typedef struct {
    uint8_t choice;
#define ANY_INTEGER_1 0
#define ANY_BOOLEAN_3 1
    union {
        Byte integer1;
        Bool boolean3;
    } u;
} Any;

typedef struct {
    uint8_t choice;
    union {
        /* A union needs at least one member, so dummy exists although None has no alternatives. */
        uint8_t dummy;
    } u;
} None;

typedef struct {
    /* uint32_t, unlike the uint16_t counts elsewhere, because Many allows up to 65536 items, one
       more than uint16_t can hold. */
    uint32_t cnt;
    Bool *item;
} Many;

typedef struct {
    /* C does not allow an empty struct, so spare is the only field. */
    uint8_t spare;
} Empty;

typedef enum {
    COLOUR_RED = 0,
    COLOUR_DARK_BLUE = 3
} Colour;

typedef uint8_t KeyedKey;

typedef struct {
    KeyedKey key;
    Any val;
} Keyed;

typedef struct {
    uint16_t cnt;
    Byte *item;
} Bytes;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */
