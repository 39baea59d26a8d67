/* Masked round-scale, reduction and the 14-bit reciprocal (square-root)
 * approximations. Round-scaling and the packed reciprocal compute inline
 * (the latter bit-equal to _mm_rcp14_ps); reduction and the reciprocal
 * square root blend the unmasked exports' lanes. Scalar forms: lane 0 is
 * the result for b's lane 0 where mask bit 0 is set, else src's (+0.0 for
 * the zero-masked forms); the upper lanes come from a. Exception-
 * suppression arguments are never read. */
#include "mask_fp_special.h"
#include "tv_recip14.h"

/* Packed (src, k, a, imm) / (k, a, imm) and scalar (src, k, a, b, imm) /
 * (k, a, b, imm) forms with their round twins; `packed(a, imm)` gives the
 * lanes, `scalar(a, b, imm)` lane 0 in an __m128. */
#define TV_IMM_FORMS(op, p, s, T, w, packed, scalar)                         \
  TROVEC_API T _mm_mask_##op##_##p(T src, __mmask8 k, T a, int imm) {        \
    T r = packed(a, imm);                                                    \
    return tv_merge_blend(src, MaskToLaneMask(k, w), r);                     \
  }                                                                          \
  TROVEC_API T _mm_maskz_##op##_##p(__mmask8 k, T a, int imm) {              \
    T r = packed(a, imm);                                                    \
    return tv_zero_blend(MaskToLaneMask(k, w), r);                           \
  }                                                                          \
  TROVEC_API T _mm_mask_##op##_##s(T src, __mmask8 k, T a, T b, int imm) {   \
    return tv_scalar_merge(src, k, a, scalar(a, b, imm), w);                 \
  }                                                                          \
  TROVEC_API T _mm_maskz_##op##_##s(__mmask8 k, T a, T b, int imm) {         \
    return tv_scalar_merge(tv_zero128(), k, a, scalar(a, b, imm), w);        \
  }                                                                          \
  TROVEC_API T _mm_mask_##op##_round_##s(T src, __mmask8 k, T a, T b, int imm, int sae) { \
    (void)sae;                                                               \
    return _mm_mask_##op##_##s(src, k, a, b, imm);                           \
  }                                                                          \
  TROVEC_API T _mm_maskz_##op##_round_##s(__mmask8 k, T a, T b, int imm, int sae) { \
    (void)sae;                                                               \
    return _mm_maskz_##op##_##s(k, a, b, imm);                               \
  }

/* Round-scaling inline (the lane values as an __m128i). */
#define roundscale_32(a, imm) tv_m128_f32(TV_ROUNDSCALE(32, tv_q_f32(a), imm))
#define roundscale_64(a, imm) tv_m128_f64(TV_ROUNDSCALE(64, tv_q_f64(a), imm))
#define roundscale_b_32(a, b, imm) roundscale_32(b, imm)
#define roundscale_b_64(a, b, imm) roundscale_64(b, imm)
TV_IMM_FORMS(roundscale, ps, ss, __m128, 32, roundscale_32, roundscale_b_32)
TV_IMM_FORMS(roundscale, pd, sd, __m128d, 64, roundscale_64, roundscale_b_64)
TV_IMM_FORMS(reduce, ps, ss, __m128, 32, _mm_reduce_ps, _mm_reduce_ss)
TV_IMM_FORMS(reduce, pd, sd, __m128d, 64, _mm_reduce_pd, _mm_reduce_sd)

/* Reciprocal and reciprocal square root of single lanes. */
TROVEC_API __m128 _mm_mask_rcp14_ps(__m128 src, __mmask8 k, __m128 a) {
  return TV_MASK_BLEND(src, k, 32, tv_rcp14_f32(tv_q_f32(a)));
}
TROVEC_API __m128 _mm_maskz_rcp14_ps(__mmask8 k, __m128 a) {
  return TV_ZERO_BLEND(k, 32, tv_rcp14_f32(tv_q_f32(a)));
}
TROVEC_API __m128 _mm_mask_rcp14_ss(__m128 src, __mmask8 k, __m128 a, __m128 b) {
  return tv_scalar_merge(src, k, a, _mm_rcp14_ps(b), 32);
}
TROVEC_API __m128 _mm_maskz_rcp14_ss(__mmask8 k, __m128 a, __m128 b) {
  return tv_scalar_merge(tv_zero128(), k, a, _mm_rcp14_ps(b), 32);
}
TROVEC_API __m128 _mm_mask_rsqrt14_ps(__m128 src, __mmask8 k, __m128 a) {
  return TV_MASK_BLEND(src, k, 32, _mm_rsqrt14_ps(a));
}
TROVEC_API __m128 _mm_maskz_rsqrt14_ps(__mmask8 k, __m128 a) {
  return TV_ZERO_BLEND(k, 32, _mm_rsqrt14_ps(a));
}
TROVEC_API __m128 _mm_mask_rsqrt14_ss(__m128 src, __mmask8 k, __m128 a, __m128 b) {
  return tv_scalar_merge(src, k, a, _mm_rsqrt14_ss(a, b), 32);
}
TROVEC_API __m128 _mm_maskz_rsqrt14_ss(__mmask8 k, __m128 a, __m128 b) {
  return tv_scalar_merge(tv_zero128(), k, a, _mm_rsqrt14_ss(a, b), 32);
}
