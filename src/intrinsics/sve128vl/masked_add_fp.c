/* SVE masked floating-point add: packed forms in the current direction,
 * and the scalar forms, which take lanes 1 and up from a and may carry a
 * rounding argument (direct-bits decoding). */
#include "tv_fp_round.h"
#include "masked_common.h"

/* Evaluated on selected lanes only, as the integer adds. */
TV_SV_MASK2(_mm_mask_add_ps, f32, svadd_f32_m(pk, svsel_f32(pk, va, vs), vb))
TV_SV_MASKZ2(_mm_maskz_add_ps, f32, svadd_f32_z(pk, va, vb))
TV_SV_MASKZ2(_mm_maskz_add_pd, f64, svadd_f64_z(pk, va, vb))

/* Scalar forms: lane 0 is computed under the lane-0 predicate and stored
 * into the image of a, whose upper lanes are the result's. Only mask bit 0
 * is read. `sum` is the lane-0 expression; the rounded forms evaluate it
 * under the direction their argument selects and restore FPCR. */
#define TV_SV_SCALAR_BODY(sfx, sum)                                          \
  svbool_t p0 = tv_lane0_pred();                                             \
  svbool_t pk = svand_b_z(p0, p0, MaskToPredicate(k & 1, TV_W_##sfx));       \
  TV_SV_##sfx va = TV_SV_LOAD(sfx, a), vb = TV_SV_LOAD(sfx, b);              \
  TV_SV_STORE(sfx, p0, a, sum);                                              \
  return a
#define TV_SV_ROUNDED(sfx, r, expr)                                          \
  TV_UNDER_FPCR(tv_fpcr_direct_bits(tv_saved_, r), TV_SV_##sfx, expr, va, vb)

#define TV_SV_SCALAR_ADDS(s, sfx)                                            \
  TV_SVE_FORM(__m128i, _mm_maskz_add_##s, (__mmask8 k, __m128i a, __m128i b)) { \
    TV_SV_SCALAR_BODY(sfx, svadd_##sfx##_z(pk, va, vb));                     \
  }                                                                          \
  /* The merge form adds whatever the mask, then selects. */                 \
  TV_SVE_FORM(__m128i, _mm_mask_add_round_##s,                               \
              (__m128i src, __mmask8 k, __m128i a, __m128i b, int r)) {      \
    TV_SV_SCALAR_BODY(sfx, svsel_##sfx(pk,                                   \
                                       TV_SV_ROUNDED(sfx, r, svadd_##sfx##_x(p0, va, vb)), \
                                       TV_SV_LOAD(sfx, src)));               \
  }                                                                          \
  TV_SVE_FORM(__m128i, _mm_maskz_add_round_##s,                              \
              (__mmask8 k, __m128i a, __m128i b, int r)) {                   \
    TV_SV_SCALAR_BODY(sfx, TV_SV_ROUNDED(sfx, r, svadd_##sfx##_z(pk, va, vb))); \
  }
TV_SV_SCALAR_ADDS(ss, f32)
TV_SV_SCALAR_ADDS(sd, f64)
