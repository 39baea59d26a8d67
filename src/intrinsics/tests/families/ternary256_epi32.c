/* The unmasked 32-bit ternary logic against x86 silicon (AVX-512VL):
 * every truth table 0-255 on the pattern inputs (a = 0xF0.., b = 0xCC..,
 * c = 0xAA.., where the result is the table byte repeated) and on random
 * inputs. */
#include "vec128_cases.h"

const char tv_family_name[] = "ternary256_epi32";

#define TERNARY(n)                                                           \
  {                                                                          \
    __m256i r = _mm256_ternarylogic_epi32(a, b, c, (n));                     \
    TV_OUT(t, "_mm256_ternarylogic_epi32", r);                               \
  }
void tv_family_run(tv_ctx *t) {
  for (int i = 0; i < 4; i++) {
    TV_RAND(__m256i, a, TV_BYTES);
    TV_RAND(__m256i, b, TV_BYTES);
    TV_RAND(__m256i, c, TV_BYTES);
    if (i == 0) memset(&a, 0xF0, 32), memset(&b, 0xCC, 32), memset(&c, 0xAA, 32);
    TV_REP256(TERNARY)
  }
}
