/* 128-bit bitwise logic and shifts. */
#include "int_common.h"

/* The bitwise forms of every vector type work on the bit patterns, in
 * the register pair (two instructions, no move to a vector register).
 * andnot is (NOT a) AND b. */
#define TV_LOGIC(suffix, type)                                               \
  TV_PAIRWISE(_mm_and_##suffix, type, a0 & b0, a1 & b1)                      \
  TV_PAIRWISE(_mm_or_##suffix, type, a0 | b0, a1 | b1)                       \
  TV_PAIRWISE(_mm_xor_##suffix, type, a0 ^ b0, a1 ^ b1)                      \
  TV_PAIRWISE(_mm_andnot_##suffix, type, ~a0 & b0, ~a1 & b1)
TV_LOGIC(si128, __m128i)
TV_LOGIC(ps, __m128)
TV_LOGIC(pd, __m128d)
TV_PAIRWISE(_mm_xor_epi32, __m128i, a0 ^ b0, a1 ^ b1)
TV_PAIRWISE(_mm_xor_epi64, __m128i, a0 ^ b0, a1 ^ b1)

/* Uniform shifts. The count is unsigned (a negative int is huge): at or
 * above the lane width a logical shift gives 0 and an arithmetic one the
 * sign fill. NEON's register shifts give exactly that for a count of the
 * width, so the count is clamped to it (branch-free) and shifted by
 * register. */
#define TV_SHIFTERS(w)                                                       \
  static inline int clamp_##w(uint64_t n) { return n > w ? w : (int)n; }   \
  static inline __m128i sll_##w(__m128i a, uint64_t n) {                     \
    return tv_m128_u##w(vshlq_u##w(tv_q_u##w(a), vdupq_n_s##w(clamp_##w(n)))); \
  }                                                                          \
  static inline __m128i srl_##w(__m128i a, uint64_t n) {                     \
    return tv_m128_u##w(vshlq_u##w(tv_q_u##w(a), vnegq_s##w(vdupq_n_s##w(clamp_##w(n))))); \
  }                                                                          \
  static inline __m128i sra_##w(__m128i a, uint64_t n) {                     \
    return tv_m128_s##w(vshlq_s##w(tv_q_s##w(a), vnegq_s##w(vdupq_n_s##w(clamp_##w(n))))); \
  }                                                                          \
  TROVEC_API __m128i _mm_slli_epi##w(__m128i a, int n) { return sll_##w(a, (unsigned)n); } \
  TROVEC_API __m128i _mm_srli_epi##w(__m128i a, int n) { return srl_##w(a, (unsigned)n); } \
  TROVEC_API __m128i _mm_sll_epi##w(__m128i a, __m128i c) { return sll_##w(a, c.__u64[0]); } \
  TROVEC_API __m128i _mm_srl_epi##w(__m128i a, __m128i c) { return srl_##w(a, c.__u64[0]); }
#define TV_ARITH_SHIFTERS(w)                                                 \
  TROVEC_API __m128i _mm_srai_epi##w(__m128i a, int n) { return sra_##w(a, (unsigned)n); } \
  TROVEC_API __m128i _mm_sra_epi##w(__m128i a, __m128i c) { return sra_##w(a, c.__u64[0]); }
TV_SHIFTERS(16)
TV_SHIFTERS(32)
TV_SHIFTERS(64)
TV_ARITH_SHIFTERS(16)
TV_ARITH_SHIFTERS(32)

/* Per-lane counts, unsigned: a count above width - 1 gives 0 in its lane.
 * NEON reads only the count's low byte (signed), so in-range counts are
 * used and the rest masked off. */
#define TV_VARIABLE_SHIFT(name, w, vtype, sign)                              \
  TROVEC_API __m128i name(__m128i a, __m128i count) {                        \
    vtype c = tv_q_u##w(count);                                              \
    vtype in_range = vcleq_u##w(c, vdupq_n_u##w(w - 1));                     \
    vtype r = vshlq_u##w(tv_q_u##w(a), sign vreinterpretq_s##w##_u##w(c));   \
    return tv_m128_u##w(vandq_u##w(r, in_range));                            \
  }
TV_VARIABLE_SHIFT(_mm_sllv_epi32, 32, uint32x4_t, +)
TV_VARIABLE_SHIFT(_mm_srlv_epi32, 32, uint32x4_t, -)
TV_VARIABLE_SHIFT(_mm_srlv_epi16, 16, uint16x8_t, -)
