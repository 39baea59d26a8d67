/* The lane-bit tables, defined once for the whole library (hidden). */
#include "tv_tables.h"

TV_HIDDEN const uint8_t g_mask_epi8[16] = {1, 2, 4, 8, 16, 32, 64, 128,
                                           1, 2, 4, 8, 16, 32, 64, 128};
TV_HIDDEN const uint16_t g_mask_epi16[8] = {1, 2, 4, 8, 16, 32, 64, 128};
TV_HIDDEN const uint32_t g_mask_epi32[4] = {1, 2, 4, 8};
TV_HIDDEN const uint64_t g_mask_epi64[2] = {1, 2};
