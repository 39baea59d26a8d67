/* The 60 masked fused multiply-add forms: fmadd, fmsub, fnmadd, fnmsub,
 * fmaddsub and fmsubadd on ps, pd, ss and sd, each as mask (unselected
 * lanes from a), mask3 (from c) and maskz (zero). Every selected lane is
 * one fused instruction in the caller's FPCR direction; each sign change
 * is applied to c or to the product before the single rounding (negating
 * c is exact), never to a rounded result, so exact-zero signs follow the
 * IEEE rule for the sum. */
#include "mask_fp_common.h"

/* c with the sign flipped in the lanes `neg` selects (all ones there). */
#define TV_FMA_VIEW(view, vtype, utype, uview)                               \
  static inline vtype tv_flip_##view(vtype c, utype neg) {                   \
    return vreinterpretq_##view##_##uview(veorq_##uview(                     \
        vreinterpretq_##uview##_##view(c),                                   \
        vandq_##uview(neg, vreinterpretq_##uview##_##view(vdupq_n_##view(-0.0))))); \
  }                                                                          \
  /* The even and the odd lanes, as lane masks. */                          \
  static inline utype tv_even_##view(void) {                                 \
    return vreinterpretq_##uview##_u8(MaskToLaneMask(0x55, TV_FP_W_##view)); \
  }                                                                          \
  static inline utype tv_odd_##view(void) {                                  \
    return vreinterpretq_##uview##_u8(MaskToLaneMask(0xAA, TV_FP_W_##view)); \
  }
TV_FMA_VIEW(f32, float32x4_t, uint32x4_t, u32)
TV_FMA_VIEW(f64, float64x2_t, uint64x2_t, u64)

/* a*b + (c, sign-flipped where `neg`), or minus the product. */
#define TV_FMA_OP(op, view, negc, sub_product)                               \
  static inline __m128i tv_##op##_##view##_v(__m128i a, __m128i b, __m128i c) { \
    __typeof__(tv_q_##view(c)) addend = tv_flip_##view(tv_q_##view(c), negc); \
    return tv_m128_##view(sub_product ? vfmsq_##view(addend, tv_q_##view(a), tv_q_##view(b)) \
                                      : vfmaq_##view(addend, tv_q_##view(a), tv_q_##view(b))); \
  }
#define TV_NONE(view) vreinterpretq_##view##_u8(vdupq_n_u8(0))
#define TV_ALL(view) vreinterpretq_##view##_u8(vdupq_n_u8(0xFF))
#define TV_FMA_OPS(view, uview)                                              \
  TV_FMA_OP(fmadd, view, TV_NONE(uview), 0)                                  \
  TV_FMA_OP(fmsub, view, TV_ALL(uview), 0)                                   \
  TV_FMA_OP(fnmadd, view, TV_NONE(uview), 1)                                 \
  TV_FMA_OP(fnmsub, view, TV_ALL(uview), 1)                                  \
  TV_FMA_OP(fmaddsub, view, tv_even_##view(), 0)                             \
  TV_FMA_OP(fmsubadd, view, tv_odd_##view(), 0)
TV_FMA_OPS(f32, u32)
TV_FMA_OPS(f64, u64)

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
