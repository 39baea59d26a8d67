/* The 512-bit arithmetic forms libtrovec builds from its 256-bit ones and
 * libtrovec512 takes from NEON code (so this family runs on libtrovec):
 * sums of absolute differences, the product and AND reductions, and the
 * double and single getexp, getmant, range, roundscale, reduce and
 * scalef, against x86 silicon (AVX-512F/BW/DQ):
 *   - roundscale and reduce for all 256 immediates, huge values,
 *     infinities, zeros and denormals mixed into random lanes, under a
 *     directed MXCSR mode, and their _round forms;
 *   - getexp and getmant (every interval and sign control), range for all
 *     16 controls, scalef with its rounding arguments;
 *   - reductions in the compiler's tree under each direction. */
#include "arith512_cases.h"

/* Sixteen float bit patterns that edge_ps writes into random lanes; the round number picks which
   two entries and which two lanes. */
const char tv_family_name[] = "arith512_sve256";

static const uint32_t k_edge_f32[16] = {0x7f7fffff, 0xff7ffff0, 0x4b000001, 0xcb7fffff, 0x4affffff,
                                        0x7f800000, 0xff800000, 0x00000000, 0x80000000, 0x00000001,
                                        0x807fffff, 0x3f7fffff, 0x7fc00000, 0xff800001, 0x40300000,
                                        0x3ec00000};
/* Sixteen double bit patterns, also indexed modulo 16, although edge_pd has only 8 lanes to place
   them in. */
static const uint64_t k_edge_f64[16] = {0x7fefffffffffffff, 0xffeffffffffffff0, 0x4330000000000001,
                                        0xc33fffffffffffff, 0x432fffffffffffff, 0x7ff0000000000000,
                                        0xfff0000000000000, 0x0000000000000000, 0x8000000000000000,
                                        0x0000000000000001, 0x800fffffffffffff, 0x3fefffffffffffff,
                                        0x7ff8000000000000, 0xfff0000000000001, 0x4006000000000000,
                                        0x3fd8000000000000};
/* Random lanes with edge values placed by the round, in both halves. */
static __m512 edge_ps(tv_ctx *t, int i) {
  /* Round i puts k_edge_f32[i % 16] into lane i % 16 and k_edge_f32[(i * 7 + 5) % 16] into lane (i
     + 9) % 16. For i = 3 that is entry 3 into lane 3 and entry 10 into lane 12. The two lanes
     always differ, so both edge values survive the second assignment. */
  TV_RAND(__m512, a, TV_LF32);
  uint32_t x[16];
  memcpy(x, &a, 64);
  x[i % 16] = k_edge_f32[i % 16], x[(i + 9) % 16] = k_edge_f32[(i * 7 + 5) % 16];
  memcpy(&a, x, 64);
  return a;
}
static __m512d edge_pd(tv_ctx *t, int i) {
  TV_RAND(__m512d, a, TV_LF64);
  uint64_t x[8];
  memcpy(x, &a, 64);
  /* For i = 3 this writes entry 3 into lane 3 and entry 10 into lane 0. Lanes i % 8 and (i + 5) %
     8 never coincide, and the table index runs over all 16 entries even though only 8 lanes exist. */
  x[i % 8] = k_edge_f64[i % 16], x[(i + 5) % 8] = k_edge_f64[(i * 7 + 5) % 16];
  memcpy(&a, x, 64);
  return a;
}

/* The immediate picks the edge placement as well as the roundscale/reduce control, so stepping
   through all 256 immediates also cycles the edge lanes; both operations see the same a, as do the
   two pd forms with b. */
#define ROUNDSCALE(imm)                                                      \
  {                                                                          \
    __m512 a = edge_ps(t, imm);                                              \
    __m512d b = edge_pd(t, imm);                                             \
    __m512 r[2] = {_mm512_roundscale_ps(a, imm), _mm512_reduce_ps(a, imm)};  \
    TV_OUTK(t, TV_IMM_WHAT("_mm512_roundscale/reduce_ps ", imm), r, TV_F32); \
    __m512d q[2] = {_mm512_roundscale_pd(b, imm), _mm512_reduce_pd(b, imm)}; \
    TV_OUTK(t, TV_IMM_WHAT("_mm512_roundscale/reduce_pd ", imm), q, TV_F64); \
  }
/* Runs under the round-down MXCSR mode that tv_family_run sets just before this call. */
static void roundscale_all(tv_ctx *t) { TV_REP256(ROUNDSCALE) }

static void round_forms(tv_ctx *t) {
  /* Called after tv_family_run has lowered tv512_rounds to 4 and restored round-to-nearest. The
     _MM_FROUND_CUR_DIRECTION forms therefore round to nearest here. */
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

#define RANGE(imm)                                                           \
  {                                                                          \
    __m512d r = _mm512_range_pd(a, b, imm);                                  \
    TV_OUTK(t, TV_IMM_WHAT("_mm512_range_pd ", imm), r, TV_F64);             \
  }
static void range(tv_ctx *t) {
  /* b is built from round i_ + 3, so its edge lanes sit at other places than a's; all 16 range
     controls share this one pair. */
  TV512_LOOP({
    __m512d a = edge_pd(t, i_), b = edge_pd(t, i_ + 3);
    TV_REP16(RANGE, 0)
  })
}

/* Expanded once per rounding argument. The round-down mode set by tv_family_run is what argument 4
   (the caller's direction) picks up. */
#define SCALEF_ROUND(R)                                                      \
  TV512_LOOP({                                                               \
    __m512 a = edge_ps(t, i_), b = edge_ps(t, i_ + 1);                       \
    __m512d c = edge_pd(t, i_), d = edge_pd(t, i_ + 1);                      \
    __m512 r = _mm512_scalef_round_ps(a, b, R);                              \
    TV_OUTK(t, "_mm512_scalef_round_ps " #R, r, TV_F32);                     \
    __m512d q = _mm512_scalef_round_pd(c, d, R);                             \
    TV_OUTK(t, "_mm512_scalef_round_pd " #R, q, TV_F64);                     \
  })
static void scalef(tv_ctx *t) {
  C512_BINARY_PLAIN(scalef, ps, __m512, TV_LF32, TV_F32)
  C512_BINARY_PLAIN(scalef, pd, __m512d, TV_LF64, TV_F64)
}
static void scalef_round(tv_ctx *t) { TV512_EACH_ROUNDING(SCALEF_ROUND) }

/* The reduced scalar's type varies with op and s (float, double or integer), so __typeof__ of the
   call itself declares r. */
#define RED(op, s, T, L, K)                                                  \
  TV512_LOOP({                                                               \
    TV_RAND(T, a, L);                                                        \
    __typeof__(_mm512_reduce_##op##_##s(a)) r = _mm512_reduce_##op##_##s(a); \
    TV_OUTK(t, "_mm512_reduce_" #op "_" #s, r, K);                           \
  })
static void reductions(tv_ctx *t) {
  RED(mul, ps, __m512, TV_LF32, TV_F32)
  RED(mul, pd, __m512d, TV_LF64, TV_F64)
}
/* Runs first, at 16 rounds, before any direction is changed. */
static void integers(tv_ctx *t) {
  RED(mul, epi32, __m512i, TV_I32, TV_EXACT)
  RED(mul, epi64, __m512i, TV_I64, TV_EXACT)
  RED(and, epi32, __m512i, TV_I32, TV_EXACT)
  RED(and, epi64, __m512i, TV_I64, TV_EXACT)
  TV512_LOOP({
    TV_RAND(__m512i, a, TV_BYTES);
    TV_RAND(__m512i, b, TV_BYTES);
    __m512i r = _mm512_sad_epu8(a, b);
    TV_OUT(t, "_mm512_sad_epu8", r);
  })
}

void tv_family_run(tv_ctx *t) {
  /* tv512_rounds is a global read by every TV512_LOOP and TV512_MLOOP, so each assignment here
     sets the round count of all the calls that follow. */
  tv512_rounds = 16;
  integers(t);
  tv512_rounds = 8;
  TV_EACH_DIRECTION(t, reductions(t));
  TV_EACH_DIRECTION(t, scalef(t));
  /* The MXCSR direction is changed directly, so tv_fpcr_resync follows each change before the next
     cases run. */
  _MM_SET_ROUNDING_MODE(_MM_ROUND_DOWN);
  tv_fpcr_resync(t);
  roundscale_all(t);
  /* scalef_round then gets 5 rounding arguments × 4 rounds = 20 rounds. round_forms and range also
     inherit the count of 4, since it is not reset. */
  tv512_rounds = 4;
  scalef_round(t);
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  tv_fpcr_resync(t);
  round_forms(t);
  range(t);
}
