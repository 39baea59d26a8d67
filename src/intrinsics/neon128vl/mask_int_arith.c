/* Masked integer add, subtract, saturating subtract, absolute value and
 * rounding average. */
#include "mask_common.h"

#define TV_ADD_SUB_OPS(w)                                                    \
  TV_LANE_OP2(tv_add##w, u##w, vaddq_u##w)                                   \
  TV_LANE_OP2(tv_sub##w, u##w, vsubq_u##w)
TV_ADD_SUB_OPS(8)
TV_ADD_SUB_OPS(16)
TV_ADD_SUB_OPS(32)
TV_ADD_SUB_OPS(64)

/* Wrapping add: NEON twins of the SVE forms (the merge form of epi64
 * lives with the further masked forms). Wrapping subtract: both builds. */
TV_MASK_PAIR2(TV_NEON_TWIN, add_epi8, 8, tv_add8)
TV_MASK_PAIR2(TV_NEON_TWIN, add_epi16, 16, tv_add16)
TV_MASK_PAIR2(TV_NEON_TWIN, add_epi32, 32, tv_add32)
TV_MASKZ2(TV_NEON_TWIN, _mm_maskz_add_epi64, 64, tv_add64)
TV_MASK_PAIR2(TV_EXPORTED, sub_epi8, 8, tv_sub8)
TV_MASK_PAIR2(TV_EXPORTED, sub_epi16, 16, tv_sub16)
TV_MASK_PAIR2(TV_EXPORTED, sub_epi32, 32, tv_sub32)
TV_MASK_PAIR2(TV_EXPORTED, sub_epi64, 64, tv_sub64)

/* Saturating subtract: the merge form computes, the zero form delegates. */
#define TV_SUBS(t, view, w)                                                  \
  TV_LANE_OP2(tv_subs_##t, view, vqsubq_##view)                              \
  TV_MASK2(TV_EXPORTED, _mm_mask_subs_##t, w, tv_subs_##t)                   \
  TV_MASKZ2_VIA_MASK(TV_EXPORTED, subs_##t, w)
TV_SUBS(epi8, s8, 8)
TV_SUBS(epi16, s16, 16)
TV_SUBS(epu8, u8, 8)
TV_SUBS(epu16, u16, 16)

/* Absolute value and average take their lanes from the unmasked exports;
 * the zero-masked averages delegate to the merge form's export. */
TV_MASK_PAIR1(TV_NEON_TWIN, abs_epi8, 8, _mm_abs_epi8)
TV_MASK_PAIR1(TV_NEON_TWIN, abs_epi16, 16, _mm_abs_epi16)
TV_MASK_PAIR1(TV_NEON_TWIN, abs_epi32, 32, _mm_abs_epi32)
TV_MASK_PAIR1(TV_NEON_TWIN, abs_epi64, 64, _mm_abs_epi64)
TV_MASK2(TV_NEON_TWIN, _mm_mask_avg_epu8, 8, _mm_avg_epu8)
TV_MASK2(TV_NEON_TWIN, _mm_mask_avg_epu16, 16, _mm_avg_epu16)
TV_MASKZ2_VIA_MASK(TV_NEON_TWIN, avg_epu8, 8)
TV_MASKZ2_VIA_MASK(TV_NEON_TWIN, avg_epu16, 16)
