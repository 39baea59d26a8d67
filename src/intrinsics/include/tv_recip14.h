/* Reciprocal estimates on NEON: the Newton-refined one behind the legacy
 * 12-bit forms, and x86's 14-bit estimate bit for bit, behind every rcp14
 * form (the masked ones compute it inline, so their lanes are bit-equal
 * to the unmasked export's). */
#ifndef TV_RECIP14_H
#define TV_RECIP14_H

#include "tv_neon.h"
#include "tv_tables.h"

/* x2 after two steps x' = x * (2 - a * x) from the estimate. */
#define TV_NEWTON(w, fw)                                                     \
  static inline float##w##x##fw##_t tv_newton_f##w(float##w##x##fw##_t a) {  \
    float##w##x##fw##_t x = vrecpeq_f##w(a);                                 \
    x = vmulq_f##w(x, vrecpsq_f##w(a, x));                                   \
    return vmulq_f##w(x, vrecpsq_f##w(a, x));                                \
  }
TV_NEWTON(32, 4)
TV_NEWTON(64, 2)
#undef TV_NEWTON

/* x86's rcp14 is a piecewise-linear function of the significand, read
 * off silicon (tools/rcp14_segments.c writes kernels/rcp14_segments.c):
 * row k covers significands 1 + [k/64, (k+1)/64) and holds C | S (C a
 * multiple of 1024, S < 1024); for the top 16 fraction bits u the
 * estimate's significand is (C - S * 4u) >> 11, 17 bits read as [1/2, 1).
 * Fraction bits below the top 16 play no part, and a power of two gets
 * its exact reciprocal. The SVE form is sve256/rcp14_kernel.h. */
extern TV_HIDDEN const uint32_t g_rcp14_segments[64];

/* The kernels work on n = E << M | F, the input's magnitude with a
 * denormal normalised (E may then be negative). The result is
 * (bias * 2 - 2 - E) << M plus the significand or, where that exponent
 * is below 1, the significand shifted right into the denormal range:
 * exact, as its 17 bits fit there down to x86's smallest result. Lanes
 * whose result overflows saturate to infinity; those with |a| <= 2^-(bias + 1)
 * (E <= -2, where the exponent sum above may wrap) are set to infinity
 * outright. Under FPCR.FZ (x86's FTZ with DAZ) a denormal input reads as
 * zero and a denormal result becomes zero, both keeping the sign, as on
 * x86. Only integer instructions touch the lanes (the conversion of a
 * denormal's fraction is exact), so FPSR's flags stay as they were: x86's
 * estimate raises no exception. */

/* 1 when FPCR.FZ is set. */
static inline unsigned tv_rcp14_fz(void) { return (unsigned)(tv_fpcr_read() >> 24) & 1; }

/* Rows for the four segment numbers in seg: one load per lane, as NEON
 * has no gather and a TBL over 256 bytes of rows costs more. */
static inline uint32x4_t tv_rcp14_rows4(uint32x4_t seg) {
  uint32x4_t r = vcombine_u32(vcreate_u32(g_rcp14_segments[vgetq_lane_u32(seg, 0)]), vcreate_u32(0));
  r = vld1q_lane_u32(&g_rcp14_segments[vgetq_lane_u32(seg, 1)], r, 1);
  r = vld1q_lane_u32(&g_rcp14_segments[vgetq_lane_u32(seg, 2)], r, 2);
  return vld1q_lane_u32(&g_rcp14_segments[vgetq_lane_u32(seg, 3)], r, 3);
}
static inline uint32x2_t tv_rcp14_rows2(uint32x2_t seg) {
  uint32x2_t r = vcreate_u32(g_rcp14_segments[vget_lane_u32(seg, 0)]);
  return vld1_lane_u32(&g_rcp14_segments[vget_lane_u32(seg, 1)], r, 1);
}

/* Infinities give zero, NaNs a NaN (all ones but the sign). */
#define TV_RCP14_SPECIAL(u, mag, inf, r) \
  vorrq_##u(vbicq_##u(r, vcgeq_##u(mag, inf)), vcgtq_##u(mag, inf))

static inline float32x4_t tv_rcp14_f32(float32x4_t a) {
  const uint32x4_t inf = vdupq_n_u32(0x7F800000u), sign = vdupq_n_u32(0x80000000u);
  uint32x4_t b = vreinterpretq_u32_f32(a);
  uint32x4_t mag = vbicq_u32(b, sign);
  /* a denormal moves up until its leading one is the hidden bit, and its
   * exponent down as far */
  uint32x4_t up = vqsubq_u32(vclzq_u32(mag), vdupq_n_u32(8));
  uint32x4_t n = vsubq_u32(vshlq_u32(mag, vreinterpretq_s32_u32(up)), vshlq_n_u32(up, 23));
  uint32x4_t f = vandq_u32(n, vdupq_n_u32(0x7FFFFFu));
  uint32x4_t row = tv_rcp14_rows4(vshrq_n_u32(f, 17));
  uint32x4_t step = vbicq_u32(vshrq_n_u32(f, 5), vdupq_n_u32(3));
  uint32x4_t y = vmlsq_u32(vandq_u32(row, vdupq_n_u32(~1023u)), vandq_u32(row, vdupq_n_u32(1023u)), step);
  uint32x4_t sig = vbicq_u32(vshrq_n_u32(y, 4), vdupq_n_u32(0x7Fu));
  sig = vbslq_u32(vceqzq_u32(f), vdupq_n_u32(1u << 24), sig);
  int32x4_t q = vreinterpretq_s32_u32(vsubq_u32(vdupq_n_u32(252u << 23), vandq_u32(n, vdupq_n_u32(0xFF800000u))));
  uint32x4_t r = vaddq_u32(vshlq_u32(sig, vminq_s32(vshrq_n_s32(q, 23), vdupq_n_s32(0))),
                           vreinterpretq_u32_s32(vmaxq_s32(q, vdupq_n_s32(0))));
  r = vminq_u32(vorrq_u32(r, vcleq_u32(mag, vdupq_n_u32(0x00200000u))), inf);
  if (__builtin_expect(tv_rcp14_fz(), 0)) {
    const uint32x4_t least = vdupq_n_u32(0x00800000u);
    r = vbslq_u32(vcltq_u32(mag, least), inf, vbicq_u32(r, vcltq_u32(r, least)));
  }
  r = TV_RCP14_SPECIAL(u32, mag, inf, r);
  return vreinterpretq_f32_u32(vorrq_u32(r, vandq_u32(b, sign)));
}

/* Doubles: NEON counts no leading zeros of 64-bit lanes, so a denormal's
 * fraction is converted instead (its exponent field then 1074 above the
 * denormal's); the segment and step sit in the top 32 bits of n, so the
 * significand comes from the same 32-bit multiply-subtract. */
static inline float64x2_t tv_rcp14_f64(float64x2_t a) {
  const uint64x2_t inf = vdupq_n_u64(0x7FF0000000000000ull), frac = vdupq_n_u64((1ull << 52) - 1);
  uint64x2_t b = vreinterpretq_u64_f64(a);
  /* FABS only clears the sign bit (no flush, no exception), and spares
   * a 64-bit constant */
  uint64x2_t mag = vreinterpretq_u64_f64(vabsq_f64(a));
  uint64x2_t conv = vsubq_u64(vreinterpretq_u64_f64(vcvtq_f64_u64(vandq_u64(b, frac))),
                              vdupq_n_u64(1074ull << 52));
  uint64x2_t n = vbslq_u64(vcleq_u64(mag, frac), conv, mag);
  uint32x2_t hi = vshrn_n_u64(n, 32);
  uint32x2_t row = tv_rcp14_rows2(vand_u32(vshr_n_u32(hi, 14), vdup_n_u32(63)));
  uint32x2_t step = vbic_u32(vshr_n_u32(vshl_n_u32(hi, 12), 14), vdup_n_u32(3));
  uint32x2_t y = vmls_u32(vand_u32(row, vdup_n_u32(~1023u)), vand_u32(row, vdup_n_u32(1023u)), step);
  uint64x2_t sig = vshll_n_u32(vbic_u32(y, vdup_n_u32(0x7FFu)), 25);
  sig = vbslq_u64(vtstq_u64(n, frac), sig, vdupq_n_u64(1ull << 53));
  int64x2_t q = vreinterpretq_s64_u64(vsubq_u64(vdupq_n_u64(2044ull << 52), vbicq_u64(n, frac)));
  int64x2_t below = vshrq_n_s64(q, 63);
  uint64x2_t r = vaddq_u64(vshlq_u64(sig, vandq_s64(vshrq_n_s64(q, 52), below)),
                           vreinterpretq_u64_s64(vbicq_s64(q, below)));
  r = vorrq_u64(r, vcleq_u64(mag, vdupq_n_u64(0x0004000000000000ull)));
  r = vbslq_u64(vcgtq_u64(r, inf), inf, r);
  if (__builtin_expect(tv_rcp14_fz(), 0))
    r = vbslq_u64(vcleq_u64(mag, frac), inf, vbicq_u64(r, vcleq_u64(r, frac)));
  r = TV_RCP14_SPECIAL(u64, mag, inf, r);
  return vreinterpretq_f64_u64(vorrq_u64(r, veorq_u64(b, mag)));
}

#endif
