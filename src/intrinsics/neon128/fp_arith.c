/* 128-bit floating-point arithmetic, square root, minimum, maximum, and
 * the alternating and horizontal forms. Every operation rounds once in the
 * current FPCR direction. */
#include "fp_common.h"

TV_FP_FOUR(add, vaddq)
TV_FP_FOUR(sub, vsubq)
TV_FP_FOUR(mul, vmulq)
TV_FP_FOUR(div, vdivq)

TROVEC_API __m128 _mm_sqrt_ps(__m128 a) { return tv_m128_f32(vsqrtq_f32(tv_q_f32(a))); }
TROVEC_API __m128d _mm_sqrt_pd(__m128d a) { return tv_m128_f64(vsqrtq_f64(tv_q_f64(a))); }
/* Scalar roots: the instruction on lane 0 alone (no errno to set). */
TROVEC_API __m128 _mm_sqrt_ss(__m128 a) {
  a.__f32[0] = __builtin_sqrtf(a.__f32[0]);
  return a;
}
TROVEC_API __m128d _mm_sqrt_sd(__m128d a, __m128d b) {
  a.__f64[0] = __builtin_sqrt(b.__f64[0]);
  return a;
}

/* x86's rule for min and max (tv_neon.h). */
TV_FP_FOUR(min, tv_vmin)
TV_FP_FOUR(max, tv_vmax)

/* a - b in the even lanes, a + b in the odd ones: adding b with the even
 * lanes' sign flipped is the same IEEE operation. */
static const uint32_t k_even_signs32[4] = {0x80000000u, 0, 0x80000000u, 0};
static const uint64_t k_even_signs64[2] = {0x8000000000000000ull, 0};
static inline float32x4_t flip_even_f32(float32x4_t v) {
  return vreinterpretq_f32_u32(veorq_u32(vreinterpretq_u32_f32(v), vld1q_u32(k_even_signs32)));
}
static inline float64x2_t flip_even_f64(float64x2_t v) {
  return vreinterpretq_f64_u64(veorq_u64(vreinterpretq_u64_f64(v), vld1q_u64(k_even_signs64)));
}
TROVEC_API __m128 _mm_addsub_ps(__m128 a, __m128 b) {
  return tv_m128_f32(vaddq_f32(tv_q_f32(a), flip_even_f32(tv_q_f32(b))));
}
TROVEC_API __m128d _mm_addsub_pd(__m128d a, __m128d b) {
  return tv_m128_f64(vaddq_f64(tv_q_f64(a), flip_even_f64(tv_q_f64(b))));
}

/* Pairs of a, then pairs of b: even lanes minus odd lanes for hsub. */
TV_FP_PACKED2(_mm_hadd_ps, __m128, f32, vpaddq_f32)
TV_FP_PACKED2(_mm_hadd_pd, __m128d, f64, vpaddq_f64)
static inline float32x4_t hsub_f32(float32x4_t a, float32x4_t b) {
  return vsubq_f32(vuzp1q_f32(a, b), vuzp2q_f32(a, b));
}
static inline float64x2_t hsub_f64(float64x2_t a, float64x2_t b) {
  return vsubq_f64(vuzp1q_f64(a, b), vuzp2q_f64(a, b));
}
TV_FP_PACKED2(_mm_hsub_ps, __m128, f32, hsub_f32)
TV_FP_PACKED2(_mm_hsub_pd, __m128d, f64, hsub_f64)
