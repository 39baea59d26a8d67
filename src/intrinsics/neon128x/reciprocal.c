/* Reciprocal and reciprocal-square-root approximations: the NEON estimate
 * refined by two Newton-Raphson steps, far inside x86's error bounds
 * (1.5 * 2^-12 for the legacy forms, 2^-14 for the 14-bit ones). */
#include "ext_common.h"

/* x2 after two steps x' = x * (2 - a * x) from the estimate. */
#define TV_NEWTON(w, fw)                                                     \
  static inline float##w##x##fw##_t newton_f##w(float##w##x##fw##_t a) {     \
    float##w##x##fw##_t x = vrecpeq_f##w(a);                                 \
    x = vmulq_f##w(x, vrecpsq_f##w(a, x));                                   \
    return vmulq_f##w(x, vrecpsq_f##w(a, x));                                \
  }                                                                          \
  /* The estimate gives 0 where the reciprocal is subnormal, so such      \
   * lanes (|a| >= huge) are computed for a / 4 and the result scaled back  \
   * by 1/4, which rounds once into the subnormal range. Lanes whose        \
   * reciprocal overflows (|a| <= tiny) are computed for a zero of their    \
   * sign: a step from an infinite estimate would not keep it. */           \
  static inline float##w##x##fw##_t recip14_f##w(float##w##x##fw##_t a,      \
                                                 float##w##x##fw##_t huge,   \
                                                 float##w##x##fw##_t tiny) { \
    float##w##x##fw##_t out = vbslq_f##w(vcageq_f##w(a, huge), vdupq_n_f##w(0.25), \
                                         vdupq_n_f##w(1.0));                 \
    float##w##x##fw##_t in = vbslq_f##w(vcaleq_f##w(a, tiny), vdupq_n_f##w(0.0), out); \
    return vmulq_f##w(newton_f##w(vmulq_f##w(a, in)), out);                  \
  }
TV_NEWTON(32, 4)
TV_NEWTON(64, 2)

TROVEC_API __m128 _mm_rcp14_ps(__m128 a) {
  return TV_BITCAST(__m128, recip14_f32(tv_q_f32(a), vdupq_n_f32(0x1p126f), vdupq_n_f32(0x1p-128f)));
}
TROVEC_API __m128d _mm_rcp14_pd(__m128d a) {
  return TV_BITCAST(__m128d, recip14_f64(tv_q_f64(a), vdupq_n_f64(0x1p1022), vdupq_n_f64(0x1p-1024)));
}

/* Lanes below the smallest normal magnitude become zero of their sign,
 * as the legacy forms read denormal inputs and write tiny results. */
static inline float32x4_t flush_tiny(float32x4_t x) {
  uint32x4_t tiny = vcaltq_f32(x, vdupq_n_f32(0x1p-126f));
  uint32x4_t bits = vreinterpretq_u32_f32(x);
  return vreinterpretq_f32_u32(vbslq_u32(tiny, vandq_u32(bits, vdupq_n_u32(0x80000000u)), bits));
}

TROVEC_API __m128 _mm_rcp_ps(__m128 a) {
  return TV_BITCAST(__m128, flush_tiny(newton_f32(flush_tiny(tv_q_f32(a)))));
}

/* The reciprocal of the square root; a denormal lane is read as zero of
 * its sign first, which gives infinity of that sign as on x86. */
TROVEC_API __m128 _mm_rsqrt_ps(__m128 a) {
  return _mm_rcp_ps(_mm_sqrt_ps(TV_BITCAST(__m128, flush_tiny(tv_q_f32(a)))));
}
