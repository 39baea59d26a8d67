/* 512-bit ternary logic against x86 silicon (AVX-512F): every truth table
 * 0-255 in both forms, on the pattern inputs (a = 0xF0.., b = 0xCC.., c =
 * 0xAA.., where the result is the table byte repeated) and on random
 * inputs whose halves differ; the write- and zero-masked forms over the
 * edge masks (the first lane of the high 256 bits among them) with the
 * tables that copy an input, set, clear, XOR or take the majority. */
#include "arith512_cases.h"

const char tv_family_name[] = "ternary512";

#define TERNARY(n)                                                           \
  {                                                                          \
    __m512i r[2] = {_mm512_ternarylogic_epi32(a, b, c, (n)),                 \
                    _mm512_ternarylogic_epi64(a, b, c, (n))};                \
    TV_OUT(t, "ternarylogic_epi32/epi64", r);                                \
  }
#define MASKED(n)                                                            \
  {                                                                          \
    __m512i r[4] = {_mm512_mask_ternarylogic_epi32(src, (__mmask16)k, a, b, (n)), \
                    _mm512_maskz_ternarylogic_epi32((__mmask16)k, a, b, c, (n)), \
                    _mm512_mask_ternarylogic_epi64(src, (__mmask8)k8, a, b, (n)), \
                    _mm512_maskz_ternarylogic_epi64((__mmask8)k8, a, b, c, (n))}; \
    TV_OUT(t, "mask(z)_ternarylogic_epi32/epi64", r);                        \
  }
void tv_family_run(tv_ctx *t) {
  for (int i = 0; i < 3; i++) {
    TV_RAND(__m512i, a, TV_BYTES);
    TV_RAND(__m512i, b, TV_BYTES);
    TV_RAND(__m512i, c, TV_BYTES);
    if (i == 0) memset(&a, 0xF0, 64), memset(&b, 0xCC, 64), memset(&c, 0xAA, 64);
    TV_REP256(TERNARY)
  }
  tv512_rounds = 10;
  TV512_MLOOP(16, {
    uint64_t k8 = tv512_mask_case(t, i_, 8);
    TV_RAND(__m512i, src, TV_BYTES);
    TV_RAND(__m512i, a, TV_BYTES);
    TV_RAND(__m512i, b, TV_BYTES);
    TV_RAND(__m512i, c, TV_BYTES);
    MASKED(0x00) MASKED(0xFF) MASKED(0xF0) MASKED(0xCC) MASKED(0xAA) MASKED(0x96) MASKED(0xE8)
  })
}
