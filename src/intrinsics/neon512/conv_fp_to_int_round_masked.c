/* The masked 512-bit float-to-integer conversions under a rounding
 * argument that libtrovec512 takes from NEON (libtrovec exports their SVE
 * forms): the kernels of conv_fp_to_int_round.c, then the merge. */
#include "conv512.h"

#define MASKED(rt, from, to, kt, width, at, kernel)                          \
  TV_CONV512_MASK_PAIR(TV_NEON512, rt, cvt_round##from##_##to, kt, width, at, rounding, \
                       kernel(a, rounding))
MASKED(__m512i, ps, epi32, __mmask16, 32, __m512, _mm512_cvt_roundps_epi32)
MASKED(__m512i, ps, epu32, __mmask16, 32, __m512, _mm512_cvt_roundps_epu32_neon)
MASKED(__m512i, pd, epi64, __mmask8, 64, __m512d, _mm512_cvt_roundpd_epi64)
MASKED(__m512i, pd, epu64, __mmask8, 64, __m512d, _mm512_cvt_roundpd_epu64_neon)
MASKED(__m256i, pd, epi32, __mmask8, 32, __m512d, _mm512_cvt_roundpd_epi32_neon)
MASKED(__m256i, pd, epu32, __mmask8, 32, __m512d, _mm512_cvt_roundpd_epu32_neon)
/* Floats to 64-bit lanes, widened exactly first. */
static inline __m512i epi64_of_ps(__m256 a, int r) { return _mm512_cvt_roundpd_epi64(tv_widen_ps256(a), r); }
static inline __m512i epu64_of_ps(__m256 a, int r) { return _mm512_cvt_roundpd_epu64_neon(tv_widen_ps256(a), r); }
MASKED(__m512i, ps, epi64, __mmask8, 64, __m256, epi64_of_ps)
MASKED(__m512i, ps, epu64, __mmask8, 64, __m256, epu64_of_ps)
