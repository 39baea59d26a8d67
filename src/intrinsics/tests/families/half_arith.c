/* Half-precision arithmetic, fused multiply-add and complex arithmetic
 * (packed, scalar and _round_ forms) over every pair of special values,
 * exponent-stratified random operands and near cancellations, under each
 * MXCSR direction and the rounding arguments 4 and 8 to 11; the unary
 * packed forms over all 65,536 half patterns under each direction
 * (digests of blocks of results, NaNs made canonical).
 *
 * The host has no half-precision arithmetic: the x86 side is the
 * reference model (tv_half_ref.h), written from x86's definitions. Every
 * operation rounds once; a complex product takes x86's two steps, each
 * part rounded once per step (first the products with b's real part,
 * plainly multiplied or added to c, then those with its imaginary part);
 * maximum and minimum pick a where a > b (a < b), else b. rcp and rsqrt
 * are modelled correctly rounded, as the library computes them: x86 only
 * bounds its approximation. */
#include "half_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "half_arith";

#if TV_REFERENCE_SIDE
#define TV_H(name) tv_ref##name

#define REF_PACKED2(name, op)                                                \
  static __m128h TV_H(name)(__m128h a, __m128h b) {                          \
    TV_REF_LANES(x, a);                                                      \
    TV_REF_LANES(y, b);                                                      \
    for (int i = 0; i < 8; i++) x[i] = tv_ref_half_op(op, x[i], y[i], tv_ref_direction()); \
    return TV_REF_VECTOR(__m128h, x);                                        \
  }
#define REF_PACKED1(name, op)                                                \
  static __m128h TV_H(name)(__m128h a) {                                     \
    TV_REF_LANES(x, a);                                                      \
    for (int i = 0; i < 8; i++) x[i] = tv_ref_half_op(op, x[i], 0, tv_ref_direction()); \
    return TV_REF_VECTOR(__m128h, x);                                        \
  }
/* Lane 0 from a_0 op b_0, or op(b_0) for the unary ones. */
static __m128h ref_scalar(int op, __m128h a, __m128h b, int dir) {
  TV_REF_LANES(x, a);
  TV_REF_LANES(y, b);
  int unary = op == TV_REF_SQRT || op == TV_REF_RCP || op == TV_REF_RSQRT;
  x[0] = tv_ref_half_op(op, unary ? y[0] : x[0], y[0], dir);
  return TV_REF_VECTOR(__m128h, x);
}
#define REF_SCALAR(name, op)                                                 \
  static __m128h TV_H(name)(__m128h a, __m128h b) { return ref_scalar(op, a, b, tv_ref_direction()); }
#define REF_SCALAR_ROUND(name, op)                                           \
  static __m128h TV_H(name)(__m128h a, __m128h b, int r) {                   \
    return ref_scalar(op, a, b, tv_ref_rounding_direction(r));               \
  }
REF_PACKED2(_mm_add_ph, TV_REF_ADD)
REF_PACKED2(_mm_sub_ph, TV_REF_SUB)
REF_PACKED2(_mm_mul_ph, TV_REF_MUL)
REF_PACKED2(_mm_div_ph, TV_REF_DIV)
REF_PACKED2(_mm_max_ph, TV_REF_MAX)
REF_PACKED2(_mm_min_ph, TV_REF_MIN)
REF_PACKED1(_mm_sqrt_ph, TV_REF_SQRT)
REF_PACKED1(_mm_abs_ph, TV_REF_ABS)
REF_PACKED1(_mm_rcp_ph, TV_REF_RCP)
REF_PACKED1(_mm_rsqrt_ph, TV_REF_RSQRT)
REF_SCALAR(_mm_add_sh, TV_REF_ADD)
REF_SCALAR(_mm_sub_sh, TV_REF_SUB)
REF_SCALAR(_mm_mul_sh, TV_REF_MUL)
REF_SCALAR(_mm_div_sh, TV_REF_DIV)
REF_SCALAR(_mm_max_sh, TV_REF_MAX)
REF_SCALAR(_mm_min_sh, TV_REF_MIN)
REF_SCALAR(_mm_sqrt_sh, TV_REF_SQRT)
REF_SCALAR(_mm_rcp_sh, TV_REF_RCP)
REF_SCALAR(_mm_rsqrt_sh, TV_REF_RSQRT)
REF_SCALAR_ROUND(_mm_add_round_sh, TV_REF_ADD)
REF_SCALAR_ROUND(_mm_sub_round_sh, TV_REF_SUB)
REF_SCALAR_ROUND(_mm_mul_round_sh, TV_REF_MUL)
REF_SCALAR_ROUND(_mm_div_round_sh, TV_REF_DIV)
REF_SCALAR_ROUND(_mm_sqrt_round_sh, TV_REF_SQRT)
/* The exception-suppression argument changes nothing. */
REF_SCALAR_ROUND(_mm_max_round_sh, TV_REF_MAX)
REF_SCALAR_ROUND(_mm_min_round_sh, TV_REF_MIN)

/* Fused: sign flips of the product and of c per lane (bit 0 product,
 * bit 1 c), one rounding. */
static uint16_t ref_fma_lane(uint16_t a, uint16_t b, uint16_t c, int flips, int dir) {
  return tv_ref_half_fma(flips & 1 ? a ^ 0x8000 : a, b, flips & 2 ? c ^ 0x8000 : c, dir);
}
enum { FMADD = 0x00, FMSUB = 0x22, FNMADD = 0x11, FNMSUB = 0x33, FMADDSUB = 0x02, FMSUBADD = 0x20 };
/* flips: low nibble for even lanes, high nibble for odd lanes. */
static __m128h ref_fma(__m128h a, __m128h b, __m128h c, int flips, int lanes, int dir) {
  TV_REF_LANES(x, a);
  TV_REF_LANES(y, b);
  TV_REF_LANES(z, c);
  for (int i = 0; i < lanes; i++) x[i] = ref_fma_lane(x[i], y[i], z[i], flips >> (i & 1) * 4 & 0xF, dir);
  return TV_REF_VECTOR(__m128h, x);
}
#define REF_FMA(op, flips)                                                   \
  static __m128h TV_H(_mm_##op##_ph)(__m128h a, __m128h b, __m128h c) {      \
    return ref_fma(a, b, c, flips, 8, tv_ref_direction());                   \
  }                                                                          \
  static __m128h TV_H(_mm_##op##_sh)(__m128h a, __m128h b, __m128h c) {      \
    return ref_fma(a, b, c, flips, 1, tv_ref_direction());                   \
  }                                                                          \
  static __m128h TV_H(_mm_##op##_round_sh)(__m128h a, __m128h b, __m128h c, int r) { \
    return ref_fma(a, b, c, flips, 1, tv_ref_rounding_direction(r));         \
  }
REF_FMA(fmadd, FMADD)
REF_FMA(fmsub, FMSUB)
REF_FMA(fnmadd, FNMADD)
REF_FMA(fnmsub, FNMSUB)
static __m128h TV_H(_mm_fmaddsub_ph)(__m128h a, __m128h b, __m128h c) {
  return ref_fma(a, b, c, FMADDSUB, 8, tv_ref_direction());
}
static __m128h TV_H(_mm_fmsubadd_ph)(__m128h a, __m128h b, __m128h c) {
  return ref_fma(a, b, c, FMSUBADD, 8, tv_ref_direction());
}

/* x86's complex steps on complex numbers 0 to n-1; acc is c, or absent
 * (NULL) for the products, whose first step is a plain multiply. Lanes
 * from n on come from a. */
static __m128h ref_complex(__m128h a, __m128h b, const __m128h *acc, int conj, int n, int dir) {
  TV_REF_LANES(x, a);
  TV_REF_LANES(y, b);
  uint16_t z[8] = {0}, r[8];
  if (acc) memcpy(z, acc, 16);
  memcpy(r, x, 16);
  for (int k = 0; k < n; k++) {
    uint16_t xr = x[2 * k], xi = x[2 * k + 1], yr = y[2 * k], yi = y[2 * k + 1];
    uint16_t tr = acc ? tv_ref_half_fma(xr, yr, z[2 * k], dir) : tv_ref_half_op(TV_REF_MUL, xr, yr, dir);
    uint16_t ti = acc ? tv_ref_half_fma(xi, yr, z[2 * k + 1], dir) : tv_ref_half_op(TV_REF_MUL, xi, yr, dir);
    r[2 * k] = tv_ref_half_fma(conj ? xi : xi ^ 0x8000, yi, tr, dir);
    r[2 * k + 1] = tv_ref_half_fma(conj ? xr ^ 0x8000 : xr, yi, ti, dir);
  }
  return TV_REF_VECTOR(__m128h, r);
}
#define REF_CMUL(op, conj)                                                   \
  static __m128h TV_H(_mm_##op##_pch)(__m128h a, __m128h b) {                \
    return ref_complex(a, b, NULL, conj, 4, tv_ref_direction());             \
  }                                                                          \
  static __m128h TV_H(_mm_##op##_sch)(__m128h a, __m128h b) {                \
    return ref_complex(a, b, NULL, conj, 1, tv_ref_direction());             \
  }                                                                          \
  static __m128h TV_H(_mm_##op##_round_sch)(__m128h a, __m128h b, int r) {   \
    return ref_complex(a, b, NULL, conj, 1, tv_ref_rounding_direction(r));   \
  }
#define REF_CMADD(op, conj)                                                  \
  static __m128h TV_H(_mm_##op##_pch)(__m128h a, __m128h b, __m128h c) {     \
    return ref_complex(a, b, &c, conj, 4, tv_ref_direction());               \
  }                                                                          \
  static __m128h TV_H(_mm_##op##_sch)(__m128h a, __m128h b, __m128h c) {     \
    return ref_complex(a, b, &c, conj, 1, tv_ref_direction());               \
  }                                                                          \
  static __m128h TV_H(_mm_##op##_round_sch)(__m128h a, __m128h b, __m128h c, int r) { \
    return ref_complex(a, b, &c, conj, 1, tv_ref_rounding_direction(r));     \
  }
REF_CMUL(mul, 0)
REF_CMUL(fmul, 0)
REF_CMUL(cmul, 1)
REF_CMUL(fcmul, 1)
REF_CMADD(fmadd, 0)
REF_CMADD(fcmadd, 1)
static __m128h TV_H(_mm_conj_pch)(__m128h a) {
  TV_REF_LANES(x, a);
  for (int i = 1; i < 8; i += 2) x[i] ^= 0x8000;
  return TV_REF_VECTOR(__m128h, x);
}
#else
#define TV_H(name) name
#endif

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

static const uint16_t k_special[16] = {0x0000, 0x8000, 0x7C00, 0xFC00, 0x7E00, 0xFD00, 0x0001, 0x83FF,
                                       0x0400, 0x7BFF, 0xFBFF, 0x3C00, 0xBC00, 0x3800, 0x4100, 0x1000};

#define hvec tv_hvec

/* Results of every form that follows the caller's direction (rounding
 * argument 4 included). */
static void current_direction(tv_ctx *t, __m128h a, __m128h b, __m128h c) {
  __m128h r[] = {
      TV_H(_mm_add_ph)(a, b), TV_H(_mm_sub_ph)(a, b), TV_H(_mm_mul_ph)(a, b), TV_H(_mm_div_ph)(a, b),
      TV_H(_mm_max_ph)(a, b), TV_H(_mm_min_ph)(a, b), TV_H(_mm_sqrt_ph)(a), TV_H(_mm_abs_ph)(a),
      TV_H(_mm_rcp_ph)(a), TV_H(_mm_rsqrt_ph)(a),
      TV_H(_mm_add_sh)(a, b), TV_H(_mm_sub_sh)(a, b), TV_H(_mm_mul_sh)(a, b), TV_H(_mm_div_sh)(a, b),
      TV_H(_mm_max_sh)(a, b), TV_H(_mm_min_sh)(a, b), TV_H(_mm_sqrt_sh)(a, b), TV_H(_mm_rcp_sh)(a, b),
      TV_H(_mm_rsqrt_sh)(a, b), TV_H(_mm_max_round_sh)(a, b, 8), TV_H(_mm_min_round_sh)(b, a, 8),
      TV_H(_mm_fmadd_ph)(a, b, c), TV_H(_mm_fmsub_ph)(a, b, c), TV_H(_mm_fnmadd_ph)(a, b, c),
      TV_H(_mm_fnmsub_ph)(a, b, c), TV_H(_mm_fmaddsub_ph)(a, b, c), TV_H(_mm_fmsubadd_ph)(a, b, c),
      TV_H(_mm_fmadd_sh)(a, b, c), TV_H(_mm_fmsub_sh)(a, b, c), TV_H(_mm_fnmadd_sh)(a, b, c),
      TV_H(_mm_fnmsub_sh)(a, b, c),
      TV_H(_mm_mul_pch)(a, b), TV_H(_mm_fmul_pch)(a, b), TV_H(_mm_cmul_pch)(a, b),
      TV_H(_mm_fcmul_pch)(a, b), TV_H(_mm_fmadd_pch)(a, b, c), TV_H(_mm_fcmadd_pch)(a, b, c),
      TV_H(_mm_conj_pch)(a),
      TV_H(_mm_mul_sch)(a, b), TV_H(_mm_fmul_sch)(a, b), TV_H(_mm_cmul_sch)(a, b),
      TV_H(_mm_fcmul_sch)(a, b), TV_H(_mm_fmadd_sch)(a, b, c), TV_H(_mm_fcmadd_sch)(a, b, c),
  };
  TV_OUTK(t, "half arithmetic, caller's direction", r, TV_F16);
}

#define ROUNDED(R)                                                           \
  TV_H(_mm_add_round_sh)(a, b, R), TV_H(_mm_sub_round_sh)(a, b, R),          \
  TV_H(_mm_mul_round_sh)(a, b, R), TV_H(_mm_div_round_sh)(a, b, R),          \
  TV_H(_mm_sqrt_round_sh)(a, b, R), TV_H(_mm_fmadd_round_sh)(a, b, c, R),    \
  TV_H(_mm_fmsub_round_sh)(a, b, c, R), TV_H(_mm_fnmadd_round_sh)(a, b, c, R), \
  TV_H(_mm_fnmsub_round_sh)(a, b, c, R), TV_H(_mm_mul_round_sch)(a, b, R),   \
  TV_H(_mm_fmul_round_sch)(a, b, R), TV_H(_mm_cmul_round_sch)(a, b, R),      \
  TV_H(_mm_fcmul_round_sch)(a, b, R), TV_H(_mm_fmadd_round_sch)(a, b, c, R), \
  TV_H(_mm_fcmadd_round_sch)(a, b, c, R)

static void rounding_arguments(tv_ctx *t, __m128h a, __m128h b, __m128h c, int all) {
  __m128h cur[] = {ROUNDED(4)};
  TV_OUTK(t, "half _round_ forms, argument 4", cur, TV_F16);
  if (!all) return;
  __m128h fixed[] = {ROUNDED(8), ROUNDED(9), ROUNDED(10), ROUNDED(11)};
  TV_OUTK(t, "half _round_ forms, arguments 8-11", fixed, TV_F16);
}

static void one_input(tv_ctx *t, __m128h a, __m128h b, __m128h c, int all) {
  current_direction(t, a, b, c);
  rounding_arguments(t, a, b, c, all);
}

/* Every pair of special values (c cycles through them too), exponent
 * stratified random lanes (uniform over bit patterns, with specials
 * mixed in), and near cancellations: b close to -a, and c the rounded
 * -(a*b), where the fused forms' single rounding shows. */
static void inputs(tv_ctx *t, int all) {
  for (unsigned p = 0; p < 256; p += 8) {
    uint16_t x[8], y[8], z[8];
    for (unsigned j = 0; j < 8; j++) {
      x[j] = k_special[(p + j) / 16], y[j] = k_special[(p + j) % 16];
      z[j] = k_special[(p + j) * 7 % 16];
    }
    one_input(t, hvec(x), hvec(y), hvec(z), all);
  }
  for (int i = 0; i < 12; i++) {
    TV_RAND(__m128h, a, TV_LF16);
    TV_RAND(__m128h, b, TV_LF16);
    TV_RAND(__m128h, c, TV_LF16);
    one_input(t, a, b, c, all);
  }
  for (int i = 0; i < 6; i++) {
    uint16_t x[8], y[8], z[8];
    for (unsigned j = 0; j < 8; j++) {
      uint64_t r = tv_rand(t);
      x[j] = (uint16_t)(r & 0x7FFF) % 0x7800 | (uint16_t)(r >> 16 & 0x8000);
      y[j] = (uint16_t)((x[j] ^ 0x8000) + (int)(r >> 20 & 7) - 3);
      double prod = tv_ref_half_to_double(x[j]) * tv_ref_half_to_double(y[j]);
      z[j] = tv_ref_double_to_half(-prod, TV_REF_NEAREST) ^ (uint16_t)(r >> 24 & 1);
    }
    one_input(t, hvec(x), hvec(y), hvec(z), all);
  }
}

void tv_family_run(tv_ctx *t) {
  for (int d = 0; d < 4; d++) {
    _MM_SET_ROUNDING_MODE(tv_directions[d]);
    tv_fpcr_resync(t);
    inputs(t, d == 0);
    TV_HALF_SWEEP(t, "_mm_sqrt_ph sweep", 1, TV_H(_mm_sqrt_ph)(v));
    TV_HALF_SWEEP(t, "_mm_rcp_ph sweep", 1, TV_H(_mm_rcp_ph)(v));
    TV_HALF_SWEEP(t, "_mm_rsqrt_ph sweep", 1, TV_H(_mm_rsqrt_ph)(v));
    if (d == 0) TV_HALF_SWEEP(t, "_mm_abs_ph sweep", 1, TV_H(_mm_abs_ph)(v));
  }
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  tv_fpcr_resync(t);
}
