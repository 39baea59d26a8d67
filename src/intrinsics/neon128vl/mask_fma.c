/* The 60 masked fused multiply-add forms: fmadd, fmsub, fnmadd, fnmsub,
 * fmaddsub and fmsubadd on ps, pd, ss and sd, each as mask (unselected
 * lanes from a), mask3 (from c) and maskz (zero). Every selected lane is
 * one fused instruction in the caller's FPCR direction; each sign change
 * is applied to c or to the product before the single rounding (negating
 * c is exact), never to a rounded result, so exact-zero signs follow the
 * IEEE rule for the sum. */
#include "mask_fma_ops.h"

/* The three masking kinds, packed. */
#define TV_FMA_PACKED(op, s, view, w)                                        \
  TROVEC_API __m128i _mm_mask_##op##_##s(__m128i a, __mmask8 k, __m128i b, __m128i c) { \
    return tv_merge_blend(a, MaskToLaneMask(k, w), tv_##op##_##view##_v(a, b, c)); \
  }                                                                          \
  TROVEC_API __m128i _mm_mask3_##op##_##s(__m128i a, __m128i b, __m128i c, __mmask8 k) { \
    return tv_merge_blend(c, MaskToLaneMask(k, w), tv_##op##_##view##_v(a, b, c)); \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_##op##_##s(__mmask8 k, __m128i a, __m128i b, __m128i c) { \
    return tv_zero_blend(MaskToLaneMask(k, w), tv_##op##_##view##_v(a, b, c)); \
  }
/* Scalar: lane 0 by mask bit 0, the upper lanes from a (from c in mask3). */
#define TV_FMA_SCALAR(op, s, view, w)                                        \
  TROVEC_API __m128i _mm_mask_##op##_##s(__m128i a, __mmask8 k, __m128i b, __m128i c) { \
    return tv_scalar_merge(a, k, a, tv_##op##_##view##_v(a, b, c), w);       \
  }                                                                          \
  TROVEC_API __m128i _mm_mask3_##op##_##s(__m128i a, __m128i b, __m128i c, __mmask8 k) { \
    return tv_scalar_merge(c, k, c, tv_##op##_##view##_v(a, b, c), w);       \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_##op##_##s(__mmask8 k, __m128i a, __m128i b, __m128i c) { \
    return tv_scalar_merge(tv_zero128(), k, a, tv_##op##_##view##_v(a, b, c), w); \
  }
#define TV_FMA_ALL(op)                                                       \
  TV_FMA_PACKED(op, ps, f32, 32)                                             \
  TV_FMA_PACKED(op, pd, f64, 64)                                             \
  TV_FMA_SCALAR(op, ss, f32, 32)                                             \
  TV_FMA_SCALAR(op, sd, f64, 64)
TV_FMA_ALL(fmadd)
TV_FMA_ALL(fmsub)
TV_FMA_ALL(fnmadd)
TV_FMA_ALL(fnmsub)
TV_FMA_PACKED(fmaddsub, ps, f32, 32)
TV_FMA_PACKED(fmaddsub, pd, f64, 64)
TV_FMA_PACKED(fmsubadd, ps, f32, 32)
TV_FMA_PACKED(fmsubadd, pd, f64, 64)
