/* Scale by a power of two on NEON: each lane a * 2^floor(b), rounded once
 * in the FPCR direction (see tv_scale_*: no intermediate power of two
 * overflows or underflows before that one rounding). Special rows:
 *
 *   x \ y           NaN          +inf         -inf         otherwise
 *   signalling NaN  quiet x      quiet x      quiet x      quiet x
 *   quiet NaN       x            +inf         +0           x
 *   +-inf           quiet y      x            default NaN  x
 *   +-0             quiet y      default NaN  x            x
 *   finite, not 0   default NaN  +-inf (x's sign)  +-0 (x's sign)  scaled
 *
 * The unmasked forms are the NEON twins of the SVE ones; the masked
 * packed forms blend the exported unmasked result. The _round_ forms
 * decode the rounding argument by table: only 8 to 11 select a direction. */
#include <math.h>

#include "mask_fp_common.h"
#include "tv_fp_round.h"

/* x * 2^f for finite non-zero x and integral f, rounded once in the FPCR
 * direction. Exponents beyond the clamps scale every such x past the
 * format's range, so they round as the clamp does. A float times a power
 * of two within 2^+-400 is exact in double, and the hardware narrowing
 * rounds it; scalbn scales a double with one correctly rounded step. */
static inline float tv_scale_f32(float x, float f) {
  float n = f > 400.0f ? 400.0f : f < -400.0f ? -400.0f : f;
  return (float)((double)x * __builtin_ldexp(1.0, (int)n));
}
static inline double tv_scale_f64(double x, double f) {
  double n = f > 3000.0 ? 3000.0 : f < -3000.0 ? -3000.0 : f;
  return __builtin_scalbn(x, (int)n);
}

#define TV_SCALEF_LANE(name, ftype, utype, sign, inf, quiet, dnan, scale)           \
  static ftype name(ftype x, ftype y) {                                      \
    utype bx, by;                                                            \
    __builtin_memcpy(&bx, &x, sizeof bx);                                    \
    __builtin_memcpy(&by, &y, sizeof by);                                    \
    utype mx = bx & ~(utype)sign, my = by & ~(utype)sign;                    \
    ftype out;                                                               \
    utype bits;                                                              \
    if (mx > inf) {                                                          \
      bits = !(bx & quiet) ? bx | quiet : by == inf ? inf : by == (sign | inf) ? 0 : bx; \
    } else if (my > inf) {                                                   \
      bits = mx == inf || mx == 0 ? by | quiet : dnan;                       \
    } else if (mx == inf) {                                                  \
      bits = by == (sign | inf) ? dnan : bx;                                 \
    } else if (mx == 0) {                                                    \
      bits = by == inf ? dnan : bx;                                          \
    } else if (my == inf) {                                                  \
      bits = (bx & sign) | (by == inf ? inf : 0);                            \
    } else {                                                                 \
      return scale(x, __builtin_floor(y));                                   \
    }                                                                        \
    __builtin_memcpy(&out, &bits, sizeof out);                               \
    return out;                                                              \
  }
TV_SCALEF_LANE(tv_scalef_f32, float, uint32_t, 0x80000000u, 0x7F800000u, 0x00400000u, 0x7FC00000u,
               tv_scale_f32)
TV_SCALEF_LANE(tv_scalef_f64, double, uint64_t, 0x8000000000000000ull, 0x7FF0000000000000ull,
               0x0008000000000000ull, 0x7FF8000000000000ull, tv_scale_f64)

TV_NEON_TWIN(__m128i, _mm_scalef_ps, (__m128i a, __m128i b)) {
  for (int i = 0; i < 4; i++) a.__f32[i] = tv_scalef_f32(a.__f32[i], b.__f32[i]);
  return a;
}
TV_NEON_TWIN(__m128i, _mm_scalef_pd, (__m128i a, __m128i b)) {
  for (int i = 0; i < 2; i++) a.__f64[i] = tv_scalef_f64(a.__f64[i], b.__f64[i]);
  return a;
}
TV_NEON_TWIN(__m128i, _mm_scalef_ss, (__m128i a, __m128i b)) {
  a.__f32[0] = tv_scalef_f32(a.__f32[0], b.__f32[0]);
  return a;
}
TV_NEON_TWIN(__m128i, _mm_scalef_sd, (__m128i a, __m128i b)) {
  a.__f64[0] = tv_scalef_f64(a.__f64[0], b.__f64[0]);
  return a;
}

/* Lane 0 under the table decoding of `rounding`: FPCR is written only
 * when that changes it, and restored before returning. */
#define TV_SCALEF_ROUNDED(lane, x, y, rounding)                              \
  ({                                                                         \
    uint64_t saved_ = tv_fpcr_read(), wanted_ = tv_fpcr_for_rounding(saved_, rounding); \
    __typeof__(x) x_ = (x), y_ = (y);                                        \
    if (wanted_ != saved_) tv_fpcr_write(wanted_);                           \
    TV_FP_PIN(x_);                                                           \
    TV_FP_PIN(y_);                                                           \
    __typeof__(x) r_ = lane(x_, y_);                                         \
    TV_FP_PIN(r_);                                                           \
    if (wanted_ != saved_) tv_fpcr_write(saved_);                            \
    r_;                                                                      \
  })
TV_NEON_TWIN(__m128i, _mm_scalef_round_ss, (__m128i a, __m128i b, int rounding)) {
  a.__f32[0] = TV_SCALEF_ROUNDED(tv_scalef_f32, a.__f32[0], b.__f32[0], rounding);
  return a;
}
TV_NEON_TWIN(__m128i, _mm_scalef_round_sd, (__m128i a, __m128i b, int rounding)) {
  a.__f64[0] = TV_SCALEF_ROUNDED(tv_scalef_f64, a.__f64[0], b.__f64[0], rounding);
  return a;
}

/* Masked packed forms: the exported unmasked lanes, blended. */
TV_MASK_PAIR2(TV_EXPORTED, scalef_ps, 32, _mm_scalef_ps)
TV_MASK_PAIR2(TV_EXPORTED, scalef_pd, 64, _mm_scalef_pd)

/* Masked scalar forms compute lane 0 only when mask bit 0 is set. */
#define TV_SCALEF_MASKED(s, lanes, lane)                                     \
  TROVEC_API __m128i _mm_mask_scalef_##s(__m128i src, __mmask8 k, __m128i a, __m128i b) { \
    __m128i r = a;                                                           \
    r.lanes[0] = k & 1 ? lane(a.lanes[0], b.lanes[0]) : src.lanes[0];        \
    return r;                                                                \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_scalef_##s(__mmask8 k, __m128i a, __m128i b) { \
    return _mm_mask_scalef_##s(tv_zero128(), k, a, b);                       \
  }                                                                          \
  TROVEC_API __m128i _mm_mask_scalef_round_##s(__m128i src, __mmask8 k, __m128i a, __m128i b, \
                                               int rounding) {               \
    __m128i r = a;                                                           \
    r.lanes[0] = k & 1 ? TV_SCALEF_ROUNDED(lane, a.lanes[0], b.lanes[0], rounding) : src.lanes[0]; \
    return r;                                                                \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_scalef_round_##s(__mmask8 k, __m128i a, __m128i b, int rounding) { \
    __m128i r = a;                                                           \
    r.lanes[0] = k & 1 ? TV_SCALEF_ROUNDED(lane, a.lanes[0], b.lanes[0], rounding) : 0; \
    return r;                                                                \
  }
TV_SCALEF_MASKED(ss, __f32, tv_scalef_f32)
TV_SCALEF_MASKED(sd, __f64, tv_scalef_f64)
