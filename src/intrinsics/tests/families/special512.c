/* 512-bit floor, reciprocals, square roots, fixupimm and fpclass of
 * doubles and floats against x86 silicon (AVX-512F/DQ/ER-free forms):
 *   - floor and recip, plain and write-masked, and sqrt with its rounding
 *     arguments, under each MXCSR direction;
 *   - rcp14_pd bit for bit, subnormal results included;
 *   - fixupimm in every form with b from every token class and random
 *     response codes, flush-to-zero (x86: denormals-are-zero) clear and
 *     set;
 *   - fpclass for all 256 class sets on a grid of special values.
 * recip has no x86 instruction: the x86 side divides 1.0 by a. */
#include "arith512_cases.h"
#include "flush_mode.h"

const char tv_family_name[] = "special512";

#define OPAQUE(v) __asm__ volatile("" : : "r"(&(v)) : "memory")

#if TV_REFERENCE_SIDE
/* recip is a short-vector math function, not an instruction: 1.0 / a. */
#define _mm512_recip_ps(a) _mm512_div_ps(_mm512_set1_ps(1.0f), a)
#define _mm512_recip_pd(a) _mm512_div_pd(_mm512_set1_pd(1.0), a)
#define _mm512_mask_recip_ps(s, k, a) _mm512_mask_div_ps(s, k, _mm512_set1_ps(1.0f), a)
#define _mm512_mask_recip_pd(s, k, a) _mm512_mask_div_pd(s, k, _mm512_set1_pd(1.0), a)
#endif

static void basic(tv_ctx *t) {
  C512_UNARY(floor, ps, __m512, TV_LF32, TV_F32)
  C512_UNARY(floor, pd, __m512d, TV_LF64, TV_F64)
  C512_UNARY(recip, ps, __m512, TV_LF32, TV_F32)
  C512_UNARY(recip, pd, __m512d, TV_LF64, TV_F64)
  C512_UNARY(sqrt, ps, __m512, TV_LF32, TV_F32)
  C512_UNARY(sqrt, pd, __m512d, TV_LF64, TV_F64)
  TV512_MLOOP(16, {
    TV_RAND(__m512, src, TV_LF32);
    TV_RAND(__m512, a, TV_LF32);
    TV_RAND(__m512d, s2, TV_LF64);
    TV_RAND(__m512d, b, TV_LF64);
    __m512 r[2] = {_mm512_mask_floor_ps(src, (__mmask16)k, a), _mm512_mask_recip_ps(src, (__mmask16)k, a)};
    TV_OUTK(t, "_mm512_mask_floor/recip_ps", r, TV_F32);
    __m512d q[2] = {_mm512_mask_floor_pd(s2, (__mmask8)k, b), _mm512_mask_recip_pd(s2, (__mmask8)k, b)};
    TV_OUTK(t, "_mm512_mask_floor/recip_pd", q, TV_F64);
  })
}
#define SQRT_ROUND(R)                                                        \
  TV512_LOOP({                                                               \
    TV_RAND(__m512, a, TV_LF32);                                             \
    TV_RAND(__m512d, b, TV_LF64);                                            \
    __m512 r = _mm512_sqrt_round_ps(a, R);                                   \
    TV_OUTK(t, "_mm512_sqrt_round_ps " #R, r, TV_F32);                       \
    __m512d q = _mm512_sqrt_round_pd(b, R);                                  \
    TV_OUTK(t, "_mm512_sqrt_round_pd " #R, q, TV_F64);                       \
  })
static void sqrt_round(tv_ctx *t) { TV512_EACH_ROUNDING(SQRT_ROUND) }

static void rcp14(tv_ctx *t) {
  for (int i = 0; i < 24; i++) {
    uint64_t bits[8];
    for (int j = 0; j < 8; j++) {
      uint64_t r = tv_rand(t);
      uint64_t e = r >> 52 & 0x7FF;
      bits[j] = (r & 0x800FFFFFFFFFFFFFull) | (e == 0x7FF ? 0x7FEull : e) << 52;
    }
    if (i % 4 == 0) bits[i % 8] = 0x0000180000000000ull | (uint64_t)i << 63;
    __m512d a;
    memcpy(&a, bits, 64);
    __m512d r = _mm512_rcp14_pd(a);
    TV_OUTK(t, "_mm512_rcp14_pd", r, TV_F64);
  }
  static const uint64_t exact[8] = {0x0000000000000000, 0x8000000000000000, 0x7ff0000000000000,
                                    0xfff0000000000000, 0x7ff8000000000000, 0x0000000000000010,
                                    0x8000000000000010, 0xfff8000000000001};
  __m512d a;
  memcpy(&a, exact, 64);
  __m512d r = _mm512_rcp14_pd(a);
  TV_OUTK(t, "_mm512_rcp14_pd of 0, inf, NaN, tiny", r, TV_F64);
}

static const uint32_t k_token_f32[] = {0x7fc00001, 0xff800010, 0x00000000, 0x80000000, 0x3f800000,
                                       0xff800000, 0x7f800000, 0xc0a00000, 0x40a00000, 0x00000003,
                                       0x807fff00, 0xff7fffff};
static const uint64_t k_token_f64[] = {0x7ff8000000000001, 0xfff0000000000010, 0x0000000000000000,
                                       0x8000000000000000, 0x3ff0000000000000, 0xfff0000000000000,
                                       0x7ff0000000000000, 0xc014000000000000, 0x4014000000000000,
                                       0x0000000000000003, 0x800fffffffffff00, 0xffefffffffffffff};
static void fixupimm(tv_ctx *t) {
  for (int i = 0; i < 12; i++) {
    uint64_t k = tv512_mask_case(t, i % 8, 16);
    TV_RAND(__m512, a, TV_LF32);
    TV_RAND(__m512d, d, TV_LF64);
    uint32_t b32[16], c32[16];
    uint64_t e64[8], g64[8];
    for (int j = 0; j < 16; j++) b32[j] = k_token_f32[(i + j) % 12], c32[j] = (uint32_t)tv_rand(t);
    for (int j = 0; j < 8; j++) e64[j] = k_token_f64[(i + j * 5) % 12], g64[j] = tv_rand(t);
    __m512 b;
    __m512d e;
    __m512i c, g;
    memcpy(&b, b32, 64), memcpy(&c, c32, 64), memcpy(&e, e64, 64), memcpy(&g, g64, 64);
    __m512 r[6] = {_mm512_fixupimm_ps(a, b, c, 0), _mm512_mask_fixupimm_ps(a, (__mmask16)k, b, c, 0x55),
                   _mm512_maskz_fixupimm_ps((__mmask16)k, a, b, c, 0xFF),
                   _mm512_fixupimm_round_ps(a, b, c, 0, _MM_FROUND_NO_EXC),
                   _mm512_mask_fixupimm_round_ps(a, (__mmask16)k, b, c, 0x55, _MM_FROUND_NO_EXC),
                   _mm512_maskz_fixupimm_round_ps((__mmask16)k, a, b, c, 0xFF, _MM_FROUND_CUR_DIRECTION)};
    TV_OUTK(t, "_mm512_(mask(z)_)fixupimm(_round)_ps", r, TV_F32);
    __m512d q[6] = {_mm512_fixupimm_pd(d, e, g, 0), _mm512_mask_fixupimm_pd(d, (__mmask8)k, e, g, 0x55),
                    _mm512_maskz_fixupimm_pd((__mmask8)k, d, e, g, 0xFF),
                    _mm512_fixupimm_round_pd(d, e, g, 0, _MM_FROUND_NO_EXC),
                    _mm512_mask_fixupimm_round_pd(d, (__mmask8)k, e, g, 0x55, _MM_FROUND_CUR_DIRECTION),
                    _mm512_maskz_fixupimm_round_pd((__mmask8)k, d, e, g, 0xFF, _MM_FROUND_NO_EXC)};
    TV_OUTK(t, "_mm512_(mask(z)_)fixupimm(_round)_pd", q, TV_F64);
  }
}
static const uint32_t k_grid_f32[16] = {0x00000000, 0x80000000, 0x7f800000, 0xff800000,
                                        0x7fc00001, 0xffc00002, 0x7f800003, 0xff800004,
                                        0x00000005, 0x80000005, 0x40000000, 0xc0000000,
                                        0x3f800000, 0xbf800000, 0x7f7fffff, 0x3f000000};
static const uint64_t k_grid_f64[8] = {0x0000000000000000, 0x8000000000000000, 0x7ff8000000000001,
                                       0xfff0000000000002, 0x000fffffffffffff, 0x8000000000000001,
                                       0xfff0000000000000, 0xc000000000000000};
#define FPCLASS(imm)                                                         \
  {                                                                          \
    uint16_t m[2] = {_mm512_fpclass_ps_mask(a, imm), _mm512_fpclass_pd_mask(c, imm)}; \
    TV_OUT(t, "_mm512_fpclass_ps_mask/_mm512_fpclass_pd_mask", m);           \
  }
static void fpclass(tv_ctx *t) {
  __m512 a;
  __m512d c;
  memcpy(&a, k_grid_f32, 64), memcpy(&c, k_grid_f64, 64);
  OPAQUE(a);
  OPAQUE(c);
  TV_REP256(FPCLASS)
}

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 6;
  TV_EACH_DIRECTION(t, basic(t));
  tv512_rounds = 4;
  _MM_SET_ROUNDING_MODE(_MM_ROUND_UP);
  tv_fpcr_resync(t);
  sqrt_round(t);
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  tv_fpcr_resync(t);
  rcp14(t);
  fixupimm(t);
  tv_set_flush(t, 1);
  fixupimm(t);
  tv_set_flush(t, 0);
  fpclass(t);
}
