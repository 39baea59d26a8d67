/* Masked shifts, rotates and ternary logic. Lane values come from the
 * unmasked export of the same operation, which fixes every count rule;
 * the mask only blends. Zero-masked shifts and rotates are the merge form
 * with an all-zero src. */
#include "mask_common.h"

/* By a count vector or per-lane counts. */
#define TV_SHIFT_BY_VECTOR(op, w)                                            \
  TV_MASK2(TV_EXPORTED, _mm_mask_##op, w, _mm_##op)                          \
  TV_MASKZ2_VIA_MASK(TV_EXPORTED, op, w)
/* By an immediate. */
#define TV_SHIFT_BY_IMM(op, w, itype)                                        \
  TROVEC_API __m128i _mm_mask_##op(__m128i src, __mmask8 k, __m128i a, itype imm) { \
    return tv_merge_blend(src, MaskToLaneMask(k, w), _mm_##op(a, imm));      \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_##op(__mmask8 k, __m128i a, itype imm) {      \
    return _mm_mask_##op(tv_zero128(), k, a, imm);                           \
  }
#define TV_SHIFTS_OF_WIDTH(w)                                                \
  TV_SHIFT_BY_VECTOR(sll_epi##w, w)                                          \
  TV_SHIFT_BY_VECTOR(srl_epi##w, w)                                          \
  TV_SHIFT_BY_VECTOR(sra_epi##w, w)                                          \
  TV_SHIFT_BY_VECTOR(sllv_epi##w, w)                                         \
  TV_SHIFT_BY_VECTOR(srav_epi##w, w)                                         \
  TV_SHIFT_BY_IMM(slli_epi##w, w, unsigned int)                              \
  TV_SHIFT_BY_IMM(srli_epi##w, w, unsigned int)                              \
  TV_SHIFT_BY_IMM(srai_epi##w, w, unsigned int)
TV_SHIFTS_OF_WIDTH(16)
TV_SHIFTS_OF_WIDTH(32)
TV_SHIFTS_OF_WIDTH(64)
TV_SHIFT_BY_VECTOR(srlv_epi16, 16)
TV_SHIFT_BY_VECTOR(srlv_epi32, 32)

/* The 64-bit logical variable shift computes its lanes itself: counts
 * above 63 (unsigned) give 0. */
static inline __m128i srlv64(__m128i a, __m128i count) {
  uint64x2_t c = tv_q_u64(count);
  uint64x2_t r = vshlq_u64(tv_q_u64(a), vnegq_s64(vreinterpretq_s64_u64(c)));
  return tv_m128_u64(vandq_u64(r, vcleq_u64(c, vdupq_n_u64(63))));
}
TV_MASK2(TV_EXPORTED, _mm_mask_srlv_epi64, 64, srlv64)
TV_MASKZ2_VIA_MASK(TV_EXPORTED, srlv_epi64, 64)

#define TV_ROTATES_OF_WIDTH(w)                                               \
  TV_SHIFT_BY_VECTOR(rolv_epi##w, w)                                         \
  TV_SHIFT_BY_VECTOR(rorv_epi##w, w)                                         \
  TV_SHIFT_BY_IMM(rol_epi##w, w, int)                                        \
  TV_SHIFT_BY_IMM(ror_epi##w, w, int)
TV_ROTATES_OF_WIDTH(32)
TV_ROTATES_OF_WIDTH(64)

/* The merge form's function takes src as its first operand. */
#define TV_MASKED_TERNARY(w)                                                 \
  TROVEC_API __m128i _mm_mask_ternarylogic_epi##w(__m128i src, __mmask8 k, __m128i a, \
                                                  __m128i b, int imm) {      \
    return tv_merge_blend(src, MaskToLaneMask(k, w), _mm_ternarylogic_epi##w(src, a, b, imm)); \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_ternarylogic_epi##w(__mmask8 k, __m128i a, __m128i b, \
                                                   __m128i c, int imm) {     \
    return tv_zero_blend(MaskToLaneMask(k, w), _mm_ternarylogic_epi##w(a, b, c, imm)); \
  }
TV_MASKED_TERNARY(32)
TV_MASKED_TERNARY(64)
