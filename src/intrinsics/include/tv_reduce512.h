/* x86's tree for the floating-point reductions of a 512-bit value, on its
 * four 128-bit quarters q0..q3 (NEON, the same code in every build and
 * unit that reduces 16 floats or 8 doubles).
 *
 * The compiler headers halve the vector at each step, high part against
 * low part: the two 256-bit halves lane by lane, then the two quarters of
 * that, then within 128 bits, every step rounded in the caller's
 * direction:
 *   add/mul ps: ((t0 op t2) op (t1 op t3)), t_j = s_j op s_(j+4),
 *               s_j = a_j op a_(j+8)
 *   add/mul pd: (s0 op s2) op (s1 op s3), s_j = a_j op a_(j+4)
 * The maxima and minima take x86's rule at every step, M(x, y) = x where
 * x > y (x < y) and y otherwise, the high part first (M(a_(j+8), a_j),
 * ...), so a NaN or a tie returns the step's second operand and the
 * result is x86's bit for bit. A masked reduction puts its identity into
 * the inactive lanes and runs the same tree. */
#ifndef TV_REDUCE512_H
#define TV_REDUCE512_H

#include <arm_neon.h>

#include "tv_neon.h"

/* The quarters of a 512-bit value in memory. */
#define TV_RED_Q32(p, i) vld1q_f32((const float *)(const void *)(p) + 4 * (i))
#define TV_RED_Q64(p, i) vld1q_f64((const double *)(const void *)(p) + 2 * (i))

/* Sums and products: s = low half op high half, then the 128-bit tree. */
static inline float tv_red_tree_ps(float32x4_t s_lo, float32x4_t s_hi, int mul) {
  float32x4_t t = mul ? vmulq_f32(s_lo, s_hi) : vaddq_f32(s_lo, s_hi);
  float32x4_t u = mul ? vmulq_f32(t, vextq_f32(t, t, 2)) : vaddq_f32(t, vextq_f32(t, t, 2));
  float u0 = vgetq_lane_f32(u, 0), u1 = vgetq_lane_f32(u, 1);
  return mul ? u0 * u1 : u0 + u1;
}
static inline double tv_red_tree_pd(float64x2_t s_lo, float64x2_t s_hi, int mul) {
  float64x2_t t = mul ? vmulq_f64(s_lo, s_hi) : vaddq_f64(s_lo, s_hi);
  double t0 = vgetq_lane_f64(t, 0), t1 = vgetq_lane_f64(t, 1);
  return mul ? t0 * t1 : t0 + t1;
}
static inline float tv_red_add_ps(float32x4_t q0, float32x4_t q1, float32x4_t q2, float32x4_t q3) {
  return tv_red_tree_ps(vaddq_f32(q0, q2), vaddq_f32(q1, q3), 0);
}
static inline float tv_red_mul_ps(float32x4_t q0, float32x4_t q1, float32x4_t q2, float32x4_t q3) {
  return tv_red_tree_ps(vmulq_f32(q0, q2), vmulq_f32(q1, q3), 1);
}
static inline double tv_red_add_pd(float64x2_t q0, float64x2_t q1, float64x2_t q2, float64x2_t q3) {
  return tv_red_tree_pd(vaddq_f64(q0, q2), vaddq_f64(q1, q3), 0);
}
static inline double tv_red_mul_pd(float64x2_t q0, float64x2_t q1, float64x2_t q2, float64x2_t q3) {
  return tv_red_tree_pd(vmulq_f64(q0, q2), vmulq_f64(q1, q3), 1);
}

/* x86's maximum and minimum step (tv_neon.h): x where x > y (x < y), else
 * y. */
#define tv_red_max_step_ps tv_vmax_f32
#define tv_red_min_step_ps tv_vmin_f32
#define tv_red_max_step_pd tv_vmax_f64
#define tv_red_min_step_pd tv_vmin_f64
#define TV_RED_EXTREME(op)                                                   \
  static inline float tv_red_##op##_ps(float32x4_t q0, float32x4_t q1, float32x4_t q2, \
                                       float32x4_t q3) {                     \
    float32x4_t t = tv_red_##op##_step_ps(tv_red_##op##_step_ps(q3, q1),     \
                                          tv_red_##op##_step_ps(q2, q0));    \
    t = tv_red_##op##_step_ps(t, vextq_f32(t, t, 2));                        \
    t = tv_red_##op##_step_ps(t, vrev64q_f32(t));                            \
    return vgetq_lane_f32(t, 0);                                             \
  }                                                                          \
  static inline double tv_red_##op##_pd(float64x2_t q0, float64x2_t q1, float64x2_t q2, \
                                        float64x2_t q3) {                    \
    float64x2_t t = tv_red_##op##_step_pd(tv_red_##op##_step_pd(q3, q1),     \
                                          tv_red_##op##_step_pd(q2, q0));    \
    t = tv_red_##op##_step_pd(t, vextq_f64(t, t, 1));                        \
    return vgetq_lane_f64(t, 0);                                             \
  }
TV_RED_EXTREME(max)
TV_RED_EXTREME(min)
#undef TV_RED_EXTREME

/* The reduction `op` of the 512-bit value at p. */
#define TV_RED_PS(op, p) tv_red_##op##_ps(TV_RED_Q32(p, 0), TV_RED_Q32(p, 1), TV_RED_Q32(p, 2), TV_RED_Q32(p, 3))
#define TV_RED_PD(op, p) tv_red_##op##_pd(TV_RED_Q64(p, 0), TV_RED_Q64(p, 1), TV_RED_Q64(p, 2), TV_RED_Q64(p, 3))

#endif
