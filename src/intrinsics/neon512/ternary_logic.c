/* 512-bit write- and zero-masked ternary logic: the kernel of the truth
 * table's row of g_FunListMM128Ternarylogic (imm & 0xFF), read once and
 * called on each quarter, then selected under the lane mask. Each result
 * bit is bit (first << 2 | second << 1 | third) of the table; in the
 * write-masked forms the first input is src. No SVE form: both builds
 * export them. */
#include "tv_neon512.h"
#include "tv_ternary.h"

#define KERNEL(imm) ((TernarylogicKernel128)g_FunListMM128Ternarylogic[(imm) & 0xFF].fn)
/* All four kernel calls first, then the blends, so that no lane mask is
 * kept across a call. */
#define TERNARY_MASKED(w, kt)                                                \
  TV_NEON512_BOTH(__m512i, _mm512_mask_ternarylogic_epi##w, (__m512i src, kt k, __m512i a, __m512i b, int imm)) { \
    TernarylogicKernel128 f = KERNEL(imm);                                   \
    __m128i x[4];                                                            \
    for (int q = 0; q < 4; q++) x[q] = f(TV_QUARTER(src, q), TV_QUARTER(a, q), TV_QUARTER(b, q)); \
    TV_RETURN_QUARTERSQ(__m512i, q, TV_MERGE_QUARTER(src, k, w, q, x[q]));   \
  }                                                                          \
  TV_NEON512_BOTH(__m512i, _mm512_maskz_ternarylogic_epi##w, (kt k, __m512i a, __m512i b, __m512i c, int imm)) { \
    TernarylogicKernel128 f = KERNEL(imm);                                   \
    __m128i x[4];                                                            \
    for (int q = 0; q < 4; q++) x[q] = f(TV_QUARTER(a, q), TV_QUARTER(b, q), TV_QUARTER(c, q)); \
    TV_RETURN_QUARTERSQ(__m512i, q, TV_ZERO_QUARTER(k, w, q, x[q]));         \
  }
TERNARY_MASKED(32, __mmask16)
TERNARY_MASKED(64, __mmask8)
