/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef VALUES_PREFIX_CODEC_INTERFACE_H
#define VALUES_PREFIX_CODEC_INTERFACE_H

#include <math.h>
#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

/* Byte, Bool and Nil are each held in one unsigned byte. */
typedef uint8_t ValuesPrefixByte;

typedef uint8_t ValuesPrefixBool;

typedef uint8_t ValuesPrefixNil;

/* choice says which union field is live, using the VALUES_PREFIX_PICK_* numbers 0 to 2; the other
   union field is not meaningful. */
typedef struct {
    uint8_t choice;
#define VALUES_PREFIX_PICK_FIRST 0
#define VALUES_PREFIX_PICK_SECOND_ALT 1
#define VALUES_PREFIX_PICK_THIRD 2
    union {
        ValuesPrefixByte first;
        ValuesPrefixBool secondAlt;
        ValuesPrefixNil third;
    } u;
} ValuesPrefixPick;

typedef struct {
    uint16_t len;
    uint8_t *item;
} ValuesPrefixMsgName;

typedef struct {
    uint16_t len;
    uint8_t *item;
} ValuesPrefixMsgTxt;

typedef struct {
    uint16_t len;
    uint8_t *item;
} ValuesPrefixMsgData;

/* Has no length field; the tables bound Msg::fix to exactly 4..4, so item must supply four bytes. */
typedef struct {
    uint8_t *item;
} ValuesPrefixMsgFix;

/* bitCnt counts bits, not bytes, so a bitCnt of 3 fits in a single item byte. */
typedef struct {
    uint16_t bitCnt;
    uint8_t *item;
} ValuesPrefixMsgBits;

typedef double ValuesPrefixMsgRatio;

/* cnt counts the 32-bit arcs at item. */
typedef struct {
    uint16_t cnt;
    uint32_t *item;
} ValuesPrefixMsgOid;

typedef struct {
    uint16_t cnt;
    ValuesPrefixByte *item;
} ValuesPrefixMsgList;

typedef int64_t ValuesPrefixMsgCount;

typedef uint64_t ValuesPrefixMsgBig;

/* Twelve one-bit presence flags, one for each member from flag to extra, plus four unnamed padding
   bits, fill two bytes before the data fields. */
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
    ValuesPrefixByte id;
    ValuesPrefixBool flag;
    ValuesPrefixMsgName name;
    ValuesPrefixMsgData data;
    ValuesPrefixMsgFix fix;
    ValuesPrefixMsgBits bits;
    ValuesPrefixMsgRatio ratio;
    ValuesPrefixMsgOid oid;
    ValuesPrefixMsgList list;
    ValuesPrefixPick pick;
    ValuesPrefixNil nil;
    ValuesPrefixMsgCount count;
    ValuesPrefixMsgBig big;
    ValuesPrefixMsgTxt txt;
    ValuesPrefixPick sub;
    ValuesPrefixByte extra;
} ValuesPrefixMsg;

typedef struct {
    uint8_t choice;
#define VALUES_PREFIX_ANY_INTEGER_1 0
#define VALUES_PREFIX_ANY_BOOLEAN_3 1
    union {
        ValuesPrefixByte integer1;
        ValuesPrefixBool boolean3;
    } u;
} ValuesPrefixAny;

/* dummy gives the union a member, since C does not allow an empty union. */
typedef struct {
    uint8_t choice;
    union {
        uint8_t dummy;
    } u;
} ValuesPrefixNone;

/* cnt is 32 bits wide because the tables allow up to 65536 elements, one more than uint16_t can
   hold. */
typedef struct {
    uint32_t cnt;
    ValuesPrefixBool *item;
} ValuesPrefixMany;

/* spare keeps the struct non-empty, which C requires. */
typedef struct {
    uint8_t spare;
} ValuesPrefixEmpty;

typedef enum {
    VALUES_PREFIX_COLOUR_RED = 0,
    VALUES_PREFIX_COLOUR_DARK_BLUE = 1
} ValuesPrefixColourU8;

/* Colour values are stored in one byte rather than in the enum's own size, which C leaves to the
   implementation. */
typedef uint8_t ValuesPrefixColour;

typedef uint8_t ValuesPrefixKeyedKey;

typedef struct {
    ValuesPrefixKeyedKey key;
    ValuesPrefixAny val;
} ValuesPrefixKeyed;

typedef struct {
    uint16_t cnt;
    ValuesPrefixByte *item;
} ValuesPrefixBytes;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* VALUES_PREFIX_CODEC_INTERFACE_H */
