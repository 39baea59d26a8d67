/* 512-bit integer compares to a mask with a predicate argument, beside the
 * exported SVE forms. Only bits 0-2 of the predicate count: 0 eq, 1 lt,
 * 2 le, 3 false, 4 ne, 5 ge, 6 gt, 7 true (signed for epi, unsigned for
 * epu). The unsigned word, dword and qword forms compare inline; the
 * signed byte forms take the predicate's kernel of g_FunListCmpEpi8Neon;
 * the others pass the predicate to the 256-bit export on each half. */
#include "early_cmp.h"
#include "mask_bits512.h"

/* The outcomes each predicate accepts (bit 0 equal, bit 1 less, bit 2
 * greater), decoded once; each lane is exactly one outcome, so two
 * compares and two selects give the lane mask of any predicate. */
static const uint8_t k_accepts512[8] = {1, 2, 3, 0, 6, 5, 4, 7};
#define PRED_QUARTER(view, uw, q, s)                                         \
  ({                                                                         \
    __typeof__(TV_QV(a, q, view)) x_ = TV_QV(a, q, view), y_ = TV_QV(b, q, view); \
    vbslq_u##uw(vceqq_##view(x_, y_), vdupq_n_u##uw(-(uint##uw##_t)((s) & 1)), \
                vbslq_u##uw(vcgtq_##view(x_, y_), vdupq_n_u##uw(-(uint##uw##_t)((s) >> 2)), \
                            vdupq_n_u##uw(-(uint##uw##_t)((s) >> 1 & 1)))); \
  })
#define INLINE(T, view, w)                                                   \
  TV_NEON512_NEITHER(TV_K512_##w, _mm512_cmp_##T##_mask, (__m512i a, __m512i b, int imm)) { \
    unsigned s = k_accepts512[imm & 7];                                      \
    return (TV_K512_##w)TV_BITS512(w, q, PRED_QUARTER(view, w, q, s));       \
  }                                                                          \
  TV_NEON512_NEITHER(TV_K512_##w, _mm512_mask_cmp_##T##_mask,                \
                     (TV_K512_##w k, __m512i a, __m512i b, int imm)) {       \
    return k & _mm512_cmp_##T##_mask_neon(a, b, imm);                        \
  }
INLINE(epu16, u16, 16)
INLINE(epu32, u32, 32)
INLINE(epu64, u64, 64)

/* The 256-bit export per half, the predicate passed unchanged. */
#define HALVES(T, w)                                                         \
  TV_NEON512_NEITHER(TV_K512_##w, _mm512_cmp_##T##_mask, (__m512i a, __m512i b, int imm)) { \
    return (TV_K512_##w)TV_JOIN512_2(_mm256_cmp_##T##_mask, w, __m256i, a, b, imm); \
  }                                                                          \
  TV_NEON512_NEITHER(TV_K512_##w, _mm512_mask_cmp_##T##_mask,                \
                     (TV_K512_##w k, __m512i a, __m512i b, int imm)) {       \
    return k & (TV_K512_##w)TV_JOIN512_2(_mm256_cmp_##T##_mask, w, __m256i, a, b, imm); \
  }
HALVES(epi16, 16)
HALVES(epi64, 64)
HALVES(epu8, 8)

/* Each half under its own part of k. */
TV_NEON512_NEITHER(__mmask16, _mm512_mask_cmp_epi32_mask, (__mmask16 k, __m512i a, __m512i b, int imm)) {
  return (__mmask16)tv_join512(
      _mm256_mask_cmp_epi32_mask((__mmask8)k, TV_HALF512(__m256i, a, 0), TV_HALF512(__m256i, b, 0), imm),
      _mm256_mask_cmp_epi32_mask((__mmask8)tv_khalf512(k, 32, 1), TV_HALF512(__m256i, a, 1),
                                 TV_HALF512(__m256i, b, 1), imm),
      32);
}

/* Signed bytes: false and true answered here, the other predicates by
 * their kernel. */
static inline __mmask64 tv_cmp512_epi8(__m512i a, __m512i b, int imm) {
  int p = imm & 7;
  if (p == 3) return 0;
  if (p == 7) return ~0ull;
  return ((tv_cmp512_epi8_fn)g_FunListCmpEpi8Neon[p].fn)(a, b);
}
TV_NEON512_NEITHER(__mmask64, _mm512_cmp_epi8_mask, (__m512i a, __m512i b, int imm)) {
  return tv_cmp512_epi8(a, b, imm);
}
TV_NEON512_NEITHER(__mmask64, _mm512_mask_cmp_epi8_mask, (__mmask64 k, __m512i a, __m512i b, int imm)) {
  return k & tv_cmp512_epi8(a, b, imm);
}
