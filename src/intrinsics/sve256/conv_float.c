/* 256-bit conversions to floating point: integers to half, single and
 * double precision, and between the floating-point formats, with their
 * masked forms. Each is one SVE conversion of the integer or value itself
 * (a 64-bit integer becomes a float or half in one rounding), in the
 * current direction; _mm256_cvtps_ph and its masked forms round in the
 * direction their immediate names. */
#include "conv_common.h"

/* Half precision, which exists on SVE alone: both builds export these. */
TV_CV_ALL3(cvtepi16_ph, __m256h, __m256i, __mmask16, 16, 16, 16)
TV_CV_ALL3(cvtepu16_ph, __m256h, __m256i, __mmask16, 16, 16, 16)
TV_CV_ALL3(cvtepi32_ph, __m128h, __m256i, __mmask8, 32, 16, 8)
TV_CV_ALL3(cvtepu32_ph, __m128h, __m256i, __mmask8, 32, 16, 8)
TV_CV_ALL3(cvtepi64_ph, __m128h, __m256i, __mmask8, 64, 16, 4)
TV_CV_ALL3(cvtepu64_ph, __m128h, __m256i, __mmask8, 64, 16, 4)
TV_CV_ALL3(cvtph_pd, __m256d, __m128h, __mmask8, 64, 64, 4)
TV_CV_ALL3(cvtpd_ph, __m128h, __m256d, __mmask8, 64, 16, 4)
TV_CV_ALL3(cvtxph_ps, __m256, __m128h, __mmask8, 32, 32, 8)
TV_CV_ALL3(cvtxps_ph, __m128h, __m256, __mmask8, 32, 16, 8)

/* The rest of this file, F16C's cvtph_ps and cvtps_ph forms included,
 * waits in libtrovec512 for its NEON forms. */
#if !TV_BUILD_512
/* Integers to single and double precision. */
TV_CV_PLAIN(cvtepi32_ps, __m256, __m256i, 32, 32, 8)
TV_CV_ZEROED(cvtepi32_ps, __m256, __m256i, __mmask8, 32, 32, 8)
TV_CV_ALL3(cvtepi32_pd, __m256d, __m128i, __mmask8, 64, 64, 4)
TV_CV_ALL3(cvtepu32_pd, __m256d, __m128i, __mmask8, 64, 64, 4)
TV_CV_ALL3(cvtepi64_ps, __m128, __m256i, __mmask8, 64, 32, 4)
TV_CV_ALL3(cvtepu64_ps, __m128, __m256i, __mmask8, 64, 32, 4)
TV_CV_ALL3(cvtepi64_pd, __m256d, __m256i, __mmask8, 64, 64, 4)
TV_CV_ALL3(cvtepu64_pd, __m256d, __m256i, __mmask8, 64, 64, 4)

/* Between single, double and (F16C) half precision. */
TV_CV_PLAIN(cvtps_pd, __m256d, __m128, 64, 64, 4)
TV_CV_ALL3(cvtpd_ps, __m128, __m256d, __mmask8, 64, 32, 4)
TV_CV_MASKED(cvtph_ps, __m256, __m128i, __mmask8, 32, 32, 8)

/* Single to half precision in the direction of the immediate: bit 2 set
 * keeps the caller's, otherwise bits 0 and 1 name nearest, down, up or
 * toward zero; higher bits never matter. FPCR is back as the caller had
 * it before the result is stored. */
static inline svuint32_t tv_cv_cvtps_ph_imm(const void *a, int imm) {
  svfloat32_t v = svld1_f32(tv_pg256(32), a);
  svfloat16_t h = TV_UNDER_ROUNDING(imm, svfloat16_t,
                                svcvt_f16_f32_x(tv_pg256(32), v), v);
  return svreinterpret_u32(h);
}
TV_CV_FORM(__m128i, _mm256_cvtps_ph, (__m256 a, int imm)) {
  svuint32_t v = tv_cv_cvtps_ph_imm(&a, imm);
  __m128i r;
  TV_CV_ST(32, 16)(tv_pg256(32), &r, v);
  return r;
}
TV_CV_FORM(__m128i, _mm256_mask_cvtps_ph, (__m128i src, __mmask8 k, __m256 a, int imm)) {
  svuint32_t v = tv_cv_cvtps_ph_imm(&a, imm);
  __m128i r = src;
  TV_CV_ST(32, 16)(MaskToPredicate(k, 32), &r, v);
  return r;
}
TV_CV_FORM(__m128i, _mm256_maskz_cvtps_ph, (__mmask8 k, __m256 a, int imm)) {
  svuint32_t v = tv_cv_cvtps_ph_imm(&a, imm);
  __m128i r;
  TV_CV_ZERO(r);
  TV_CV_ST(32, 16)(MaskToPredicate(k, 32), &r, v);
  return r;
}
/* The same decoding: bit 3 (no exceptions) changes nothing here. */
TV_CV_FORM(__m128i, _mm256_maskz_cvt_roundps_ph, (__mmask8 k, __m256 a, int imm)) {
  svuint32_t v = tv_cv_cvtps_ph_imm(&a, imm);
  __m128i r;
  TV_CV_ZERO(r);
  TV_CV_ST(32, 16)(MaskToPredicate(k, 32), &r, v);
  return r;
}

#endif /* !TV_BUILD_512 */

/* Lane 0, bit for bit (a NaN keeps its payload). */
TV_CV_FORM(_Float16, _mm256_cvtsh_h, (__m256h a)) {
  _Float16 h;
  __builtin_memcpy(&h, a.__u16, 2);
  return h;
}
