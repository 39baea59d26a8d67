/* Half-precision exponent, mantissa, round-scale, reduce, scale and the
 * horizontal reductions. */
#include <math.h>

#include "tv_half.h"

/* ---- exponent ----------------------------------------------------------
 * log2 of each |lane| in double, narrowed and then rounded to an integral
 * value, all toward minus infinity (the math library's log2 included), so
 * that a logarithm just below an integer stays below it: -infinity for
 * zeros, +infinity for infinities, the true exponent of a denormal. */
static float16x8_t tv_h_getexp(float16x8_t a, int lanes) {
  uint64_t saved = tv_fpcr_read(), down = tv_fpcr_with_direction(saved, 1);
  if (down != saved) tv_fpcr_write(down);
  TV_FP_PIN(a);
  __trovec_f16 x[8];
  vst1q_f16((__fp16 *)x, a);
  for (int i = 0; i < lanes; i++) {
    double l = log2(fabs((double)x[i]));
    TV_FP_PIN(l);
    x[i] = (__trovec_f16)l;
  }
  float16x8_t r = vld1q_f16((const __fp16 *)x);
  TV_FP_PIN(r);
  r = vrndmq_f16(r);
  TV_FP_PIN(r);
  if (down != saved) tv_fpcr_write(saved);
  return r;
}
TROVEC_API __m128h _mm_getexp_ph(__m128h a) { return tv_m128_f16(tv_h_getexp(tv_q_f16(a), 8)); }
TROVEC_API __m128h _mm_getexp_sh(__m128h a, __m128h b) {
  return tv_h_lane0(tv_q_f16(a), tv_h_getexp(tv_q_f16(b), 1));
}
TROVEC_API __m128h _mm_getexp_round_sh(__m128h a, __m128h b, int sae) {
  (void)sae;
  return tv_h_lane0(tv_q_f16(a), tv_h_getexp(tv_q_f16(b), 1));
}

/* ---- mantissa ----------------------------------------------------------
 * Bit manipulation of one lane. interval 0 gives [1, 2), 1 [1/2, 2) (the
 * exponent's parity decides), 2 [1/2, 1), 3 [3/4, 3/2); any other value
 * keeps the exponent field. sc 1 drops the sign, 2 turns a negative
 * source (not -0) into the QNaN indefinite. */
static uint16_t tv_h_getmant1(uint16_t x, int interval, int sc) {
  uint16_t sign = x & 0x8000, mag = x & 0x7FFF;
  if (mag > 0x7C00) return x | 0x7E00;                                   /* NaN, made quiet */
  if (mag == 0 && sign) return sc == 1 ? 0x3C00 : 0xBC00;                /* -0 */
  if (mag == 0 || x == 0x7C00) return 0x3C00;                            /* +0, +inf */
  if (sign && sc == 2) return 0xFE00;                                    /* negative */
  if (mag == 0x7C00) return sc == 1 ? 0x3C00 : 0xBC00;                   /* -inf */
  unsigned exp = mag >> 10, frac = mag & 0x3FF;
  if (exp == 0) { /* denormal: the leading 1 becomes the implicit bit */
    int lz = __builtin_clz(frac) - 22;
    frac = (frac << (lz + 1)) & 0x3FF;
    exp = 14 - (unsigned)lz;
  }
  switch (interval) {
    case 0: exp = 15; break;
    case 1: exp = ((exp - 15) & 1) ? 14 : 15; break;
    case 2: exp = 14; break;
    case 3: exp = (frac & 0x200) ? 14 : 15; break;
    default: break;
  }
  return (uint16_t)((sc == 1 ? 0 : sign) | exp << 10 | frac);
}
static __m128h tv_h_getmant(__m128h a, int lanes, int interval, int sc) {
  for (int i = 0; i < lanes; i++) a.__u16[i] = tv_h_getmant1(a.__u16[i], interval, sc);
  return a;
}
TROVEC_API __m128h _mm_getmant_ph(__m128h a, _MM_MANTISSA_NORM_ENUM interval, _MM_MANTISSA_SIGN_ENUM sc) {
  return tv_h_getmant(a, 8, interval, sc);
}
TROVEC_API __m128h _mm_getmant_sh(__m128h a, __m128h b, _MM_MANTISSA_NORM_ENUM interval, _MM_MANTISSA_SIGN_ENUM sc) {
  a.__u16[0] = tv_h_getmant1(b.__u16[0], interval, sc);
  return a;
}
TROVEC_API __m128h _mm_getmant_round_sh(__m128h a, __m128h b, _MM_MANTISSA_NORM_ENUM interval,
                                        _MM_MANTISSA_SIGN_ENUM sc, int sae) {
  (void)sae;
  a.__u16[0] = tv_h_getmant1(b.__u16[0], interval, sc);
  return a;
}

/* ---- round-scale and reduce ----------------------------------------------
 * 2^e as a half, -15 <= e <= 15 (2^-15 is the denormal 0x0200). */
static inline float16x8_t tv_h_pow2(int e) {
  return vreinterpretq_f16_u16(vdupq_n_u16(e > -15 ? (uint16_t)((15 + e) << 10) : 0x0200));
}
/* v rounded to an integral value: ctl 0 to 3 nearest, down, up, toward
 * zero; anything else the current direction. */
static inline float16x8_t tv_h_integral(float16x8_t v, unsigned ctl) {
  switch (ctl < 4 ? ctl : 4) {
    case 0: return vrndnq_f16(v);
    case 1: return vrndmq_f16(v);
    case 2: return vrndpq_f16(v);
    case 3: return vrndq_f16(v);
    default: return vrndiq_f16(v);
  }
}
/* a rounded to M fraction bits: a * 2^M rounded, times 2^-M. A lane of
 * magnitude 2^(10-M) or more (infinities too) has no fraction bits below
 * 2^-M and stays as it is: scaling it up could overflow, to an infinity
 * or, in the directed modes, to the largest finite value. */
static inline float16x8_t tv_h_roundscale(float16x8_t a, int m, unsigned ctl, uint16x8_t *whole) {
  *whole = vcageq_f16(a, tv_h_pow2(10 - m));
  float16x8_t t = vmulq_f16(tv_h_integral(vmulq_f16(a, tv_h_pow2(m)), ctl), tv_h_pow2(-m));
  return vbslq_f16(*whole, a, t);
}
/* imm bits 7-4 are M; bits 3-0: 0 to 3 (8 to 11) a direction, the others
 * the current one. Bits above 7 are never read. */
static inline float16x8_t tv_h_roundscale_imm(float16x8_t a, int imm) {
  static const uint8_t ctl[16] = {0, 1, 2, 3, 4, 4, 4, 4, 0, 1, 2, 3, 4, 4, 4, 4};
  uint16x8_t whole;
  return tv_h_roundscale(a, imm >> 4 & 15, ctl[imm & 15], &whole);
}
TROVEC_API __m128h _mm_roundscale_ph(__m128h a, int imm) { return tv_m128_f16(tv_h_roundscale_imm(tv_q_f16(a), imm)); }
TROVEC_API __m128h _mm_roundscale_sh(__m128h a, __m128h b, int imm) {
  return tv_h_lane0(tv_q_f16(a), tv_h_roundscale_imm(tv_q_f16(b), imm));
}
TROVEC_API __m128h _mm_roundscale_round_sh(__m128h a, __m128h b, int imm, int sae) {
  (void)sae;
  return tv_h_lane0(tv_q_f16(a), tv_h_roundscale_imm(tv_q_f16(b), imm));
}

/* a minus its rounding to M fraction bits (imm bits 0-2: 0 to 3 a
 * direction, 4 to 7 the current one), the subtraction rounded in the same
 * direction: an exact zero is -0 when that direction is down, +0
 * otherwise, and so is the result of a lane too large to have fraction
 * bits (a - a). An infinity gives +0. */
static float16x8_t tv_h_reduce(float16x8_t a, int imm) {
  unsigned r = (unsigned)imm & 7;
  uint16x8_t whole;
  float16x8_t t = tv_h_roundscale(a, imm >> 4 & 15, r, &whole);
  float16x8_t d = TV_H_UNDER((int)r, vsubq_f16(a, t), a, t);
  uint16x8_t inf = vceqq_f16(vabsq_f16(a), vreinterpretq_f16_u16(vdupq_n_u16(0x7C00)));
  return vreinterpretq_f16_u16(vbicq_u16(vreinterpretq_u16_f16(d), inf));
}
TROVEC_API __m128h _mm_reduce_ph(__m128h a, int imm) { return tv_m128_f16(tv_h_reduce(tv_q_f16(a), imm)); }
TROVEC_API __m128h _mm_reduce_sh(__m128h a, __m128h b, int imm) {
  return tv_h_lane0(tv_q_f16(a), tv_h_reduce(tv_q_f16(b), imm));
}
TROVEC_API __m128h _mm_reduce_round_sh(__m128h a, __m128h b, int imm, int sae) {
  (void)sae;
  return _mm_reduce_sh(a, b, imm);
}

/* ---- scale ---------------------------------------------------------------
 * Through the 256-bit form, with a and b in the low halves of operands in
 * this frame and zeros above. */
TROVEC_API __m128h _mm_scalef_ph(__m128h a, __m128h b) {
  __m256h wa = {{0, 0}}, wb = {{0, 0}};
  wa.__half[0] = a.__whole, wb.__half[0] = b.__whole;
  __m256h r = _mm256_scalef_ph(wa, wb);
  return TV_PART128(r, 0);
}

/* ---- horizontal reductions -------------------------------------------
 * Sum and product: (a0 op a4) op (a2 op a6), then (a1 op a5) op (a3 op a7),
 * then the two; one rounding per operation. */
#define TV_H_REDUCE_ARITH(name, op)                                          \
  TROVEC_API __trovec_f16 name(__m128h a) {                                  \
    float16x8_t v = tv_q_f16(a);                                             \
    float16x8_t x = op(v, vextq_f16(v, v, 4));                               \
    float16x8_t y = op(x, vextq_f16(x, x, 2));                               \
    return vgetq_lane_f16(op(y, vextq_f16(y, y, 1)), 0);                     \
  }
TV_H_REDUCE_ARITH(_mm_reduce_add_ph, vaddq_f16)
TV_H_REDUCE_ARITH(_mm_reduce_mul_ph, vmulq_f16)

/* Maximum and minimum: step(p, q) is p where p > q (p < q), else q (so q
 * for NaNs and equal values); step(step(a0, a2), step(a4, a6)) against
 * step(step(a1, a3), step(a5, a7)). The result is one of the lanes, bit
 * for bit. */
#define TV_H_STEP(p, q, cmp) vbslq_f16(cmp(p, q), p, q)
#define TV_H_REDUCE_PICK(name, cmp)                                          \
  TROVEC_API __trovec_f16 name(__m128h a) {                                  \
    float16x8_t v = tv_q_f16(a);                                             \
    float16x8_t x = TV_H_STEP(v, vreinterpretq_f16_u32(vrev64q_u32(vreinterpretq_u32_f16(v))), cmp);          \
    x = TV_H_STEP(x, vextq_f16(x, x, 4), cmp);                               \
    return vgetq_lane_f16(TV_H_STEP(x, vextq_f16(x, x, 1), cmp), 0);         \
  }
TV_H_REDUCE_PICK(_mm_reduce_max_ph, vcgtq_f16)
TV_H_REDUCE_PICK(_mm_reduce_min_ph, vcltq_f16)
