/* 256-bit population and leading-zero counts and conflict detection on
 * two 128-bit halves. The counts are branch-free NEON per half (CNT with
 * pairwise widening sums; CLZ, the 64-bit lanes from their two 32-bit
 * counts); conflict detection compares lane pairs in scalar code. Masked
 * forms compute every lane and select against src or zero. */
#include "tv_neon256.h"

#define TV_AQ TV_HALFQ(a, h)
#define TV_POP8(q) vcntq_u8(q)
#define TV_POP16(q) vpaddlq_u8(vcntq_u8(q))
#define TV_POP32(q) vpaddlq_u16(TV_POP16(q))
#define TV_POP64(q) vpaddlq_u32(TV_POP32(q))
#define TV_CLZ32(q) vclzq_u32(vreinterpretq_u32_u8(q))

/* A 64-bit lane's count is its high word's, plus the low word's when the
 * high word is zero (its count 32). */
static inline uint64x2_t tv_clz64(uint8x16_t q) {
  uint64x2_t c = vreinterpretq_u64_u32(TV_CLZ32(q));
  uint64x2_t hi = vshrq_n_u64(c, 32), lo = vandq_u64(c, vdupq_n_u64(0xFFFFFFFF));
  return vaddq_u64(hi, vandq_u64(lo, vceqq_u64(hi, vdupq_n_u64(32))));
}

/* The plain, merge- and zero-masked forms of one count. */
#define TV_COUNT256(op, kt, width, q) TV_N256_FORMS3(TV_NEON256, __m256i, op, kt, width, q, __m256i a)
TV_COUNT256(popcnt_epi8, __mmask32, 8, TV_POP8(TV_AQ))
TV_COUNT256(popcnt_epi16, __mmask16, 16, TV_POP16(TV_AQ))
TV_COUNT256(popcnt_epi32, __mmask8, 32, TV_POP32(TV_AQ))
TV_COUNT256(popcnt_epi64, __mmask8, 64, TV_POP64(TV_AQ))
TV_COUNT256(lzcnt_epi32, __mmask8, 32, TV_CLZ32(TV_AQ))
TV_COUNT256(lzcnt_epi64, __mmask8, 64, tv_clz64(TV_AQ))

/* Lane j: bit i set, for each i < j, where lane i equals lane j. */
#define TV_CONFLICT256(w, n)                                                 \
  TV_NEON256(__m256i, _mm256_conflict_epi##w, (__m256i a)) {                 \
    __m256i r;                                                               \
    for (int j = 0; j < n; j++) {                                            \
      uint##w##_t bits = 0;                                                  \
      for (int i = 0; i < j; i++)                                            \
        bits |= (uint##w##_t)(a.__u##w[i] == a.__u##w[j]) << i;              \
      r.__u##w[j] = bits;                                                    \
    }                                                                        \
    return r;                                                                \
  }                                                                          \
  TV_NEON256(__m256i, _mm256_mask_conflict_epi##w, (__m256i src, __mmask8 k, __m256i a)) { \
    __m256i c = _mm256_conflict_epi##w##_neon(a);                            \
    TV_RETURN_HALVESQ(__m256i, h, TV_MERGE_HALF(src, k, w, h, TV_HALFQ(c, h))); \
  }                                                                          \
  TV_NEON256(__m256i, _mm256_maskz_conflict_epi##w, (__mmask8 k, __m256i a)) { \
    __m256i c = _mm256_conflict_epi##w##_neon(a);                            \
    TV_RETURN_HALVESQ(__m256i, h, TV_ZERO_HALF(k, w, h, TV_HALFQ(c, h)));    \
  }
TV_CONFLICT256(32, 8)
TV_CONFLICT256(64, 4)
