/* 512-bit ternary logic against x86 silicon (AVX-512F): every truth table
 * 0-255 in both forms, on the pattern inputs (a = 0xF0.., b = 0xCC.., c =
 * 0xAA.., where the result is the table byte repeated) and on random
 * inputs whose halves differ. */
#include "vec128_cases.h"

const char tv_family_name[] = "ternary512";

#define TERNARY(n)                                                           \
  {                                                                          \
    __m512i r[2] = {_mm512_ternarylogic_epi32(a, b, c, (n)),                 \
                    _mm512_ternarylogic_epi64(a, b, c, (n))};                \
    TV_OUT(t, "ternarylogic_epi32/epi64", r);                                \
  }
void tv_family_run(tv_ctx *t) {
  for (int i = 0; i < 3; i++) {
    TV_RAND(__m512i, a, TV_BYTES);
    TV_RAND(__m512i, b, TV_BYTES);
    TV_RAND(__m512i, c, TV_BYTES);
    if (i == 0) memset(&a, 0xF0, 64), memset(&b, 0xCC, 64), memset(&c, 0xAA, 64);
    TV_REP256(TERNARY)
  }
}
