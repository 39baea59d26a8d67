/* 256-bit floating point to integer conversions and their masked forms,
 * with x86's invalid results.
 *
 * Each lane is rounded to an integral value (in the current direction for
 * cvt, toward zero for cvtt), range-tested and converted by the kernels
 * of conv_kernels.h. */
#include "conv_common.h"

/* Both roundings of one source and result: cvt<src>_<to>, cvtt<src>_<to>,
 * each with its mask_ and maskz_ forms; N-bit containers holding L lanes
 * of n bits (double to 32-bit results use the low halves of 64-bit
 * lanes). */
#define BOTH(src, to, rt, at, kt, N, n, L)                                   \
  TV_CV_ALL3(cvt##src##_##to, rt, at, kt, N, n, L)                           \
  TV_CV_ALL3(cvtt##src##_##to, rt, at, kt, N, n, L)

/* Single and double precision wait in libtrovec512 for their NEON forms. */
#if !TV_BUILD_512
BOTH(ps, epi32, __m256i, __m256, __mmask8, 32, 32, 8)
BOTH(ps, epu32, __m256i, __m256, __mmask8, 32, 32, 8)
BOTH(ps, epi64, __m256i, __m128, __mmask8, 64, 64, 4)
BOTH(ps, epu64, __m256i, __m128, __mmask8, 64, 64, 4)
BOTH(pd, epi32, __m128i, __m256d, __mmask8, 64, 32, 4)
BOTH(pd, epu32, __m128i, __m256d, __mmask8, 64, 32, 4)
BOTH(pd, epi64, __m256i, __m256d, __mmask8, 64, 64, 4)
BOTH(pd, epu64, __m256i, __m256d, __mmask8, 64, 64, 4)
#endif /* !TV_BUILD_512 */

/* Half precision exists on SVE alone: both builds export it. */
BOTH(ph, epi16, __m256i, __m256h, __mmask16, 16, 16, 16)
BOTH(ph, epu16, __m256i, __m256h, __mmask16, 16, 16, 16)
BOTH(ph, epi32, __m256i, __m128h, __mmask8, 32, 32, 8)
BOTH(ph, epu32, __m256i, __m128h, __mmask8, 32, 32, 8)
BOTH(ph, epi64, __m256i, __m128h, __mmask8, 64, 64, 4)
BOTH(ph, epu64, __m256i, __m128h, __mmask8, 64, 64, 4)
