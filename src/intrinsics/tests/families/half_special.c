/* Half-precision exponent, mantissa, round-scale, reduce, scale and the
 * horizontal reductions.
 *
 * The unary packed forms run over all 65,536 half patterns (digests of
 * blocks of results, NaNs made canonical): getexp, getmant for every
 * interval and sign control, round-scale and reduce for every M with
 * each direction and, under each MXCSR direction, the current one. Every
 * immediate runs on special and random vectors; the scalar forms, scale
 * (every pair of special values, random pairs) and the reductions
 * (specials, random, NaNs in each lane) under each MXCSR direction.
 *
 * The host has no half-precision arithmetic: the x86 side is the
 * reference model (tv_half_ref.h). Its getexp, getmant, roundscale and
 * reduce are written for any format; trovec_half_reference holds them at
 * single precision to the AVX-512 ps forms on silicon. Scale is x86's
 * scalef of a half lane; the reductions follow x86's sequence of packed
 * operations: (a0+a4)+(a2+a6) and (a1+a5)+(a3+a7), then their sum, and
 * max(max(a0,a2), max(a4,a6)) against max(max(a1,a3), max(a5,a7)), where
 * max(p, q) is p when p > q, else q. */
#include "half_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "half_special";

typedef _Float16 f16;

#if TV_REFERENCE_SIDE
#define TV_H(name) tv_ref##name
#define REF_MAP(expr)                                                        \
  ({                                                                         \
    uint16_t x_[8];                                                          \
    memcpy(x_, &a, 16);                                                      \
    for (int i_ = 0; i_ < 8; i_++) {                                         \
      uint64_t x = x_[i_];                                                   \
      x_[i_] = (uint16_t)(expr);                                             \
    }                                                                        \
    tv_hvec(x_);                                                             \
  })
#define REF_LANE0(expr)                                                      \
  ({                                                                         \
    uint16_t x_[8], y_[8];                                                   \
    memcpy(x_, &a, 16), memcpy(y_, &b, 16);                                  \
    uint64_t x = y_[0];                                                      \
    x_[0] = (uint16_t)(expr);                                                \
    tv_hvec(x_);                                                             \
  })
static __m128h tv_ref_mm_getexp_ph(__m128h a) { return REF_MAP(tv_ref_getexp(x, tv_ref_half)); }
static __m128h tv_ref_mm_getexp_sh(__m128h a, __m128h b) { return REF_LANE0(tv_ref_getexp(x, tv_ref_half)); }
static __m128h tv_ref_mm_getexp_round_sh(__m128h a, __m128h b, int sae) {
  (void)sae;
  return REF_LANE0(tv_ref_getexp(x, tv_ref_half));
}
static __m128h tv_ref_mm_getmant_ph(__m128h a, int i, int s) { return REF_MAP(tv_ref_getmant(x, i, s, tv_ref_half)); }
static __m128h tv_ref_mm_getmant_sh(__m128h a, __m128h b, int i, int s) {
  return REF_LANE0(tv_ref_getmant(x, i, s, tv_ref_half));
}
static __m128h tv_ref_mm_getmant_round_sh(__m128h a, __m128h b, int i, int s, int sae) {
  (void)sae;
  return REF_LANE0(tv_ref_getmant(x, i, s, tv_ref_half));
}
#define CUR tv_ref_direction()
static __m128h tv_ref_mm_roundscale_ph(__m128h a, int imm) { return REF_MAP(tv_ref_roundscale(x, imm, CUR, tv_ref_half)); }
static __m128h tv_ref_mm_roundscale_sh(__m128h a, __m128h b, int imm) {
  return REF_LANE0(tv_ref_roundscale(x, imm, CUR, tv_ref_half));
}
static __m128h tv_ref_mm_roundscale_round_sh(__m128h a, __m128h b, int imm, int sae) {
  (void)sae;
  return REF_LANE0(tv_ref_roundscale(x, imm, CUR, tv_ref_half));
}
static __m128h tv_ref_mm_reduce_ph(__m128h a, int imm) { return REF_MAP(tv_ref_reduce(x, imm, CUR, tv_ref_half)); }
static __m128h tv_ref_mm_reduce_sh(__m128h a, __m128h b, int imm) {
  return REF_LANE0(tv_ref_reduce(x, imm, CUR, tv_ref_half));
}
static __m128h tv_ref_mm_reduce_round_sh(__m128h a, __m128h b, int imm, int sae) {
  (void)sae;
  return REF_LANE0(tv_ref_reduce(x, imm, CUR, tv_ref_half));
}
static __m128h tv_ref_mm_scalef_ph(__m128h a, __m128h b) {
  uint16_t y[8];
  memcpy(y, &b, 16);
  int i = 0;
  return REF_MAP(tv_ref_scalef_half((uint16_t)x, y[i++], CUR));
}
static f16 ref_f16(uint16_t h) {
  f16 v;
  memcpy(&v, &h, 2);
  return v;
}
#define REF_REDUCE_ARITH(name, op)                                           \
  static f16 tv_ref##name(__m128h a) {                                       \
    uint16_t x[8];                                                           \
    memcpy(x, &a, 16);                                                       \
    int d = CUR;                                                             \
    uint16_t u = tv_ref_half_op(op, tv_ref_half_op(op, x[0], x[4], d), tv_ref_half_op(op, x[2], x[6], d), d); \
    uint16_t w = tv_ref_half_op(op, tv_ref_half_op(op, x[1], x[5], d), tv_ref_half_op(op, x[3], x[7], d), d); \
    return ref_f16(tv_ref_half_op(op, u, w, d));                             \
  }
#define REF_REDUCE_PICK(name, op)                                            \
  static f16 tv_ref##name(__m128h a) {                                       \
    uint16_t x[8];                                                           \
    memcpy(x, &a, 16);                                                       \
    uint16_t r1 = tv_ref_half_op(op, tv_ref_half_op(op, x[0], x[2], 0), tv_ref_half_op(op, x[4], x[6], 0), 0); \
    uint16_t r2 = tv_ref_half_op(op, tv_ref_half_op(op, x[1], x[3], 0), tv_ref_half_op(op, x[5], x[7], 0), 0); \
    return ref_f16(tv_ref_half_op(op, r1, r2, 0));                           \
  }
REF_REDUCE_ARITH(_mm_reduce_add_ph, TV_REF_ADD)
REF_REDUCE_ARITH(_mm_reduce_mul_ph, TV_REF_MUL)
REF_REDUCE_PICK(_mm_reduce_max_ph, TV_REF_MAX)
REF_REDUCE_PICK(_mm_reduce_min_ph, TV_REF_MIN)
#else
#define TV_H(name) name
#endif

static const uint16_t k_special[16] = {0x0000, 0x8000, 0x7C00, 0xFC00, 0x7E00, 0xFD00, 0x0001, 0x83FF,
                                       0x0400, 0x7BFF, 0xFBFF, 0x3C00, 0xBC00, 0x3800, 0x4100, 0x1000};
/* Exponents to scale by: zeros, infinities, NaN, fractions, beyond the
 * range either way. */
static const uint16_t k_scale[16] = {0x0000, 0x8000, 0x7C00, 0xFC00, 0x7E00, 0x3ECD, 0xB800, 0x4B00,
                                     0xCB00, 0xCC80, 0xCE20, 0x4F80, 0xBC00, 0x7BFF, 0xFBFF, 0x4400};

static void sweeps_fixed(tv_ctx *t) {
  TV_HALF_SWEEP(t, "_mm_getexp_ph sweep", 1, TV_H(_mm_getexp_ph)(v));
#define GETMANT(i, s) TV_HALF_SWEEP(t, "_mm_getmant_ph sweep", 1, TV_H(_mm_getmant_ph)(v, i, s));
  GETMANT(0, 0) GETMANT(0, 1) GETMANT(0, 2) GETMANT(1, 0) GETMANT(1, 1) GETMANT(1, 2)
  GETMANT(2, 0) GETMANT(2, 1) GETMANT(2, 2) GETMANT(3, 0) GETMANT(3, 1) GETMANT(3, 2)
  /* Round-scale and reduce with a fixed direction. */
#define FIXED(m) \
  TV_HALF_SWEEP(t, "_mm_roundscale_ph sweep", 1, TV_H(_mm_roundscale_ph)(v, (m) << 4 | 8));  \
  TV_HALF_SWEEP(t, "_mm_roundscale_ph sweep", 1, TV_H(_mm_roundscale_ph)(v, (m) << 4 | 1));  \
  TV_HALF_SWEEP(t, "_mm_roundscale_ph sweep", 1, TV_H(_mm_roundscale_ph)(v, (m) << 4 | 10)); \
  TV_HALF_SWEEP(t, "_mm_roundscale_ph sweep", 1, TV_H(_mm_roundscale_ph)(v, (m) << 4 | 3));  \
  TV_HALF_SWEEP(t, "_mm_reduce_ph sweep", 1, TV_H(_mm_reduce_ph)(v, (m) << 4 | 0));          \
  TV_HALF_SWEEP(t, "_mm_reduce_ph sweep", 1, TV_H(_mm_reduce_ph)(v, (m) << 4 | 9));          \
  TV_HALF_SWEEP(t, "_mm_reduce_ph sweep", 1, TV_H(_mm_reduce_ph)(v, (m) << 4 | 2));          \
  TV_HALF_SWEEP(t, "_mm_reduce_ph sweep", 1, TV_H(_mm_reduce_ph)(v, (m) << 4 | 11));
  FIXED(0) FIXED(1) FIXED(2) FIXED(5) FIXED(9) FIXED(10) FIXED(14) FIXED(15)
}
/* The current direction (imm bit 2). */
static void sweeps_current(tv_ctx *t) {
#define CURRENT(m) \
  TV_HALF_SWEEP(t, "_mm_roundscale_ph sweep, current", 1, TV_H(_mm_roundscale_ph)(v, (m) << 4 | 4)); \
  TV_HALF_SWEEP(t, "_mm_reduce_ph sweep, current", 1, TV_H(_mm_reduce_ph)(v, (m) << 4 | 12));
  CURRENT(0) CURRENT(3) CURRENT(10) CURRENT(15)
}

static void every_immediate(tv_ctx *t) {
  uint16_t x[8], y[8];
  for (int i = 0; i < 8; i++) x[i] = k_special[i * 2 + 1], y[i] = k_special[i * 2];
  __m128h s1 = tv_hvec(x), s2 = tv_hvec(y);
  TV_RAND(__m128h, r1, TV_LF16);
  TV_RAND(__m128h, r2, TV_LF16);
#define IMM(i)                                                               \
  {                                                                          \
    __m128h r[] = {TV_H(_mm_roundscale_ph)(s1, i), TV_H(_mm_roundscale_ph)(r1, i),       \
                   TV_H(_mm_roundscale_sh)(r1, s2, i), TV_H(_mm_roundscale_round_sh)(s1, r2, i, 8), \
                   TV_H(_mm_reduce_ph)(s2, i), TV_H(_mm_reduce_ph)(r2, i),               \
                   TV_H(_mm_reduce_sh)(r2, s1, i), TV_H(_mm_reduce_round_sh)(s2, r1, i, 8)}; \
    TV_OUTK(t, "half round-scale and reduce, every immediate", r, TV_F16);              \
  }
  TV_REP256(IMM)
}

static void scalar_forms(tv_ctx *t, __m128h a, __m128h b) {
  __m128h r[] = {TV_H(_mm_getexp_sh)(a, b), TV_H(_mm_getexp_round_sh)(b, a, 8),
                 TV_H(_mm_getmant_sh)(a, b, 1, 0), TV_H(_mm_getmant_sh)(b, a, 3, 2),
                 TV_H(_mm_getmant_round_sh)(a, b, 2, 1, 8), TV_H(_mm_roundscale_sh)(a, b, 0x34),
                 TV_H(_mm_reduce_sh)(a, b, 0x24), TV_H(_mm_reduce_round_sh)(b, a, 0x11, 8)};
  TV_OUTK(t, "half scalar exponent, mantissa, round-scale, reduce", r, TV_F16);
}

static void reductions(tv_ctx *t, __m128h a) {
  f16 r[] = {TV_H(_mm_reduce_add_ph)(a), TV_H(_mm_reduce_mul_ph)(a), TV_H(_mm_reduce_max_ph)(a),
             TV_H(_mm_reduce_min_ph)(a)};
  TV_OUTK(t, "half horizontal reductions", r, TV_F16);
}

static void per_direction(tv_ctx *t) {
  sweeps_current(t);
  for (unsigned p = 0; p < 256; p += 8) { /* every pair of specials */
    uint16_t x[8], y[8];
    for (unsigned j = 0; j < 8; j++) x[j] = k_special[(p + j) / 16], y[j] = k_scale[(p + j) % 16];
    __m128h s = TV_H(_mm_scalef_ph)(tv_hvec(x), tv_hvec(y));
    TV_OUTK(t, "_mm_scalef_ph specials", s, TV_F16);
    scalar_forms(t, tv_hvec(y), tv_hvec(x));
    reductions(t, tv_hvec(x));
  }
  for (int i = 0; i < 24; i++) {
    TV_RAND(__m128h, a, TV_LF16);
    TV_RAND(__m128h, b, TV_LF16);
    uint16_t y[8];
    for (int j = 0; j < 8; j++) y[j] = tv_ref_double_to_half((double)((int)(tv_rand(t) % 400) - 200) / 8, 0);
    __m128h s = TV_H(_mm_scalef_ph)(a, tv_hvec(y));
    TV_OUTK(t, "_mm_scalef_ph random", s, TV_F16);
    scalar_forms(t, a, b);
    reductions(t, a);
    /* Values of one magnitude, where the pairing order shows. */
    uint16_t z[8];
    for (int j = 0; j < 8; j++) z[j] = (uint16_t)(0x6000 + (tv_rand(t) & 0x7FF)) ^ (uint16_t)(tv_rand(t) & 0x8000);
    reductions(t, tv_hvec(z));
  }
  uint16_t n[8] = {0x3C00, 0x4000, 0x4200, 0x4400, 0x4500, 0x4600, 0x4700, 0x4800};
  for (int j = 0; j < 8; j++) { /* a NaN in each lane */
    uint16_t m[8];
    memcpy(m, n, 16);
    m[j] = 0x7E00;
    reductions(t, tv_hvec(m));
  }
}

void tv_family_run(tv_ctx *t) {
  sweeps_fixed(t);
  every_immediate(t);
  TV_EACH_DIRECTION(t, per_direction(t));
}
