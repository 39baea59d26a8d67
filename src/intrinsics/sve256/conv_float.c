/* 256-bit conversions to floating point: integers to half, single and
 * double precision, and between the floating-point formats, with their
 * masked forms. Each is one SVE conversion of the integer or value itself
 * (a 64-bit integer becomes a float or half in one rounding), in the
 * current direction; _mm256_cvtps_ph and its masked forms round in the
 * direction their immediate names. */
#include "conv_common.h"

/* Kernel tv_cv_<sfx>: N-bit containers, the source load, the conversion. */
#define CONVERT(sfx, N, load, cvt)                                           \
  static inline svuint##N##_t tv_cv_##sfx(const void *a) {                   \
    svbool_t pg = tv_pg256(N);                                              \
    return svreinterpret_u##N(cvt(pg, load(pg, a)));                         \
  }
/* Half and single precision sources in wider containers. */
static inline svfloat16_t ld_half_in32(svbool_t pg, const void *a) {
  return svreinterpret_f16(svld1uh_u32(pg, a));
}
static inline svfloat16_t ld_half_in64(svbool_t pg, const void *a) {
  return svreinterpret_f16(svld1uh_u64(pg, a));
}
static inline svfloat32_t ld_single_in64(svbool_t pg, const void *a) {
  return svreinterpret_f32(svld1uw_u64(pg, a));
}
static inline svint16_t ld_s16(svbool_t pg, const void *a) { return svld1_s16(pg, a); }
static inline svuint16_t ld_u16(svbool_t pg, const void *a) { return svld1_u16(pg, a); }
static inline svint32_t ld_s32(svbool_t pg, const void *a) { return svld1_s32(pg, a); }
static inline svuint32_t ld_u32(svbool_t pg, const void *a) { return svld1_u32(pg, a); }
static inline svint64_t ld_s64(svbool_t pg, const void *a) { return svld1_s64(pg, a); }
static inline svuint64_t ld_u64(svbool_t pg, const void *a) { return svld1_u64(pg, a); }
static inline svint64_t ld_s32_in64(svbool_t pg, const void *a) { return svld1sw_s64(pg, a); }
static inline svuint64_t ld_u32_in64(svbool_t pg, const void *a) { return svld1uw_u64(pg, a); }
static inline svfloat32_t ld_f32(svbool_t pg, const void *a) { return svld1_f32(pg, a); }
static inline svfloat64_t ld_f64(svbool_t pg, const void *a) { return svld1_f64(pg, a); }

CONVERT(cvtepi16_ph, 16, ld_s16, svcvt_f16_s16_x)
CONVERT(cvtepu16_ph, 16, ld_u16, svcvt_f16_u16_x)
CONVERT(cvtepi32_ps, 32, ld_s32, svcvt_f32_s32_x)
CONVERT(cvtepi32_pd, 64, ld_s32_in64, svcvt_f64_s64_x)
CONVERT(cvtepu32_pd, 64, ld_u32_in64, svcvt_f64_u64_x)
CONVERT(cvtepi32_ph, 32, ld_s32, svcvt_f16_s32_x)
CONVERT(cvtepu32_ph, 32, ld_u32, svcvt_f16_u32_x)
CONVERT(cvtepi64_ps, 64, ld_s64, svcvt_f32_s64_x)
CONVERT(cvtepu64_ps, 64, ld_u64, svcvt_f32_u64_x)
CONVERT(cvtepi64_pd, 64, ld_s64, svcvt_f64_s64_x)
CONVERT(cvtepu64_pd, 64, ld_u64, svcvt_f64_u64_x)
CONVERT(cvtepi64_ph, 64, ld_s64, svcvt_f16_s64_x)
CONVERT(cvtepu64_ph, 64, ld_u64, svcvt_f16_u64_x)
CONVERT(cvtps_pd, 64, ld_single_in64, svcvt_f64_f32_x)
CONVERT(cvtpd_ps, 64, ld_f64, svcvt_f32_f64_x)
CONVERT(cvtph_pd, 64, ld_half_in64, svcvt_f64_f16_x)
CONVERT(cvtpd_ph, 64, ld_f64, svcvt_f16_f64_x)
CONVERT(cvtxph_ps, 32, ld_half_in32, svcvt_f32_f16_x)
CONVERT(cvtph_ps, 32, ld_half_in32, svcvt_f32_f16_x)
CONVERT(cvtxps_ph, 32, ld_f32, svcvt_f16_f32_x)

/* Integers to floating point. */
TV_CV_ALL3(cvtepi16_ph, __m256h, __m256i, __mmask16, 16, 16, 16)
TV_CV_ALL3(cvtepu16_ph, __m256h, __m256i, __mmask16, 16, 16, 16)
TV_CV_PLAIN(cvtepi32_ps, __m256, __m256i, 32, 32, 8)
TV_CV_ZEROED(cvtepi32_ps, __m256, __m256i, __mmask8, 32, 32, 8)
TV_CV_ALL3(cvtepi32_pd, __m256d, __m128i, __mmask8, 64, 64, 4)
TV_CV_ALL3(cvtepu32_pd, __m256d, __m128i, __mmask8, 64, 64, 4)
TV_CV_ALL3(cvtepi32_ph, __m128h, __m256i, __mmask8, 32, 16, 8)
TV_CV_ALL3(cvtepu32_ph, __m128h, __m256i, __mmask8, 32, 16, 8)
TV_CV_ALL3(cvtepi64_ps, __m128, __m256i, __mmask8, 64, 32, 4)
TV_CV_ALL3(cvtepu64_ps, __m128, __m256i, __mmask8, 64, 32, 4)
TV_CV_ALL3(cvtepi64_pd, __m256d, __m256i, __mmask8, 64, 64, 4)
TV_CV_ALL3(cvtepu64_pd, __m256d, __m256i, __mmask8, 64, 64, 4)
TV_CV_ALL3(cvtepi64_ph, __m128h, __m256i, __mmask8, 64, 16, 4)
TV_CV_ALL3(cvtepu64_ph, __m128h, __m256i, __mmask8, 64, 16, 4)

/* Between floating-point formats. */
TV_CV_PLAIN(cvtps_pd, __m256d, __m128, 64, 64, 4)
TV_CV_ALL3(cvtpd_ps, __m128, __m256d, __mmask8, 64, 32, 4)
TV_CV_ALL3(cvtph_pd, __m256d, __m128h, __mmask8, 64, 64, 4)
TV_CV_ALL3(cvtpd_ph, __m128h, __m256d, __mmask8, 64, 16, 4)
TV_CV_ALL3(cvtxph_ps, __m256, __m128h, __mmask8, 32, 32, 8)
TV_CV_MASKED(cvtph_ps, __m256, __m128i, __mmask8, 32, 32, 8)
TV_CV_ALL3(cvtxps_ph, __m128h, __m256, __mmask8, 32, 16, 8)

/* Single to half precision in the direction of the immediate: bit 2 set
 * keeps the caller's, otherwise bits 0 and 1 name nearest, down, up or
 * toward zero; higher bits never matter. FPCR is back as the caller had
 * it before the result is stored. */
static inline svuint32_t tv_cv_cvtps_ph(const void *a, int imm) {
  svfloat32_t v = svld1_f32(tv_pg256(32), a);
  svfloat16_t h = TV_UNDER_ROUNDING(imm, svfloat16_t,
                                svcvt_f16_f32_x(tv_pg256(32), v), v);
  return svreinterpret_u32(h);
}
TV_CV_FORM(__m128i, _mm256_cvtps_ph, (__m256 a, int imm)) {
  svuint32_t v = tv_cv_cvtps_ph(&a, imm);
  __m128i r;
  TV_CV_ST(32, 16)(tv_pg256(32), &r, v);
  return r;
}
TV_CV_FORM(__m128i, _mm256_mask_cvtps_ph, (__m128i src, __mmask8 k, __m256 a, int imm)) {
  svuint32_t v = tv_cv_cvtps_ph(&a, imm);
  __m128i r = src;
  TV_CV_ST(32, 16)(MaskToPredicate(k, 32), &r, v);
  return r;
}
TV_CV_FORM(__m128i, _mm256_maskz_cvtps_ph, (__mmask8 k, __m256 a, int imm)) {
  svuint32_t v = tv_cv_cvtps_ph(&a, imm);
  __m128i r;
  TV_CV_ZERO(r);
  TV_CV_ST(32, 16)(MaskToPredicate(k, 32), &r, v);
  return r;
}
/* The same decoding: bit 3 (no exceptions) changes nothing here. */
TV_CV_FORM(__m128i, _mm256_maskz_cvt_roundps_ph, (__mmask8 k, __m256 a, int imm)) {
  svuint32_t v = tv_cv_cvtps_ph(&a, imm);
  __m128i r;
  TV_CV_ZERO(r);
  TV_CV_ST(32, 16)(MaskToPredicate(k, 32), &r, v);
  return r;
}

/* Lane 0, bit for bit (a NaN keeps its payload). */
TV_CV_FORM(_Float16, _mm256_cvtsh_h, (__m256h a)) {
  _Float16 h;
  __builtin_memcpy(&h, a.__u16, 2);
  return h;
}
