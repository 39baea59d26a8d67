/* 512-bit roundscale and reduce on NEON: each half through the 256-bit
 * export of the same form, so huge values, infinities, NaNs and the
 * directions of imm bits 0-2 (4-7 the caller's) are that form's, which
 * are x86's. The plain forms stand beside the SVE exports (libtrovec512
 * exports these); the masked ones have no SVE form (both builds). */
#include "special_halves.h"

#define IMM_P , int imm
#define IMM_A , imm
TV_SH_UNARY6(TV_SH_PAIR, TV_NEON512, roundscale, pd, __m512d, __m256d, __mmask8, 64, IMM_P, IMM_A)
TV_SH_UNARY6(TV_SH_PAIR, TV_NEON512, roundscale, ps, __m512, __m256, __mmask16, 32, IMM_P, IMM_A)
TV_SH_UNARY6(TV_SH_PAIR, TV_NEON512, reduce, pd, __m512d, __m256d, __mmask8, 64, IMM_P, IMM_A)
TV_SH_UNARY6(TV_SH_PAIR, TV_NEON512, reduce, ps, __m512, __m256, __mmask16, 32, IMM_P, IMM_A)
