/* Half-precision model of the 256-bit forms for the x86 side (the host
 * has no AVX512-FP16): lane-wise operations from tv_half_ref.h, computed
 * exactly and rounded once to half in the MXCSR direction, and the mask
 * selections. A family defines each modelled name as a macro over these
 * helpers. */
#ifndef TV_HALF256_MODEL_H
#define TV_HALF256_MODEL_H

#include "tv_half_ref.h"

#if TV_REFERENCE_SIDE

typedef uint16_t (*tv_h1)(uint16_t);
typedef uint16_t (*tv_h2)(uint16_t, uint16_t);
typedef uint16_t (*tv_h3)(uint16_t, uint16_t, uint16_t);

static inline double tv_hd(uint16_t h) { return tv_ref_half_to_double(h); }
static inline uint16_t tv_dh(double x) { return tv_ref_double_to_half(x, tv_ref_direction()); }

/* Sums, products, quotients and square roots of halves: the double result
 * is exact, or rounded once in the same direction, which rounding to half
 * then repeats harmlessly (53 bits hold more than twice the half's 11). */
static inline uint16_t tv_h_add(uint16_t a, uint16_t b) { return tv_dh(tv_hd(a) + tv_hd(b)); }
static inline uint16_t tv_h_sub(uint16_t a, uint16_t b) { return tv_dh(tv_hd(a) - tv_hd(b)); }
static inline uint16_t tv_h_mul(uint16_t a, uint16_t b) { return tv_dh(tv_hd(a) * tv_hd(b)); }
static inline uint16_t tv_h_div(uint16_t a, uint16_t b) { return tv_dh(tv_hd(a) / tv_hd(b)); }
static inline uint16_t tv_h_sqrt(uint16_t a) { return tv_dh(sqrt(tv_hd(a))); }
/* x86's minimum and maximum: a where a < b (a > b), else b. */
static inline uint16_t tv_h_min(uint16_t a, uint16_t b) { return tv_hd(a) < tv_hd(b) ? a : b; }
static inline uint16_t tv_h_max(uint16_t a, uint16_t b) { return tv_hd(a) > tv_hd(b) ? a : b; }
static inline uint16_t tv_h_rcp(uint16_t a) { return tv_h_div(0x3C00, a); }
static inline uint16_t tv_h_rsqrt(uint16_t a) { return tv_ref_half_rsqrt(a, tv_ref_direction()); }

/* p + c rounded once: p (a product of halves) and c are exact doubles,
 * their sum is formed toward zero with the inexact bit folded into the
 * last place (round to odd), which rounding to half cannot mistake for a
 * tie or an exact value. An exact zero sum takes its sign from the
 * caller's direction. */
static inline uint16_t tv_h_sum_once(double p, double c) {
  unsigned csr = _mm_getcsr();
  _mm_setcsr((csr & ~0x3Fu) | 0x6000u); /* toward zero, flags clear */
  double s = p;
  __asm__ volatile("addsd %1, %0" : "+x"(s) : "x"(c));
  unsigned inexact = _mm_getcsr() & 0x20u;
  _mm_setcsr(csr);
  if (s == 0 && !inexact) __asm__ volatile("addsd %2, %0" : "=x"(s) : "0"(p), "x"(c));
  if (inexact && !isinf(s)) {
    uint64_t bits;
    memcpy(&bits, &s, 8);
    bits |= 1;
    memcpy(&s, &bits, 8);
  }
  return tv_dh(s);
}
static inline uint16_t tv_h_fmadd(uint16_t a, uint16_t b, uint16_t c) {
  return tv_h_sum_once(tv_hd(a) * tv_hd(b), tv_hd(c));
}
static inline uint16_t tv_h_fmsub(uint16_t a, uint16_t b, uint16_t c) { return tv_h_fmadd(a, b, c ^ 0x8000); }
static inline uint16_t tv_h_fnmadd(uint16_t a, uint16_t b, uint16_t c) { return tv_h_fmadd(a ^ 0x8000, b, c); }
static inline uint16_t tv_h_fnmsub(uint16_t a, uint16_t b, uint16_t c) {
  return tv_h_fmadd(a ^ 0x8000, b, c ^ 0x8000);
}

/* y rounded to integral by an x86 rounding selector (0 nearest even,
 * 1 down, 2 up, 3 toward zero, 4-7 the MXCSR direction); zeros keep
 * y's sign. */
static inline double tv_h_rint(double y, int s) {
  int dir = (s & 4) ? tv_ref_direction() : (s & 3);
  double r = floor(y), frac = y - r;
  switch (dir) {
    case TV_REF_NEAREST: r += frac > 0.5 || (frac == 0.5 && fmod(r, 2) != 0); break;
    case TV_REF_DOWN: break;
    case TV_REF_UP: r += frac > 0; break;
    default: r = y < 0 ? r + (frac > 0) : r; break;
  }
  return copysign(r, y);
}
/* x86 roundscale and reduce of a half lane by imm (M = bits 4-7, the
 * selector bits 0-2); the arithmetic is exact in double, and reduce's
 * difference is rounded to half in the selector's direction. */
static inline uint16_t tv_h_roundscale(uint16_t a, int imm) {
  if (tv_ref_half_is_nan(a)) return tv_ref_half_quiet(a);
  if ((a & 0x7FFF) == 0x7C00) return a;
  int m = imm >> 4 & 15;
  return tv_dh(ldexp(tv_h_rint(ldexp(tv_hd(a), m), imm), -m));
}
static inline uint16_t tv_h_reduce(uint16_t a, int imm) {
  if (tv_ref_half_is_nan(a)) return tv_ref_half_quiet(a);
  if ((a & 0x7FFF) == 0x7C00) return 0;
  double d = tv_hd(a) - tv_hd(tv_h_roundscale(a, imm));
  int dir = (imm & 4) ? tv_ref_direction() : (imm & 3);
  if (d == 0) return dir == TV_REF_DOWN ? 0x8000 : 0;
  return tv_ref_double_to_half(d, dir); /* exact in double, rounded by the selector */
}
/* floor(log2 |a|). */
static inline uint16_t tv_h_getexp(uint16_t a) {
  if (tv_ref_half_is_nan(a)) return 0x7E00;
  if ((a & 0x7FFF) == 0) return 0xFC00;
  if ((a & 0x7FFF) == 0x7C00) return 0x7C00;
  int e;
  frexp(tv_hd(a), &e);
  return tv_dh((double)(e - 1));
}
/* x86 getmant of a half lane: the significand scaled into the interval
 * interv names (0 [1, 2), 1 [1/2, 2), 2 [1/2, 1), 3 [3/4, 3/2)), with
 * the sign sc names (0 a's, 1 clear, 2 a's but negative gives the
 * indefinite NaN). */
static inline uint16_t tv_h_getmant(uint16_t a, int interv, int sc) {
  int neg = a >> 15;
  if (tv_ref_half_is_nan(a)) return tv_ref_half_quiet(a);
  if ((a & 0x7FFF) == 0) return neg && sc != 1 ? 0xBC00 : 0x3C00;
  if (neg && sc == 2) return TV_REF_HALF_INDEFINITE;
  if ((a & 0x7FFF) == 0x7C00) return neg && sc != 1 ? 0xBC00 : 0x3C00;
  int e;
  double m = 2 * frexp(fabs(tv_hd(a)), &e); /* |a| = m * 2^(e-1), m in [1, 2) */
  switch (interv) {
    case 1: if ((e - 1) & 1) m /= 2; break;
    case 2: m /= 2; break;
    case 3: if (m >= 1.5) m /= 2; break;
    default: break;
  }
  return tv_dh(neg && sc != 1 ? -m : m);
}
/* x86's fpclass classes of a half lane, as the imm8 bits they answer. */
static inline unsigned tv_h_classes(uint16_t a) {
  unsigned mag = a & 0x7FFF, neg = a >> 15;
  if (mag > 0x7C00) return a & 0x200 ? 1 : 128;
  if (mag == 0) return neg ? 4 : 2;
  if (mag == 0x7C00) return neg ? 16 : 8;
  return (mag < 0x400 ? 32 : 0) | (neg ? 64 : 0);
}

/* Complex products of half pairs as x86 steps them: each component is
 * its first partial product (rounded, or fused into c's component), and
 * then the second partial product fused in. conj_b negates b's imaginary
 * part (a times the conjugate of b). */
static inline void tv_h_cmadd(const uint16_t *a, const uint16_t *b, const uint16_t *c, int conj_b,
                              uint16_t *r) {
  double ar = tv_hd(a[0]), ai = tv_hd(a[1]), br = tv_hd(b[0]), bi = tv_hd(b[1]);
  if (conj_b) bi = -bi;
  uint16_t re = c ? tv_h_sum_once(ar * br, tv_hd(c[0])) : tv_dh(ar * br);
  uint16_t im = c ? tv_h_sum_once(ai * br, tv_hd(c[1])) : tv_dh(ai * br);
  r[0] = tv_h_sum_once(-(ai * bi), tv_hd(re));
  r[1] = tv_h_sum_once(ar * bi, tv_hd(im));
}
static inline __m256h tv_h256_complex(__m256h a, __m256h b, const __m256h *c, int conj_b) {
  uint16_t x[16], y[16], z[16], r[16];
  memcpy(x, &a, 32);
  memcpy(y, &b, 32);
  if (c) memcpy(z, c, 32);
  for (int i = 0; i < 16; i += 2) tv_h_cmadd(x + i, y + i, c ? z + i : NULL, conj_b, r + i);
  memcpy(&a, r, 32);
  return a;
}
static inline __m256h tv_h256_conj(__m256h a) {
  uint16_t x[16];
  memcpy(x, &a, 32);
  for (int i = 1; i < 16; i += 2) x[i] ^= 0x8000;
  memcpy(&a, x, 32);
  return a;
}

static inline __m256h tv_h256_map1(__m256h a, tv_h1 f) {
  uint16_t x[16];
  memcpy(x, &a, 32);
  for (int i = 0; i < 16; i++) x[i] = f(x[i]);
  memcpy(&a, x, 32);
  return a;
}
static inline __m256h tv_h256_map2(__m256h a, __m256h b, tv_h2 f) {
  uint16_t x[16], y[16];
  memcpy(x, &a, 32);
  memcpy(y, &b, 32);
  for (int i = 0; i < 16; i++) x[i] = f(x[i], y[i]);
  memcpy(&a, x, 32);
  return a;
}
/* Lanes with `flip` set (bit i for lane i) use g instead of f: the
 * alternating fused forms. */
static inline __m256h tv_h256_map3(__m256h a, __m256h b, __m256h c, tv_h3 f, tv_h3 g,
                                   unsigned flip) {
  uint16_t x[16], y[16], z[16];
  memcpy(x, &a, 32);
  memcpy(y, &b, 32);
  memcpy(z, &c, 32);
  for (int i = 0; i < 16; i++) x[i] = (flip >> i & 1 ? g : f)(x[i], y[i], z[i]);
  memcpy(&a, x, 32);
  return a;
}
/* Lane i of r where bit i of k is set, of src elsewhere (lanes of `bytes`
 * bytes: 2 for half lanes, 4 for complex numbers). */
static inline __m256h tv_h256_select(__m256h src, unsigned k, __m256h r, int bytes) {
  unsigned char x[32], y[32];
  memcpy(x, &src, 32);
  memcpy(y, &r, 32);
  for (int i = 0; i < 32; i++)
    if (k >> (i / bytes) & 1) x[i] = y[i];
  memcpy(&src, x, 32);
  return src;
}
static inline __m256h tv_h256_zero(void) {
  __m256h z;
  memset(&z, 0, 32);
  return z;
}
#endif

#endif
