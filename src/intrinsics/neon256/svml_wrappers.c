/* 256-bit short-vector math: every function is its 128-bit export of the
 * same name applied to each half (the low half first), so values, special
 * cases and accuracy are the 128-bit functions'. The complex functions
 * keep each (real, imaginary) pair inside one half. No SVE form exists:
 * both builds export these. */
#include "tv_neon256.h"

#define TV_SVML256_1(name, type)                                             \
  TV_NEON256_ONLY(type, _mm256_##name, (type a)) {                           \
    TV_RETURN_HALVES(type, h, _mm_##name(TV_HALF(a, h)));                    \
  }
#define TV_SVML256_2(name, type)                                             \
  TV_NEON256_ONLY(type, _mm256_##name, (type a, type b)) {                   \
    TV_RETURN_HALVES(type, h, _mm_##name(TV_HALF(a, h), TV_HALF(b, h)));     \
  }
#define TV_SVML256_PD_PS(name)                                               \
  TV_SVML256_1(name##_pd, __m256d)                                           \
  TV_SVML256_1(name##_ps, __m256)

TV_SVML256_PD_PS(acos)
TV_SVML256_PD_PS(acosh)
TV_SVML256_PD_PS(asin)
TV_SVML256_PD_PS(asinh)
TV_SVML256_PD_PS(atan)
TV_SVML256_PD_PS(atanh)
TV_SVML256_PD_PS(cbrt)
TV_SVML256_PD_PS(invcbrt)
TV_SVML256_PD_PS(invsqrt)
TV_SVML256_PD_PS(cos)
TV_SVML256_PD_PS(cosh)
TV_SVML256_PD_PS(sin)
TV_SVML256_PD_PS(sinh)
TV_SVML256_PD_PS(tan)
TV_SVML256_PD_PS(tanh)
TV_SVML256_PD_PS(cosd)
TV_SVML256_PD_PS(sind)
TV_SVML256_PD_PS(tand)
TV_SVML256_PD_PS(erf)
TV_SVML256_PD_PS(erfc)
TV_SVML256_PD_PS(erfinv)
TV_SVML256_PD_PS(cdfnorm)
TV_SVML256_PD_PS(log)
TV_SVML256_PD_PS(log10)
TV_SVML256_PD_PS(log2)
TV_SVML256_PD_PS(log1p)
TV_SVML256_PD_PS(trunc)
TV_SVML256_PD_PS(svml_ceil)
TV_SVML256_PD_PS(svml_floor)
TV_SVML256_PD_PS(svml_round)
TV_SVML256_PD_PS(svml_sqrt)
TV_SVML256_1(erfcinv_ps, __m256)
TV_SVML256_1(cdfnorminv_ps, __m256)
TV_SVML256_1(exp2_ps, __m256)
TV_SVML256_1(exp10_ps, __m256)
TV_SVML256_1(clog_ps, __m256)
TV_SVML256_1(csqrt_ps, __m256)
TV_SVML256_1(cexp_ps, __m256)
TV_SVML256_2(atan2_pd, __m256d)
TV_SVML256_2(atan2_ps, __m256)
TV_SVML256_2(pow_pd, __m256d)
TV_SVML256_2(pow_ps, __m256)
TV_SVML256_2(hypot_pd, __m256d)
TV_SVML256_2(hypot_ps, __m256)

/* Sines returned, cosines to the 32 bytes at cos_result (any alignment):
 * each half's call writes its 16 bytes. */
#define TV_SINCOS256(sfx, type)                                              \
  TV_NEON256_ONLY(type, _mm256_sincos_##sfx, (type * cos_result, type a)) {  \
    __m128 *c = (__m128 *)(void *)cos_result;                                \
    TV_RETURN_HALVES(type, h, _mm_sincos_##sfx(c + h, TV_HALF(a, h)));       \
  }
TV_SINCOS256(pd, __m256d)
TV_SINCOS256(ps, __m256)
