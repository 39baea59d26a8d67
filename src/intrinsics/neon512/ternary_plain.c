/* 512-bit ternary logic, unmasked: the kernel of the truth table's row of
 * g_FunListMM128Ternarylogic (imm & 0xFF), read once and called on each
 * quarter; the lane width does not change the bits. libtrovec512 exports
 * these forms; libtrovec keeps its SVE ones. */
#include "tv_neon512.h"
#include "tv_ternary.h"

#define TERNARY(sfx)                                                         \
  TV_NEON512(__m512i, _mm512_ternarylogic_##sfx, (__m512i a, __m512i b, __m512i c, int imm)) { \
    TernarylogicKernel128 f = (TernarylogicKernel128)g_FunListMM128Ternarylogic[imm & 0xFF].fn; \
    __m512i r;                                                               \
    for (int q = 0; q < 4; q++)                                              \
      TV_PUT_QUARTERQ(r, q, f(TV_QUARTER(a, q), TV_QUARTER(b, q), TV_QUARTER(c, q))); \
    return r;                                                                \
  }
TERNARY(epi32)
TERNARY(epi64)
