/* __m64 from elements; elements are truncated to their lane width. */
#include "set_args.h"
#include "tv_internal.h"

TV_SET_PAIR(_mm_set_pi8, _mm_setr_pi8, __m64, char, uint8_t, 8)
TV_SET_PAIR(_mm_set_pi16, _mm_setr_pi16, __m64, short, uint16_t, 4)
TV_SET_PAIR(_mm_set_pi32, _mm_setr_pi32, __m64, int, uint32_t, 2)

TROVEC_API __m64 _mm_set1_pi8(char a) { return (__m64){.__whole = 0x0101010101010101ull * (uint8_t)a}; }
TROVEC_API __m64 _mm_set1_pi16(short a) { return (__m64){.__whole = 0x0001000100010001ull * (uint16_t)a}; }
TROVEC_API __m64 _mm_set1_pi32(int a) { return (__m64){.__whole = 0x0000000100000001ull * (uint32_t)a}; }
TROVEC_API __m64 _mm_setzero_si64(void) { return (__m64){0}; }
