/* The masked 512-bit conversions and the masked narrowing stores, inline
 * on both halves with the 256-bit unit's kernels; each half's mask bits
 * become its predicate by the NEON lane-mask form. A merge-masked result
 * starts as src (with the bytes above the converted lanes cleared, as x86
 * clears them), a zero-masked one as zero, and each half stores its
 * selected lanes over it; the narrowing stores write the selected lanes'
 * narrow elements straight to memory, and nothing else.
 *
 * libtrovec512 exports NEON forms of these names later: libtrovec's
 * alone for now. Rounding arguments read as in conv_plain.c. */
#include "conv_common512.h"

#if !TV_BUILD_512

#define I512 __m512i
#define I256 __m256i
#define I128 __m128i

/* 8 to 11 round to nearest, down, up, toward zero, 4 in the current
 * direction; any other value leaves the value unrounded. */
static inline unsigned tv5_how_d_m(int rounding) {
  switch (rounding) {
    case 8: return TV_RINT_NEAREST;
    case 9: return TV_RINT_DOWN;
    case 10: return TV_RINT_UP;
    case 11: return TV_RINT_ZERO;
    case 4: return TV_RINT_CURRENT;
    default: return TV_RINT_NONE;
  }
}
/* Merge and zero forms of a float-to-integer conversion by a rounding
 * argument of the 8-to-11 kind: no FPCR change. */
#define ROUND_D_MASKED(src, to, rt, at, kt, N, sb, n)                        \
  TV_SVE512(rt, _mm512_mask_cvt_round##src##_##to, (rt src_, kt k, at a, int rounding)) { \
    rt r = src_;                                                             \
    unsigned how = tv5_how_d_m(rounding);                                    \
    TV5_CV_CLEAR_ABOVE(r, N, n);                                             \
    TV5_FOR(h) TV_CV_ST(N, n)(TV5_CV_MASKP(N), TV5_CV_DST(&r, N, n),         \
                              tv_cvr_##src##_##to(tv_pg512(N), TV5_CV_SRC(&a, N, sb), how)); \
    return r;                                                                \
  }                                                                          \
  TV_SVE512(rt, _mm512_maskz_cvt_round##src##_##to, (kt k, at a, int rounding)) { \
    rt r;                                                                    \
    unsigned how = tv5_how_d_m(rounding);                                    \
    __builtin_memset(&r, 0, sizeof r);                                       \
    TV5_FOR(h) TV_CV_ST(N, n)(TV5_CV_MASKP(N), TV5_CV_DST(&r, N, n),         \
                              tv_cvr_##src##_##to(tv_pg512(N), TV5_CV_SRC(&a, N, sb), how)); \
    return r;                                                                \
  }
ROUND_D_MASKED(ps, epi32, I512, __m512, __mmask16, 32, 32, 32)
ROUND_D_MASKED(ps, epu32, I512, __m512, __mmask16, 32, 32, 32)
ROUND_D_MASKED(ps, epi64, I512, __m256, __mmask8, 64, 32, 64)
ROUND_D_MASKED(ps, epu64, I512, __m256, __mmask8, 64, 32, 64)
ROUND_D_MASKED(pd, epi32, I256, __m512d, __mmask8, 64, 64, 32)
ROUND_D_MASKED(pd, epu32, I256, __m512d, __mmask8, 64, 64, 32)
ROUND_D_MASKED(pd, epi64, I512, __m512d, __mmask8, 64, 64, 64)
ROUND_D_MASKED(pd, epu64, I512, __m512d, __mmask8, 64, 64, 64)

/* Exact widening; the exception argument is not read. */
TV5_CV_MERGE_R(cvt_roundps_pd, __m512d, __m256, __mmask8, 64, 32, 64, tv_cv_cvtps_pd, TV5_CV_KEEP)
TV5_CV_ZERO_R(cvt_roundps_pd, __m512d, __m256, __mmask8, 64, 32, 64, tv_cv_cvtps_pd, TV5_CV_KEEP)
TV5_CV_MERGE_R(cvt_roundph_ps, __m512, I256, __mmask16, 32, 16, 32, tv_cv_cvtph_ps, TV5_CV_KEEP)
TV5_CV_ZERO_R(cvt_roundph_ps, __m512, I256, __mmask16, 32, 16, 32, tv_cv_cvtph_ps, TV5_CV_KEEP)

/* Only 8 to 11 name a direction. */
TV5_CV_MERGE_R(cvt_roundepi64_pd, __m512d, I512, __mmask8, 64, 64, 64, tv_cv_cvtepi64_pd, tv5_fpcr_a)
TV5_CV_MERGE_R(cvt_roundpd_ps, __m256, __m512d, __mmask8, 64, 64, 32, tv_cv_cvtpd_ps, tv5_fpcr_a)
TV5_CV_ZERO_R(cvt_roundpd_ps, __m256, __m512d, __mmask8, 64, 64, 32, tv_cv_cvtpd_ps, tv5_fpcr_a)
/* Lanes 8-15 zero whatever src holds there. */
TV5_CV_MERGE_R(cvt_roundpd_pslo, __m512, __m512d, __mmask8, 64, 64, 32, tv_cv_cvtpd_ps, tv5_fpcr_a)

/* Rounding bits 0-2, as _mm512_cvt_roundps_ph. */
TV5_CV_ZERO_R(cvt_roundps_ph, I256, __m512, __mmask16, 32, 32, 16, tv_cv_cvtxps_ph, tv_fpcr_low_bits)

/* Integer conversions and integers to floating point. */
#define BOTHM(name, rt, at, kt, N, sb, n)                                    \
  TV5_CV_MERGE(name, rt, at, kt, N, sb, n, tv_cv_##name)                     \
  TV5_CV_ZERO(name, rt, at, kt, N, sb, n, tv_cv_##name)
BOTHM(cvtepi32_epi8, I128, I512, __mmask16, 32, 32, 8)
BOTHM(cvtepi64_epi8, I128, I512, __mmask8, 64, 64, 8)
BOTHM(cvtepi64_epi16, I128, I512, __mmask8, 64, 64, 16)
BOTHM(cvtepi64_epi32, I256, I512, __mmask8, 64, 64, 32)
BOTHM(cvtepi32_ps, __m512, I512, __mmask16, 32, 32, 32)
BOTHM(cvtepi32_pd, __m512d, I256, __mmask8, 64, 32, 64)
BOTHM(cvtepi64_ps, __m256, I512, __mmask8, 64, 64, 32)
BOTHM(cvtepi64_pd, __m512d, I512, __mmask8, 64, 64, 64)
TV5_CV_MERGE(cvtepi32_epi64, I512, I256, __mmask8, 64, 32, 64, tv_cv_cvtepi32_epi64)
TV5_CV_MERGE(cvtepi32lo_pd, __m512d, I512, __mmask8, 64, 32, 64, tv_cv_cvtepi32_pd)
TV5_CV_ZERO(cvtepi8_epi16, I512, I256, __mmask32, 16, 8, 16, tv_cv_cvtepi8_epi16)
TV5_CV_ZERO(cvtepi8_epi32, I512, I128, __mmask16, 32, 8, 32, tv_cv_cvtepi8_epi32)
TV5_CV_ZERO(cvtepi8_epi64, I512, I128, __mmask8, 64, 8, 64, tv_cv_cvtepi8_epi64)

/* Masked narrowing stores: element i of the selected lanes goes to
 * base_addr + i * (narrow bytes); no other byte is written or read. */
#define STORE(from, to, kt, N, n)                                            \
  TV_SVE512(void, _mm512_mask_cvt##from##_storeu_##to, (void *base_addr, kt k, I512 a)) { \
    TV5_FOR(h) TV_CV_ST(N, n)(TV5_CV_MASKP(N), TV5_CV_DST(base_addr, N, n),  \
                              tv_cv_cvt##from##_##to(tv_pg512(N), TV5_CV_SRC(&a, N, N))); \
  }
STORE(epi16, epi8, __mmask32, 16, 8)
STORE(epi32, epi8, __mmask16, 32, 8)
STORE(epi32, epi16, __mmask16, 32, 16)
STORE(epi64, epi8, __mmask8, 64, 8)
STORE(epi64, epi16, __mmask8, 64, 16)
STORE(epi64, epi32, __mmask8, 64, 32)

#endif
