/* The floating-point minimum reductions. No SVE form exists: both builds
 * export them. They follow the halving tree of x86's compiler headers
 * (high 256 bits against low, then high 128 against low, then lanes two
 * apart, then neighbours), each step x86's minimum, which returns its
 * second operand unless the first is smaller: so which NaN or which zero
 * survives is x86's, as in the maximum reductions. */
#include <arm_neon.h>

#include "tv_internal.h"

#define Q32(a, i) vld1q_f32(&(a).__f32[4 * (i)])
#define Q64(a, i) vld1q_f64(&(a).__f64[2 * (i)])
static inline float32x4_t min_ps(float32x4_t x, float32x4_t y) { return vbslq_f32(vcltq_f32(x, y), x, y); }
static inline float64x2_t min_pd(float64x2_t x, float64x2_t y) { return vbslq_f64(vcltq_f64(x, y), x, y); }

TROVEC_API float _mm512_reduce_min_ps(__m512 a) {
  float32x4_t t = min_ps(min_ps(Q32(a, 3), Q32(a, 1)), min_ps(Q32(a, 2), Q32(a, 0)));
  t = min_ps(t, vextq_f32(t, t, 2));
  t = min_ps(t, vrev64q_f32(t));
  return vgetq_lane_f32(t, 0);
}
TROVEC_API double _mm512_reduce_min_pd(__m512d a) {
  float64x2_t t = min_pd(min_pd(Q64(a, 3), Q64(a, 1)), min_pd(Q64(a, 2), Q64(a, 0)));
  t = min_pd(t, vextq_f64(t, t, 1));
  return vgetq_lane_f64(t, 0);
}
