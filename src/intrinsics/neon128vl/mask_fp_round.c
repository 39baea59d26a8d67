/* Masked scalar forms with an explicit rounding argument: add, subtract,
 * multiply, divide, square root and the four fused multiply-adds, and
 * maximum and minimum with an exception-suppression argument (accepted,
 * never read: no exception state is kept).
 *
 * The rounding argument selects a direction only as 8 to 11 (x86's
 * direction with exceptions suppressed: nearest, down, up, toward zero);
 * every other value computes in the caller's direction. FPCR is written
 * only when that changes it and restored before returning. The add forms
 * are the NEON twins of the SVE ones. */
#include "mask_fp_common.h"
#include "tv_fma_ops.h"
#include "tv_fp_round.h"

/* Lane 0 of `expr` (a vector expression of the pinned va, vb[, vc]) under
 * the table decoding of `rounding`. */
#define TV_ROUNDED(view, rounding, expr, ...)                                \
  tv_m128_##view(TV_UNDER_FPCR(tv_fpcr_for_rounding(tv_saved_, rounding),    \
                               __typeof__(tv_q_##view(a)), expr, __VA_ARGS__))

/* (src, k, a, b, rounding) and (k, a, b, rounding) of one two-operand
 * operation; `expr` reads va and vb. */
#define TV_ROUND2(F, op, s, view, w, expr)                                            \
  F(__m128i, _mm_mask_##op##_round_##s,                                      \
    (__m128i src, __mmask8 k, __m128i a, __m128i b, int rounding)) {         \
    __typeof__(tv_q_##view(a)) va = tv_q_##view(a), vb = tv_q_##view(b); \
    return tv_scalar_merge(src, k, a, TV_ROUNDED(view, rounding, expr, va, vb), w); \
  }
#define TV_ROUNDZ2(F, op, s)                                                 \
  F(__m128i, _mm_maskz_##op##_round_##s, (__mmask8 k, __m128i a, __m128i b, int rounding)) { \
    return _mm_mask_##op##_round_##s(tv_zero128(), k, a, b, rounding);       \
  }
#define TV_ROUND_OP2(op, expr32, expr64)                                     \
  TV_ROUND2(TV_EXPORTED, op, ss, f32, 32, expr32)                            \
  TV_ROUNDZ2(TV_EXPORTED, op, ss)                                            \
  TV_ROUND2(TV_EXPORTED, op, sd, f64, 64, expr64)                            \
  TV_ROUNDZ2(TV_EXPORTED, op, sd)
TV_ROUND_OP2(sub, vsubq_f32(va, vb), vsubq_f64(va, vb))
TV_ROUND_OP2(mul, vmulq_f32(va, vb), vmulq_f64(va, vb))
TV_ROUND_OP2(div, vdivq_f32(va, vb), vdivq_f64(va, vb))
/* The square root is of b's lane 0. */
TV_ROUND_OP2(sqrt, vsqrtq_f32(vb), vsqrtq_f64(vb))

/* Add: the twins of the SVE forms; the zero-masked twins call the mask
 * twins directly, so they stay NEON in either build. */
TV_ROUND2(TV_NEON_TWIN, add, ss, f32, 32, vaddq_f32(va, vb))
TV_ROUND2(TV_NEON_TWIN, add, sd, f64, 64, vaddq_f64(va, vb))
TV_NEON_TWIN(__m128i, _mm_maskz_add_round_ss, (__mmask8 k, __m128i a, __m128i b, int rounding)) {
  return _mm_mask_add_round_ss_neon(tv_zero128(), k, a, b, rounding);
}
TV_NEON_TWIN(__m128i, _mm_maskz_add_round_sd, (__mmask8 k, __m128i a, __m128i b, int rounding)) {
  return _mm_mask_add_round_sd_neon(tv_zero128(), k, a, b, rounding);
}

/* Fused: mask (lane 0 kept from a), mask3 (from c, upper lanes from c),
 * maskz (+0.0). */
#define TV_ROUND_FMA(op, s, view, w)                                                  \
  static inline __m128i tv_##op##_round_##s(__m128i a, __m128i b, __m128i c, int rounding) { \
    __typeof__(tv_q_##view(a)) va = tv_q_##view(a), vb = tv_q_##view(b), \
                                      vc = tv_q_##view(c);            \
    return TV_ROUNDED(view, rounding, tv_##op##_##view(va, vb, vc), va, vb, vc); \
  }                                                                          \
  TROVEC_API __m128i _mm_mask_##op##_round_##s(__m128i a, __mmask8 k, __m128i b, __m128i c, \
                                               int rounding) {               \
    return tv_scalar_merge(a, k, a, tv_##op##_round_##s(a, b, c, rounding), w); \
  }                                                                          \
  TROVEC_API __m128i _mm_mask3_##op##_round_##s(__m128i a, __m128i b, __m128i c, __mmask8 k, \
                                                int rounding) {              \
    return tv_scalar_merge(c, k, c, tv_##op##_round_##s(a, b, c, rounding), w); \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_##op##_round_##s(__mmask8 k, __m128i a, __m128i b, __m128i c, \
                                                int rounding) {              \
    return tv_scalar_merge(tv_zero128(), k, a, tv_##op##_round_##s(a, b, c, rounding), w); \
  }
#define TV_ROUND_FMA_BOTH(op) TV_ROUND_FMA(op, ss, f32, 32) TV_ROUND_FMA(op, sd, f64, 64)
TV_ROUND_FMA_BOTH(fmadd)
TV_ROUND_FMA_BOTH(fmsub)
TV_ROUND_FMA_BOTH(fnmadd)
TV_ROUND_FMA_BOTH(fnmsub)

/* Maximum and minimum by x86's rule; FPCR is neither read nor written. */
#define TV_MINMAX_ROUND(op, s, view, w)                                               \
  TROVEC_API __m128i _mm_mask_##op##_round_##s(__m128i src, __mmask8 k, __m128i a, __m128i b, \
                                               int sae) {                    \
    (void)sae;                                                               \
    return tv_scalar_merge(src, k, a,                                        \
                           tv_m128_##view(tv_v##op##_##view(   \
                               tv_q_##view(a), tv_q_##view(b))), w); \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_##op##_round_##s(__mmask8 k, __m128i a, __m128i b, int sae) { \
    return _mm_mask_##op##_round_##s(tv_zero128(), k, a, b, sae);            \
  }
TV_MINMAX_ROUND(max, ss, f32, 32)
TV_MINMAX_ROUND(max, sd, f64, 64)
TV_MINMAX_ROUND(min, ss, f32, 32)
TV_MINMAX_ROUND(min, sd, f64, 64)
