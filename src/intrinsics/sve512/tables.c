/* The unit's read-only tables (hidden). */
#include "tv_sve512.h"

#ifdef TV_OBJECT_NAME
/* trovec_avx512 carries its own lane-bit tables; the libraries take them
 * from the 256-bit unit (sve256/mask_tables.c). Lane i holds 1 << i. */
TV_HIDDEN const uint16_t g_mask256_epi16[16] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512,
                                                1024, 2048, 4096, 8192, 16384, 32768};
TV_HIDDEN const uint32_t g_mask256_epi32[8] = {1, 2, 4, 8, 16, 32, 64, 128};
TV_HIDDEN const uint64_t g_mask256_epi64[4] = {1, 2, 4, 8};
#endif

/* Lane weights of 32- and 64-bit lanes over a whole 512-bit value. */
TV_HIDDEN const uint32_t g_mask512_epi32[16] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512,
                                                1024, 2048, 4096, 8192, 16384, 32768};
TV_HIDDEN const uint64_t g_mask512_epi64[7] = {1, 2, 4, 8, 16, 32, 64};
/* TBL indices placing 32-bit elements 0-3 in the low words of four 64-bit
 * lanes, zero in the high words (0x80 is out of range). */
TV_HIDDEN const uint32_t g_widen_epi32_tbl[8] = {0, 0x80, 1, 0x80, 2, 0x80, 3, 0x80};
/* Shifts picking the four 2-bit fields of an 8-bit selector. */
TV_HIDDEN const uint32_t g_shuffle_shift_epi32[4] = {0, 2, 4, 6};
