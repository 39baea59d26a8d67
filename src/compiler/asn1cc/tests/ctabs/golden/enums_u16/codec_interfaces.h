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

/* The enumerators keep their named values, red 5 and green 7. The field type Colour is a separate
   16-bit integer typedef, so the enum only supplies the constants. */
typedef enum {
    COLOUR_RED = 5,
    COLOUR_GREEN = 7
} ColourU16;

typedef uint16_t Colour;

typedef enum {
    SHADE_RED = 5,
    SHADE_GREEN = 7
} ShadeU16;

typedef uint16_t Shade;

typedef enum {
    MODE_OFF = 0,
    MODE_ON = 1,
    MODE_AUTO_MODE = 5,
    /* Under C rules, MODE_EXTENSION takes the value after MODE_AUTO_MODE, which is 6. */
    MODE_EXTENSION
} ModeU16;

typedef uint16_t Mode;

/* The presence bits for c and m share one byte with 6 padding bits. */
typedef struct {
    uint8_t bitCPresent : 1;
    uint8_t bitMPresent : 1;
    uint8_t : 6;
    Colour c;
    Mode m;
} Holder;

#pragma pack()

#ifdef __cplusplus
}
#endif

#endif /* CODEC_INTERFACE_H */
