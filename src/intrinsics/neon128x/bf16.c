/* bfloat16: the upper half of a float. Narrowing and the dot product
 * round to nearest even with denormal inputs and results flushed to zero,
 * whatever the caller's FPCR says; widening appends 16 zero bits and keeps
 * signalling NaNs signalling. */
#include "tv_half.h"

/* The caller's FPCR with RMode to nearest and FZ set, every other field
 * (FZ16, default NaN, trap enables) kept. */
#define TV_BF16_FPCR(saved) (((saved) & ~(uint64_t)0x01C00000) | 0x01000000)

TROVEC_API __m128bh _mm_cvtneps_pbh(__m128 a) {
  float32x4_t va = tv_q_f32(a);
  bfloat16x8_t r = TV_UNDER_FPCR(TV_BF16_FPCR(tv_saved_), bfloat16x8_t, vcvtq_low_bf16_f32(va), va);
  return tv_q_v128(vreinterpretq_u64_bf16(r));
}
/* Lanes 0 to 3 from b, 4 to 7 from a. */
TROVEC_API __m128bh _mm_cvtne2ps_pbh(__m128 a, __m128 b) {
  float32x4_t va = tv_q_f32(a), vb = tv_q_f32(b);
  bfloat16x8_t r = TV_UNDER_FPCR(TV_BF16_FPCR(tv_saved_), bfloat16x8_t,
                                 vcvtq_high_bf16_f32(vcvtq_low_bf16_f32(vb), va), va, vb);
  return tv_q_v128(vreinterpretq_u64_bf16(r));
}
TROVEC_API __m128 _mm_cvtpbh_ps(__m128bh a) { return tv_m128_u32(vshll_n_u16(vget_low_u16(tv_q_u16(a)), 16)); }
TROVEC_API float _mm_cvtsbh_ss(__bf16 a) { return vcvtah_f32_bf16(a); }

/* Flush-to-zero on x86 replaces a result that is tiny after rounding;
 * FPCR.FZ replaces one that is tiny before rounding, so a sum just below
 * the smallest normal that rounds up to it would be lost. The fused steps
 * therefore run with FZ clear on inputs already flushed, and a lane whose
 * result came out as 2^-126 or below is decided exactly: the smallest
 * normal (with the sign) if the exact sum reaches 2^-126 - 2^-151 (the
 * midpoint that rounds up to it), else a zero. The double sum decides
 * that exactly: a float plus a product of two 8-bit significands never
 * falls within a double rounding of that midpoint unless it is on it. */
static inline float32x4_t tv_bf16_daz(float32x4_t x) {
  uint32x4_t u = vreinterpretq_u32_f32(x);
  uint32x4_t tiny = vceqzq_u32(vandq_u32(u, vdupq_n_u32(0x7F800000)));
  return vreinterpretq_f32_u32(vbicq_u32(u, vandq_u32(tiny, vdupq_n_u32(0x7FFFFFFF))));
}
static inline bfloat16x8_t tv_bf16_daz16(uint16x8_t x) {
  uint16x8_t tiny = vceqzq_u16(vandq_u16(x, vdupq_n_u16(0x7F80)));
  return vreinterpretq_bf16_u16(vbicq_u16(x, vandq_u16(tiny, vdupq_n_u16(0x7FFF))));
}
static float32x4_t tv_bf16_step_fix(float32x4_t r, float32x4_t s, uint32x4_t a, uint32x4_t b) {
  uint32x4_t doubt = vandq_u32(vcaleq_f32(r, vdupq_n_f32(0x1p-126f)), vmvnq_u32(vceqzq_f32(r)));
  if (vmaxvq_u32(doubt) == 0) return r;
  float rl[4], sl[4];
  uint32_t al[4], bl[4], dl[4];
  vst1q_f32(rl, r), vst1q_f32(sl, s), vst1q_u32(al, a), vst1q_u32(bl, b), vst1q_u32(dl, doubt);
  for (int i = 0; i < 4; i++) {
    if (!dl[i]) continue;
    float x, y;
    memcpy(&x, &al[i], 4), memcpy(&y, &bl[i], 4);
    double exact = (double)sl[i] + (double)x * (double)y;
    rl[i] = __builtin_fabs(exact) >= 0x1p-126 - 0x1p-151 ? __builtin_copysignf(0x1p-126f, (float)exact)
                                                          : __builtin_copysignf(0.0f, (float)exact);
  }
  return vld1q_f32(rl);
}
/* lane i = (src_i + a_{2i+1} b_{2i+1}) + a_{2i} b_{2i}: the odd pair first,
 * each step one fused multiply-add. */
TROVEC_API __m128 _mm_dpbf16_ps(__m128 src, __m128bh a, __m128bh b) {
  float32x4_t s = tv_bf16_daz(tv_q_f32(src));
  bfloat16x8_t va = tv_bf16_daz16(tv_q_u16(a)), vb = tv_bf16_daz16(tv_q_u16(b));
  uint64_t saved = tv_fpcr_read(), wanted = saved & ~(uint64_t)0x01C00000;
  if (wanted != saved) tv_fpcr_write(wanted);
  TV_FP_PIN(s);
  TV_FP_PIN(va);
  TV_FP_PIN(vb);
  float32x4_t t = vbfmlaltq_f32(s, va, vb);
  TV_FP_PIN(t);
  /* The odd (top) and even (bottom) halves of each 32-bit lane, as floats. */
  uint32x4_t ua = vreinterpretq_u32_bf16(va), ub = vreinterpretq_u32_bf16(vb);
  uint32x4_t odd_a = vandq_u32(ua, vdupq_n_u32(0xFFFF0000)), odd_b = vandq_u32(ub, vdupq_n_u32(0xFFFF0000));
  t = tv_bf16_step_fix(t, s, odd_a, odd_b);
  TV_FP_PIN(t);
  float32x4_t r = vbfmlalbq_f32(t, va, vb);
  TV_FP_PIN(r);
  r = tv_bf16_step_fix(r, t, vshlq_n_u32(ua, 16), vshlq_n_u32(ub, 16));
  TV_FP_PIN(r);
  if (wanted != saved) tv_fpcr_write(saved);
  return tv_m128_f32(r);
}
