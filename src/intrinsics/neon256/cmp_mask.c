/* 256-bit integer and floating-point compares to a mask, and the
 * floating-point classification. Bit i reports lane i; no bit at or above
 * the lane count is ever set. Each half compares inline (NEON compares,
 * the lane mask turned into bits), except the classification, which calls
 * the 128-bit form of the same name per half; the two halves' bits are
 * joined. */
#include "cmp_common.h"
#include "tv_cmp_neon.h"

/* Equality of the lanes of width w, inline: one CMEQ per half. */
#define TV_EQ_HALF(view, h) vceqq_##view(TV_HQ(a, h, view), TV_HQ(b, h, view))
#define TV_EQ_BITS(view, w) TV_BITS256(w, h, TV_EQ_HALF(view, h))

/* cmpeq, cmpneq and their masked forms from one equality expression. */
#define TV_EQ_NEQ(T, w, eq)                                                  \
  TV_NEON256(TV_K256_##w, _mm256_cmpeq_##T##_mask, (__m256i a, __m256i b)) { \
    return (TV_K256_##w)(eq);                                                \
  }                                                                          \
  TV_NEON256(TV_K256_##w, _mm256_cmpneq_##T##_mask, (__m256i a, __m256i b)) { \
    return (TV_K256_##w)(~(eq) & TV_LANES256(w));                           \
  }                                                                          \
  TV_NEON256(TV_K256_##w, _mm256_mask_cmpeq_##T##_mask, (TV_K256_##w k, __m256i a, __m256i b)) { \
    return (TV_K256_##w)(k & (eq));                                          \
  }                                                                          \
  TV_NEON256(TV_K256_##w, _mm256_mask_cmpneq_##T##_mask, (TV_K256_##w k, __m256i a, __m256i b)) { \
    return (TV_K256_##w)(k & ~(eq) & TV_LANES256(w));                       \
  }
/* Signedness does not change equality: the epi and epu bodies are one. */
TV_EQ_NEQ(epi8, 8, TV_EQ_BITS(u8, 8))
TV_EQ_NEQ(epu8, 8, TV_EQ_BITS(u8, 8))
TV_EQ_NEQ(epi16, 16, TV_EQ_BITS(u16, 16))
TV_EQ_NEQ(epu16, 16, TV_EQ_BITS(u16, 16))
TV_EQ_NEQ(epi32, 32, TV_EQ_BITS(u32, 32))
TV_EQ_NEQ(epu32, 32, TV_EQ_BITS(u32, 32))
TV_EQ_NEQ(epi64, 64, TV_EQ_BITS(u64, 64))
TV_EQ_NEQ(epu64, 64, TV_EQ_BITS(u64, 64))

/* Ordering relations, inline: one NEON compare per half (signed or
 * unsigned by the lane view); the masked form ANDs the result with k. */
#define TV_REL(P, T, w, view)                                                \
  TV_NEON256(TV_K256_##w, _mm256_cmp##P##_##T##_mask, (__m256i a, __m256i b)) { \
    return (TV_K256_##w)TV_BITS256(w, h, vc##P##q_##view(TV_HQ(a, h, view), TV_HQ(b, h, view))); \
  }                                                                          \
  TV_NEON256(TV_K256_##w, _mm256_mask_cmp##P##_##T##_mask, (TV_K256_##w k, __m256i a, __m256i b)) { \
    return k & (TV_K256_##w)TV_BITS256(w, h, vc##P##q_##view(TV_HQ(a, h, view), TV_HQ(b, h, view))); \
  }
#define TV_RELS(T, w, view) TV_REL(ge, T, w, view) TV_REL(gt, T, w, view) TV_REL(le, T, w, view) TV_REL(lt, T, w, view)
TV_RELS(epi8, 8, s8)
TV_RELS(epi16, 16, s16)
TV_RELS(epi32, 32, s32)
TV_RELS(epi64, 64, s64)
TV_RELS(epu8, 8, u8)
TV_RELS(epu16, 16, u16)
TV_RELS(epu32, 32, u32)
TV_RELS(epu64, 64, u64)

/* Integer predicate operand, inline: only bits 0-2 count (0 eq, 1 lt,
 * 2 le, 3 false, 4 ne, 5 ge, 6 gt, 7 true). The outcomes each predicate
 * accepts (bit 0 equal, bit 1 less, bit 2 greater), decoded once; each
 * lane is exactly one outcome, so two compares and two selects give the
 * lane mask of any predicate without a branch. */
static const uint8_t k_accepts[8] = {1, 2, 3, 0, 6, 5, 4, 7};
#define TV_PRED_HALF(view, uw, h, s, a, b)                                   \
  ({                                                                         \
    __typeof__(TV_HQ(a, h, view)) x_ = TV_HQ(a, h, view), y_ = TV_HQ(b, h, view); \
    vbslq_u##uw(vceqq_##view(x_, y_), vdupq_n_u##uw(-(uint##uw##_t)((s) & 1)), \
                vbslq_u##uw(vcgtq_##view(x_, y_), vdupq_n_u##uw(-(uint##uw##_t)((s) >> 2)), \
                            vdupq_n_u##uw(-(uint##uw##_t)((s) >> 1 & 1))));  \
  })
#define TV_PRED_INLINE(T, view, w)                                           \
  static inline TV_K256_##w tv_cmp_##T(const __m256i *pa, const __m256i *pb, int imm) { \
    unsigned s = k_accepts[imm & 7];                                         \
    return (TV_K256_##w)TV_BITS256(w, h, TV_PRED_HALF(view, w, h, s, *pa, *pb)); \
  }                                                                          \
  TV_NEON256(TV_K256_##w, _mm256_cmp_##T##_mask, (__m256i a, __m256i b, int imm)) { \
    return tv_cmp_##T(&a, &b, imm);                                          \
  }                                                                          \
  TV_NEON256(TV_K256_##w, _mm256_mask_cmp_##T##_mask, (TV_K256_##w k, __m256i a, __m256i b, int imm)) { \
    return k & tv_cmp_##T(&a, &b, imm);                                      \
  }
TV_PRED_INLINE(epi8, s8, 8)
TV_PRED_INLINE(epi16, s16, 16)
TV_PRED_INLINE(epi32, s32, 32)
TV_PRED_INLINE(epi64, s64, 64)
TV_PRED_INLINE(epu8, u8, 8)
TV_PRED_INLINE(epu16, u16, 16)
TV_PRED_INLINE(epu32, u32, 32)
TV_PRED_INLINE(epu64, u64, 64)

/* Floating-point predicates (imm & 31, p + 16 as p), inline through the
 * predicate's row of the truth table; the classification by the 128-bit
 * form per half. */
#define TV_FP_MASK(sfx, type, w, view)                                       \
  TV_NEON256(__mmask8, _mm256_cmp_##sfx##_mask, (type a, type b, int imm)) { \
    return (__mmask8)TV_BITS256(w, h, tv_cmp_##sfx(TV_HQ(a, h, view), TV_HQ(b, h, view), imm)); \
  }                                                                          \
  TV_NEON256(__mmask8, _mm256_mask_cmp_##sfx##_mask, (__mmask8 k, type a, type b, int imm)) { \
    return k & (__mmask8)TV_BITS256(w, h, tv_cmp_##sfx(TV_HQ(a, h, view), TV_HQ(b, h, view), imm)); \
  }                                                                          \
  TV_NEON256(__mmask8, _mm256_fpclass_##sfx##_mask, (type a, int imm)) {     \
    return (__mmask8)TV_JOIN1(_mm_fpclass_##sfx##_mask, w, a, imm);          \
  }                                                                          \
  /* Both builds: k with the classification each build exports. */          \
  TV_NEON256_ONLY(__mmask8, _mm256_mask_fpclass_##sfx##_mask, (__mmask8 k, type a, int imm)) { \
    return k & _mm256_fpclass_##sfx##_mask(a, imm);                          \
  }
TV_FP_MASK(ps, __m256, 32, f32)
TV_FP_MASK(pd, __m256d, 64, f64)
