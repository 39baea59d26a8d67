/* 256-bit floor, ceil, roundscale, reduce, getexp, getmant, fixupimm,
 * range, fpclass and the masked scalef forms (single and double
 * precision) against x86 silicon (AVX, AVX-512VL/DQ):
 *   - roundscale and reduce for all 256 immediates under each MXCSR
 *     direction, with huge values, infinities, zeros and denormals mixed
 *     into random lanes;
 *   - getexp on powers of two, their predecessors and denormals;
 *   - getmant for intervals 0-3 and sign controls 0-2;
 *   - fixupimm for every response code and token, under each direction,
 *     with flush-to-zero (x86: denormals-are-zero) clear and set;
 *   - range for all 16 controls and fpclass for all 256 class sets on a
 *     grid of special values. */
#include <math.h>

#include "vec256_cases.h"
#include "flush_mode.h"

const char tv_family_name[] = "special256";

/* Loads the compiler cannot see through (no folding of constant operands
 * in the wrong direction). */
#define OPAQUE(v) __asm__ volatile("" : : "r"(&(v)) : "memory")

/* Sixteen single-precision bit patterns. Every index into this table below is taken mod 16, so
   each entry is reachable. */
static const uint32_t k_edge_f32[] = {0x7f7fffff, 0xff7ffff0, 0x4b000001, 0xcb7fffff, 0x4affffff,
                                      0x7f800000, 0xff800000, 0x00000000, 0x80000000, 0x00000001,
                                      0x807fffff, 0x3f7fffff, 0x7fc00000, 0xff800001, 0x40300000,
                                      0x3ec00000};
/* The double-precision counterpart, also sixteen entries and indexed mod 16 by edge_pd. */
static const uint64_t k_edge_f64[] = {0x7fefffffffffffff, 0xffeffffffffffff0, 0x4330000000000001,
                                      0xc33fffffffffffff, 0x432fffffffffffff, 0x7ff0000000000000,
                                      0xfff0000000000000, 0x0000000000000000, 0x8000000000000000,
                                      0x0000000000000001, 0x800fffffffffffff, 0x3fefffffffffffff,
                                      0x7ff8000000000000, 0xfff0000000000001, 0x4006000000000000,
                                      0x3fd8000000000000};

/* Lane writes go through memcpy, which avoids strict-aliasing problems with vector types. There is
   no bounds check, so i must be below the lane count: 8 for 32-bit lanes of a 256-bit vector, 4
   for 64-bit lanes. */
static void put32(void *v, int i, uint32_t x) { memcpy((char *)v + 4 * i, &x, 4); }
static void put64(void *v, int i, uint64_t x) { memcpy((char *)v + 8 * i, &x, 8); }
/* Reads 32-bit lane i the same way. RANGE uses it to copy lanes of a and b into the low halves of
   its doubles. */
static uint32_t get32(const void *v, int i) {
  uint32_t x;
  memcpy(&x, (const char *)v + 4 * i, 4);
  return x;
}

/* Random lanes with two edge values placed by the round. */
static __m256 edge_ps(tv_ctx *t, int i) {
  /* Two distinct lanes are overwritten, since 3 is not a multiple of 8. For i = 10, lane 2 gets
     entry 10 and lane 5 gets entry (70 + 5) % 16 = 11. */
  TV_RAND(__m256, a, TV_LF32);
  put32(&a, i % 8, k_edge_f32[i % 16]);
  put32(&a, (i + 3) % 8, k_edge_f32[(i * 7 + 5) % 16]);
  return a;
}
/* The offset of 1 mod 4 keeps the two lanes apart. For i = 10, lane 2 gets entry 10 and lane 3
   gets entry 11. */
static __m256d edge_pd(tv_ctx *t, int i) {
  TV_RAND(__m256d, a, TV_LF64);
  put64(&a, i % 4, k_edge_f64[i % 16]);
  put64(&a, (i + 1) % 4, k_edge_f64[(i * 7 + 5) % 16]);
  return a;
}

/* Expanded once per immediate, because roundscale and reduce take theirs at compile time. The same
   imm also decides which edge entries land in which lanes. */
#define ROUNDSCALE(imm)                                                      \
  {                                                                          \
    __m256 a = edge_ps(t, imm);                                              \
    __m256d b = edge_pd(t, imm);                                             \
    __m256 r[2] = {_mm256_roundscale_ps(a, imm), _mm256_reduce_ps(a, imm)};  \
    TV_OUTK(t, "_mm256_roundscale_ps/_mm256_reduce_ps", r, TV_F32);          \
    __m256d q[2] = {_mm256_roundscale_pd(b, imm), _mm256_reduce_pd(b, imm)}; \
    TV_OUTK(t, "_mm256_roundscale_pd/_mm256_reduce_pd", q, TV_F64);          \
  }
/* Called under TV_EACH_DIRECTION, so all 256 immediates run under each MXCSR direction. Immediates
   that select MXCSR rounding therefore differ between passes. */
static void roundscale_all(tv_ctx *t) { TV_REP256(ROUNDSCALE) }

/* The masked forms under a few immediates and every edge mask. */
#define MASKED_IMM(op, s, T, n, L, K, imm)                                   \
  TV256_MLOOP(n, {                                                           \
    TV_RAND(T, src, L);                                                      \
    TV_RAND(T, a, L);                                                        \
    T r[2] = {_mm256_mask_##op##_##s(src, (__mmask8)k, a, imm),              \
              _mm256_maskz_##op##_##s((__mmask8)k, a, imm)};                 \
    TV_OUTK(t, "_mm256_mask(z)_" #op "_" #s, r, K);                          \
  })
/* Four fixed immediates, each under every mask from TV256_MLOOP. k is truncated to __mmask8 for
   both widths, and the four-lane pd forms read only its low four bits. */
static void masked_rounding(tv_ctx *t) {
  MASKED_IMM(roundscale, ps, __m256, 8, TV_LF32, TV_F32, 0x31)
  MASKED_IMM(roundscale, pd, __m256d, 4, TV_LF64, TV_F64, 0x0C)
  MASKED_IMM(reduce, ps, __m256, 8, TV_LF32, TV_F32, 0x22)
  MASKED_IMM(reduce, pd, __m256d, 4, TV_LF64, TV_F64, 0xF4)
  TV256_LOOP({
    TV_RAND(__m256, a, TV_LF32);
    TV_RAND(__m256d, b, TV_LF64);
    __m256 r[2] = {_mm256_floor_ps(a), _mm256_ceil_ps(a)};
    TV_OUTK(t, "_mm256_floor_ps/_mm256_ceil_ps", r, TV_F32);
    __m256d q[2] = {_mm256_floor_pd(b), _mm256_ceil_pd(b)};
    TV_OUTK(t, "_mm256_floor_pd/_mm256_ceil_pd", q, TV_F64);
  })
  C256_BINARY(scalef, ps, __m256, __mmask8, 8, TV_LF32, TV_F32)
  C256_BINARY(scalef, pd, __m256d, __mmask8, 4, TV_LF64, TV_F64)
}

/* 2^k, the float just below it, and denormals; then random lanes. */
static void getexp(tv_ctx *t) {
  /* Forty rounds of built bit patterns come first, then C256_UNARY adds the random and masked
     cases. */
  for (int i = 0; i < 40; i++) {
    uint32_t x[8];
    uint64_t y[4];
    for (int j = 0; j < 8; j++) {
      /* e lies in 1..254, a normal biased exponent, so e << 23 is 2^(e-127). Odd lanes subtract 1
         to get the float just below it: e = 128 gives 2.0 and its predecessor, and e = 1 gives the
         largest denormal. */
      int e = (int)(tv_rand(t) % 254) + 1;
      x[j] = (uint32_t)e << 23;
      if (j & 1) x[j] -= 1;
      /* Lane 6 keeps a random sign and mantissa with a zero exponent field, which gives a denormal
         or a signed zero. */
      if (j == 6) x[j] = (uint32_t)(tv_rand(t) & 0x807FFFFF);
    }
    for (int j = 0; j < 4; j++) {
      /* Same scheme with the 11-bit exponent: e lies in 1..2046 and the shift is 52. Lanes 1 and 3
         get predecessors, and lane 2 gets the random denormal. */
      uint64_t e = tv_rand(t) % 2046 + 1;
      y[j] = e << 52;
      if (j & 1) y[j] -= 1;
      if (j == 2) y[j] = tv_rand(t) & 0x800FFFFFFFFFFFFFull;
    }
    __m256 a;
    __m256d b;
    memcpy(&a, x, 32), memcpy(&b, y, 32);
    __m256 r = _mm256_getexp_ps(a);
    TV_OUTK(t, "_mm256_getexp_ps", r, TV_F32);
    __m256d q = _mm256_getexp_pd(b);
    TV_OUTK(t, "_mm256_getexp_pd", q, TV_F64);
  }
  C256_UNARY(getexp, ps, __m256, __mmask8, 8, TV_LF32, TV_F32)
  C256_UNARY(getexp, pd, __m256d, __mmask8, 4, TV_LF64, TV_F64)
}

/* getmant takes its interval and sign control as immediates, so each pair needs its own expansion.
   Within one expansion, four rounds use mask cases 1, 3, 5 and 7 and edge indices i_ * 5 + iv,
   e.g. 2, 7, 12 and 17 for iv = 2. */
#define GETMANT(iv, sc)                                                      \
  for (int i_ = 0; i_ < 4; i_++) {                                           \
    unsigned k = tv_mask_case(t, i_ * 2 + 1, 8);                             \
    TV_RAND(__m256, src, TV_LF32);                                           \
    __m256 a = edge_ps(t, i_ * 5 + iv);                                      \
    __m256 r[3] = {_mm256_getmant_ps(a, iv, sc),                             \
                   _mm256_mask_getmant_ps(src, (__mmask8)k, a, iv, sc),      \
                   _mm256_maskz_getmant_ps((__mmask8)k, a, iv, sc)};         \
    TV_OUTK(t, "_mm256_(mask(z)_)getmant_ps", r, TV_F32);                    \
    TV_RAND(__m256d, s2, TV_LF64);                                           \
    __m256d b = edge_pd(t, i_ * 5 + iv);                                     \
    __m256d q[3] = {_mm256_getmant_pd(b, iv, sc),                            \
                    _mm256_mask_getmant_pd(s2, (__mmask8)k, b, iv, sc),      \
                    _mm256_maskz_getmant_pd((__mmask8)k, b, iv, sc)};        \
    TV_OUTK(t, "_mm256_(mask(z)_)getmant_pd", q, TV_F64);                    \
  }
#define GETMANT_SC(iv) GETMANT(iv, 0) GETMANT(iv, 1) GETMANT(iv, 2)
/* Four intervals times three sign controls gives twelve expansions of GETMANT. */
static void getmant(tv_ctx *t) { GETMANT_SC(0) GETMANT_SC(1) GETMANT_SC(2) GETMANT_SC(3) }

/* b from every token class, c with random response codes (every code in
 * every token position over the rounds). */
static const uint32_t k_token_f32[] = {0x7fc00001, 0xff800010, 0x00000000, 0x80000000, 0x3f800000,
                                       0xff800000, 0x7f800000, 0xc0a00000, 0x40a00000, 0x00000003,
                                       0x807fff00, 0xff7fffff};
/* Both token tables have twelve entries, so the indices mod 12 below reach each one. */
static const uint64_t k_token_f64[] = {0x7ff8000000000001, 0xfff0000000000010, 0x0000000000000000,
                                       0x8000000000000000, 0x3ff0000000000000, 0xfff0000000000000,
                                       0x7ff0000000000000, 0xc014000000000000, 0x4014000000000000,
                                       0x0000000000000003, 0x800fffffffffff00, 0xffefffffffffffff};
/* Twenty-four rounds, so each of mask cases 0-11 comes up twice. Each lane of b and e is a token,
   while c and g hold random 32- and 64-bit response tables. */
static void fixupimm(tv_ctx *t) {
  for (int i = 0; i < 24; i++) {
    unsigned k = tv_mask_case(t, i % 12, 8);
    TV_RAND(__m256, a, TV_LF32);
    TV_RAND(__m256d, d, TV_LF64);
    __m256 b;
    __m256d e;
    __m256i c, g;
    for (int j = 0; j < 8; j++) {
      /* Single-precision lane j of round i gets token (i + j) % 12, so over the rounds every token
         reaches every lane. */
      put32(&b, j, k_token_f32[(i + j) % 12]);
      put32(&c, j, (uint32_t)tv_rand(t));
    }
    for (int j = 0; j < 4; j++) {
      /* Double-precision lanes step by 3: round 0 uses tokens 0, 3, 6 and 9, round 1 uses 1, 4, 7
         and 10, and each lane meets all twelve tokens over 24 rounds. */
      put64(&e, j, k_token_f64[(i + j * 3) % 12]);
      put64(&g, j, tv_rand(t));
    }
    /* There is one immediate per form: 0, 0x55 and 0xFF. a is the first operand and, in the mask
       form, also the value kept in unselected lanes. */
    __m256 r[3] = {_mm256_fixupimm_ps(a, b, c, 0), _mm256_mask_fixupimm_ps(a, (__mmask8)k, b, c, 0x55),
                   _mm256_maskz_fixupimm_ps((__mmask8)k, a, b, c, 0xFF)};
    TV_OUTK(t, "_mm256_(mask(z)_)fixupimm_ps", r, TV_F32);
    __m256d q[3] = {_mm256_fixupimm_pd(d, e, g, 0), _mm256_mask_fixupimm_pd(d, (__mmask8)k, e, g, 0x55),
                    _mm256_maskz_fixupimm_pd((__mmask8)k, d, e, g, 0xFF)};
    TV_OUTK(t, "_mm256_(mask(z)_)fixupimm_pd", q, TV_F64);
  }
}

/* Special values against each other: zeros, infinities, quiet and
 * signalling NaNs of either sign, denormals, equal magnitudes. */
static const uint32_t k_grid_f32[] = {0x00000000, 0x80000000, 0x7f800000, 0xff800000,
                                      0x7fc00001, 0xffc00002, 0x7f800003, 0xff800004,
                                      0x00000005, 0x80000005, 0x40000000, 0xc0000000,
                                      0x3f800000, 0xbf800000, 0x7f7fffff, 0x3f000000};
/* Thirty-two groups of eight lanes make all 256 ordered pairs of the 16 grid entries. Lane j of
   group g pairs entry (g*8+j)/16 with entry (g*8+j)%16; for g = 5, j = 3 that is 43, so entries 2
   and 11. Each double puts a grid pattern in its high half and a lane of a or b in its low half.
   OPAQUE stops the compiler from folding these known inputs. The masked forms then run on random
   lanes under mask cases 0-7. */
#define RANGE(imm)                                                           \
  for (int g_ = 0; g_ < 32; g_++) {                                          \
    __m256 a, b;                                                             \
    __m256d c, d;                                                            \
    for (int j = 0; j < 8; j++) {                                            \
      put32(&a, j, k_grid_f32[(g_ * 8 + j) / 16]);                            \
      put32(&b, j, k_grid_f32[(g_ * 8 + j) % 16]);                            \
    }                                                                        \
    for (int j = 0; j < 4; j++) {                                            \
      put64(&c, j, (uint64_t)k_grid_f32[(g_ * 4 + j) % 16] << 32 | get32(&a, j)); \
      put64(&d, j, (uint64_t)k_grid_f32[(g_ * 4 + j) / 8] << 32 | get32(&b, j)); \
    }                                                                        \
    OPAQUE(a); OPAQUE(b); OPAQUE(c); OPAQUE(d);                              \
    __m256 r = _mm256_range_ps(a, b, imm);                                   \
    TV_OUTK(t, "_mm256_range_ps", r, TV_F32);                                         \
    __m256d q = _mm256_range_pd(c, d, imm);                                  \
    TV_OUTK(t, "_mm256_range_pd", q, TV_F64);                                         \
  }                                                                          \
  for (int i_ = 0; i_ < 8; i_++) {                                           \
    unsigned k = tv_mask_case(t, i_, 8);                                     \
    TV_RAND(__m256, src, TV_LF32);                                           \
    TV_RAND(__m256, a, TV_LF32);                                             \
    TV_RAND(__m256, b, TV_LF32);                                             \
    __m256 r[2] = {_mm256_mask_range_ps(src, (__mmask8)k, a, b, imm),        \
                   _mm256_maskz_range_ps((__mmask8)k, a, b, imm)};           \
    TV_OUTK(t, "_mm256_mask(z)_range_ps", r, TV_F32);                                 \
    TV_RAND(__m256d, s2, TV_LF64);                                           \
    TV_RAND(__m256d, c, TV_LF64);                                            \
    TV_RAND(__m256d, d, TV_LF64);                                            \
    __m256d q[2] = {_mm256_mask_range_pd(s2, (__mmask8)k, c, d, imm),        \
                    _mm256_maskz_range_pd((__mmask8)k, c, d, imm)};          \
    TV_OUTK(t, "_mm256_mask(z)_range_pd", q, TV_F64);                                 \
  }
/* TV_REP16 expands RANGE once for each of the 16 four-bit controls. */
static void range(tv_ctx *t) { TV_REP16(RANGE, 0) }

/* Four masks per immediate: 8 bits from each ps call and 4 from each pd call, so all fit in
   unsigned char. */
#define FPCLASS(imm)                                                         \
  {                                                                          \
    unsigned char m[4] = {_mm256_fpclass_ps_mask(a, imm), _mm256_fpclass_ps_mask(b, imm), \
                          _mm256_fpclass_pd_mask(c, imm), _mm256_fpclass_pd_mask(d, imm)}; \
    TV_OUT(t, "_mm256_fpclass_ps_mask/_mm256_fpclass_pd_mask", m);           \
  }
/* a and b split the 16 grid patterns, and c and d split the 8 doubles in pd. OPAQUE after loading
   forces all 256 expansions to classify at run time. */
static void fpclass(tv_ctx *t) {
  __m256 a, b;
  __m256d c, d;
  memcpy(&a, k_grid_f32, 32), memcpy(&b, k_grid_f32 + 8, 32);
  static const uint64_t pd[8] = {0x0000000000000000, 0x8000000000000000, 0x7ff8000000000001,
                                 0xfff0000000000002, 0x000fffffffffffff, 0x8000000000000001,
                                 0xfff0000000000000, 0xc000000000000000};
  memcpy(&c, pd, 32), memcpy(&d, pd + 4, 32);
  OPAQUE(a); OPAQUE(b); OPAQUE(c); OPAQUE(d);
  TV_REP256(FPCLASS)
}

void tv_family_run(tv_ctx *t) {
  TV_EACH_DIRECTION(t, roundscale_all(t));
  /* Assigned before masked_rounding and never reset in this file, so every later step of the run
     sees 8 as well. */
  tv256_rounds = 8;
  TV_EACH_DIRECTION(t, masked_rounding(t));
  getexp(t);
  getmant(t);
  TV_EACH_DIRECTION(t, fixupimm(t));
  /* The second fixupimm pass runs with flush set. Clearing it afterwards leaves range and fpclass
     to run with flush clear. */
  tv_set_flush(t, 1);
  fixupimm(t);
  tv_set_flush(t, 0);
  range(t);
  fpclass(t);
}
