/* Reciprocal and reciprocal-square-root approximations: the NEON estimate
 * refined by two Newton-Raphson steps, far inside x86's error bounds
 * (1.5 * 2^-12 for the legacy forms, 2^-14 for the 14-bit ones). */
#include "ext_common.h"
#include "tv_recip14.h"

TROVEC_API __m128 _mm_rcp14_ps(__m128 a) {
  return TV_BITCAST(__m128, tv_rcp14_f32(tv_q_f32(a)));
}
TROVEC_API __m128d _mm_rcp14_pd(__m128d a) {
  return TV_BITCAST(__m128d, tv_rcp14_f64(tv_q_f64(a)));
}

/* Lanes below the smallest normal magnitude become zero of their sign,
 * as the legacy forms read denormal inputs and write tiny results. */
static inline float32x4_t flush_tiny(float32x4_t x) {
  uint32x4_t tiny = vcaltq_f32(x, vdupq_n_f32(0x1p-126f));
  uint32x4_t bits = vreinterpretq_u32_f32(x);
  return vreinterpretq_f32_u32(vbslq_u32(tiny, vandq_u32(bits, vdupq_n_u32(0x80000000u)), bits));
}

TROVEC_API __m128 _mm_rcp_ps(__m128 a) {
  return TV_BITCAST(__m128, flush_tiny(tv_newton_f32(flush_tiny(tv_q_f32(a)))));
}

/* The reciprocal of the square root; a denormal lane is read as zero of
 * its sign first, which gives infinity of that sign as on x86. */
TROVEC_API __m128 _mm_rsqrt_ps(__m128 a) {
  return _mm_rcp_ps(_mm_sqrt_ps(TV_BITCAST(__m128, flush_tiny(tv_q_f32(a)))));
}
