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

typedef enum {
    COLOUR_RED = 0,
    COLOUR_BLUE = 1,
    /* Values need not be contiguous: green is 5, which still fits the byte that holds a Colour. */
    COLOUR_GREEN = 5
} ColourU8;

/* Stored as uint8_t, not as the enum, so a Colour takes one byte and sizeof(Colour) in the tables
   is 1; ColourU8 only supplies the constants. */
typedef uint8_t Colour;

typedef enum {
    GROWING_A = 0,
    GROWING_B = 1,
    GROWING_C = 2,
    GROWING_EXTENSION
} GrowingU8;

typedef uint8_t Growing;

typedef enum {
    MIXED_X = 5,
    MIXED_Y = 0,
    /* MIXED_EXTENSION follows MIXED_Y = 0, so it is 1, below MIXED_X = 5. */
    MIXED_EXTENSION
} MixedU8;

typedef uint8_t Mixed;

typedef enum {
    REORDERED_ZERO = 0,
    REORDERED_FIRST = 1
} ReorderedU8;

typedef uint8_t Reordered;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */
