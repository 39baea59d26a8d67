/* 256-bit BF16 dot product into single precision: lane i is
 * (src_i + a_{2i+1} b_{2i+1}) + a_{2i} b_{2i}, the odd pair first, each
 * step one fused multiply-add rounded to nearest even, with denormal
 * inputs and results flushed to zero, whatever the caller's FPCR says.
 *
 * x86 flushes a result that is tiny after rounding; FPCR.FZ flushes one
 * that is tiny before rounding, so a sum just below the smallest normal
 * that rounds up to it would be lost. The steps therefore run with FZ
 * clear on inputs already flushed, and a lane whose result came out at
 * 2^-126 or below (and not zero) is decided exactly: the smallest normal
 * with the sum's sign if the exact sum reaches the midpoint 2^-126 -
 * 2^-151, else a zero of its sign. A double holds a float plus a product
 * of two 8-bit significands close enough to decide that.
 *
 * The masked forms select on the final result: src (mask) or +0.0
 * (maskz) where the mask bit is clear. */
#include "shapes256.h"
#include "tv_fp_round.h"

/* A denormal lane of w bits becomes a zero of its sign. */
static inline svuint32_t flush32(svbool_t pg, svuint32_t x) {
  svbool_t tiny = svcmpeq_n_u32(pg, svand_n_u32_x(pg, x, 0x7F800000u), 0);
  return svsel(tiny, svand_n_u32_x(pg, x, 0x80000000u), x);
}
static inline svuint16_t flush16(svbool_t pg, svuint16_t x) {
  svbool_t tiny = svcmpeq_n_u16(pg, svand_n_u16_x(pg, x, 0x7F80), 0);
  return svsel(tiny, svand_n_u16_x(pg, x, 0x8000), x);
}

/* r = s + a * b came out of a fused step with FZ clear; lanes at or below
 * the smallest normal take x86's flushed value. */
static inline svfloat32_t settle(svbool_t pg, svfloat32_t r, svfloat32_t s, svfloat32_t a,
                                 svfloat32_t b) {
  svbool_t doubt = svand_z(pg, svacle_n_f32(pg, r, 0x1p-126f), svcmpne_n_f32(pg, r, 0.0f));
  if (!svptest_any(pg, doubt)) return r;
  float rl[8], sl[8], al[8], bl[8];
  svst1(pg, rl, r), svst1(pg, sl, s), svst1(pg, al, a), svst1(pg, bl, b);
  for (int i = 0; i < 8; i++) {
    if (rl[i] == 0.0f || !(__builtin_fabsf(rl[i]) <= 0x1p-126f)) continue; /* NaNs too */
    double exact = (double)sl[i] + (double)al[i] * (double)bl[i];
    rl[i] = __builtin_fabs(exact) >= 0x1p-126 - 0x1p-151 ? __builtin_copysignf(0x1p-126f, (float)exact)
                                                         : __builtin_copysignf(0.0f, (float)exact);
  }
  return svld1(pg, rl);
}

static inline svfloat32_t dpbf16(svbool_t pg, const __m256 *src, const __m256bh *a,
                                 const __m256bh *b) {
  svbool_t p16 = tv256_pg16();
  svfloat32_t s = svreinterpret_f32_u32(flush32(pg, svld1_u32(pg, src->__u32)));
  svuint32_t ua = svreinterpret_u32_u16(flush16(p16, svld1_u16(p16, a->__u16)));
  svuint32_t ub = svreinterpret_u32_u16(flush16(p16, svld1_u16(p16, b->__u16)));
  svfloat32_t a_odd = svreinterpret_f32_u32(svand_n_u32_x(pg, ua, 0xFFFF0000u));
  svfloat32_t b_odd = svreinterpret_f32_u32(svand_n_u32_x(pg, ub, 0xFFFF0000u));
  svfloat32_t a_even = svreinterpret_f32_u32(svlsl_n_u32_x(pg, ua, 16));
  svfloat32_t b_even = svreinterpret_f32_u32(svlsl_n_u32_x(pg, ub, 16));
  uint64_t saved = tv_fpcr_read(), wanted = saved & ~(uint64_t)0x01C00000;
  if (wanted != saved) tv_fpcr_write(wanted);
  TV_FP_PIN(s);
  TV_FP_PIN(a_odd);
  TV_FP_PIN(b_odd);
  svfloat32_t t = svmla_x(pg, s, a_odd, b_odd);
  TV_FP_PIN(t);
  t = settle(pg, t, s, a_odd, b_odd);
  TV_FP_PIN(t);
  TV_FP_PIN(a_even);
  TV_FP_PIN(b_even);
  svfloat32_t r = svmla_x(pg, t, a_even, b_even);
  TV_FP_PIN(r);
  r = settle(pg, r, t, a_even, b_even);
  TV_FP_PIN(r);
  if (wanted != saved) tv_fpcr_write(saved);
  return r;
}

TV256_DEF(_mm256_dpbf16_ps, ps, (__m256 src, __m256bh a, __m256bh b), {
  out_ = dpbf16(pg, &src, &a, &b);
})
TV256_DEF(_mm256_mask_dpbf16_ps, ps, (__m256 src, __mmask8 k, __m256bh a, __m256bh b), {
  out_ = svsel(TV256_KPRED(k, 32), dpbf16(pg, &src, &a, &b), TV256_LD(ps, src));
})
TV256_DEF(_mm256_maskz_dpbf16_ps, ps, (__mmask8 k, __m256 src, __m256bh a, __m256bh b), {
  out_ = svsel(TV256_KPRED(k, 32), dpbf16(pg, &src, &a, &b), TV256_ZERO(ps));
})
