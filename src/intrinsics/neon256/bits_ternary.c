/* 256-bit ternary logic on 32-bit lanes: the kernel of the truth table's
 * row of g_FunListMM128Ternarylogic, read once, called on each half. The
 * operation is bitwise, so the lane width only matters to masked forms;
 * each result bit is bit (a << 2 | b << 1 | c) of imm & 0xFF. */
#include "tv_neon256.h"
#include "tv_ternary.h"

TV_NEON256(__m256i, _mm256_ternarylogic_epi32, (__m256i a, __m256i b, __m256i c, int imm)) {
  TernarylogicKernel128 f = (TernarylogicKernel128)g_FunListMM128Ternarylogic[imm & 0xFF].fn;
  TV_RETURN_HALVES(__m256i, h, f(TV_HALF(a, h), TV_HALF(b, h), TV_HALF(c, h)));
}
