/* Half-precision complex arithmetic: a vector is four complex numbers,
 * the real part in the even lane. A product takes two steps per part,
 * each one fused operation rounded once, as x86 does: first the products
 * with the real part of b (a plain multiply, or added to c by one fused
 * multiply-add), then the products with the imaginary part of b added by
 * one complex multiply-add. The scalar forms compute complex number 0
 * through the packed export and copy lanes 2-7 from a. */

/* The complex multiply-add instruction belongs to a later architecture
 * level than the unit's baseline; the whole file is compiled for it, so
 * that the register helpers still inline. */
#pragma GCC target("arch=armv8.3-a+fp16+bf16+i8mm+aes+crc+sha2+sve")

#include "tv_half.h"

/* Step one: x.re * y.re, x.im * y.re (with y's real part in both lanes). */
static inline float16x8_t tv_h_real_products(float16x8_t x, float16x8_t y) {
  return vmulq_f16(x, vtrn1q_f16(y, y));
}
/* Step two, plain: re - x.im * y.im, im + x.re * y.im. */
static inline float16x8_t tv_h_step_plain(float16x8_t acc, float16x8_t x, float16x8_t y) {
  return vcmlaq_rot90_f16(acc, y, x);
}
/* Step two, with conj(y): re + x.im * y.im, im - x.re * y.im. */
static inline float16x8_t tv_h_step_conj(float16x8_t acc, float16x8_t x, float16x8_t y) {
  return vcmlaq_rot270_f16(acc, y, x);
}

#define TV_H_CMUL(name, step)                                                \
  TROVEC_API __m128h name(__m128h a, __m128h b) {                            \
    float16x8_t x = tv_q_f16(a), y = tv_q_f16(b);                            \
    return tv_m128_f16(step(tv_h_real_products(x, y), x, y));                \
  }
#define TV_H_CMADD(name, step)                                               \
  TROVEC_API __m128h name(__m128h a, __m128h b, __m128h c) {                 \
    float16x8_t x = tv_q_f16(a), y = tv_q_f16(b);                            \
    return tv_m128_f16(step(vcmlaq_f16(tv_q_f16(c), y, x), x, y));           \
  }
TV_H_CMUL(_mm_mul_pch, tv_h_step_plain)
TV_H_CMUL(_mm_fmul_pch, tv_h_step_plain)
TV_H_CMUL(_mm_cmul_pch, tv_h_step_conj)
TV_H_CMUL(_mm_fcmul_pch, tv_h_step_conj)
TV_H_CMADD(_mm_fmadd_pch, tv_h_step_plain)
TV_H_CMADD(_mm_fcmadd_pch, tv_h_step_conj)

TROVEC_API __m128h _mm_conj_pch(__m128h a) {
  return tv_m128_u32(veorq_u32(tv_q_u32(a), vdupq_n_u32(0x80000000u)));
}

#define TV_H_SCH2(op)                                                        \
  TROVEC_API __m128h _mm_##op##_sch(__m128h a, __m128h b) { return tv_h_complex0(a, _mm_##op##_pch(a, b)); }
#define TV_H_SCH3(op)                                                        \
  TROVEC_API __m128h _mm_##op##_sch(__m128h a, __m128h b, __m128h c) {       \
    return tv_h_complex0(a, _mm_##op##_pch(a, b, c));                        \
  }
TV_H_SCH2(mul)
TV_H_SCH2(fmul)
TV_H_SCH2(cmul)
TV_H_SCH2(fcmul)
TV_H_SCH3(fmadd)
TV_H_SCH3(fcmadd)

#define TV_H_ROUND_SCH2(op)                                                  \
  TROVEC_API __m128h _mm_##op##_round_sch(__m128h a, __m128h b, int rounding) { \
    return tv_h_complex0(a, TV_H_CALL_UNDER(rounding, _mm_##op##_pch(a, b)));  \
  }
#define TV_H_ROUND_SCH3(op)                                                  \
  TROVEC_API __m128h _mm_##op##_round_sch(__m128h a, __m128h b, __m128h c, int rounding) { \
    return tv_h_complex0(a, TV_H_CALL_UNDER(rounding, _mm_##op##_pch(a, b, c)));  \
  }
TV_H_ROUND_SCH2(mul)
TV_H_ROUND_SCH2(cmul)
TV_H_ROUND_SCH2(fcmul)
TV_H_ROUND_SCH3(fmadd)
TV_H_ROUND_SCH3(fcmadd)
TROVEC_API __m128h _mm_fmul_round_sch(__m128h a, __m128h b, int rounding) {
  return TV_H_CALL_UNDER(rounding, _mm_fmul_sch(a, b));
}
