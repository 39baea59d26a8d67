/* Half-precision reference model for the x86 side of the harness.
 *
 * The host has no half-precision arithmetic, so families with _ph/_sh
 * results compute them here from the x86 definitions: every operation is
 * done exactly in double and rounded once to half in the caller's MXCSR
 * direction. Half arithmetic ignores DAZ and FTZ on x86, and so does the
 * model. trovec_half_reference checks the conversions against F16C on
 * every half pattern in all four directions.
 *
 * A family defines a modelled intrinsic under its own x86 name by first
 * defining that name to its tv_ref_ spelling (the compiler's header may
 * declare it). */
#ifndef TV_HALF_REF_H
#define TV_HALF_REF_H

#include "tv_harness.h"

#include <math.h>
#include <stdint.h>
#include <string.h>

/* x86 rounding directions, as MXCSR bits 13-14 number them. */
enum { TV_REF_NEAREST = 0, TV_REF_DOWN = 1, TV_REF_UP = 2, TV_REF_ZERO = 3 };

static inline int tv_ref_half_is_nan(uint16_t h) { return (h & 0x7C00) == 0x7C00 && (h & 0x3FF); }
static inline int tv_ref_half_is_snan(uint16_t h) { return tv_ref_half_is_nan(h) && !(h & 0x200); }
static inline uint16_t tv_ref_half_quiet(uint16_t h) { return h | 0x200; }
/* x86's QNaN indefinite. */
#define TV_REF_HALF_INDEFINITE ((uint16_t)0xFE00)

static inline double tv_ref_half_to_double(uint16_t h) {
  int exp = h >> 10 & 0x1F, mant = h & 0x3FF;
  double sign = (h & 0x8000) ? -1.0 : 1.0;
  if (exp == 0x1F) return mant ? sign * NAN : sign * INFINITY;
  if (exp == 0) return sign * ldexp(mant, -24);
  return sign * ldexp(mant | 0x400, exp - 25);
}

/* x rounded once to half in direction dir; a NaN keeps its sign and the
 * top payload bits and comes back quiet (as F16C narrows). */
static inline uint16_t tv_ref_double_to_half(double x, int dir) {
  uint64_t bits;
  memcpy(&bits, &x, 8);
  uint16_t sign = (uint16_t)(bits >> 48 & 0x8000);
  if (isnan(x)) return sign | 0x7E00 | (uint16_t)(bits >> 42 & 0x1FF);
  double ax = fabs(x);
  if (isinf(ax)) return sign | 0x7C00;
  if (ax == 0) return sign;
  int e;
  frexp(ax, &e); /* ax in [2^(e-1), 2^e) */
  int quantum = ax >= 0x1p-14 ? e - 11 : -24;
  double k = ldexp(ax, -quantum);
  double whole = floor(k), frac = k - whole;
  int away = 0;
  switch (dir) {
    case TV_REF_NEAREST: away = frac > 0.5 || (frac == 0.5 && fmod(whole, 2) != 0); break;
    case TV_REF_DOWN: away = frac > 0 && sign; break;
    case TV_REF_UP: away = frac > 0 && !sign; break;
    default: break;
  }
  double v = ldexp(whole + away, quantum);
  if (v >= 65536.0) { /* overflow: infinity, or the largest finite value */
    int to_inf = dir == TV_REF_NEAREST || (dir == TV_REF_UP && !sign) || (dir == TV_REF_DOWN && sign);
    return sign | (to_inf ? 0x7C00 : 0x7BFF);
  }
  if (v < 0x1p-14) return sign | (uint16_t)ldexp(v, 24); /* denormal or zero */
  frexp(v, &e);
  return sign | (uint16_t)((e + 14) << 10) | ((uint16_t)ldexp(v, 11 - e) & 0x3FF);
}

#if TV_REFERENCE_SIDE
#include <xmmintrin.h>

static inline int tv_ref_direction(void) { return (int)(_MM_GET_ROUNDING_MODE() >> 13); }

/* x86 scalef of one half lane: a * 2^floor(b) with x86's special rows. */
static inline uint16_t tv_ref_scalef_half(uint16_t a, uint16_t b, int dir) {
  int b_nan = tv_ref_half_is_nan(b), b_pinf = b == 0x7C00, b_ninf = b == 0xFC00;
  if (tv_ref_half_is_nan(a)) {
    if (tv_ref_half_is_snan(a) || b_nan) return tv_ref_half_quiet(a);
    return b_pinf ? 0x7C00 : b_ninf ? 0x0000 : a;
  }
  if (b_nan) return tv_ref_half_quiet(b);
  if ((a & 0x7FFF) == 0x7C00) return b_ninf ? TV_REF_HALF_INDEFINITE : a;
  if ((a & 0x7FFF) == 0) return b_pinf ? TV_REF_HALF_INDEFINITE : a;
  if (b_pinf || b_ninf) return (a & 0x8000) | (b_pinf ? 0x7C00 : 0);
  /* |a| lies in [2^-24, 2^16), so exponents beyond +-64 round exactly as
   * +-64 does and keep the double product exact. */
  double n = fmax(-64.0, fmin(64.0, floor(tv_ref_half_to_double(b))));
  return tv_ref_double_to_half(ldexp(tv_ref_half_to_double(a), (int)n), dir);
}

/* ---- arithmetic ---------------------------------------------------------
 * Sums, differences and products of halves are exact in double, and a
 * quotient or square root of halves never lies within a double's rounding
 * error of a half rounding boundary, so one double operation under the
 * same direction followed by tv_ref_double_to_half rounds once. */

/* Sets MXCSR's direction; returns the previous rounding bits. */
static inline unsigned tv_ref_push_direction(int dir) {
  unsigned old = _MM_GET_ROUNDING_MODE();
  _MM_SET_ROUNDING_MODE((unsigned)dir << 13);
  return old;
}
static inline void tv_ref_pop_direction(unsigned old) { _MM_SET_ROUNDING_MODE(old); }

/* The direction a rounding argument selects: bits 0-1, or the current one
 * when bit 2 is set. */
static inline int tv_ref_rounding_direction(int rounding) {
  return rounding & 4 ? tv_ref_direction() : rounding & 3;
}

enum tv_ref_op { TV_REF_ADD, TV_REF_SUB, TV_REF_MUL, TV_REF_DIV, TV_REF_SQRT, TV_REF_RCP,
                 TV_REF_RSQRT, TV_REF_MAX, TV_REF_MIN, TV_REF_ABS };

/* One x86 half operation on a (and b). Maximum and minimum are x86's
 * compare and pick: a when a > b (a < b), else b, so b for NaNs and for
 * zeros of either sign. */
static inline uint16_t tv_ref_half_op(int op, uint16_t a, uint16_t b, int dir) {
  volatile double x = tv_ref_half_to_double(a), y = tv_ref_half_to_double(b), r = 0;
  if (op == TV_REF_MAX) return x > y ? a : b;
  if (op == TV_REF_MIN) return x < y ? a : b;
  if (op == TV_REF_ABS) return a & 0x7FFF;
  if (op == TV_REF_RSQRT) return tv_ref_half_op(TV_REF_RCP, tv_ref_half_op(TV_REF_SQRT, a, 0, dir), 0, dir);
  unsigned old = tv_ref_push_direction(dir);
  switch (op) {
    case TV_REF_ADD: r = x + y; break;
    case TV_REF_SUB: r = x - y; break;
    case TV_REF_MUL: r = x * y; break;
    case TV_REF_DIV: r = x / y; break;
    case TV_REF_SQRT: r = sqrt(x); break;
    case TV_REF_RCP: r = 1.0 / x; break;
  }
  tv_ref_pop_direction(old);
  return tv_ref_double_to_half(r, dir);
}

/* Whether x is a point where rounding to half changes: a half value or a
 * midpoint between two. */
static inline int tv_ref_half_boundary(double x) {
  double ax = fabs(x);
  if (ax == 0 || !isfinite(ax)) return 1;
  int e;
  frexp(ax, &e);
  double k = ldexp(ax, 1 - (ax >= 0x1p-14 ? e - 11 : -24));
  return k == floor(k);
}

/* hi + lo (|lo| at most half an ulp of hi) rounded once to half: strictly
 * between hi and its neighbour towards lo no boundary lies, so where hi is
 * itself a boundary that neighbour rounds as the exact sum does. */
static inline uint16_t tv_ref_pair_to_half(double hi, double lo, int dir) {
  if (lo != 0 && tv_ref_half_boundary(hi)) hi = nextafter(hi, lo > 0 ? INFINITY : -INFINITY);
  return tv_ref_double_to_half(hi, dir);
}

/* a * b + c with one rounding (a negation is a sign flip of an operand). */
static inline uint16_t tv_ref_half_fma(uint16_t a, uint16_t b, uint16_t c, int dir) {
  volatile double x = tv_ref_half_to_double(a), y = tv_ref_half_to_double(b);
  volatile double z = tv_ref_half_to_double(c), p = x * y; /* exact */
  unsigned old = tv_ref_push_direction(dir);
  volatile double s = p + z; /* exact zeros take the direction's sign */
  tv_ref_pop_direction(old);
  if (!isfinite(s) || s == 0) return tv_ref_double_to_half(s, dir);
  old = tv_ref_push_direction(TV_REF_NEAREST);
  volatile double hi = p + z, bb = hi - p, lo = (p - (hi - bb)) + (z - bb);
  tv_ref_pop_direction(old);
  return tv_ref_pair_to_half(hi, lo, dir);
}

/* Lanes of a 16-byte vector value. */
#define TV_REF_LANES(x, v) uint16_t x[8]; memcpy(x, &(v), 16)
#define TV_REF_VECTOR(type, x) ({ type v_; memcpy(&v_, x, 16); v_; })
#endif

#endif
