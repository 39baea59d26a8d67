/* Correctly rounded reference values of the short-vector math functions
 * whose accuracy the unit tests hold to a table (erfinv, cdfnorm, csqrt),
 * computed in quad precision on the build host:
 *
 *   gcc -O2 -o svml_reference src/intrinsics/tools/svml_reference.c -lquadmath -lm
 *   echo 'erfinv_pd 0x3fefaf196a291e1f' | ./svml_reference
 *
 * Each input line names a function as the intrinsic does after `_mm_`
 * (`erfinv_pd`, `erfinv_ps`, `cdfnorm_pd`, `cdfnorm_ps`, `csqrt_ps`) and
 * gives its operands as bit patterns (csqrt: real, imaginary). Each output
 * line repeats them and adds the result's bits, rounded once from the quad
 * value (113 bits) to the lane's format, and `close` where that value
 * lies within 2^-40 ulp of a rounding boundary, so that a little more
 * quad error could change the rounding (such a case makes no table
 * entry). erfinv is solved by Newton steps in quad, on erfc(r) = 1 - |x|
 * above |x| = 0.5, where 1 - |x| is exact, and on erf(r) = x below;
 * cdfnorm is erfc(-x / sqrt 2) / 2; csqrt is libquadmath's complex square
 * root, whose imaginary part follows the sign of a zero imaginary operand
 * (the library's does not: give such operands no table entry). */
#include <inttypes.h>
#include <math.h>
#include <quadmath.h>
#include <stdio.h>
#include <string.h>

static double as_double(uint64_t b) {
  double d;
  memcpy(&d, &b, 8);
  return d;
}
static uint64_t double_bits(double d) {
  uint64_t b;
  memcpy(&b, &d, 8);
  return b;
}
static float as_float(uint32_t b) {
  float f;
  memcpy(&f, &b, 4);
  return f;
}
static uint32_t float_bits(float f) {
  uint32_t b;
  memcpy(&b, &f, 4);
  return b;
}

/* Whether q lies within 2^-40 ulp of a boundary between two values of
 * the format whose neighbours of the rounded value r are lo and hi. */
static int near_boundary(__float128 q, __float128 r, __float128 lo, __float128 hi) {
  __float128 gap = q >= r ? hi - r : r - lo, mid = q >= r ? r + gap / 2 : r - gap / 2;
  return fabsq(q - mid) < gap * 0x1p-40Q;
}
static int close_double(__float128 q) {
  double r = (double)q;
  if (!(fabsq(q) <= 0x1.fffffffffffffp1023Q)) return 0;
  return near_boundary(q, r, nextafter(r, -INFINITY), nextafter(r, INFINITY));
}
static int close_float(__float128 q) {
  float r = (float)q;
  if (!(fabsq(q) <= 0x1.fffffep127Q)) return 0;
  return near_boundary(q, r, nextafterf(r, -INFINITY), nextafterf(r, INFINITY));
}

/* erf(r) = |x| from r = 0 upward: erf is concave and erfc convex for
 * r > 0, so the steps approach the root from below and never overshoot. */
static __float128 erfinv_quad(double x) {
  const __float128 two_over_sqrt_pi = 2 / sqrtq(M_PIq);
  __float128 ax = fabsq((__float128)x), c = 1 - ax, r = 0;
  if (ax >= 1) return ax == 1 ? x / 0.0 : nanq("");
  for (int i = 0; i < 400; i++) {
    __float128 f = ax > 0.5Q ? c - erfcq(r) : erfq(r) - ax;
    __float128 step = -f / (two_over_sqrt_pi * expq(-r * r));
    r += step;
    if (fabsq(step) <= fabsq(r) * 0x1p-118Q) break;
  }
  return x < 0 ? -r : r;
}

static __float128 cdfnorm_quad(double x) { return erfcq(-(__float128)x / sqrtq(2)) / 2; }

/* The quad value of a one-operand function at x. */
static __float128 unary_quad(const char *fn, double x) {
  return !strncmp(fn, "erfinv", 6) ? erfinv_quad(x) : cdfnorm_quad(x);
}

int main(void) {
  char fn[16];
  while (scanf("%15s", fn) == 1) {
    if (!strcmp(fn, "csqrt_ps")) {
      uint32_t a, b;
      if (scanf("%" SCNx32 " %" SCNx32, &a, &b) != 2) return 2;
      __complex128 z = as_float(a) + as_float(b) * 1.0iQ, w = csqrtq(z);
      int close = close_float(crealq(w)) || close_float(cimagq(w));
      printf("%s 0x%08" PRIx32 " 0x%08" PRIx32 " 0x%08" PRIx32 " 0x%08" PRIx32 "%s\n", fn, a, b,
             float_bits((float)crealq(w)), float_bits((float)cimagq(w)), close ? " close" : "");
    } else if (!strcmp(fn, "erfinv_ps") || !strcmp(fn, "cdfnorm_ps")) {
      uint32_t a;
      if (scanf("%" SCNx32, &a) != 1) return 2;
      __float128 q = unary_quad(fn, as_float(a));
      printf("%s 0x%08" PRIx32 " 0x%08" PRIx32 "%s\n", fn, a, float_bits((float)q),
             close_float(q) ? " close" : "");
    } else if (!strcmp(fn, "erfinv_pd") || !strcmp(fn, "cdfnorm_pd")) {
      uint64_t a;
      if (scanf("%" SCNx64, &a) != 1) return 2;
      __float128 q = unary_quad(fn, as_double(a));
      printf("%s 0x%016" PRIx64 " 0x%016" PRIx64 "%s\n", fn, a, double_bits((double)q),
             close_double(q) ? " close" : "");
    } else {
      return 2;
    }
  }
  return 0;
}
