/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#include "codec_values.h"

/* 200 lies inside 0..255, the whole range of a one-byte value. */
Byte g_valuesDerVByte = 200;

/* Holds the same number as g_valuesDerVByte under a separate name. */
Byte g_valuesDerVRef = 200;

Colour g_valuesDerVColour = COLOUR_DARK_BLUE;

/* Arc storage for the oid member of g_valuesDerVMsg; its three entries must match oid.cnt. */
static uint32_t g_msgOidOid[3] = {
    1,
    2,
    840,
};

/* Backing elements for the list member; the two entries here are what list.cnt of 2 counts. */
static Byte g_listItem1[2] = {
    1,
    2,
};

/* Seven presence bits are set. C zero-initializes every member not named here, so the presence
   bits of the other optional members stay clear. */
Msg g_valuesDerVMsg = {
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
        .item = (uint8_t *)"\x61\x62",
    },
    .data = {
        .len = 2,
        .item = (uint8_t *)"\xa0\xff",
    },
    .fix = {
        .item = (uint8_t *)"\x01\x02\x03\x04",
    },
    .bits = {
        .bitCnt = 3,
        .item = (uint8_t *)"\xa0",
    },
    .ratio = 1.5,
    .oid = {
        .cnt = 3,
        .item = g_msgOidOid,
    },
    .list = {
        .cnt = 2,
        .item = g_listItem1,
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

Keyed g_valuesDerVKeyed = {
    .key = 3,
    .val = {
        .choice = ANY_BOOLEAN_3,
        .u = {
            .boolean3 = 1,
        }
    },
};

/* A zero-length Bytes value: cnt 0 pairs with a NULL item pointer. */
Bytes g_valuesDerVEmpty = {
    .cnt = 0,
    .item = NULL,
};
