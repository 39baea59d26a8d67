/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: DATE
 */

#ifndef CODEC_INTERFACE_H
#define CODEC_INTERFACE_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

typedef uint8_t DetailRetry;

typedef struct {
    /* len gives the number of bytes at item; the descriptor's 1..32 pair for Detail::reason bounds
       it. */
    uint16_t len;
    uint8_t *item;
} DetailReason;

typedef struct {
    DetailReason reason;
    DetailRetry retry;
} Detail;

typedef struct {
    uint16_t len;
    uint8_t *item;
} ErrorInfoOctetString;

typedef int64_t ErrorInfoInteger;

/* Tagged union: choice holds one of the ERROR_INFO_* values and picks the valid member of u; all
   three alternatives share offsetof(ErrorInfo, u). */
typedef struct {
    uint8_t choice;
#define ERROR_INFO_INTEGER_1 0
#define ERROR_INFO_DETAIL_2 1
#define ERROR_INFO_OCTET_STRING_3 2
    union {
        ErrorInfoInteger integer1;
        Detail detail2;
        ErrorInfoOctetString octetString3;
    } u;
} ErrorInfo;

typedef int64_t ErrorCode;

typedef struct {
    /* One-bit flag, with the unnamed 7-bit field filling out the uint8_t before code. */
    uint8_t bitInfoPresent : 1;
    uint8_t : 7;
    ErrorCode code;
    ErrorInfo info;
} Error;

typedef uint16_t PointSecond;

typedef uint16_t PointFirst;

/* Both coordinates are uint16_t because their bounds 0..1023 exceed one byte. */
typedef struct {
    PointFirst first;
    PointSecond second;
} Point;

typedef struct {
    uint16_t len;
    uint8_t *item;
} LabelledFirst;

/* Embeds a whole Point by value; its member entry points at Point's descriptor rather than a copy. */
typedef struct {
    LabelledFirst first;
    Point second;
} Labelled;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */
