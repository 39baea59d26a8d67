/* 512-bit floating-point division (plain, masked and with rounding
 * arguments, each under every MXCSR direction) and the leading-zero and
 * population counts, against x86 silicon (AVX-512F/CD/VPOPCNTDQ/BITALG).
 * The integer divisions have no x86 instruction: tests/unit holds them
 * against exact integer arithmetic. */
#include "arith512_cases.h"

const char tv_family_name[] = "div512";

TV_NEON_DECL(_mm512_div_ps)
TV_NEON_DECL(_mm512_div_pd)
TV_NEON_DECL(_mm512_div_round_ps)
TV_NEON_DECL(_mm512_div_round_pd)
TV_NEON_DECL(_mm512_mask_div_round_ps)
TV_NEON_DECL(_mm512_mask_div_round_pd)
TV_NEON_DECL(_mm512_maskz_div_round_ps)
TV_NEON_DECL(_mm512_maskz_div_round_pd)

static void divide(tv_ctx *t) {
  C512_BINARY_N(div, ps, __m512, __mmask16, 16, TV_LF32, TV_F32)
  C512_BINARY_N(div, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64)
}

#define DIV_ROUND(R)                                                         \
  C512_BINARY_ROUND_W(TV_NEON, div, ps, __m512, __mmask16, 16, TV_LF32, TV_F32, R) \
  C512_BINARY_ROUND_W(TV_NEON, div, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64, R)

static void divide_round(tv_ctx *t) { TV512_EACH_ROUNDING(DIV_ROUND) }

#define COUNT(op, s, kt, n, L)                                               \
  C512_UNARY(op, s, __m512i, L, TV_EXACT)                                    \
  C512_UNARY_MASKED(op, s, __m512i, kt, n, L, TV_EXACT)

static void counts(tv_ctx *t) {
  COUNT(lzcnt, epi32, __mmask16, 16, TV_I32)
  COUNT(lzcnt, epi64, __mmask8, 8, TV_I64)
  C512_UNARY(popcnt, epi8, __m512i, TV_BYTES, TV_EXACT)
  C512_UNARY(popcnt, epi16, __m512i, TV_I16, TV_EXACT)
  C512_UNARY(popcnt, epi32, __m512i, TV_I32, TV_EXACT)
  C512_UNARY(popcnt, epi64, __m512i, TV_I64, TV_EXACT)
}

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 8;
  TV_EACH_DIRECTION(t, divide(t));
  /* 4 follows the caller's direction, 8 to 11 override it: each under
   * all four. */
  tv512_rounds = 4;
  TV_EACH_DIRECTION(t, divide_round(t));
  tv512_rounds = 16;
  counts(t);
}
