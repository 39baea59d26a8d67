/* __m64 from elements; elements are truncated to their lane width. */
#include "set_args.h"
#include "tv_neon.h"

TV_SET_PAIR(_mm_set_pi8, _mm_setr_pi8, __m64, char, uint8_t, 8)
TV_SET_PAIR(_mm_set_pi16, _mm_setr_pi16, __m64, short, uint16_t, 4)
TV_SET_PAIR(_mm_set_pi32, _mm_setr_pi32, __m64, int, uint32_t, 2)

/* Broadcasts: one dup into a vector register and one move back. */
TROVEC_API __m64 _mm_set1_pi8(char a) { return tv_m64_s8(vdup_n_s8((int8_t)a)); }
TROVEC_API __m64 _mm_set1_pi16(short a) { return tv_m64_s16(vdup_n_s16(a)); }
TROVEC_API __m64 _mm_set1_pi32(int a) { return tv_m64_s32(vdup_n_s32(a)); }
TROVEC_API __m64 _mm_setzero_si64(void) { return (__m64){0}; }
