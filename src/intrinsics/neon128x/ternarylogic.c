/* Ternary logic: one table load and a tail call into the kernel of the
 * immediate's low byte; the lane width only matters to the masked forms. */
#include "tv_ternary.h"

#define TV_TERNARYLOGIC(name)                                                \
  TROVEC_API __m128i name(__m128i a, __m128i b, __m128i c, int imm) {        \
    return ((TernarylogicKernel128)g_FunListMM128Ternarylogic[imm & 0xFF].fn)(a, b, c); \
  }
TV_TERNARYLOGIC(_mm_ternarylogic_epi32)
TV_TERNARYLOGIC(_mm_ternarylogic_epi64)
