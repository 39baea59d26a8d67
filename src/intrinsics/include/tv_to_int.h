/* Integral floating-point values to integers with x86's invalid result:
 * a NaN, an infinity or a value that does not fit gives the most negative
 * integer (signed destinations) or all ones (unsigned ones). The caller
 * has rounded (current direction) or truncated already, so r is integral;
 * a value rounded to -0 converts to 0.
 *
 * The vector forms select the invalid value over the saturating
 * conversion's lane (their compares are false on NaN); the scalar forms
 * test the range first. */
#ifndef TV_TO_INT_H
#define TV_TO_INT_H

#include "tv_neon.h"

/* The saturating conversion gives INT32_MIN below the range already;
 * NaN (0) and values from 2^31 up (INT32_MAX) need correcting. */
static inline int32x4_t tv_integral_f32_i32(float32x4_t r) {
  uint32x4_t bad = vmvnq_u32(vcltq_f32(r, vdupq_n_f32(0x1p31f)));
  return vbslq_s32(bad, vdupq_n_s32(INT32_MIN), vcvtq_s32_f32(r));
}
/* Doubles: every integral value in [-2^31, 2^31 - 1] fits, nothing else
 * (2^31 - 0.5 rounding up included). */
static inline int32x2_t tv_integral_f64_i32(float64x2_t r) {
  uint64x2_t ok = vandq_u64(vcgeq_f64(r, vdupq_n_f64(-2147483648.0)),
                            vcleq_f64(r, vdupq_n_f64(2147483647.0)));
  int32x2_t v = vmovn_s64(vcvtq_s64_f64(r));
  return vbsl_s32(vmovn_u64(ok), v, vdup_n_s32(INT32_MIN));
}
static inline int64x2_t tv_integral_f64_i64(float64x2_t r) {
  return vbslq_s64(vcltq_f64(r, vdupq_n_f64(0x1p63)), vcvtq_s64_f64(r), vdupq_n_s64(INT64_MIN));
}
static inline uint64x2_t tv_integral_f64_u64(float64x2_t r) {
  uint64x2_t ok = vandq_u64(vcltq_f64(r, vdupq_n_f64(0x1p64)), vcgeq_f64(r, vdupq_n_f64(0)));
  return vbslq_u64(ok, vcvtq_u64_f64(r), vdupq_n_u64(UINT64_MAX));
}
static inline uint32x2_t tv_integral_f64_u32(float64x2_t r) {
  uint64x2_t ok = vandq_u64(vcleq_f64(r, vdupq_n_f64(4294967295.0)), vcgeq_f64(r, vdupq_n_f64(0)));
  return vmovn_u64(vbslq_u64(ok, vcvtq_u64_f64(r), vdupq_n_u64(UINT64_MAX)));
}
static inline uint32x4_t tv_integral_f32_u32(float32x4_t r) {
  uint32x4_t ok = vandq_u32(vcltq_f32(r, vdupq_n_f32(0x1p32f)), vcgeq_f32(r, vdupq_n_f32(0)));
  return vbslq_u32(ok, vcvtq_u32_f32(r), vdupq_n_u32(UINT32_MAX));
}

static inline int32_t tv_integral_to_i32(double r) {
  return r >= -2147483648.0 && r <= 2147483647.0 ? (int32_t)r : INT32_MIN;
}
static inline int64_t tv_integral_to_i64(double r) {
  return r >= -0x1p63 && r < 0x1p63 ? (int64_t)r : INT64_MIN;
}
static inline uint32_t tv_integral_to_u32(double r) {
  return r >= 0 && r <= 4294967295.0 ? (uint32_t)r : UINT32_MAX;
}
static inline uint64_t tv_integral_to_u64(double r) {
  return r >= 0 && r < 0x1p64 ? (uint64_t)r : UINT64_MAX;
}

#endif
