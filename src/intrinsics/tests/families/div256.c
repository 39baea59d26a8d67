/* 256-bit masked floating-point division against x86 silicon
 * (AVX-512VL), in every MXCSR rounding direction (the unmasked forms are
 * family frame256); special
 * operands (zeros, infinities, NaNs, denormals) come with the random
 * lanes. Integer division has no x86 instruction: tests/unit holds it
 * against exact arithmetic. */
#include "int256_cases.h"

const char tv_family_name[] = "div256";

void tv_family_run(tv_ctx *t) {
  TV_MASK256_LOOP(8, {
    TV_RAND(__m256, src, TV_LF32);
    TV_RAND(__m256, a, TV_LF32);
    TV_RAND(__m256, b, TV_LF32);
    __m256 f = _mm256_mask_div_ps(src, (__mmask8)k, a, b);
    TV_OUTK(t, "_mm256_mask_div_ps", f, TV_F32);
    f = _mm256_maskz_div_ps((__mmask8)k, a, b);
    TV_OUTK(t, "_mm256_maskz_div_ps", f, TV_F32);
  })
  TV_MASK256_LOOP(4, {
    TV_RAND(__m256d, src, TV_LF64);
    TV_RAND(__m256d, a, TV_LF64);
    TV_RAND(__m256d, b, TV_LF64);
    __m256d g = _mm256_mask_div_pd(src, (__mmask8)k, a, b);
    TV_OUTK(t, "_mm256_mask_div_pd", g, TV_F64);
    g = _mm256_maskz_div_pd((__mmask8)k, a, b);
    TV_OUTK(t, "_mm256_maskz_div_pd", g, TV_F64);
  })
}
