/* Moving trovec's integer aggregates in and out of NEON registers. */
#ifndef TV_NEON_H
#define TV_NEON_H

#include <arm_neon.h>

#include "tv_internal.h"

#define TV_NEON_VIEWS(X)                                                     \
  X(u8, uint8x16_t, uint8x8_t)                                               \
  X(s8, int8x16_t, int8x8_t)                                                 \
  X(u16, uint16x8_t, uint16x4_t)                                             \
  X(s16, int16x8_t, int16x4_t)                                               \
  X(u32, uint32x4_t, uint32x2_t)                                             \
  X(s32, int32x4_t, int32x2_t)                                               \
  X(u64, uint64x2_t, uint64x1_t)                                             \
  X(s64, int64x2_t, int64x1_t)                                               \
  X(f32, float32x4_t, float32x2_t)                                           \
  X(f64, float64x2_t, float64x1_t)

/* tv_q_u8(__m128i) -> uint8x16_t, tv_m128_u8(uint8x16_t) -> __m128i,
 * tv_d_u8(__m64) -> uint8x8_t, tv_m64_u8(uint8x8_t) -> __m64, ...
 * The 128-bit views move the register pair in and out directly (see
 * tv_v128_q), never through the stack. */
#define TV_DEFINE_VIEW(suffix, qtype, dtype)                                 \
  static inline qtype tv_q_##suffix(__m128i a) {                             \
    return (qtype)tv_v128_q(a);                                              \
  }                                                                          \
  static inline __m128i tv_m128_##suffix(qtype v) {                          \
    return tv_q_v128((uint64x2_t)v);                                         \
  }                                                                          \
  static inline dtype tv_d_##suffix(__m64 a) { return (dtype)a.__whole; }    \
  static inline __m64 tv_m64_##suffix(dtype v) {                             \
    __m64 r;                                                                 \
    r.__whole = (uint64_t)v;                                                 \
    return r;                                                                \
  }
TV_NEON_VIEWS(TV_DEFINE_VIEW)
#undef TV_DEFINE_VIEW

/* Minimum and maximum by a compare that selects: max is a where a > b,
 * else b; min is a where a < b, else b. NEON has no 64-bit integer
 * minimum or maximum, and this is x86's floating-point rule, not IEEE's:
 * a NaN in either lane, or equal lanes (+0 and -0 included), give the
 * second operand's lane bit for bit. tv_vmax_s64, tv_vmin_f32, ... */
#define TV_DEFINE_SELECT_MIN_MAX(view, qtype)                                \
  static inline qtype tv_vmax_##view(qtype a, qtype b) {                     \
    return vbslq_##view(vcgtq_##view(a, b), a, b);                           \
  }                                                                          \
  static inline qtype tv_vmin_##view(qtype a, qtype b) {                     \
    return vbslq_##view(vcltq_##view(a, b), a, b);                           \
  }
TV_DEFINE_SELECT_MIN_MAX(s64, int64x2_t)
TV_DEFINE_SELECT_MIN_MAX(u64, uint64x2_t)
TV_DEFINE_SELECT_MIN_MAX(f32, float32x4_t)
TV_DEFINE_SELECT_MIN_MAX(f64, float64x2_t)
#undef TV_DEFINE_SELECT_MIN_MAX

#endif
