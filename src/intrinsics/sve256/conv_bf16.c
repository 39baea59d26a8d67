/* 256-bit bfloat16 conversions and their masked forms. Narrowing rounds
 * to nearest-even and flushes denormals to zero, as x86 does, whatever
 * the caller's FPCR holds: it runs with RMode cleared and FZ set, and the
 * caller's FPCR is back before the result is stored. Widening places the
 * 16 bits above 16 zero bits. */
#include "conv_common.h"

static inline svuint32_t tv_cv_cvtneps_pbh(svbool_t pg, const void *a) {
  svfloat32_t v = svld1_f32(pg, a);
  svbfloat16_t h = TV_UNDER_FPCR(tv_fpcr_bf16(tv_saved_), svbfloat16_t,
                                 svcvt_bf16_f32_x(pg, v), v);
  return svreinterpret_u32(h);
}

TV_CV_ALL3(cvtneps_pbh, __m128bh, __m256, __mmask8, 32, 16, 8)
TV_CV_ALL3(cvtpbh_ps, __m256, __m128bh, __mmask8, 32, 32, 8)

/* Two sources: lanes 0 to 7 are b's, lanes 8 to 15 a's, each under its
 * own mask bit. Both are converted before the first store, as the result
 * buffer may be an operand's storage. */
#define TWO_SOURCES(r, pick_b, pick_a)                                       \
  do {                                                                       \
    TV_CV_ST(32, 16)(pick_b, &(r).__u16[0], vb);                             \
    TV_CV_ST(32, 16)(pick_a, &(r).__u16[8], va);                             \
  } while (0)
#define READ_BOTH                                                            \
  svuint32_t va = tv_cv_cvtneps_pbh(tv_pg256(32), &a), vb = tv_cv_cvtneps_pbh(tv_pg256(32), &b);         \
  __asm__ volatile("" : "+w"(va), "+w"(vb) : : "memory")
TV_CV_FORM(__m256bh, _mm256_cvtne2ps_pbh, (__m256 a, __m256 b)) {
  READ_BOTH;
  __m256bh r;
  TWO_SOURCES(r, tv_pg256(32), tv_pg256(32));
  return r;
}
TV_CV_FORM(__m256bh, _mm256_mask_cvtne2ps_pbh, (__m256bh src, __mmask16 k, __m256 a, __m256 b)) {
  READ_BOTH;
  __m256bh r = src;
  TWO_SOURCES(r, MaskToPredicate(k, 32), MaskToPredicate(k >> 8, 32));
  return r;
}
TV_CV_FORM(__m256bh, _mm256_maskz_cvtne2ps_pbh, (__mmask16 k, __m256 a, __m256 b)) {
  READ_BOTH;
  __m256bh r;
  TV_CV_ZERO(r);
  TWO_SOURCES(r, MaskToPredicate(k, 32), MaskToPredicate(k >> 8, 32));
  return r;
}
