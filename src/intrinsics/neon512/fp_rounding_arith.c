/* 512-bit floating-point division, subtraction and multiplication under
 * a rounding argument, on NEON quarters: every lane (masked or not) is
 * computed under the direction the argument selects (8 to 11; any other
 * value keeps the caller's), selected, and FPCR is restored before the
 * result is stored. The masked multiplications have no SVE form (both
 * builds); the others stand beside the SVE exports. */
#include "tv_neon512.h"

#define VIEW(view, x) ((__typeof__(vdupq_n_##view(0)))(x))
#define Q_OP(insn, view) insn##_##view(VIEW(view, TV_QUARTERQ(a, q)), VIEW(view, TV_QUARTERQ(b, q)))

#define PLAIN(op, insn)                                                      \
  TV_N512R_PLAIN(TV_NEON512_NEITHER, __m512, _mm512_##op##_round_ps, Q_OP(insn, f32), __m512 a, __m512 b) \
  TV_N512R_PLAIN(TV_NEON512_NEITHER, __m512d, _mm512_##op##_round_pd, Q_OP(insn, f64), __m512d a, __m512d b)
#define MASKED(F, op, insn)                                                  \
  TV_N512R_MASK(F, __m512, op##_round_ps, __mmask16, 32, Q_OP(insn, f32), __m512 a, __m512 b) \
  TV_N512R_MASKZ(F, __m512, op##_round_ps, __mmask16, 32, Q_OP(insn, f32), __m512 a, __m512 b) \
  TV_N512R_MASK(F, __m512d, op##_round_pd, __mmask8, 64, Q_OP(insn, f64), __m512d a, __m512d b) \
  TV_N512R_MASKZ(F, __m512d, op##_round_pd, __mmask8, 64, Q_OP(insn, f64), __m512d a, __m512d b)
PLAIN(div, vdivq)
PLAIN(sub, vsubq)
MASKED(TV_NEON512_NEITHER, div, vdivq)
MASKED(TV_NEON512_NEITHER, sub, vsubq)
MASKED(TV_NEON512_BOTH, mul, vmulq)
