/* Masked range, exponent, mantissa and fix-up. The packed forms blend the
 * lanes of the unmasked exports; the scalar range forms compute inline.
 * Scalar forms: lane 0 is the result where mask bit 0 is set, else src's
 * (+0.0 for the zero-masked forms); the upper lanes come from a, except
 * in the scalar fix-up forms, which keep b's as x86 does. Fix-up merges
 * into a, the value it fixes. Exception-suppression arguments are never
 * read. */
#include "mask_fp_special.h"

/* Range. */
#define TV_RANGE_FORMS(p, s, T, w)                                           \
  TROVEC_API T _mm_mask_range_##p(T src, __mmask8 k, T a, T b, int imm) {    \
    return TV_MASK_BLEND(src, k, w, _mm_range_##p(a, b, imm));               \
  }                                                                          \
  TROVEC_API T _mm_maskz_range_##p(__mmask8 k, T a, T b, int imm) {          \
    return TV_ZERO_BLEND(k, w, _mm_range_##p(a, b, imm));                    \
  }                                                                          \
  TROVEC_API T _mm_mask_range_##s(T src, __mmask8 k, T a, T b, int imm) {    \
    return tv_scalar_merge(src, k, a,                                        \
                           tv_m128_u##w(tv_range_u##w(tv_q_u##w(a), tv_q_u##w(b), (unsigned)imm)), w); \
  }                                                                          \
  TROVEC_API T _mm_maskz_range_##s(__mmask8 k, T a, T b, int imm) {          \
    return _mm_mask_range_##s(tv_zero128(), k, a, b, imm);                   \
  }                                                                          \
  TROVEC_API T _mm_mask_range_round_##s(T src, __mmask8 k, T a, T b, int imm, int sae) { \
    (void)sae;                                                               \
    return _mm_mask_range_##s(src, k, a, b, imm);                            \
  }                                                                          \
  TROVEC_API T _mm_maskz_range_round_##s(__mmask8 k, T a, T b, int imm, int sae) { \
    (void)sae;                                                               \
    return _mm_mask_range_##s(tv_zero128(), k, a, b, imm);                   \
  }
/* Single-precision range forms with 32-bit lanes. The packed forms compute all four lanes with
   _mm_range_ps and then blend; with k = 0b0101, lanes 0 and 2 come from the range result and lanes
   1 and 3 from src, or are zero in the maskz form. The scalar forms run tv_range_u32 on a and b as
   whole u32 vectors and use only lane 0 of that result. With k = 2, bit 0 is clear, so lane 0
   comes from src and lanes 1 to 3 from a. The round forms drop sae and forward to the mask form,
   with a zero src for maskz. */
TV_RANGE_FORMS(ps, ss, __m128, 32)
TV_RANGE_FORMS(pd, sd, __m128d, 64)

/* Exponent. */
#define TV_GETEXP_FORMS(p, s, T, w)                                          \
  TROVEC_API T _mm_mask_getexp_##p(T src, __mmask8 k, T a) {                 \
    return TV_MASK_BLEND(src, k, w, _mm_getexp_##p(a));                      \
  }                                                                          \
  TROVEC_API T _mm_maskz_getexp_##p(__mmask8 k, T a) {                       \
    return TV_ZERO_BLEND(k, w, _mm_getexp_##p(a));                           \
  }                                                                          \
  TROVEC_API T _mm_mask_getexp_##s(T src, __mmask8 k, T a, T b) {            \
    return tv_scalar_merge(src, k, a, _mm_getexp_##s(b, b), w);              \
  }                                                                          \
  TROVEC_API T _mm_maskz_getexp_##s(__mmask8 k, T a, T b) {                  \
    return tv_scalar_merge(tv_zero128(), k, a, _mm_getexp_##s(b, b), w);     \
  }                                                                          \
  TROVEC_API T _mm_mask_getexp_round_##s(T src, __mmask8 k, T a, T b, int sae) { \
    (void)sae;                                                               \
    return _mm_mask_getexp_##s(src, k, a, b);                                \
  }                                                                          \
  TROVEC_API T _mm_maskz_getexp_round_##s(__mmask8 k, T a, T b, int sae) {   \
    (void)sae;                                                               \
    return _mm_maskz_getexp_##s(k, a, b);                                    \
  }
TV_GETEXP_FORMS(ps, ss, __m128, 32)
TV_GETEXP_FORMS(pd, sd, __m128d, 64)

/* Mantissa. */
#define TV_MANT_ARGS _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc
#define TV_GETMANT_FORMS(p, s, T, w)                                         \
  TROVEC_API T _mm_mask_getmant_##p(T src, __mmask8 k, T a, TV_MANT_ARGS) {  \
    return TV_MASK_BLEND(src, k, w, _mm_getmant_##p(a, interv, sc));         \
  }                                                                          \
  TROVEC_API T _mm_maskz_getmant_##p(__mmask8 k, T a, TV_MANT_ARGS) {        \
    return TV_ZERO_BLEND(k, w, _mm_getmant_##p(a, interv, sc));              \
  }                                                                          \
  TROVEC_API T _mm_mask_getmant_##s(T src, __mmask8 k, T a, T b, TV_MANT_ARGS) { \
    return tv_scalar_merge(src, k, a, _mm_getmant_##s(a, b, interv, sc), w); \
  }                                                                          \
  TROVEC_API T _mm_maskz_getmant_##s(__mmask8 k, T a, T b, TV_MANT_ARGS) {   \
    return tv_scalar_merge(tv_zero128(), k, a, _mm_getmant_##s(a, b, interv, sc), w); \
  }                                                                          \
  TROVEC_API T _mm_mask_getmant_round_##s(T src, __mmask8 k, T a, T b, TV_MANT_ARGS, int sae) { \
    (void)sae;                                                               \
    return _mm_mask_getmant_##s(src, k, a, b, interv, sc);                   \
  }                                                                          \
  TROVEC_API T _mm_maskz_getmant_round_##s(__mmask8 k, T a, T b, TV_MANT_ARGS, int sae) { \
    (void)sae;                                                               \
    return _mm_maskz_getmant_##s(k, a, b, interv, sc);                       \
  }
TV_GETMANT_FORMS(ps, ss, __m128, 32)
TV_GETMANT_FORMS(pd, sd, __m128d, 64)

/* Fix-up: unselected lanes keep a (mask forms) or become +0.0. */
#define TV_FIXUP_FORMS(p, s, T, w)                                           \
  TROVEC_API T _mm_mask_fixupimm_##p(T a, __mmask8 k, T b, __m128i c, int imm) { \
    return TV_MASK_BLEND(a, k, w, _mm_fixupimm_##p(a, b, c, imm));           \
  }                                                                          \
  TROVEC_API T _mm_maskz_fixupimm_##p(__mmask8 k, T a, T b, __m128i c, int imm) { \
    return TV_ZERO_BLEND(k, w, _mm_fixupimm_##p(a, b, c, imm));              \
  }                                                                          \
  TROVEC_API T _mm_mask_fixupimm_##s(T a, __mmask8 k, T b, __m128i c, int imm) { \
    return tv_scalar_merge(a, k, b, _mm_fixupimm_##s(a, b, c, imm), w);      \
  }                                                                          \
  TROVEC_API T _mm_maskz_fixupimm_##s(__mmask8 k, T a, T b, __m128i c, int imm) { \
    return tv_scalar_merge(tv_zero128(), k, b, _mm_fixupimm_##s(a, b, c, imm), w); \
  }                                                                          \
  TROVEC_API T _mm_mask_fixupimm_round_##s(T a, __mmask8 k, T b, __m128i c, int imm, int sae) { \
    (void)sae;                                                               \
    return _mm_mask_fixupimm_##s(a, k, b, c, imm);                           \
  }                                                                          \
  TROVEC_API T _mm_maskz_fixupimm_round_##s(__mmask8 k, T a, T b, __m128i c, int imm, int sae) { \
    (void)sae;                                                               \
    return _mm_maskz_fixupimm_##s(k, a, b, c, imm);                          \
  }
TV_FIXUP_FORMS(ps, ss, __m128, 32)
TV_FIXUP_FORMS(pd, sd, __m128d, 64)
