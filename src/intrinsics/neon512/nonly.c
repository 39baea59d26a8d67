/* 512-bit forms with no SVE counterpart, so both builds export them: the
 * plain single getmant (each half through _mm256_getmant_ps, so denormals,
 * zeros, infinities, NaNs and the interval and sign controls are that
 * form's), the merge-masked class tests (the unmasked form's bits ANDed
 * with k) and the double 14-bit reciprocal square root (each quarter
 * through _mm_rsqrt14_pd, x86's estimate bit for bit). None of them reads
 * or writes FPCR beyond what the forms they call do. */
#include "special_halves.h"

#define MANT_P , int interv, int sc
TV_SH_PAIR(TV_NEON512_BOTH, __m512, , getmant, ps, (__m512 a MANT_P), (__m512 a MANT_P, int sae),
           _mm256_getmant_ps(TV_SH_A(__m256, a), interv, sc))

TV_NEON512_BOTH(__mmask16, _mm512_mask_fpclass_ps_mask, (__mmask16 k, __m512 a, int imm8)) {
  unsigned lo = _mm256_fpclass_ps_mask(TV_HALF512(__m256, a, 0), imm8);
  unsigned hi = _mm256_fpclass_ps_mask(TV_HALF512(__m256, a, 1), imm8);
  return (__mmask16)(k & ((lo & 0xff) | (hi & 0xff) << 8));
}
TV_NEON512_BOTH(__mmask8, _mm512_mask_fpclass_pd_mask, (__mmask8 k, __m512d a, int imm8)) {
  unsigned lo = _mm256_fpclass_pd_mask(TV_HALF512(__m256d, a, 0), imm8);
  unsigned hi = _mm256_fpclass_pd_mask(TV_HALF512(__m256d, a, 1), imm8);
  return (__mmask8)(k & ((lo & 0xf) | (hi & 0xf) << 4));
}

TV_N512_PLAIN(TV_NEON512_BOTH, __m512d, _mm512_rsqrt14_pd, _mm_rsqrt14_pd(TV_QUARTER(a, q)), __m512d a)
