/* The six fused multiply-add operations on NEON vectors, each one fused
 * instruction: a*b + c' or c' - a*b, where c' is c with its sign flipped
 * in some lanes (exact). So every sign change applies to an operand
 * before the single rounding, and exact-zero signs follow the IEEE rule
 * for the sum:
 *   fmadd a*b + c     fmsub a*b - c     fnmadd -(a*b) + c   fnmsub -(a*b) - c
 *   fmaddsub: even lanes a*b - c, odd a*b + c; fmsubadd the other way.
 * tv_<op>_<view>(a, b, c) on float32x4_t (f32), float64x2_t (f64) and
 * float16x8_t (f16). */
#ifndef TV_FMA_OPS_H
#define TV_FMA_OPS_H

#include <arm_neon.h>

/* Sign-bit patterns: none, all lanes, even lanes, odd lanes. */
#define TV_FMA_VIEW(view, vtype, uview, utype, sign, even, odd)              \
  static inline vtype tv_flip_##view(vtype c, utype bits) {                  \
    return vreinterpretq_##view##_##uview(veorq_##uview(vreinterpretq_##uview##_##view(c), bits)); \
  }                                                                          \
  static inline vtype tv_fmadd_##view(vtype a, vtype b, vtype c) { return vfmaq_##view(c, a, b); } \
  static inline vtype tv_fmsub_##view(vtype a, vtype b, vtype c) {           \
    return vfmaq_##view(tv_flip_##view(c, vdupq_n_##uview(sign)), a, b);     \
  }                                                                          \
  static inline vtype tv_fnmadd_##view(vtype a, vtype b, vtype c) { return vfmsq_##view(c, a, b); } \
  static inline vtype tv_fnmsub_##view(vtype a, vtype b, vtype c) {          \
    return vfmsq_##view(tv_flip_##view(c, vdupq_n_##uview(sign)), a, b);     \
  }                                                                          \
  static inline vtype tv_fmaddsub_##view(vtype a, vtype b, vtype c) {        \
    return vfmaq_##view(tv_flip_##view(c, even), a, b);                      \
  }                                                                          \
  static inline vtype tv_fmsubadd_##view(vtype a, vtype b, vtype c) {        \
    return vfmaq_##view(tv_flip_##view(c, odd), a, b);                       \
  }
TV_FMA_VIEW(f32, float32x4_t, u32, uint32x4_t, 0x80000000u,
            vcombine_u32(vcreate_u32(0x80000000u), vcreate_u32(0x80000000u)),
            vcombine_u32(vcreate_u32(0x8000000000000000ull), vcreate_u32(0x8000000000000000ull)))
TV_FMA_VIEW(f64, float64x2_t, u64, uint64x2_t, 0x8000000000000000ull,
            vcombine_u64(vcreate_u64(0x8000000000000000ull), vcreate_u64(0)),
            vcombine_u64(vcreate_u64(0), vcreate_u64(0x8000000000000000ull)))
TV_FMA_VIEW(f16, float16x8_t, u16, uint16x8_t, 0x8000,
            vreinterpretq_u16_u32(vdupq_n_u32(0x8000u)), vreinterpretq_u16_u32(vdupq_n_u32(0x80000000u)))
#undef TV_FMA_VIEW

#endif
