/* Short-vector math functions that are one C library call per lane, in
 * double precision. Special values (NaN, infinities, domain and pole
 * errors) are the C library's; nothing is added. expm1, log1p, log2 and
 * the normal distribution call the library functions that keep full
 * accuracy near 0 and in the tails, rather than composing exp - 1,
 * log(1 + x), log(x) / ln 2 or 1 + erf, which lose it. */
#include <arm_neon.h>

#include "tv_svml.h"

static const double k_pi = 3.141592653589793;
static const double k_sqrt2 = 1.4142135623730951;

static inline double pow2(double x) { return pow(2.0, x); }
static inline double pow10(double x) { return pow(10.0, x); }
static inline double invcbrt(double x) { return 1.0 / cbrt(x); }
/* The square-root instruction itself: no library call, no errno path. */
static inline double invsqrt(double x) {
  return 1.0 / vget_lane_f64(vsqrt_f64(vdup_n_f64(x)), 0);
}
/* Standard normal distribution: 1/2 erfc(-x / sqrt 2) keeps the lower
 * tail that (1 + erf(x / sqrt 2)) / 2 cancels to 0. There erfc's slope
 * magnifies any error of its argument t by 2t^2 (over 1,000 times at
 * t = 26), so t is carried with the part d the division drops: the exact
 * remainder of -x / sqrt 2 (one fma) and sqrt 2's own rounding error
 * (k_sqrt2_lo), added back to first order as erfc'(t) d. */
static const double k_sqrt2_lo = -9.667293313452913e-17;  /* sqrt 2 - k_sqrt2 */
static const double k_two_over_sqrt_pi = 1.1283791670955126;
static double cdfnorm(double x) {
  double t = -x / k_sqrt2, e = erfc(t);
  if (!isfinite(t)) return 0.5 * e;
  double d = (fma(-t, k_sqrt2, -x) - t * k_sqrt2_lo) / k_sqrt2;
  return 0.5 * fma(-k_two_over_sqrt_pi * exp(-t * t), d, e);
}
/* Degrees: reduced exactly in degrees first, by remquo to r in [-45, 45]
 * and the quadrant q, then r converted to radians; the quadrant picks
 * the sine or cosine of r and its sign. Multiples of 90 so give exact
 * 0 and +-1 (a zero sine has the sign of x, a zero cosine is +0), and a
 * large angle loses nothing in the conversion. Infinities and NaN go to
 * the library, which gives NaN. */
static inline double deg_rad(double r) { return (r / 180.0) * k_pi; }
static double sind(double x) {
  if (!isfinite(x)) return sin(x);
  if (x < 0) return -sind(-x);
  int q;
  double r = remquo(x, 90.0, &q), t = deg_rad(r);
  switch (q & 3) {
    case 0: return sin(t);
    case 1: return cos(t);
    case 2: return r == 0 ? 0.0 : -sin(t);
    default: return -cos(t);
  }
}
static double cosd(double x) {
  if (!isfinite(x)) return cos(x);
  int q;
  double r = remquo(fabs(x), 90.0, &q), t = deg_rad(r);
  switch (q & 3) {
    case 0: return cos(t);
    case 1: return r == 0 ? 0.0 : -sin(t);
    case 2: return -cos(t);
    default: return sin(t);
  }
}

TV_SVML_UNARY(sin, sin)
TV_SVML_UNARY(cos, cos)
TV_SVML_UNARY(tan, tan)
TV_SVML_UNARY(asin, asin)
TV_SVML_UNARY(acos, acos)
TV_SVML_UNARY(atan, atan)
TV_SVML_UNARY(sinh, sinh)
TV_SVML_UNARY(cosh, cosh)
TV_SVML_UNARY(tanh, tanh)
TV_SVML_UNARY(asinh, asinh)
TV_SVML_UNARY(acosh, acosh)
TV_SVML_UNARY(atanh, atanh)
TV_SVML_UNARY(exp, exp)
TV_SVML_UNARY(exp2, pow2)
TV_SVML_UNARY(exp10, pow10)
TV_SVML_UNARY(expm1, expm1)
TV_SVML_UNARY(log, log)
TV_SVML_UNARY(log10, log10)
TV_SVML_UNARY(log2, log2)
TV_SVML_UNARY(log1p, log1p)
TV_SVML_UNARY(cbrt, cbrt)
TV_SVML_UNARY(invcbrt, invcbrt)
TV_SVML_UNARY(invsqrt, invsqrt)
TV_SVML_UNARY(erf, erf)
TV_SVML_UNARY(erfc, erfc)
TV_SVML_UNARY(cdfnorm, cdfnorm)
TV_SVML_UNARY(sind, sind)
TV_SVML_UNARY(cosd, cosd)
TV_SVML_BINARY(atan2, atan2)
TV_SVML_BINARY(pow, pow)

/* The sines through the exported function, the cosines into *cos_result. */
TROVEC_API __m128d _mm_sincos_pd(__m128d *cos_result, __m128d a) {
  for (int i = 0; i < 2; i++) cos_result->__f64[i] = cos(a.__f64[i]);
  return _mm_sin_pd(a);
}
TROVEC_API __m128 _mm_sincos_ps(__m128 *cos_result, __m128 a) {
  for (int i = 0; i < 4; i++) cos_result->__f32[i] = (float)cos((double)a.__f32[i]);
  return _mm_sin_ps(a);
}
