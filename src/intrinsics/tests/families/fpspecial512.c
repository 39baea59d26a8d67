/* The 512-bit floating-point special forms of floats and doubles against
 * x86 silicon (AVX-512F/DQ): roundscale, reduce, getexp, getmant, range
 * and scalef, plain, merge- and zero-masked, with their _round forms:
 *   - roundscale and reduce for all 256 immediates, huge values,
 *     infinities, zeros and denormals mixed into random lanes, under a
 *     directed MXCSR mode, and their _round forms;
 *   - getexp and getmant (every interval and sign control), range for all
 *     16 controls, scalef with its rounding arguments;
 *   - the masked forms over the edge masks (none, all, one end, bits above
 *     the lane count), the _round ones with both kinds of argument. */
#include "arith512_cases.h"

const char tv_family_name[] = "fpspecial512";

/* Sixteen lane bit patterns, indexed by the round in edge_ps; edge_pd picks from k_edge_f64 with
   the same index formulas, so the round number chooses the entries of both tables the same way. */
static const uint32_t k_edge_f32[16] = {0x7f7fffff, 0xff7ffff0, 0x4b000001, 0xcb7fffff, 0x4affffff,
                                        0x7f800000, 0xff800000, 0x00000000, 0x80000000, 0x00000001,
                                        0x807fffff, 0x3f7fffff, 0x7fc00000, 0xff800001, 0x40300000,
                                        0x3ec00000};
static const uint64_t k_edge_f64[16] = {0x7fefffffffffffff, 0xffeffffffffffff0, 0x4330000000000001,
                                        0xc33fffffffffffff, 0x432fffffffffffff, 0x7ff0000000000000,
                                        0xfff0000000000000, 0x0000000000000000, 0x8000000000000000,
                                        0x0000000000000001, 0x800fffffffffffff, 0x3fefffffffffffff,
                                        0x7ff8000000000000, 0xfff0000000000001, 0x4006000000000000,
                                        0x3fd8000000000000};
/* Random lanes with edge values placed by the round, in both halves. */
static __m512 edge_ps(tv_ctx *t, int i) {
  /* Start from random lanes, then overwrite two of them through a uint32_t copy so each pattern
     lands bit for bit, with memcpy avoiding a type-punned store into the vector. */
  TV_RAND(__m512, a, TV_LF32);
  uint32_t x[16];
  memcpy(x, &a, 64);
  /* The two lanes always differ, because 9 is not a multiple of 16, and so do their table entries,
     because 6i is never congruent to 11 mod 16. For example, i = 3 puts entry 3 in lane 3 and
     entry 10 ((21 + 5) % 16) in lane 12. */
  x[i % 16] = k_edge_f32[i % 16], x[(i + 9) % 16] = k_edge_f32[(i * 7 + 5) % 16];
  memcpy(&a, x, 64);
  return a;
}
static __m512d edge_pd(tv_ctx *t, int i) {
  TV_RAND(__m512d, a, TV_LF64);
  uint64_t x[8];
  memcpy(x, &a, 64);
  /* Only 8 lanes, so the lanes are chosen mod 8 while the table index still spans 16. For example,
     i = 3 puts entry 3 in lane 3 and entry 10 in lane 0 ((3 + 5) % 8). */
  x[i % 8] = k_edge_f64[i % 16], x[(i + 5) % 8] = k_edge_f64[(i * 7 + 5) % 16];
  memcpy(&a, x, 64);
  return a;
}

/* Roundscale and reduce of one immediate see the same a and b, and their results are emitted
   together under a label that carries the immediate. The intrinsics need a compile-time immediate,
   so each value gets its own expansion. */
#define ROUNDSCALE(imm)                                                      \
  {                                                                          \
    __m512 a = edge_ps(t, imm);                                              \
    __m512d b = edge_pd(t, imm);                                             \
    __m512 r[2] = {_mm512_roundscale_ps(a, imm), _mm512_reduce_ps(a, imm)};  \
    TV_OUTK(t, TV_IMM_WHAT("_mm512_roundscale/reduce_ps ", imm), r, TV_F32); \
    __m512d q[2] = {_mm512_roundscale_pd(b, imm), _mm512_reduce_pd(b, imm)}; \
    TV_OUTK(t, TV_IMM_WHAT("_mm512_roundscale/reduce_pd ", imm), q, TV_F64); \
  }
/* Expands ROUNDSCALE once per immediate through TV_REP256. */
static void roundscale_all(tv_ctx *t) { TV_REP256(ROUNDSCALE) }

/* Each round puts the _round forms beside getexp with no rounding argument on the same input, so a
   record compares them lane by lane. The pd record also takes two getmant forms. */
static void round_forms(tv_ctx *t) {
  TV512_LOOP({
    __m512 a = edge_ps(t, i_);
    __m512d b = edge_pd(t, i_);
    __m512 r[4] = {_mm512_roundscale_round_ps(a, 0x21, _MM_FROUND_NO_EXC),
                   _mm512_reduce_round_ps(a, 0x13, _MM_FROUND_CUR_DIRECTION),
                   _mm512_getexp_round_ps(a, _MM_FROUND_NO_EXC), _mm512_getexp_ps(a)};
    TV_OUTK(t, "_mm512 ps roundscale/reduce/getexp forms", r, TV_F32);
    __m512d q[6] = {_mm512_roundscale_round_pd(b, 0x44, _MM_FROUND_NO_EXC),
                    _mm512_reduce_round_pd(b, 0xF2, _MM_FROUND_CUR_DIRECTION),
                    _mm512_getexp_round_pd(b, _MM_FROUND_NO_EXC), _mm512_getexp_pd(b),
                    _mm512_getmant_pd(b, _MM_MANT_NORM_p5_2, _MM_MANT_SIGN_nan),
                    _mm512_getmant_round_pd(b, _MM_MANT_NORM_p75_1p5, _MM_MANT_SIGN_zero, _MM_FROUND_NO_EXC)};
    TV_OUTK(t, "_mm512 pd roundscale/reduce/getexp/getmant forms", q, TV_F64);
  })
}

/* Every control, plain and masked, with the _round forms. */
#define RANGE(imm)                                                           \
  {                                                                          \
    __m512d r[5] = {_mm512_range_pd(a, b, imm), _mm512_mask_range_pd(c, (__mmask8)kd, a, b, imm), \
                    _mm512_maskz_range_pd((__mmask8)kd, a, b, imm),           \
                    _mm512_mask_range_round_pd(c, (__mmask8)kd, a, b, imm, _MM_FROUND_NO_EXC), \
                    _mm512_maskz_range_round_pd((__mmask8)kd, a, b, imm, _MM_FROUND_CUR_DIRECTION)}; \
    TV_OUTK(t, TV_IMM_WHAT("_mm512_(mask(z)_)range(_round)_pd ", imm), r, TV_F64); \
    __m512 s[4] = {_mm512_mask_range_ps(e, (__mmask16)k, x, y, imm),         \
                   _mm512_maskz_range_ps((__mmask16)k, x, y, imm),           \
                   _mm512_mask_range_round_ps(e, (__mmask16)k, x, y, imm, _MM_FROUND_NO_EXC), \
                   _mm512_maskz_range_round_ps((__mmask16)k, x, y, imm, _MM_FROUND_CUR_DIRECTION)}; \
    TV_OUTK(t, TV_IMM_WHAT("_mm512_mask(z)_range(_round)_ps ", imm), s, TV_F32); \
  }
/* Operands are edge vectors from rounds offset by 3, and c and e supply the unselected lanes of
   the merge forms. kd is an 8-lane mask case, while the ps forms use the loop's own k. */
static void range(tv_ctx *t) {
  TV512_MLOOP(16, {
    __m512d a = edge_pd(t, i_), b = edge_pd(t, i_ + 3), c = edge_pd(t, i_ + 1);
    __m512 x = edge_ps(t, i_), y = edge_ps(t, i_ + 3), e = edge_ps(t, i_ + 1);
    uint64_t kd = tv512_mask_case(t, i_, 8);
    TV_REP16(RANGE, 0)
  })
}

/* R is one rounding argument, and #R writes its spelling into the label. The mask intrinsics take
   c and z as merge sources. */
#define SCALEF_ROUND(R)                                                      \
  TV512_MLOOP(16, {                                                          \
    __m512 a = edge_ps(t, i_), b = edge_ps(t, i_ + 1), c = edge_ps(t, i_ + 2); \
    __m512d x = edge_pd(t, i_), y = edge_pd(t, i_ + 1), z = edge_pd(t, i_ + 2); \
    uint64_t kd = tv512_mask_case(t, i_, 8);                                 \
    __m512 r[3] = {_mm512_scalef_round_ps(a, b, R), _mm512_mask_scalef_round_ps(c, (__mmask16)k, a, b, R), \
                   _mm512_maskz_scalef_round_ps((__mmask16)k, a, b, R)};     \
    TV_OUTK(t, "_mm512_(mask(z)_)scalef_round_ps " #R, r, TV_F32);           \
    __m512d q[3] = {_mm512_scalef_round_pd(x, y, R), _mm512_mask_scalef_round_pd(z, (__mmask8)kd, x, y, R), \
                    _mm512_maskz_scalef_round_pd((__mmask8)kd, x, y, R)};    \
    TV_OUTK(t, "_mm512_(mask(z)_)scalef_round_pd " #R, q, TV_F64);           \
  })
/* The plain and masked scalef forms, ps with 16-bit masks and 16 lanes, pd with 8-bit masks and 8
   lanes. */
static void scalef(tv_ctx *t) {
  C512_BINARY(scalef, ps, __m512, __mmask16, 16, TV_LF32, TV_F32)
  C512_BINARY(scalef, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64)
}
/* Expands SCALEF_ROUND once for each rounding argument that TV512_EACH_ROUNDING supplies. */
static void scalef_round(tv_ctx *t) { TV512_EACH_ROUNDING(SCALEF_ROUND) }

/* The mask_ and maskz_ forms of _mm512_<op>_<s> and of its _round twin,
 * with the arguments after the vector operand given last. */
#define MASKED1(what, op, s, T, kt, n, E, K, ...)                                  \
  TV512_MLOOP(n, {                                                           \
    T src = E(t, i_ + 1), a = E(t, i_);                                      \
    T r[4] = {_mm512_mask_##op##_##s(src, (kt)k, a, ##__VA_ARGS__),          \
              _mm512_maskz_##op##_##s((kt)k, a, ##__VA_ARGS__),              \
              _mm512_mask_##op##_round_##s(src, (kt)k, a, ##__VA_ARGS__, _MM_FROUND_NO_EXC), \
              _mm512_maskz_##op##_round_##s((kt)k, a, ##__VA_ARGS__, _MM_FROUND_CUR_DIRECTION)}; \
    TV_OUTK(t, what, r, K);                                                  \
  })
/* The trailing arguments go to both widths. The ## before __VA_ARGS__ drops the comma when there
   are none, as with getexp. */
#define MASKED1_BOTH(what, op, ...)                                          \
  MASKED1(what, op, ps, __m512, __mmask16, 16, edge_ps, TV_F32, ##__VA_ARGS__) \
  MASKED1(what, op, pd, __m512d, __mmask8, 8, edge_pd, TV_F64, ##__VA_ARGS__)
/* Two immediates each for roundscale and reduce, at both widths, in the round-down mode that
   tv_family_run sets first. */
static void masked_round(tv_ctx *t) {
  MASKED1_BOTH("_mm512_mask(z)_roundscale(_round) 0x21", roundscale, 0x21)
  MASKED1_BOTH("_mm512_mask(z)_roundscale(_round) 0x9C", roundscale, 0x9C)
  MASKED1_BOTH("_mm512_mask(z)_reduce(_round) 0x10", reduce, 0x10)
  MASKED1_BOTH("_mm512_mask(z)_reduce(_round) 0xF7", reduce, 0xF7)
}
/* Every interval with the three sign controls of x86's enumeration. */
#define GETMANT(v)                                                           \
  MASKED1_BOTH(TV_IMM_WHAT("_mm512_mask(z)_getmant(_round) ", v), getmant, (v) & 3, (v) >> 2)
/* GETMANT splits v into an interval (v & 3) and a sign control (v >> 2). The two expansions cover
   v from 0 to 11, four intervals for each of three sign controls. For example, v = 6 gives
   interval 2 with sign control 1. */
static void masked_exp_mant(tv_ctx *t) {
  MASKED1_BOTH("_mm512_mask(z)_getexp(_round)", getexp)
  TV_REP8(GETMANT, 0)
  TV_REP4(GETMANT, 8)
}

void tv_family_run(tv_ctx *t) {
  /* Each group runs with the tv512_rounds value set just before it, so this order of assignments
     and calls decides how many rounds every group gets. */
  tv512_rounds = 8;
  /* Scalef is run once under each rounding direction. */
  TV_EACH_DIRECTION(t, scalef(t));
  /* The mode is changed and then tv_fpcr_resync is called, here and below. Current-direction
     immediates and _MM_FROUND_CUR_DIRECTION arguments in the next three groups then round down. */
  _MM_SET_ROUNDING_MODE(_MM_ROUND_DOWN);
  tv_fpcr_resync(t);
  roundscale_all(t);
  masked_round(t);
  /* Fewer rounds for scalef_round, which repeats its loop for every rounding argument. */
  tv512_rounds = 4;
  scalef_round(t);
  /* Back to round-to-nearest, so the current-direction arguments in round_forms and
     masked_exp_mant round to nearest. */
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  tv_fpcr_resync(t);
  round_forms(t);
  masked_exp_mant(t);
  /* The range controls run for 8 rounds each, still under round-to-nearest. */
  tv512_rounds = 8;
  range(t);
}
