/* 256-bit reciprocal and reciprocal square-root approximations on two
 * 128-bit halves, and the 512-bit rcp14 on two 256-bit halves. Each half
 * is its 128-bit export's result, masking applied after it:
 *   - rcp14 and rsqrt14 are x86's 14-bit estimates bit for bit
 *     (tv_recip14.h), subnormal results and the same-sign infinity of a
 *     tiny denormal included;
 *   - the legacy rcp and rsqrt are within 1.5 * 2^-12 of the exact value,
 *     their tiny results flushed to zero of the operand's sign, so rcp
 *     and rcp14 differ above 2^126.
 * The unmasked forms and _mm512_rcp14_ps have no SVE form: both libraries
 * export these. The masked double forms are the NEON twins of SVE forms
 * that both libraries export, so neither exports them (TV_RECIP_NEITHER:
 * hidden, reached by the tests through the static archives). */
#include "special_common.h"

#define TV_RECIP_NEITHER(ret, name, params) TV_HIDDEN ret name##_neon params

TV_SP_HALVES(TV_NEON256_ONLY, rcp_ps, __m256)
TV_SP_HALVES(TV_NEON256_ONLY, rsqrt_ps, __m256)
TV_SP_HALVES(TV_NEON256_ONLY, rcp14_ps, __m256)
TV_SP_HALVES(TV_NEON256_ONLY, rcp14_pd, __m256d)

TV_NEON256_ONLY(__m512, _mm512_rcp14_ps, (__m512 a)) {
  __m512 r;
  __m256 *quarters = (__m256 *)(void *)r.__u8;
  for (int h = 0; h < 2; h++) quarters[h] = _mm256_rcp14_ps(TV_PART(__m256, a, h));
  return r;
}

/* The estimate of each half, selected against src (merge) or zero. */
#define TV_RECIP_MASKED(F, op, s, type, w)                                   \
  TV_N256_MASK(F, type, op##_##s, __mmask8, w, _mm_##op##_##s(TV_HALF(a, h)), type a) \
  TV_N256_MASKZ(F, type, op##_##s, __mmask8, w, _mm_##op##_##s(TV_HALF(a, h)), type a)
TV_RECIP_MASKED(TV_NEON256, rcp14, ps, __m256, 32)
TV_RECIP_MASKED(TV_NEON256, rsqrt14, ps, __m256, 32)
TV_RECIP_MASKED(TV_RECIP_NEITHER, rcp14, pd, __m256d, 64)
TV_RECIP_MASKED(TV_RECIP_NEITHER, rsqrt14, pd, __m256d, 64)
