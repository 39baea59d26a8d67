/* 256-bit ternary logic against x86 silicon (AVX-512VL): every truth
 * table 0-255 in five forms (the unmasked 32-bit one is family
 * ternary256_epi32), on the pattern inputs (a = 0xF0.., b = 0xCC.., c =
 * 0xAA.., where the result is the table byte repeated) and on random
 * inputs, with masks 0, all ones and random ones with bits above the lane
 * count. */
#include "vec128_cases.h"

const char tv_family_name[] = "ternary256";

#define TERNARY(n)                                                           \
  {                                                                          \
    __m256i r[5] = {_mm256_ternarylogic_epi64(a, b, c, (n)),                 \
                    _mm256_mask_ternarylogic_epi32(a, k, b, c, (n)),         \
                    _mm256_mask_ternarylogic_epi64(a, k, b, c, (n)),         \
                    _mm256_maskz_ternarylogic_epi32(k, a, b, c, (n)),        \
                    _mm256_maskz_ternarylogic_epi64(k, a, b, c, (n))};       \
    TV_OUT(t, "[mask[z]_]ternarylogic_epi32/epi64", r);                      \
  }
void tv_family_run(tv_ctx *t) {
  static const __mmask8 masks[4] = {0x00, 0xFF, 0x5A, 0xB3};
  for (int i = 0; i < 4; i++) {
    TV_RAND(__m256i, a, TV_BYTES);
    TV_RAND(__m256i, b, TV_BYTES);
    TV_RAND(__m256i, c, TV_BYTES);
    if (i == 0) memset(&a, 0xF0, 32), memset(&b, 0xCC, 32), memset(&c, 0xAA, 32);
    __mmask8 k = masks[i];
    TV_REP256(TERNARY)
  }
}
