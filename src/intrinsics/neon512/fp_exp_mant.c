/* 512-bit getexp and getmant on NEON: each half through the 256-bit
 * export of the same form, so zeros, infinities, NaNs, denormals and the
 * interval and sign controls are that form's, which are x86's. The plain
 * forms stand beside the SVE exports (libtrovec512 exports these); the
 * masked ones have no SVE form (both builds). The plain single getmant
 * is not among them: no 512-bit form of it is built here. */
#include "special_halves.h"

#define MANT_P , int interv, int sc
#define MANT_A , interv, sc
TV_SH_UNARY6(TV_SH_PAIR, TV_NEON512, getexp, pd, __m512d, __m256d, __mmask8, 64, TV_SH_NONE, TV_SH_NONE)
TV_SH_UNARY6(TV_SH_PAIR, TV_NEON512, getexp, ps, __m512, __m256, __mmask16, 32, TV_SH_NONE, TV_SH_NONE)
TV_SH_UNARY6(TV_SH_PAIR, TV_NEON512, getmant, pd, __m512d, __m256d, __mmask8, 64, MANT_P, MANT_A)
TV_SH_UNARY6(TV_SH_NO_PLAIN, TV_NEON512, getmant, ps, __m512, __m256, __mmask16, 32, MANT_P, MANT_A)
