/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#ifndef CODEC_INTERFACE_H
#define CODEC_INTERFACE_H

#include "asn_codec_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#pragma pack(1)

typedef uint8_t C;

/* Each alias becomes a typedef of its direct target, which gives a chain from A to B to C. */
typedef C B;

typedef B A;

typedef uint8_t RecY;

/* The optional field y gets one presence bit, padded to a full byte. */
typedef struct {
    uint8_t bitYPresent : 1;
    uint8_t : 7;
    C x;
    RecY y;
} Rec;

/* RecAlias reuses Rec's layout rather than declaring a new struct. */
typedef Rec RecAlias;

typedef struct {
    Rec r;
} UseAlias;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */
