/* Half-precision arithmetic and the fused multiply-add family: packed
 * forms on all eight lanes, scalar forms on lane 0 with lanes 1-7 from a,
 * the _round_ forms under bits 0 to 2 of their rounding argument. */
#include "tv_fma_ops.h"
#include "tv_half.h"

#define TV_H_BINARY(name, expr)                                              \
  TROVEC_API __m128h name(__m128h a, __m128h b) {                            \
    float16x8_t va = tv_q_f16(a), vb = tv_q_f16(b);                          \
    return tv_m128_f16(expr);                                                \
  }
#define TV_H_UNARY(name, expr)                                               \
  TROVEC_API __m128h name(__m128h a) {                                       \
    float16x8_t va = tv_q_f16(a);                                            \
    return tv_m128_f16(expr);                                                \
  }
#define TV_H_SCALAR(name, expr)                                              \
  TROVEC_API __m128h name(__m128h a, __m128h b) {                            \
    float16x8_t va = tv_q_f16(a), vb = tv_q_f16(b);                          \
    return tv_h_lane0(va, expr);                                             \
  }
#define TV_H_SCALAR_ROUND(name, expr)                                        \
  TROVEC_API __m128h name(__m128h a, __m128h b, int rounding) {              \
    float16x8_t va = tv_q_f16(a), vb = tv_q_f16(b);                          \
    return tv_h_lane0(va, TV_H_UNDER(rounding, expr, va, vb));               \
  }

/* x86's maximum and minimum: a where a > b (a < b), else b as it is, so
 * a NaN in either operand or two zeros (of any signs) give b's bits, a
 * signalling NaN b unquietened. */
#define TV_H_MAX(va, vb) vbslq_f16(vcgtq_f16(va, vb), va, vb)
#define TV_H_MIN(va, vb) vbslq_f16(vcltq_f16(va, vb), va, vb)

#define TV_H_ONE vdupq_n_f16(1.0f)

TV_H_BINARY(_mm_add_ph, vaddq_f16(va, vb))
TV_H_BINARY(_mm_sub_ph, vsubq_f16(va, vb))
TV_H_BINARY(_mm_mul_ph, vmulq_f16(va, vb))
TV_H_BINARY(_mm_div_ph, vdivq_f16(va, vb))
TV_H_BINARY(_mm_max_ph, TV_H_MAX(va, vb))
TV_H_BINARY(_mm_min_ph, TV_H_MIN(va, vb))
TV_H_UNARY(_mm_sqrt_ph, vsqrtq_f16(va))
TV_H_UNARY(_mm_abs_ph, vabsq_f16(va))
/* 1/sqrt(a) of four lanes in single precision, ready to narrow once: the
 * steps and why they round as the exact value are those of
 * sve256/rsqrt_ph_kernel.h. */
static inline float32x4_t tv_rsqrt_once_f32(float32x4_t a) {
  float32x4_t q = vdivq_f32(vdupq_n_f32(1.0f), vsqrtq_f32(a));
  uint32x4_t v = vbicq_u32(vaddq_u32(vreinterpretq_u32_f32(q), vdupq_n_u32(0x1000)), vdupq_n_u32(0x1FFF));
  float32x4_t vf = vreinterpretq_f32_u32(v);
  float32x4_t t = vfmaq_f32(vdupq_n_f32(-1.0f), a, vmulq_f32(vf, vf));
  v = vaddq_u32(v, vcgtzq_f32(t)); /* all ones (minus one) where the exact value is below v */
  v = vsubq_u32(v, vcltzq_f32(t)); /* plus one where it is above */
  return vreinterpretq_f32_u32(v);
}
static inline float16x8_t tv_rsqrt_f16(float16x8_t a) {
  float32x4_t lo = tv_rsqrt_once_f32(vcvt_f32_f16(vget_low_f16(a)));
  float32x4_t hi = tv_rsqrt_once_f32(vcvt_high_f32_f16(a));
  return vcvt_high_f16_f32(vcvt_f16_f32(lo), hi);
}

/* Correctly rounded where x86 approximates (within its bound; silicon's
 * own results stray a unit from the correctly rounded one now and then). */
TV_H_UNARY(_mm_rcp_ph, vdivq_f16(TV_H_ONE, va))
TV_H_UNARY(_mm_rsqrt_ph, tv_rsqrt_f16(va))

TV_H_SCALAR(_mm_add_sh, vaddq_f16(va, vb))
TV_H_SCALAR(_mm_sub_sh, vsubq_f16(va, vb))
TV_H_SCALAR(_mm_mul_sh, vmulq_f16(va, vb))
TV_H_SCALAR(_mm_div_sh, vdivq_f16(va, vb))
TV_H_SCALAR(_mm_sqrt_sh, vsqrtq_f16(vb))

TROVEC_API __m128h _mm_max_sh(__m128h a, __m128h b) { return tv_h_lane0(tv_q_f16(a), tv_q_f16(_mm_max_ph(a, b))); }
TROVEC_API __m128h _mm_min_sh(__m128h a, __m128h b) { return tv_h_lane0(tv_q_f16(a), tv_q_f16(_mm_min_ph(a, b))); }
TROVEC_API __m128h _mm_max_round_sh(__m128h a, __m128h b, int sae) {
  (void)sae;
  return _mm_max_sh(a, b);
}
TROVEC_API __m128h _mm_min_round_sh(__m128h a, __m128h b, int sae) {
  (void)sae;
  return _mm_min_sh(a, b);
}

/* The quotient in double, narrowed once in the caller's direction. */
TROVEC_API __m128h _mm_rcp_sh(__m128h a, __m128h b) {
  float16x8_t va = tv_q_f16(a);
  __trovec_f16 q = (__trovec_f16)(1.0 / (double)vgetq_lane_f16(tv_q_f16(b), 0));
  return tv_m128_f16(vsetq_lane_f16(q, va, 0));
}
TROVEC_API __m128h _mm_rsqrt_sh(__m128h a, __m128h b) { return tv_h_lane0(tv_q_f16(a), tv_q_f16(_mm_rsqrt_ph(b))); }

TV_H_SCALAR_ROUND(_mm_add_round_sh, vaddq_f16(va, vb))
TV_H_SCALAR_ROUND(_mm_sub_round_sh, vsubq_f16(va, vb))
TV_H_SCALAR_ROUND(_mm_mul_round_sh, vmulq_f16(va, vb))
TV_H_SCALAR_ROUND(_mm_div_round_sh, vdivq_f16(va, vb))
TV_H_SCALAR_ROUND(_mm_sqrt_round_sh, vsqrtq_f16(vb))

/* Fused: one rounding per lane; a negation flips a sign bit before it. */
#define TV_H_FMA(op)                                                         \
  TROVEC_API __m128h _mm_##op##_ph(__m128h a, __m128h b, __m128h c) {        \
    return tv_m128_f16(tv_##op##_f16(tv_q_f16(a), tv_q_f16(b), tv_q_f16(c))); \
  }                                                                          \
  TROVEC_API __m128h _mm_##op##_sh(__m128h a, __m128h b, __m128h c) {        \
    float16x8_t va = tv_q_f16(a);                                            \
    return tv_h_lane0(va, tv_##op##_f16(va, tv_q_f16(b), tv_q_f16(c)));      \
  }                                                                          \
  TROVEC_API __m128h _mm_##op##_round_sh(__m128h a, __m128h b, __m128h c, int rounding) { \
    float16x8_t va = tv_q_f16(a), vb = tv_q_f16(b), vc = tv_q_f16(c);        \
    return tv_h_lane0(va, TV_H_UNDER(rounding, tv_##op##_f16(va, vb, vc), va, vb, vc)); \
  }
TV_H_FMA(fmadd)
TV_H_FMA(fmsub)
TV_H_FMA(fnmadd)
TV_H_FMA(fnmsub)

TROVEC_API __m128h _mm_fmaddsub_ph(__m128h a, __m128h b, __m128h c) {
  return tv_m128_f16(tv_fmaddsub_f16(tv_q_f16(a), tv_q_f16(b), tv_q_f16(c)));
}
TROVEC_API __m128h _mm_fmsubadd_ph(__m128h a, __m128h b, __m128h c) {
  return tv_m128_f16(tv_fmsubadd_f16(tv_q_f16(a), tv_q_f16(b), tv_q_f16(c)));
}
