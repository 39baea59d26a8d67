/* 256-bit vectors from elements or from two 128-bit halves, written into
 * the caller's result buffer. */
#include "set_args.h"
#include "tv_internal.h"

/* These 256-bit types match neither 64- nor 128-bit case of the _Generic in TV_SET_ONE, so each
   result is copied from the lanes array, lane i at byte i times the lane size. The set forms take
   the highest element first, so the last argument of _mm256_set_epi8 becomes byte 0, while
   _mm256_setr_epi64x(1, 2, 3, 4) puts 1 in bytes 0 to 7. */
TV_SET_PAIR(_mm256_set_epi8, _mm256_setr_epi8, __m256i, char, uint8_t, 32)
TV_SET_PAIR(_mm256_set_epi16, _mm256_setr_epi16, __m256i, short, uint16_t, 16)
TV_SET_PAIR(_mm256_set_epi32, _mm256_setr_epi32, __m256i, int, uint32_t, 8)
TV_SET_PAIR(_mm256_set_epi64x, _mm256_setr_epi64x, __m256i, long long, uint64_t, 4)
TV_SET_PAIR(_mm256_set_ps, _mm256_setr_ps, __m256, float, float, 8)
TV_SET_PAIR(_mm256_set_pd, _mm256_setr_pd, __m256d, double, double, 4)

/* 256-bit vectors from two 128-bit halves. */
#define TV_SET_HALVES(set, setr, type, half)                                 \
  TROVEC_API type set(half hi, half lo) {                                    \
    type r;                                                                  \
    memcpy(r.__u8, &lo, 16);                                                 \
    memcpy(r.__u8 + 16, &hi, 16);                                            \
    return r;                                                                \
  }                                                                          \
  TROVEC_API type setr(half lo, half hi) { return set(hi, lo); }
TV_SET_HALVES(_mm256_set_m128i, _mm256_setr_m128i, __m256i, __m128i)
TV_SET_HALVES(_mm256_set_m128, _mm256_setr_m128, __m256, __m128)
TV_SET_HALVES(_mm256_set_m128d, _mm256_setr_m128d, __m256d, __m128d)
