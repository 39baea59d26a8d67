/* 512-bit half-precision products, quotients, square roots and
 * reciprocals (plain and with rounding arguments), the complex products,
 * fused complex multiply-adds and conjugates, the horizontal reductions
 * and the special operations getexp, getmant, roundscale, reduce and
 * scalef.
 *
 * The host has no half-precision silicon: the x86 side is the half model
 * (half512_model.h, tv_half_ref.h), which rounds each exact result once
 * in the MXCSR direction or the one a rounding argument names, steps each
 * complex component as x86 does (first partial product rounded or fused
 * into c, then the second fused in), combines the reductions in the x86
 * compiler's tree (s_j = a_j op a_(j+16), then halving; maxima with x86's
 * second-operand rule), and follows x86's definitions of the special
 * operations. rcp_ph and rsqrt_ph are modelled as the library defines
 * them, 1/a and 1/sqrt(a) correctly rounded (x86 only bounds its
 * approximations). */
#include "arith512_cases.h"
#include "half512_model.h"

const char tv_family_name[] = "half512_arith";

#if TV_REFERENCE_SIDE
#undef _mm512_mul_round_ph
#undef _mm512_div_round_ph
#undef _mm512_sqrt_round_ph
#undef _mm512_mul_pch
#undef _mm512_fmul_pch
#undef _mm512_cmul_pch
#undef _mm512_fcmul_pch
#undef _mm512_mul_round_pch
#undef _mm512_fmul_round_pch
#undef _mm512_cmul_round_pch
#undef _mm512_fcmul_round_pch
#undef _mm512_fmadd_round_pch
#undef _mm512_fcmadd_round_pch
#undef _mm512_getexp_round_ph
#undef _mm512_getmant_ph
#undef _mm512_getmant_round_ph
#undef _mm512_roundscale_ph
#undef _mm512_roundscale_round_ph
#undef _mm512_reduce_ph
#undef _mm512_reduce_round_ph
#undef _mm512_scalef_round_ph
#define _mm512_mul_ph(a, b) tv_h512_map2(a, b, tv_h_mul)
#define _mm512_div_ph(a, b) tv_h512_map2(a, b, tv_h_div)
#define _mm512_sqrt_ph(a) tv_h512_map1(a, tv_h_sqrt)
#define _mm512_rcp_ph(a) tv_h512_map1(a, tv_h_rcp)
#define _mm512_rsqrt_ph(a) tv_h512_map1(a, tv_h_rsqrt)
#define _mm512_mul_round_ph(a, b, r) TV_H512_ROUNDED(r, _mm512_mul_ph(a, b))
#define _mm512_div_round_ph(a, b, r) TV_H512_ROUNDED(r, _mm512_div_ph(a, b))
#define _mm512_sqrt_round_ph(a, r) TV_H512_ROUNDED(r, _mm512_sqrt_ph(a))
#define _mm512_mul_pch(a, b) tv_h512_complex(a, b, NULL, 0)
#define _mm512_fmul_pch _mm512_mul_pch
#define _mm512_cmul_pch(a, b) tv_h512_complex(a, b, NULL, 1)
#define _mm512_fcmul_pch _mm512_cmul_pch
#define _mm512_mul_round_pch(a, b, r) TV_H512_ROUNDED(r, _mm512_mul_pch(a, b))
#define _mm512_fmul_round_pch _mm512_mul_round_pch
#define _mm512_cmul_round_pch(a, b, r) TV_H512_ROUNDED(r, _mm512_cmul_pch(a, b))
#define _mm512_fcmul_round_pch _mm512_cmul_round_pch
static __m512h model_fmadd(__m512h a, __m512h b, __m512h c, int conj_b) {
  return tv_h512_complex(a, b, &c, conj_b);
}
#define _mm512_fmadd_pch(a, b, c) model_fmadd(a, b, c, 0)
#define _mm512_fcmadd_pch(a, b, c) model_fmadd(a, b, c, 1)
#define _mm512_fmadd_round_pch(a, b, c, r) TV_H512_ROUNDED(r, _mm512_fmadd_pch(a, b, c))
#define _mm512_fcmadd_round_pch(a, b, c, r) TV_H512_ROUNDED(r, _mm512_fcmadd_pch(a, b, c))
#define _mm512_conj_pch(a) tv_h512_conj(a)

/* The compiler's reduction tree: lanes j and j + 16, then j and j + 8,
 * then the 128-bit steps. */
static uint16_t model_reduce(__m512h a, tv_h2 op) {
  tv_h512 x = {a};
  uint16_t r[16], s[8];
  for (int j = 0; j < 16; j++) r[j] = op(x.u[j], x.u[j + 16]);
  for (int j = 0; j < 8; j++) s[j] = op(r[j], r[j + 8]);
  return op(op(op(s[0], s[2]), op(s[4], s[6])), op(op(s[1], s[3]), op(s[5], s[7])));
}
#define _mm512_reduce_add_ph(a) model_reduce(a, tv_h_add)
#define _mm512_reduce_mul_ph(a) model_reduce(a, tv_h_mul)
#define _mm512_reduce_max_ph(a) model_reduce(a, tv_h_max)
#define _mm512_reduce_min_ph(a) model_reduce(a, tv_h_min)
#define HALF_BITS(x) (x)

static uint16_t getexp1(uint16_t a) { return tv_h_getexp(a); }
#define _mm512_getexp_ph(a) tv_h512_map1(a, getexp1)
#define _mm512_getexp_round_ph(a, r) _mm512_getexp_ph(a)
static __m512h model_getmant(__m512h a, int interv, int sc) {
  tv_h512 x = {a};
  for (int i = 0; i < 32; i++) x.u[i] = tv_h_getmant(x.u[i], interv, sc);
  return x.v;
}
#define _mm512_getmant_ph(a, i, s) model_getmant(a, i, s)
#define _mm512_getmant_round_ph(a, i, s, r) model_getmant(a, i, s)
static __m512h model_imm(__m512h a, int imm, uint16_t (*f)(uint16_t, int)) {
  tv_h512 x = {a};
  for (int i = 0; i < 32; i++) x.u[i] = f(x.u[i], imm);
  return x.v;
}
#define _mm512_roundscale_ph(a, imm) model_imm(a, imm, tv_h_roundscale)
#define _mm512_roundscale_round_ph(a, imm, r) model_imm(a, imm, tv_h_roundscale)
#define _mm512_reduce_ph(a, imm) model_imm(a, imm, tv_h_reduce)
#define _mm512_reduce_round_ph(a, imm, r) model_imm(a, imm, tv_h_reduce)
static __m512h model_scalef(__m512h a, __m512h b) {
  tv_h512 x = {a}, y = {b};
  for (int i = 0; i < 32; i++) x.u[i] = tv_ref_scalef_half(x.u[i], y.u[i], tv_ref_direction());
  return x.v;
}
#define _mm512_scalef_ph(a, b) model_scalef(a, b)
#define _mm512_scalef_round_ph(a, b, r) TV_H512_ROUNDED(r, model_scalef(a, b))
#else
static uint16_t HALF_BITS(_Float16 x) {
  uint16_t b;
  memcpy(&b, &x, 2);
  return b;
}
#endif

/* Random halves, some lanes made signed zeros so that zero partial
 * products meet. */
static __m512h operand(tv_ctx *t) {
  TV_RAND(__m512h, a, TV_LF16);
  uint16_t x[32];
  memcpy(x, &a, 64);
  uint64_t z = tv_rand(t);
  for (int i = 0; i < 32; i++)
    if ((z >> (2 * i) & 3) == 0) x[i] = (uint16_t)(tv_rand(t) << 15);
  memcpy(&a, x, 64);
  return a;
}

static void arith(tv_ctx *t) {
  TV512_LOOP({
    __m512h a = operand(t), b = operand(t), c = operand(t);
    __m512h r[12] = {_mm512_mul_ph(a, b),      _mm512_div_ph(a, b),      _mm512_sqrt_ph(a),
                     _mm512_rcp_ph(a),         _mm512_rsqrt_ph(a),       _mm512_mul_pch(a, b),
                     _mm512_fmul_pch(a, b),    _mm512_cmul_pch(a, b),    _mm512_fcmul_pch(a, b),
                     _mm512_fmadd_pch(a, b, c), _mm512_fcmadd_pch(a, b, c), _mm512_conj_pch(a)};
    TV_OUTK(t, "_mm512 ph and pch arithmetic", r, TV_F16);
  })
}
#define ROUNDED(R)                                                           \
  TV512_LOOP({                                                               \
    __m512h a = operand(t), b = operand(t), c = operand(t);                  \
    __m512h r[10] = {_mm512_mul_round_ph(a, b, R),   _mm512_div_round_ph(a, b, R),       \
                     _mm512_sqrt_round_ph(a, R),     _mm512_mul_round_pch(a, b, R),      \
                     _mm512_fmul_round_pch(a, b, R), _mm512_cmul_round_pch(a, b, R),     \
                     _mm512_fcmul_round_pch(a, b, R), _mm512_fmadd_round_pch(a, b, c, R), \
                     _mm512_fcmadd_round_pch(a, b, c, R), _mm512_scalef_round_ph(a, b, R)}; \
    TV_OUTK(t, "_mm512 ph and pch _round forms " #R, r, TV_F16);             \
  })
static void rounded(tv_ctx *t) { TV512_EACH_ROUNDING(ROUNDED) }

static void reductions(tv_ctx *t) {
  for (int i = 0; i < 24; i++) {
    TV_RAND(__m512h, a, TV_LF16);
    uint16_t x[32];
    memcpy(x, &a, 64);
    if (i < 4) {
      for (int j = 0; j < 32; j++) x[j] = (uint16_t)(0x3C00 + (j << 5)); /* 1 to 2 */
      if (i == 1) x[3] = 0x7C00, x[19] = 0xFC00;
      if (i == 2) x[0] = 0x7E00;                     /* NaN in lane 0 is dropped by max */
      if (i == 3) x[31] = 0xFE01;                    /* NaN in lane 31 reaches the result */
    } else if (i < 8) {
      for (int j = 0; j < 32; j++) x[j] = (uint16_t)(((j ^ i) & 1) << 15); /* zeros of both signs */
    }
    memcpy(&a, x, 64);
    uint16_t r[4] = {HALF_BITS(_mm512_reduce_add_ph(a)), HALF_BITS(_mm512_reduce_mul_ph(a)),
                     HALF_BITS(_mm512_reduce_max_ph(a)), HALF_BITS(_mm512_reduce_min_ph(a))};
    TV_OUTK(t, "_mm512_reduce_add/mul/max/min_ph", r, TV_F16);
  }
}

#define IMM(imm)                                                             \
  {                                                                          \
    __m512h r[2] = {_mm512_roundscale_ph(a, imm), _mm512_reduce_ph(a, imm)}; \
    TV_OUTK(t, TV_IMM_WHAT("_mm512_roundscale/reduce_ph ", imm), r, TV_F16); \
  }
static void specials(tv_ctx *t) {
  {
    __m512h a = operand(t);
    TV_REP256(IMM)
  }
  TV512_LOOP({
    __m512h a = operand(t);
    __m512h r[4] = {_mm512_roundscale_round_ph(a, 0x31, 8), _mm512_reduce_round_ph(a, 0x42, 4),
                    _mm512_roundscale_round_ph(a, 0xF4, 8), _mm512_reduce_round_ph(a, 0xF1, 4)};
    TV_OUTK(t, "_mm512_roundscale/reduce_round_ph", r, TV_F16);
  })
  TV512_LOOP({
    __m512h a = operand(t), b = operand(t);
    __m512h r[2] = {_mm512_getexp_ph(a), _mm512_getexp_round_ph(a, 8)};
    TV_OUTK(t, "_mm512_getexp(_round)_ph", r, TV_F16);
    __m512h s = _mm512_scalef_ph(a, b);
    TV_OUTK(t, "_mm512_scalef_ph", s, TV_F16);
  })
#define GETMANT(i, s)                                                        \
  {                                                                          \
    __m512h r[2] = {_mm512_getmant_ph(a, i, s), _mm512_getmant_round_ph(a, i, s, 8)}; \
    TV_OUTK(t, "_mm512_getmant(_round)_ph " #i " " #s, r, TV_F16);           \
  }
  TV512_LOOP({
    __m512h a = operand(t);
    GETMANT(_MM_MANT_NORM_1_2, _MM_MANT_SIGN_src)
    GETMANT(_MM_MANT_NORM_p5_2, _MM_MANT_SIGN_zero)
    GETMANT(_MM_MANT_NORM_p5_1, _MM_MANT_SIGN_nan)
    GETMANT(_MM_MANT_NORM_p75_1p5, _MM_MANT_SIGN_src)
  })
}

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 6;
  TV_EACH_DIRECTION(t, arith(t));
  TV_EACH_DIRECTION(t, reductions(t));
  tv512_rounds = 3;
  _MM_SET_ROUNDING_MODE(_MM_ROUND_UP);
  tv_fpcr_resync(t);
  rounded(t);
  _MM_SET_ROUNDING_MODE(_MM_ROUND_DOWN);
  tv_fpcr_resync(t);
  tv512_rounds = 4;
  specials(t);
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  tv_fpcr_resync(t);
  tv512_rounds = 8;
  specials(t);
}
