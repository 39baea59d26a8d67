/* Scalar forms with an explicit rounding argument that the base set
 * lacks: the four fused multiply-adds, multiply, subtract and square root
 * (of b's lane 0), and maximum and minimum with an exception-suppression
 * argument (accepted, never read). Lane 0 is computed, the upper lanes
 * come from a.
 *
 * This unit reads bits 0 to 2 of a rounding argument: 0 to 3 select
 * nearest, down, up, toward zero (as 8 to 11 do), 4 to 7 the caller's
 * direction. */
#include "tv_fma_ops.h"
#include "tv_fp_round.h"
#include "tv_neon.h"

#define TV_LOW_BITS(view, rounding, expr, ...)                               \
  TV_UNDER_FPCR(tv_fpcr_low_bits(tv_saved_, rounding), __typeof__(va), expr, __VA_ARGS__)

/* Lane 0 of r, the other lanes of a. */
#define TV_LANE0(view, va, r) tv_m128_##view(vcopyq_laneq_##view(va, 0, r, 0))

#define TV_ROUND_FMA(op, s, view)                                            \
  TROVEC_API __m128i _mm_##op##_round_##s(__m128i a, __m128i b, __m128i c, int rounding) { \
    __typeof__(tv_q_##view(a)) va = tv_q_##view(a), vb = tv_q_##view(b), vc = tv_q_##view(c); \
    return TV_LANE0(view, va, TV_LOW_BITS(view, rounding, tv_##op##_##view(va, vb, vc), va, vb, vc)); \
  }
#define TV_ROUND_OP2(op, s, view, expr)                                      \
  TROVEC_API __m128i _mm_##op##_round_##s(__m128i a, __m128i b, int rounding) { \
    __typeof__(tv_q_##view(a)) va = tv_q_##view(a), vb = tv_q_##view(b);    \
    return TV_LANE0(view, va, TV_LOW_BITS(view, rounding, expr, va, vb));    \
  }
/* x86's rule: a where a > b (a < b for min), else b. */
#define TV_MINMAX(op, s, view, cmp)                                          \
  TROVEC_API __m128i _mm_##op##_round_##s(__m128i a, __m128i b, int sae) {   \
    (void)sae;                                                               \
    __typeof__(tv_q_##view(a)) va = tv_q_##view(a), vb = tv_q_##view(b);    \
    return TV_LANE0(view, va, vbslq_##view(cmp(va, vb), va, vb));            \
  }
#define TV_BOTH(view, s)                                                     \
  TV_ROUND_FMA(fmadd, s, view)                                               \
  TV_ROUND_FMA(fmsub, s, view)                                               \
  TV_ROUND_FMA(fnmadd, s, view)                                              \
  TV_ROUND_FMA(fnmsub, s, view)                                              \
  TV_ROUND_OP2(mul, s, view, vmulq_##view(va, vb))                           \
  TV_ROUND_OP2(sub, s, view, vsubq_##view(va, vb))                           \
  TV_ROUND_OP2(sqrt, s, view, vsqrtq_##view(vb))                             \
  TV_MINMAX(max, s, view, vcgtq_##view)                                      \
  TV_MINMAX(min, s, view, vcltq_##view)
TV_BOTH(f32, ss)
TV_BOTH(f64, sd)
