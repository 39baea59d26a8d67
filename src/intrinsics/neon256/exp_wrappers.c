/* 256-bit exponentials: each half through the 128-bit export of the same
 * name, one C library call per lane (single-precision lanes widened to
 * double and rounded back once). expm1 is the library's expm1, which
 * keeps its accuracy near 0 where exp(x) - 1 cancels to nothing. No SVE
 * form exists: both builds export these. */
#include "tv_neon256.h"

#define TV_EXP256(name, type)                                                \
  TV_NEON256_ONLY(type, _mm256_##name, (type a)) {                           \
    TV_RETURN_HALVES(type, h, _mm_##name(TV_HALF(a, h)));                    \
  }
TV_EXP256(exp_pd, __m256d)
TV_EXP256(exp_ps, __m256)
TV_EXP256(exp10_pd, __m256d)
TV_EXP256(exp2_pd, __m256d)
TV_EXP256(expm1_pd, __m256d)
TV_EXP256(expm1_ps, __m256)
