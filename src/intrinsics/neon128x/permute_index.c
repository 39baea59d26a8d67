/* Permutes by an index vector: two-table (a, b) and one-table forms. Only
 * the low bits of each index lane are read (tv_permute128.h). */
#include "tv_internal.h"
#include "tv_permute128.h"

#define TV_PERMUTEX2(t, wb)                                                  \
  TROVEC_API __m128i _mm_permutex2var_##t(__m128i a, __m128i idx, __m128i b) { \
    return tv_m128_u8(tv_permute2(a, idx, b, wb));                           \
  }
TV_PERMUTEX2(epi8, 1)
TV_PERMUTEX2(epi16, 2)
TV_PERMUTEX2(epi32, 4)
TV_PERMUTEX2(ps, 4)
TV_PERMUTEX2(epi64, 8)
TV_PERMUTEX2(pd, 8)

#define TV_PERMUTEXVAR(t, wb)                                                \
  TROVEC_API __m128i _mm_permutexvar_##t(__m128i idx, __m128i a) {           \
    return tv_m128_u8(tv_permute1(idx, a, wb));                              \
  }
TV_PERMUTEXVAR(epi8, 1)
TV_PERMUTEXVAR(epi16, 2)
