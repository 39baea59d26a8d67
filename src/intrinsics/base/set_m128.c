/* 128-bit vectors from elements; the value is assembled in registers. */
#include "set_args.h"
#include "tv_internal.h"

TV_SET_PAIR(_mm_set_epi8, _mm_setr_epi8, __m128i, char, uint8_t, 16)
TV_SET_PAIR(_mm_set_epi16, _mm_setr_epi16, __m128i, short, uint16_t, 8)
TV_SET_PAIR(_mm_set_epi32, _mm_setr_epi32, __m128i, int, uint32_t, 4)
TV_SET_PAIR(_mm_set_epi64, _mm_setr_epi64, __m128i, __m64, __m64, 2)
/* x86 has no setr form of the 64-bit integer set. */
TV_SET_ONE(_mm_set_epi64x, TV_SET_PARAMS, __m128i, long long, uint64_t, 2)
TV_SET_PAIR(_mm_set_ps, _mm_setr_ps, __m128, float, float, 4)
TV_SET_PAIR(_mm_set_pd, _mm_setr_pd, __m128d, double, double, 2)
