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

/* Colour values run 0 to 2 with no gap, and here the enum itself is the stored type. */
typedef enum {
    COLOUR_RED = 0,
    COLOUR_BLUE = 1,
    COLOUR_GREEN = 2
} Colour;

typedef enum {
    GROWING_A = 0,
    GROWING_B = 1,
    GROWING_C = 2,
    /* GROWING_EXTENSION has no initializer, so C gives it 3, one past GROWING_C. */
    GROWING_EXTENSION
} Growing;

typedef enum {
    MIXED_X = 0,
    MIXED_Y = 1,
    /* MIXED_EXTENSION likewise takes 2, one past MIXED_Y. */
    MIXED_EXTENSION
} Mixed;

typedef enum {
    REORDERED_ZERO = 0,
    REORDERED_FIRST = 1
} Reordered;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */
