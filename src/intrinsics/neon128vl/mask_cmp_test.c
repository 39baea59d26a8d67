/* Integer compares with a predicate operand, and bit tests, to mask.
 * Only the predicate's low three bits count: 0 eq, 1 lt, 2 le, 3 false,
 * 4 ne, 5 ge (not lt), 6 gt (not le), 7 true. */
#include "mask_common.h"

/* The outcomes predicate p accepts: bit 0 equal, bit 1 less, bit 2
 * greater (3 accepts none, 7 all). Each lane is exactly one outcome, so
 * two compares and two selects give the lane mask of any predicate,
 * without a branch. */
static const uint8_t k_accepts[8] = {1, 2, 3, 0, 6, 5, 4, 7};
#define TV_CMP_LANES(view, w)                                                \
  static inline uint8x16_t cmp_lanes_##view(__m128i a, __m128i b, int imm8) { \
    __typeof__(tv_q_##view(a)) x = tv_q_##view(a), y = tv_q_##view(b);      \
    unsigned s = k_accepts[imm8 & 7];                                        \
    typedef __typeof__(vceqq_##view(x, y)) lanes;                            \
    lanes on_eq = vdupq_n_u##w(-(uint##w##_t)(s & 1));                       \
    lanes on_lt = vdupq_n_u##w(-(uint##w##_t)(s >> 1 & 1));                  \
    lanes on_gt = vdupq_n_u##w(-(uint##w##_t)(s >> 2));                      \
    lanes r = vbslq_u##w(vceqq_##view(x, y), on_eq,                          \
                         vbslq_u##w(vcgtq_##view(x, y), on_gt, on_lt));      \
    return tv_q_u8(tv_m128_u##w(r));                                         \
  }

/* The masked forms AND the unmasked result with k: most call their
 * unmasked twin directly (the NEON form in both builds), two compare
 * inline. */
#define TV_CMP(t, view, w, masked_by)                                        \
  TV_CMP_LANES(view, w)                                                      \
  TV_NEON_TWIN(TV_KMASK_##w, _mm_cmp_##t##_mask, (__m128i a, __m128i b, int imm8)) { \
    return (TV_KMASK_##w)LaneMaskToMask(cmp_lanes_##view(a, b, imm8), w);    \
  }                                                                          \
  TV_NEON_TWIN(TV_KMASK_##w, _mm_mask_cmp_##t##_mask,                        \
               (TV_KMASK_##w k, __m128i a, __m128i b, int imm8)) {           \
    return k & masked_by;                                                    \
  }
TV_CMP(epi8, s8, 8, _mm_cmp_epi8_mask_neon(a, b, imm8))
TV_CMP(epi16, s16, 16, _mm_cmp_epi16_mask_neon(a, b, imm8))
TV_CMP(epi32, s32, 32, LaneMaskToMask(cmp_lanes_s32(a, b, imm8), 32))
TV_CMP(epi64, s64, 64, _mm_cmp_epi64_mask_neon(a, b, imm8))
TV_CMP(epu8, u8, 8, LaneMaskToMask(cmp_lanes_u8(a, b, imm8), 8))
TV_CMP(epu16, u16, 16, _mm_cmp_epu16_mask_neon(a, b, imm8))
TV_CMP(epu32, u32, 32, _mm_cmp_epu32_mask_neon(a, b, imm8))
TV_CMP(epu64, u64, 64, _mm_cmp_epu64_mask_neon(a, b, imm8))

/* test: bit i set where lane i of a AND b is non-zero; testn: where it is
 * zero. The masked forms AND the export's result with k. */
#define TV_TEST(w)                                                           \
  TROVEC_API TV_KMASK_##w _mm_test_epi##w##_mask(__m128i a, __m128i b) {     \
    return (TV_KMASK_##w)LaneMaskToMask(                                     \
        tv_q_u8(tv_m128_u##w(vtstq_u##w(tv_q_u##w(a), tv_q_u##w(b)))), w);   \
  }                                                                          \
  TROVEC_API TV_KMASK_##w _mm_testn_epi##w##_mask(__m128i a, __m128i b) {    \
    return (TV_KMASK_##w)LaneMaskToMask(                                     \
        tv_q_u8(tv_m128_u##w(vceqzq_u##w(vandq_u##w(tv_q_u##w(a), tv_q_u##w(b))))), w); \
  }                                                                          \
  TROVEC_API TV_KMASK_##w _mm_mask_test_epi##w##_mask(TV_KMASK_##w k, __m128i a, __m128i b) { \
    return k & _mm_test_epi##w##_mask(a, b);                                 \
  }                                                                          \
  TROVEC_API TV_KMASK_##w _mm_mask_testn_epi##w##_mask(TV_KMASK_##w k, __m128i a, __m128i b) { \
    return k & _mm_testn_epi##w##_mask(a, b);                                \
  }
TV_TEST(8)
TV_TEST(16)
TV_TEST(32)
TV_TEST(64)
