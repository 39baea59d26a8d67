/* 256-bit ternary logic: the kernel of the truth table's row of
 * g_FunListMM128Ternarylogic, read once, called on each half. Each result
 * bit is bit (first << 2 | second << 1 | third) of imm & 0xFF; in the
 * write-masked forms the first input is src. The masked forms blend the
 * kernel's half under the lane mask (kept lanes come back unchanged). */
#include "tv_neon256.h"
#include "tv_ternary.h"

static inline TernarylogicKernel128 tv_ternary128_kernel(int imm) {
  return (TernarylogicKernel128)g_FunListMM128Ternarylogic[imm & 0xFF].fn;
}
#define TV_TERNARY_HALF(f, x, y, z, h) f(TV_HALF(x, h), TV_HALF(y, h), TV_HALF(z, h))

TV_NEON256(__m256i, _mm256_ternarylogic_epi64, (__m256i a, __m256i b, __m256i c, int imm)) {
  TernarylogicKernel128 f = tv_ternary128_kernel(imm);
  TV_RETURN_HALVES(__m256i, h, TV_TERNARY_HALF(f, a, b, c, h));
}
/* Both kernel calls first, then the lane masks, so that no vector is kept
 * across a call (the low half's result stays in its register pair). */
#define TV_TERNARY_MASKED(w)                                                 \
  TV_NEON256(__m256i, _mm256_mask_ternarylogic_epi##w, (__m256i src, __mmask8 k, __m256i a, __m256i b, int imm)) { \
    TernarylogicKernel128 f = tv_ternary128_kernel(imm);                     \
    __m256i r;                                                               \
    __m128i lo = TV_TERNARY_HALF(f, src, a, b, 0);                           \
    __m128i hi = TV_TERNARY_HALF(f, src, a, b, 1);                           \
    TV_PUT_HALFQ(r, 0, TV_MERGE_HALF(src, k, w, 0, lo));                     \
    TV_PUT_HALFQ(r, 1, TV_MERGE_HALF(src, k, w, 1, hi));                     \
    return r;                                                                \
  }                                                                          \
  TV_NEON256(__m256i, _mm256_maskz_ternarylogic_epi##w, (__mmask8 k, __m256i a, __m256i b, __m256i c, int imm)) { \
    TernarylogicKernel128 f = tv_ternary128_kernel(imm);                     \
    __m256i r;                                                               \
    __m128i lo = TV_TERNARY_HALF(f, a, b, c, 0);                             \
    __m128i hi = TV_TERNARY_HALF(f, a, b, c, 1);                             \
    TV_PUT_HALFQ(r, 0, TV_ZERO_HALF(k, w, 0, lo));                           \
    TV_PUT_HALFQ(r, 1, TV_ZERO_HALF(k, w, 1, hi));                           \
    return r;                                                                \
  }
TV_TERNARY_MASKED(32)
TV_TERNARY_MASKED(64)
