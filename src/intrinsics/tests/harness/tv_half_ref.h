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


/* Lanes of a 16-byte vector value, and a vector from 16 bytes at x. */
#define TV_REF_LANES(x, v) uint16_t x[8]; memcpy(x, &(v), 16)
#define TV_REF_VECTOR(type, x) ({ type v_; memcpy(&v_, x, 16); v_; })

#if TV_REFERENCE_SIDE
#include <xmmintrin.h>

static inline int tv_ref_direction(void) { return (int)(_MM_GET_ROUNDING_MODE() >> 13); }

/* ---- exponent, mantissa, round-scale, reduce ------------------------------
 * Written once for any binary format (exponent and fraction widths), so
 * that trovec_half_reference can hold the same code, at single precision,
 * to the AVX-512 ps forms on silicon. Every format value is exact in
 * double, and so is every result below before it is stored back. */
typedef struct {
  int ebits, mbits;
} tv_ref_format;
static const tv_ref_format tv_ref_half = {5, 10}, tv_ref_single = {8, 23};

static inline int tv_ref_bias(tv_ref_format f) { return (1 << (f.ebits - 1)) - 1; }
static inline uint64_t tv_ref_sign_bit(tv_ref_format f) { return 1ULL << (f.ebits + f.mbits); }
static inline uint64_t tv_ref_exp_field(uint64_t x, tv_ref_format f) { return x >> f.mbits & ((1ULL << f.ebits) - 1); }
static inline uint64_t tv_ref_frac_field(uint64_t x, tv_ref_format f) { return x & ((1ULL << f.mbits) - 1); }
static inline int tv_ref_is_nan(uint64_t x, tv_ref_format f) {
  return tv_ref_exp_field(x, f) == (1ULL << f.ebits) - 1 && tv_ref_frac_field(x, f);
}
static inline int tv_ref_is_inf(uint64_t x, tv_ref_format f) {
  return tv_ref_exp_field(x, f) == (1ULL << f.ebits) - 1 && !tv_ref_frac_field(x, f);
}
static inline uint64_t tv_ref_quiet(uint64_t x, tv_ref_format f) { return x | 1ULL << (f.mbits - 1); }
/* x86's QNaN indefinite. */
static inline uint64_t tv_ref_indefinite(tv_ref_format f) {
  return tv_ref_sign_bit(f) | ((1ULL << f.ebits) - 1) << f.mbits | 1ULL << (f.mbits - 1);
}

static inline double tv_ref_to_double(uint64_t x, tv_ref_format f) {
  double sign = x & tv_ref_sign_bit(f) ? -1.0 : 1.0;
  int e = (int)tv_ref_exp_field(x, f);
  uint64_t m = tv_ref_frac_field(x, f);
  if (e == (1 << f.ebits) - 1) return m ? NAN : sign * INFINITY;
  if (e == 0) return sign * ldexp((double)m, 1 - tv_ref_bias(f) - f.mbits);
  return sign * ldexp((double)(m | 1ULL << f.mbits), e - tv_ref_bias(f) - f.mbits);
}
/* v must be exactly representable in the format (or an infinity). */
static inline uint64_t tv_ref_from_double(double v, tv_ref_format f) {
  uint64_t sign = signbit(v) ? tv_ref_sign_bit(f) : 0;
  double a = fabs(v);
  if (a == 0) return sign;
  if (isinf(a)) return sign | ((1ULL << f.ebits) - 1) << f.mbits;
  int e2;
  double fr = frexp(a, &e2); /* a = fr * 2^e2, fr in [0.5, 1) */
  int e = e2 - 1 + tv_ref_bias(f);
  if (e >= 1) return sign | (uint64_t)e << f.mbits | ((uint64_t)ldexp(fr, f.mbits + 1) & ((1ULL << f.mbits) - 1));
  return sign | (uint64_t)ldexp(a, tv_ref_bias(f) - 1 + f.mbits);
}

/* x86 getexp: floor(log2 |x|) as a value of the format. */
static inline uint64_t tv_ref_getexp(uint64_t x, tv_ref_format f) {
  if (tv_ref_is_nan(x, f)) return tv_ref_quiet(x, f);
  double v = fabs(tv_ref_to_double(x, f));
  if (v == 0) return tv_ref_from_double(-INFINITY, f);
  if (isinf(v)) return tv_ref_from_double(INFINITY, f);
  return tv_ref_from_double((double)ilogb(v), f);
}

/* x86 getmant for interval 0-3 and sign control 0-2. */
static inline uint64_t tv_ref_getmant(uint64_t x, int interval, int sc, tv_ref_format f) {
  if (tv_ref_is_nan(x, f)) return tv_ref_quiet(x, f);
  int neg = (x & tv_ref_sign_bit(f)) != 0;
  double v = fabs(tv_ref_to_double(x, f));
  double one_signed = neg && !(sc & 1) ? -1.0 : 1.0;
  if (v == 0) return tv_ref_from_double(one_signed, f);
  if (neg && (sc & 2)) return tv_ref_indefinite(f);
  if (isinf(v)) return tv_ref_from_double(one_signed, f);
  int e = ilogb(v);
  double m = ldexp(v, -e); /* [1, 2) */
  if (interval == 1 ? (e & 1) : interval == 2 ? 1 : interval == 3 ? m >= 1.5 : 0) m /= 2;
  return tv_ref_from_double(one_signed * m, f);
}

/* v rounded to an integral value in direction dir. */
static inline double tv_ref_round_integral(double v, int dir) {
  switch (dir) {
    case TV_REF_DOWN: return floor(v);
    case TV_REF_UP: return ceil(v);
    case TV_REF_ZERO: return trunc(v);
    default: {
      double r = floor(v), d = v - r;
      if (d > 0.5 || (d == 0.5 && fmod(r, 2) != 0)) r += 1;
      return copysign(r, v);
    }
  }
}

/* x86 roundscale and reduce: imm bits 7-4 the fraction bits kept, bit 2
 * the current direction cur instead of bits 1-0. */
static inline uint64_t tv_ref_roundscale(uint64_t x, int imm, int cur, tv_ref_format f) {
  if (tv_ref_is_nan(x, f)) return tv_ref_quiet(x, f);
  double v = tv_ref_to_double(x, f);
  if (v == 0 || isinf(v)) return x;
  int m = imm >> 4 & 15, dir = imm & 4 ? cur : imm & 3;
  double t = ldexp(tv_ref_round_integral(ldexp(v, m), dir), -m);
  return tv_ref_from_double(copysign(t, v), f);
}
/* x rounded once to the format in direction dir (overflow as IEEE: an
 * infinity or the largest finite value). */
static inline uint64_t tv_ref_round_to_format(double x, int dir, tv_ref_format f) {
  if (isnan(x)) return tv_ref_indefinite(f) & ~tv_ref_sign_bit(f);
  double ax = fabs(x);
  if (ax == 0 || isinf(ax)) return tv_ref_from_double(x, f);
  int neg = signbit(x) != 0, e;
  frexp(ax, &e);
  int min_exp = 1 - tv_ref_bias(f); /* of the smallest normal */
  int quantum = ax >= ldexp(1, min_exp) ? e - 1 - f.mbits : min_exp - f.mbits;
  double k = ldexp(ax, -quantum), whole = floor(k), frac = k - whole;
  int away = dir == TV_REF_NEAREST ? frac > 0.5 || (frac == 0.5 && fmod(whole, 2) != 0)
             : dir == TV_REF_DOWN  ? frac > 0 && neg
             : dir == TV_REF_UP    ? frac > 0 && !neg
                                   : 0;
  double v = ldexp(whole + away, quantum);
  if (v >= ldexp(1, tv_ref_bias(f) + 1)) {
    int to_inf = dir == TV_REF_NEAREST || (dir == TV_REF_UP && !neg) || (dir == TV_REF_DOWN && neg);
    uint64_t largest = (((1ULL << f.ebits) - 1) << f.mbits) - 1;
    return (neg ? tv_ref_sign_bit(f) : 0) | (to_inf ? largest + 1 : largest);
  }
  return tv_ref_from_double(neg ? -v : v, f);
}
/* hi + lo (|lo| at most half an ulp of hi) rounded once to the format:
 * as tv_ref_pair_to_half, for any format. */
static inline uint64_t tv_ref_round_pair(double hi, double lo, int dir, tv_ref_format f) {
  if (lo != 0) {
    double ax = fabs(hi);
    int e, min_exp = 1 - tv_ref_bias(f);
    frexp(ax, &e);
    double k = ldexp(ax, 1 - (ax >= ldexp(1, min_exp) ? e - 1 - f.mbits : min_exp - f.mbits));
    if (k == floor(k)) hi = nextafter(hi, lo > 0 ? INFINITY : -INFINITY);
  }
  return tv_ref_round_to_format(hi, dir, f);
}
/* x - roundscale(x), the difference rounded once in the same direction;
 * an exact zero is -0 in the direction down, +0 otherwise, and an
 * infinity gives +0. */
static inline uint64_t tv_ref_reduce(uint64_t x, int imm, int cur, tv_ref_format f) {
  if (tv_ref_is_nan(x, f)) return tv_ref_quiet(x, f);
  volatile double v = tv_ref_to_double(x, f);
  if (isinf(v)) return 0;
  int m = imm >> 4 & 15, dir = imm & 4 ? cur : imm & 3;
  volatile double t = ldexp(tv_ref_round_integral(ldexp(v, m), dir), -m);
  if (v == t) return dir == TV_REF_DOWN ? tv_ref_sign_bit(f) : 0;
  /* The exact difference as a pair, under round to nearest. */
  unsigned old = _MM_GET_ROUNDING_MODE();
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  volatile double hi = v - t, bb = hi - v, lo = (v - (hi - bb)) + (-t - bb);
  _MM_SET_ROUNDING_MODE(old);
  return tv_ref_round_pair(hi, lo, dir, f);
}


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

/* 1/sqrt(a) rounded once in direction dir. The double r = 1/sqrt(a) lies
 * within a few units of 2^-53 of the exact value y, where half rounding
 * boundaries (half values and midpoints) are 2^-12 apart, relatively. Of
 * those the one nearest r, b, is the only one that can lie between r and
 * y, and a * b * b (at most 35 significant bits: exact) against 1 says on
 * which side of b y lies; b moved one double step to that side (b itself
 * where y = b) lies between the same two boundaries as y, so it rounds to
 * half as y does in every direction. */
static inline uint16_t tv_ref_half_rsqrt(uint16_t h, int dir) {
  volatile double a = tv_ref_half_to_double(h), r = 1.0 / sqrt(a);
  if (!isfinite(r) || r == 0) return tv_ref_double_to_half(r, dir); /* zeros, infinities, NaNs */
  int e;
  frexp(r, &e); /* r in [2^-8, 2^12]: a normal half's binade, boundaries 2^(e-12) apart */
  double b = ldexp(floor(ldexp(r, 12 - e) + 0.5), e - 12), p = a * b * b;
  return tv_ref_double_to_half(p == 1 ? b : nextafter(b, p > 1 ? 0 : INFINITY), dir);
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
  if (op == TV_REF_RSQRT) return tv_ref_half_rsqrt(a, dir);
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

#endif

#endif
