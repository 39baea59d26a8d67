/* Short-vector math functions with an algorithm of their own: tangent in
 * degrees, the inverse error functions, the inverse normal distribution
 * and the hypotenuse. */
#include <float.h>

#include "tv_svml.h"

/* Tangent in degrees, exact at multiples of 45: reduce to r in [-45, 45]
 * with the quadrant k, and take the tangent or the negated cotangent of
 * r. Odd multiples of 90 give infinities of the right sign, multiples of
 * 180 zero. One body for both precisions: float lanes never go through
 * double. */
#define TV_TAND(name, T, remquo_fn, tan_fn, pi, max)                         \
  static T name(T x) {                                                       \
    if (isnan(x) || isinf(x)) return tan_fn(x);                              \
    if (x < 0) return -name(-x);                                             \
    int q;                                                                   \
    T r = remquo_fn(x, (T)90, &q);                                           \
    T t, e;                                                                  \
    switch (q & 3) {                                                         \
      case 0: return tan_fn((r / (T)180) * pi);                              \
      case 2: return -tan_fn((r / (T)-180) * pi);                            \
      case 1:                                                                \
        t = tan_fn((r / (T)-180) * pi);                                      \
        e = (T)1 / t;                                                        \
        return fabs(e) > max ? (T)INFINITY : e;                              \
      default:                                                               \
        t = tan_fn((r / (T)180) * pi);                                       \
        e = (T)-1 / t;                                                       \
        return fabs(e) > max ? (T)-INFINITY : e;                             \
    }                                                                        \
  }
TV_TAND(tand_f64, double, remquo, tan, 3.141592653589793, DBL_MAX)
TV_TAND(tand_f32, float, remquof, tanf, 3.1415927f, FLT_MAX)

TROVEC_API __m128d _mm_tand_pd(__m128d a) {
  for (int i = 0; i < 2; i++) a.__f64[i] = tand_f64(a.__f64[i]);
  return a;
}
TROVEC_API __m128 _mm_tand_ps(__m128 a) {
  for (int i = 0; i < 4; i++) a.__f32[i] = tand_f32(a.__f32[i]);
  return a;
}

static inline double negative_nan(void) {
  return TV_BITCAST(double, (uint64_t)0xFFF8000000000000ull);
}
static inline float negative_nanf(void) {
  return TV_BITCAST(float, (uint32_t)0xFFC00000u);
}

/* Inverse error function: a rational first guess (central or tail form),
 * then two Newton steps. In the centre they solve erf(r) = x. In the tail
 * erf(r) rounds to within an ulp of 1, so erf(r) - x keeps none of the
 * digits a step needs; there they solve erfc(r) = c with c = 1 - |x|,
 * exact for |x| >= 0.5, and put the sign of x back last. They take it in
 * logarithms, log erfc(r) = log c: erfc falls like e^-r^2, so a step on
 * erfc itself leaves about r times the squared error, too much after two
 * steps from a first guess up to 6e-5 off near |x| = 1, while on its
 * logarithm, nearly a parabola, a step leaves the squared error divided
 * by about 2r. The residual log(erfc(r) / c) is log1p of the relative
 * difference, which erfc and c carry to full precision. */
static const double k_two_over_sqrt_pi = 1.1283791670955126;
static double erfinv_tail(double x) {
  double ax = fabs(x), c = 1 - ax;
  double z = sqrt(-log(c * 0.5));
  double n = fma(fma(fma(1.641345311, z, 3.429567803), z, -1.624906493), z, -1.970840454);
  double d = fma(fma(1.6370678, z, 3.5438892), z, 1.0);
  double r = n / d;
  for (int step = 0; step < 2; step++) {
    double e = erfc(r);
    r = r + log1p((e - c) / c) * e / (k_two_over_sqrt_pi * exp(-r * r));
  }
  return copysign(r, x);
}
static double erfinv_lane(double x) {
  double ax = fabs(x), r;
  if (ax > 1) return negative_nan();
  if (ax == 1) return copysign(INFINITY, x);
  if (ax <= 0.7) {
    double y = x * x;
    double n = fma(fma(fma(-0.140543331, y, 0.914624893), y, -1.645349621), y, 0.886226899);
    double d = fma(fma(fma(fma(0.012229801, y, -0.329097515), y, 1.442710462), y, -2.118377725), y, 1.0);
    r = x * n / d;
  } else if (ax < 1) {
    return erfinv_tail(x);
  } else {
    r = 0; /* NaN: the steps below carry it through */
  }
  for (int step = 0; step < 2; step++)
    r = r - (erf(r) - x) / (k_two_over_sqrt_pi * exp(-r * r));
  return r;
}
TV_SVML_UNARY(erfinv, erfinv_lane)

static inline float bits_f32(uint32_t b) { return TV_BITCAST(float, b); }

/* Natural logarithm in single precision for erfcinv: mantissa in
 * [2/3, 4/3), a rational correction in f = m - 1. */
static float log_f32(float v) {
  if (v == 0) return -INFINITY;
  if (v < 0) return negative_nanf();
  if (!(v <= FLT_MAX)) return v + v; /* +infinity or NaN */
  int e;
  float m = frexpf(v, &e);
  if (m < bits_f32(0x3F2AAAAB)) m = 2 * m, e = e - 1;
  float f = m - 1, s2 = f * f;
  float a = fmaf(fmaf(fmaf(bits_f32(0xBE057000), s2, bits_f32(0xBDF8CC45)), s2,
                      bits_f32(0xBE2AD9B7)),
                 s2, bits_f32(0xBE7FFF01));
  float b = fmaf(fmaf(bits_f32(0x3E104000), s2, bits_f32(0x3E0F2BA0)), s2, bits_f32(0x3E4CEC59));
  float c = fmaf(fmaf(fmaf(b, f, a), f, bits_f32(0x3EAAAA7D)), f, -0.5f);
  return fmaf((float)e, bits_f32(0x3F317218), fmaf(c, s2, f));
}

static float horner_f32(const uint32_t *coef, int n, float x) {
  float p = bits_f32(coef[0]);
  for (int i = 1; i < n; i++) p = fmaf(p, x, bits_f32(coef[i]));
  return p;
}

/* Inverse complementary error function in single precision: a polynomial
 * in log(2x - x^2) in the centre, in 1 / sqrt(-log) in the tails. */
static float erfcinv_lane(float x) {
  static const uint32_t k_central[] = {0x31BAE000, 0x3419DA2C, 0x35A4C94E, 0x33F295DD,
                                       0xB86B8609, 0xB91ADF4D, 0x3B17B201, 0x3C3D0F26,
                                       0xBE6D9577, 0x3F62DFC4};
  static const uint32_t k_tail[] = {0x41B27B0B, 0xC2513413, 0x4259C38E, 0xC206031D, 0x415DBA61,
                                    0xC08BEDC1, 0x3FC3EFE3, 0x3CF41DBB, 0xB9C308A6};
  if (x >= bits_f32(0x3B0F5C29) && x <= bits_f32(0x3FFFC28F)) {
    float t = fmaf(-x, x, 2 * x);
    float p = horner_f32(k_central, 10, log_f32(t));
    return fmaf(-x, p, p);
  }
  float u = x < 1 ? x : 2 - x;
  float s = sqrtf(1 / (0 - log_f32(u)));
  float p = fmaf(horner_f32(k_tail, 9, s), s, s);
  float r = 1 / p;
  return x >= 1 ? 0 - r : r;
}

TROVEC_API __m128 _mm_erfcinv_ps(__m128 a) {
  for (int i = 0; i < 4; i++) a.__f32[i] = erfcinv_lane(a.__f32[i]);
  return a;
}

/* Inverse normal distribution: -sqrt 2 * erfcinv(2p), the product taken in
 * quad precision and rounded to double, then to float. */
TROVEC_API __m128 _mm_cdfnorminv_ps(__m128 a) {
  static const long double k_minus_sqrt2 = -1.41421356L;
  for (int i = 0; i < 4; i++) {
    long double r = erfcinv_lane(2.0f * a.__f32[i]);
    a.__f32[i] = (float)(double)fmal(k_minus_sqrt2, r, 0.0L);
  }
  return a;
}

/* Hypotenuse: squares and sum in quad precision, where no finite operand
 * overflows or underflows, and one rounding of the root. */
static inline long double hypot_quad(long double a, long double b) {
  return sqrtl(a * a + b * b);
}
TROVEC_API __m128d _mm_hypot_pd(__m128d a, __m128d b) {
  for (int i = 0; i < 2; i++) a.__f64[i] = (double)hypot_quad(a.__f64[i], b.__f64[i]);
  return a;
}
TROVEC_API __m128 _mm_hypot_ps(__m128 a, __m128 b) {
  for (int i = 0; i < 4; i++) a.__f32[i] = (float)hypot_quad(a.__f32[i], b.__f32[i]);
  return a;
}
