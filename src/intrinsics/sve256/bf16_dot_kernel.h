/* The BF16 dot product of one SVE vector of single-precision lanes,
 * shared by the 256-bit and 512-bit forms (the rule: sve256/bf16_dot.c). */
#ifndef TV_BF16_DOT_KERNEL_H
#define TV_BF16_DOT_KERNEL_H

#include <arm_sve.h>

#include "tv_internal.h"
#include "tv_fp_round.h"
#include "tv_sve256.h"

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
  float rl[TV_VBYTES / 4], sl[TV_VBYTES / 4], al[TV_VBYTES / 4], bl[TV_VBYTES / 4];
  svst1(pg, rl, r), svst1(pg, sl, s), svst1(pg, al, a), svst1(pg, bl, b);
  for (int i = 0, n = (int)svcntp_b32(pg, pg); i < n; i++) {
    if (rl[i] == 0.0f || !(__builtin_fabsf(rl[i]) <= 0x1p-126f)) continue; /* NaNs too */
    double exact = (double)sl[i] + (double)al[i] * (double)bl[i];
    rl[i] = __builtin_fabs(exact) >= 0x1p-126 - 0x1p-151 ? __builtin_copysignf(0x1p-126f, (float)exact)
                                                         : __builtin_copysignf(0.0f, (float)exact);
  }
  return svld1(pg, rl);
}

/* One vector's worth at src, a and b: pg governs its 32-bit lanes, p16
 * the same bytes as 16-bit lanes. */
static inline svfloat32_t dpbf16(svbool_t pg, svbool_t p16, const void *src, const void *a,
                                 const void *b) {
  svfloat32_t s = svreinterpret_f32_u32(flush32(pg, svld1_u32(pg, (const uint32_t *)src)));
  svuint32_t ua = svreinterpret_u32_u16(flush16(p16, svld1_u16(p16, (const uint16_t *)a)));
  svuint32_t ub = svreinterpret_u32_u16(flush16(p16, svld1_u16(p16, (const uint16_t *)b)));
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

#endif
