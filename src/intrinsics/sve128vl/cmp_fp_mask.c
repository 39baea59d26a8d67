/* Floating-point compares to mask on SVE predicates: the governing
 * predicate holds the lanes that take part (the operand's, lane 0 for the
 * scalar forms, ANDed with the write mask for the masked ones), the
 * predicate's compare kernel answers within it, and its lanes become mask
 * bits. No kernel answers outside its governing predicate, so the masked
 * forms need no further AND. */
#include "masked_common.h"
#include "tv_cmp_sve.h"

#define TV_SV_CMP_MASK(s, sfx, cmp, gov, kbits)                              \
  TV_SVE_FORM(__mmask8, _mm_cmp_##s##_mask, (__m128i a, __m128i b, int imm8)) { \
    svbool_t g = gov;                                                        \
    return (__mmask8)PredicateToMask(                                        \
        cmp(imm8, g, TV_SV_LOAD(sfx, a), TV_SV_LOAD(sfx, b)), TV_W_##sfx);   \
  }                                                                          \
  TV_SVE_FORM(__mmask8, _mm_mask_cmp_##s##_mask,                             \
              (__mmask8 k, __m128i a, __m128i b, int imm8)) {                \
    svbool_t g = MaskToPredicate(k & kbits, TV_W_##sfx);                     \
    return (__mmask8)PredicateToMask(                                        \
        cmp(imm8, g, TV_SV_LOAD(sfx, a), TV_SV_LOAD(sfx, b)), TV_W_##sfx);   \
  }
TV_SV_CMP_MASK(ps, f32, tv_cmp_sve_ps, tv_operand_pred(32), 0xFF)
TV_SV_CMP_MASK(pd, f64, tv_cmp_sve_pd, tv_operand_pred(64), 0xFF)
TV_SV_CMP_MASK(ss, f32, tv_cmp_sve_ps, tv_lane0_pred(), 1)
TV_SV_CMP_MASK(sd, f64, tv_cmp_sve_pd, tv_lane0_pred(), 1)

/* The exception-suppression value is never read. */
#define TV_SV_CMP_ROUND(s, sfx, cmp)                                         \
  TV_SVE_FORM(__mmask8, _mm_cmp_round_##s##_mask,                            \
              (__m128i a, __m128i b, int imm8, int sae)) {                   \
    (void)sae;                                                               \
    return (__mmask8)PredicateToMask(                                        \
        cmp(imm8, tv_lane0_pred(), TV_SV_LOAD(sfx, a), TV_SV_LOAD(sfx, b)), TV_W_##sfx); \
  }
TV_SV_CMP_ROUND(ss, f32, tv_cmp_sve_ps)
TV_SV_CMP_ROUND(sd, f64, tv_cmp_sve_pd)
