/*
 * Description: codec descriptors & interfaces
 * Author: Anonymous
 * Create: YYYY-MM-DD
 */

#include "values_prefix_codec_values.h"

/* 200 fits the 0..255 range that descriptor 0 gives Byte. */
ValuesPrefixByte g_valuesPrefixVByte = 200;

ValuesPrefixByte g_valuesPrefixVRef = 200;

ValuesPrefixColour g_valuesPrefixVColour = VALUES_PREFIX_COLOUR_DARK_BLUE;

/* Static storage for the three arcs that g_valuesPrefixVMsg.oid points to; cnt must equal this
   length. */
static uint32_t g_msgOidOid[3] = {
    1,
    2,
    840,
};

static ValuesPrefixByte g_listItem1[2] = {
    1,
    2,
};

/* Seven presence bits are set, and flag, nil, txt, sub and extra keep a clear bit. bits uses 3
   bits, within its 0..12 bound, and data has 2 bytes, within 1..4. count and big equal their table
   defaults. The item pointers refer to string literals, so their bytes must not be written. */
ValuesPrefixMsg g_valuesPrefixVMsg = {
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
        .choice = VALUES_PREFIX_PICK_FIRST,
        .u = {
            .first = 5,
        }
    },
    .count = INT64_MIN,
    .big = 18446744073709551615ULL,
};

/* key 3 matches the 3 the member table gives Any's boolean alternative, the one chosen here. */
ValuesPrefixKeyed g_valuesPrefixVKeyed = {
    .key = 3,
    .val = {
        .choice = VALUES_PREFIX_ANY_BOOLEAN_3,
        .u = {
            .boolean3 = 1,
        }
    },
};

/* An empty list: cnt 0 with no item storage. */
ValuesPrefixBytes g_valuesPrefixVEmpty = {
    .cnt = 0,
    .item = NULL,
};
