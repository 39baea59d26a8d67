/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#include "codec_values.h"

/* Each definition holds one module value as generated for the values_uper_static fixture; the
   golden test compares this file's text with the generator's output. */
Byte g_valuesUperStaticVByte = 200;

Byte g_valuesUperStaticVRef = 200;

Colour g_valuesUperStaticVColour = COLOUR_DARK_BLUE;

/* Every presence bit is set, so each optional member carries a value. The len, bitCnt and cnt
   fields give the used part of each inline buffer; for example, bits uses 3 bits of its single
   byte. count and big hold INT64_MIN and UINT64_MAX, the two ends of the 64-bit ranges. */
Msg g_valuesUperStaticVMsg = {
    .bitNamePresent = 1,
    .bitDataPresent = 1,
    .bitBitsPresent = 1,
    .bitRatioPresent = 1,
    .bitPickPresent = 1,
    .bitCountPresent = 1,
    .bitBigPresent = 1,
    .id = 1,
    .name = {
        .len = 2,
        .item = "\x61\x62",
    },
    .data = {
        .len = 2,
        .item = "\xa0\xff",
    },
    .fix = {
        .item = "\x01\x02\x03\x04",
    },
    .bits = {
        .bitCnt = 3,
        .item = "\xa0",
    },
    .ratio = 1.5,
    .oid = { 
        .cnt = 3,
        .item = {
            1,
            2,
            840,
        }
    },
    .list = {
        .cnt = 2,
        .item = {
            1,
            2,
        }
    },
    .pick = {
        .choice = PICK_FIRST,
        .u = {
            .first = 5,
        }
    },
    .count = INT64_MIN,
    .big = 18446744073709551615ULL,
};

/* The choice constant ANY_BOOLEAN_3 selects the boolean3 member of the union, so only .u.boolean3
   is set. */
Keyed g_valuesUperStaticVKeyed = {
    .key = 3,
    .val = {
        .choice = ANY_BOOLEAN_3,
        .u = {
            .boolean3 = 1,
        }
    },
};

/* A zero count means no element of item is in use. */
Bytes g_valuesUperStaticVEmpty = {
    .cnt = 0,
    .item = {}
};
