/* 256-bit square roots on two 128-bit halves: the IEEE square root of
 * each lane in FPCR's direction (the 128-bit exports), masking applied
 * after it. The masked single forms take the exported 256-bit square
 * root whole (SVE in libtrovec, the form here in libtrovec512). */
#include "special_common.h"

TV_SP_HALVES(TV_NEON256, sqrt_ps, __m256)
TV_SP_HALVES(TV_NEON256, sqrt_pd, __m256d)
TV_N256_MASK(TV_NEON256, __m256d, sqrt_pd, __mmask8, 64, _mm_sqrt_pd(TV_HALF(a, h)), __m256d a)
TV_N256_MASKZ(TV_NEON256, __m256d, sqrt_pd, __mmask8, 64, _mm_sqrt_pd(TV_HALF(a, h)), __m256d a)

TV_NEON256(__m256, _mm256_mask_sqrt_ps, (__m256 src, __mmask8 k, __m256 a)) {
  __m256 e = _mm256_sqrt_ps(a);
  TV_RETURN_HALVESQ(__m256, h, TV_MERGE_HALF(src, k, 32, h, TV_HALFQ(e, h)));
}
TV_NEON256(__m256, _mm256_maskz_sqrt_ps, (__mmask8 k, __m256 a)) {
  __m256 e = _mm256_sqrt_ps(a);
  TV_RETURN_HALVESQ(__m256, h, TV_ZERO_HALF(k, 32, h, TV_HALFQ(e, h)));
}
