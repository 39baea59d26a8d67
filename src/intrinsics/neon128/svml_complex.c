/* Complex square root, exponential and logarithm: lanes 0, 1 and lanes
 * 2, 3 each hold one complex number (real, imaginary). */
/* sincosl is a GNU extension. */
#define _GNU_SOURCE
#include "tv_svml.h"

/* Square root in quad precision; the imaginary part takes the sign of y
 * (a negative zero or NaN counts as positive). Of (|x| + m) / 2 and
 * (m - |x|) / 2, with m = |z|, the second cancels: when |y| is far below
 * |x|, m rounds to |x| even in quad precision and the part would come out
 * 0. So only the first is taken from m, and the other part from it as
 * |y| / (2 * part), as their product is |y| / 2. Zero and non-finite
 * operands keep the direct formulas. */
static void csqrt_pair(float *z) {
  long double x = z[0], y = z[1];
  long double m = sqrtl(x * x + y * y);
  long double s = y < 0 ? -1.0L : 1.0L;
  long double re, im;
  if (isfinite(m) && m != 0) {
    long double big = sqrtl((fabsl(x) + m) * 0.5L), small = fabsl(y) / (2 * big);
    re = x < 0 ? small : big;
    im = (x < 0 ? big : small) * s;
  } else {
    re = sqrtl((x + m) * 0.5L);
    im = sqrtl((-x + m) * 0.5L) * s;
  }
  z[0] = (float)re, z[1] = (float)im;
}

/* e^x (cos y + i sin y) in quad precision; the base is the double
 * 2.718281828459, which agrees with e to far below float precision. */
static void cexp_pair(float *z) {
  static const long double k_e = 2.718281828459;
  long double g = powl(k_e, (long double)z[0]), s, c;
  sincosl((long double)z[1], &s, &c);
  z[0] = (float)(g * c), z[1] = (float)(g * s);
}

/* log |z| + i arg z in double, |z| from one fused x*x + y*y. */
static void clog_pair(float *z) {
  double x = z[0], y = z[1];
  double re = log(sqrt(fma(x, x, y * y)));
  double im = atan2(y, x);
  z[0] = (float)re, z[1] = (float)im;
}

#define TV_SVML_COMPLEX(name, pair)                                          \
  TROVEC_API __m128 name(__m128 a) {                                         \
    pair(&a.__f32[0]);                                                       \
    pair(&a.__f32[2]);                                                       \
    return a;                                                                \
  }
TV_SVML_COMPLEX(_mm_csqrt_ps, csqrt_pair)
TV_SVML_COMPLEX(_mm_cexp_ps, cexp_pair)
TV_SVML_COMPLEX(_mm_clog_ps, clog_pair)
