/* The unit's lane-bit tables (hidden, read-only): lane i holds 1 << i. */
#include "tv_sve256.h"

TV_HIDDEN const uint16_t g_mask256_epi16[16] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512,
                                                1024, 2048, 4096, 8192, 16384, 32768};
TV_HIDDEN const uint32_t g_mask256_epi32[8] = {1, 2, 4, 8, 16, 32, 64, 128};
TV_HIDDEN const uint64_t g_mask256_epi64[4] = {1, 2, 4, 8};
