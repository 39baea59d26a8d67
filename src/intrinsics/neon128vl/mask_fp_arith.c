/* Masked floating-point add, subtract, multiply, divide, square root,
 * minimum and maximum, packed and scalar, in the caller's FPCR direction.
 * The add forms are the NEON twins of the SVE ones. */
#include "mask_fp_common.h"

#define TV_ARITH_VIEW(view)                                                  \
  TV_FP_OP2(add, view, vaddq_##view)                                         \
  TV_FP_OP2(sub, view, vsubq_##view)                                         \
  TV_FP_OP2(mul, view, vmulq_##view)                                         \
  TV_FP_OP2(div, view, vdivq_##view)                                         \
  TV_FP_OP2(max, view, tv_vmax_##view)                                       \
  TV_FP_OP2(min, view, tv_vmin_##view)                                       \
  /* The scalar square root is of b's lane 0. */                             \
  static inline __m128i tv_sqrtb_##view##_v(__m128i a, __m128i b) {          \
    (void)a;                                                                 \
    return tv_m128_##view(vsqrtq_##view(tv_q_##view(b)));                    \
  }
TV_ARITH_VIEW(f32)
TV_ARITH_VIEW(f64)

/* Every packed and scalar masked form of one operation. */
#define TV_FP_MASKED(op)                                                     \
  TV_MASK_PAIR2(TV_EXPORTED, op##_ps, 32, tv_##op##_f32_v)                   \
  TV_MASK_PAIR2(TV_EXPORTED, op##_pd, 64, tv_##op##_f64_v)                   \
  TV_MASK_PAIR_SCALAR2(TV_EXPORTED, op##_ss, 32, tv_##op##_f32_v)            \
  TV_MASK_PAIR_SCALAR2(TV_EXPORTED, op##_sd, 64, tv_##op##_f64_v)
TV_FP_MASKED(sub)
TV_FP_MASKED(mul)
TV_FP_MASKED(div)
TV_FP_MASKED(max)
TV_FP_MASKED(min)

/* Packed square root blends the unmasked export's lanes. */
TV_MASK_PAIR1(TV_EXPORTED, sqrt_ps, 32, _mm_sqrt_ps)
TV_MASK_PAIR1(TV_EXPORTED, sqrt_pd, 64, _mm_sqrt_pd)
TV_MASK_PAIR_SCALAR2(TV_EXPORTED, sqrt_ss, 32, tv_sqrtb_f32_v)
TV_MASK_PAIR_SCALAR2(TV_EXPORTED, sqrt_sd, 64, tv_sqrtb_f64_v)

/* Twins of the SVE add forms (_mm_mask_add_pd, _ss and _sd have no twin
 * here). */
TV_MASK2(TV_NEON_TWIN, _mm_mask_add_ps, 32, tv_add_f32_v)
TV_MASKZ2(TV_NEON_TWIN, _mm_maskz_add_ps, 32, tv_add_f32_v)
TV_MASKZ2(TV_NEON_TWIN, _mm_maskz_add_pd, 64, tv_add_f64_v)
TV_MASKZ_SCALAR2(TV_NEON_TWIN, _mm_maskz_add_ss, 32, tv_add_f32_v)
TV_MASKZ_SCALAR2(TV_NEON_TWIN, _mm_maskz_add_sd, 64, tv_add_f64_v)
