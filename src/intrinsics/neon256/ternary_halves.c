/* 256-bit ternary logic: the 128-bit form per half with the truth table
 * unchanged (its row of g_FunListMM128Ternarylogic, one call per half).
 * Each result bit is bit (first << 2 | second << 1 | third) of imm & 0xFF;
 * in the write-masked forms the first input is src. */
#include "tv_neon256.h"

TV_NEON256(__m256i, _mm256_ternarylogic_epi64, (__m256i a, __m256i b, __m256i c, int imm)) {
  TV_RETURN_HALVES(__m256i, h, _mm_ternarylogic_epi64(TV_HALF(a, h), TV_HALF(b, h), TV_HALF(c, h), imm));
}
#define TV_TERNARY_MASKED(w)                                                 \
  TV_NEON256(__m256i, _mm256_mask_ternarylogic_epi##w, (__m256i src, __mmask8 k, __m256i a, __m256i b, int imm)) { \
    TV_RETURN_HALVES(__m256i, h,                                             \
                     _mm_mask_ternarylogic_epi##w(TV_HALF(src, h), tv_khalf(k, w, h), TV_HALF(a, h), \
                                                  TV_HALF(b, h), imm));     \
  }                                                                          \
  TV_NEON256(__m256i, _mm256_maskz_ternarylogic_epi##w, (__mmask8 k, __m256i a, __m256i b, __m256i c, int imm)) { \
    TV_RETURN_HALVES(__m256i, h,                                             \
                     _mm_maskz_ternarylogic_epi##w(tv_khalf(k, w, h), TV_HALF(a, h), TV_HALF(b, h), \
                                                   TV_HALF(c, h), imm));    \
  }
TV_TERNARY_MASKED(32)
TV_TERNARY_MASKED(64)
