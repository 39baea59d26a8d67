/* Shapes shared by the 128-bit floating-point units: every operation is
 * written once over float32x4_t and float64x2_t and instantiated for the
 * packed (ps, pd) and scalar (ss, sd) names. */
#ifndef TV_FP_COMMON_H
#define TV_FP_COMMON_H

#include "tv_neon.h"
#include "tv_tables.h"

/* Packed: every lane. Scalar: lane 0 of the packed result, lanes above
 * from a (lane 0 never depends on the other lanes, so computing them is
 * harmless: no exception state is kept). */
#define TV_FP_PACKED2(name, type, view, op)                                  \
  TROVEC_API type name(type a, type b) {                                     \
    return TV_BITCAST(type, op(tv_q_##view(a), tv_q_##view(b)));             \
  }
#define TV_FP_SCALAR2(name, type, view, op)                                  \
  TROVEC_API type name(type a, type b) {                                     \
    return tv_lane0_##view(a, TV_BITCAST(type, op(tv_q_##view(a), tv_q_##view(b)))); \
  }
/* All four names of a two-operand operation (op_ps on float32x4_t,
 * op_pd on float64x2_t). */
#define TV_FP_FOUR(stem, op)                                                 \
  TV_FP_PACKED2(_mm_##stem##_ps, __m128, f32, op##_f32)                      \
  TV_FP_PACKED2(_mm_##stem##_pd, __m128d, f64, op##_f64)                     \
  TV_FP_SCALAR2(_mm_##stem##_ss, __m128, f32, op##_f32)                      \
  TV_FP_SCALAR2(_mm_##stem##_sd, __m128d, f64, op##_f64)

/* Lane 0 of r, the other lanes of a. */
static inline __m128 tv_lane0_f32(__m128 a, __m128 r) {
  a.__u32[0] = r.__u32[0];
  return a;
}
static inline __m128d tv_lane0_f64(__m128d a, __m128d r) {
  a.__u64[0] = r.__u64[0];
  return a;
}

#endif
