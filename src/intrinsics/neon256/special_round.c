/* 256-bit roundscale, reduce, floor and ceil on two 128-bit halves: each
 * half is the 128-bit export's result, the immediate passed through
 * unchanged (bits 7-4 the fraction bits kept, bits 2-0 the rounding, 4-7
 * FPCR's direction), so huge values, infinities (reduce: +0.0) and NaNs
 * come back as the 128-bit forms give them. */
#include "special_common.h"

TV_SP_UNARY3(TV_NEON256, roundscale, ps, __m256, 32, TV_SP_Z2, TV_SP_IMM_P, TV_SP_IMM_A)
TV_SP_UNARY3(TV_NEON256, roundscale, pd, __m256d, 64, TV_SP_Z1, TV_SP_IMM_P, TV_SP_IMM_A)
TV_SP_UNARY3(TV_NEON256, reduce, ps, __m256, 32, TV_SP_Z1, TV_SP_IMM_P, TV_SP_IMM_A)
TV_SP_UNARY3(TV_NEON256, reduce, pd, __m256d, 64, TV_SP_Z1, TV_SP_IMM_P, TV_SP_IMM_A)

TV_SP_HALVES(TV_NEON256, floor_ps, __m256)
TV_SP_HALVES(TV_NEON256, floor_pd, __m256d)
TV_SP_HALVES(TV_NEON256, ceil_ps, __m256)
TV_SP_HALVES(TV_NEON256, ceil_pd, __m256d)
