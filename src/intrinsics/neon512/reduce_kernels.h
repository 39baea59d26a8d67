/* Reductions of a 512-bit value given as four NEON quarters, and the
 * shapes of the plain and masked forms built on them.
 *
 * Integer sums, products, AND, OR, maxima and minima are exact, so their
 * order is free: the quarters are combined lane by lane, then the lanes.
 * Floating-point lanes take x86's tree (tv_reduce512.h). A masked form
 * puts the operation's identity into every lane whose mask bit is clear
 * (bits above the lane count are never read) and reduces all lanes, as
 * x86's compiler headers do. */
#ifndef TV_NEON512_REDUCE_KERNELS_H
#define TV_NEON512_REDUCE_KERNELS_H

#include "tv_neon512.h"
#include "tv_reduce512.h"

typedef uint8x16_t tv_rq;

/* Products of 64-bit lanes (no NEON instruction). */
static inline uint64x2_t tv_rmul_u64(uint64x2_t x, uint64x2_t y) { return x * y; }

/* Across the lanes of one vector. */
static inline uint32_t tv_rmulv_u32(uint32x4_t x) {
  x = vmulq_u32(x, vextq_u32(x, x, 2));
  return vgetq_lane_u32(x, 0) * vgetq_lane_u32(x, 1);
}
static inline uint32_t tv_randv_u32(uint32x4_t x) {
  x = vandq_u32(x, vextq_u32(x, x, 2));
  return vgetq_lane_u32(x, 0) & vgetq_lane_u32(x, 1);
}
static inline uint32_t tv_rorv_u32(uint32x4_t x) {
  x = vorrq_u32(x, vextq_u32(x, x, 2));
  return vgetq_lane_u32(x, 0) | vgetq_lane_u32(x, 1);
}
static inline uint64_t tv_rmulv_u64(uint64x2_t x) { return vgetq_lane_u64(x, 0) * vgetq_lane_u64(x, 1); }
static inline uint64_t tv_randv_u64(uint64x2_t x) { return vgetq_lane_u64(x, 0) & vgetq_lane_u64(x, 1); }
static inline uint64_t tv_rorv_u64(uint64x2_t x) { return vgetq_lane_u64(x, 0) | vgetq_lane_u64(x, 1); }
static inline int64_t tv_rmaxv_s64(int64x2_t x) { return vgetq_lane_s64(tv_vmax_s64(x, vextq_s64(x, x, 1)), 0); }
static inline int64_t tv_rminv_s64(int64x2_t x) { return vgetq_lane_s64(tv_vmin_s64(x, vextq_s64(x, x, 1)), 0); }
static inline uint64_t tv_rmaxv_u64(uint64x2_t x) { return vgetq_lane_u64(tv_vmax_u64(x, vextq_u64(x, x, 1)), 0); }
static inline uint64_t tv_rminv_u64(uint64x2_t x) { return vgetq_lane_u64(tv_vmin_u64(x, vextq_u64(x, x, 1)), 0); }

/* tv_red_<op>_<s>(q0, q1, q2, q3): the quarters combined lane by lane with
 * `step`, then the lanes with `across`. */
#define TV_RED_INT(op, s, ret, view, step, across)                           \
  static inline ret tv_red_##op##_##s(tv_rq q0, tv_rq q1, tv_rq q2, tv_rq q3) { \
    return (ret)across(step(step(vreinterpretq_##view##_u8(q0), vreinterpretq_##view##_u8(q1)), \
                            step(vreinterpretq_##view##_u8(q2), vreinterpretq_##view##_u8(q3)))); \
  }
TV_RED_INT(add, epi32, int, u32, vaddq_u32, vaddvq_u32)
TV_RED_INT(mul, epi32, int, u32, vmulq_u32, tv_rmulv_u32)
TV_RED_INT(and, epi32, int, u32, vandq_u32, tv_randv_u32)
TV_RED_INT(or, epi32, int, u32, vorrq_u32, tv_rorv_u32)
TV_RED_INT(max, epi32, int, s32, vmaxq_s32, vmaxvq_s32)
TV_RED_INT(min, epi32, int, s32, vminq_s32, vminvq_s32)
TV_RED_INT(max, epu32, unsigned int, u32, vmaxq_u32, vmaxvq_u32)
TV_RED_INT(min, epu32, unsigned int, u32, vminq_u32, vminvq_u32)
TV_RED_INT(add, epi64, long long, u64, vaddq_u64, vaddvq_u64)
TV_RED_INT(mul, epi64, long long, u64, tv_rmul_u64, tv_rmulv_u64)
TV_RED_INT(and, epi64, long long, u64, vandq_u64, tv_randv_u64)
TV_RED_INT(or, epi64, long long, u64, vorrq_u64, tv_rorv_u64)
TV_RED_INT(max, epi64, long long, s64, tv_vmax_s64, tv_rmaxv_s64)
TV_RED_INT(min, epi64, long long, s64, tv_vmin_s64, tv_rminv_s64)
TV_RED_INT(max, epu64, unsigned long long, u64, tv_vmax_u64, tv_rmaxv_u64)
TV_RED_INT(min, epu64, unsigned long long, u64, tv_vmin_u64, tv_rminv_u64)

/* Floating-point lanes: x86's tree on the same quarters. */
#define TV_RED_FP(op)                                                        \
  static inline float tv_red_##op##_ps_q(tv_rq q0, tv_rq q1, tv_rq q2, tv_rq q3) { \
    return tv_red_##op##_ps(vreinterpretq_f32_u8(q0), vreinterpretq_f32_u8(q1), \
                            vreinterpretq_f32_u8(q2), vreinterpretq_f32_u8(q3)); \
  }                                                                          \
  static inline double tv_red_##op##_pd_q(tv_rq q0, tv_rq q1, tv_rq q2, tv_rq q3) { \
    return tv_red_##op##_pd(vreinterpretq_f64_u8(q0), vreinterpretq_f64_u8(q1), \
                            vreinterpretq_f64_u8(q2), vreinterpretq_f64_u8(q3)); \
  }
TV_RED_FP(add)
TV_RED_FP(mul)
TV_RED_FP(max)
TV_RED_FP(min)
#define tv_red_kernel_ps(op) tv_red_##op##_ps_q
#define tv_red_kernel_pd(op) tv_red_##op##_pd_q
#define tv_red_kernel_epi32(op) tv_red_##op##_epi32
#define tv_red_kernel_epu32(op) tv_red_##op##_epu32
#define tv_red_kernel_epi64(op) tv_red_##op##_epi64
#define tv_red_kernel_epu64(op) tv_red_##op##_epu64

/* The unmasked form of reduction `op` on lanes `s`, exported as F says. */
#define TV_RED_PLAIN(F, op, s, ret, type)                                    \
  F(ret, _mm512_reduce_##op##_##s, (type a)) {                               \
    return tv_red_kernel_##s(op)(TV_QUARTERQ(a, 0), TV_QUARTERQ(a, 1), TV_QUARTERQ(a, 2), \
                                 TV_QUARTERQ(a, 3));                         \
  }
/* The masked form: lanes of `width` bits whose bit of k is clear take the
 * identity, whose bytes `id` gives (a 128-bit vector of it). */
#define TV_RED_LANE(a, k, width, q, id) vbslq_u8(tv_lanemask512((k), (width), (q)), TV_QUARTERQ(a, q), (id))
#define TV_RED_MASK(op, s, ret, type, kt, width, id)                         \
  TV_NEON512_BOTH(ret, _mm512_mask_reduce_##op##_##s, (kt k, type a)) {      \
    tv_rq i_ = (id);                                                         \
    return tv_red_kernel_##s(op)(TV_RED_LANE(a, k, width, 0, i_), TV_RED_LANE(a, k, width, 1, i_), \
                                 TV_RED_LANE(a, k, width, 2, i_), TV_RED_LANE(a, k, width, 3, i_)); \
  }
#define TV_RED_ID32(x) vreinterpretq_u8_u32(vdupq_n_u32(x))
#define TV_RED_ID64(x) vreinterpretq_u8_u64(vdupq_n_u64(x))

#endif
