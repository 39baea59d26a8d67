/* The 512-bit single getmant, merge-masked class tests and double 14-bit
 * reciprocal square root against x86 silicon (AVX-512F and DQ).
 * getmant runs every interval with sign controls 0 to 2 on an edge table
 * (zeros, denormals, infinities, NaNs, interval boundaries) and on random
 * lanes; fpclass every category set under edge and random masks on one
 * lane per category; rsqrt14 an edge table, denormals and random lanes
 * across the whole exponent range. */
#include "arith512_cases.h"

const char tv_family_name[] = "nonly512";

static const uint32_t k_mant_f32[16] = {
    0x00000000, 0x80000000, 0x7f800000, 0xff800000, 0x7fc00000, 0xffa00001,
    0x00000001, 0x807fffff, 0x3f800000, 0xbfc00000, 0x3fbfffff, 0x3f400000,
    0x3effffff, 0xc0400000, 0x7f7fffff, 0x00400000};

/* imm = interval | sign control << 2; sign control 3 is not one of x86's. */
#define GETMANT(imm)                                                         \
  if ((imm) < 12) {                                                          \
    __m512 r[3] = {_mm512_getmant_ps(e, (imm) & 3, (imm) >> 2),              \
                   _mm512_getmant_round_ps(a, (imm) & 3, (imm) >> 2, _MM_FROUND_CUR_DIRECTION), \
                   _mm512_getmant_round_ps(e, (imm) & 3, (imm) >> 2, _MM_FROUND_NO_EXC)}; \
    TV_OUTK(t, TV_IMM_WHAT("_mm512_getmant(_round)_ps ", imm), r, TV_F32);   \
  }
static void getmant(tv_ctx *t) {
  __m512 e = ld_ps(k_mant_f32);
  TV512_LOOP({
    TV_RAND(__m512, a, TV_LF32);
    TV_REP16(GETMANT, 0)
  })
}

/* Lane j of round r holds category value j (doubles j + 8r); k runs the
 * edge masks, then random ones. */
static const uint32_t k_class_f32[16] = {
    0x7fc00000, 0x00000000, 0x80000000, 0x7f800000, 0xff800000, 0x00000001, 0xbf800000, 0x7fa00000,
    0xffc00001, 0x3f800000, 0x807fffff, 0xff800001, 0x00400000, 0xff7fffff, 0x80000001, 0x7f7fffff};
static const uint64_t k_class_f64[16] = {
    0x7ff8000000000000, 0x0000000000000000, 0x8000000000000000, 0x7ff0000000000000,
    0xfff0000000000000, 0x0000000000000001, 0xbff0000000000000, 0x7ff4000000000000,
    0xfff8000000000001, 0x800fffffffffffff, 0xfff0000000000001, 0x3ff0000000000000,
    0x8000000000000001, 0xffefffffffffffff, 0x0008000000000000, 0x7fefffffffffffff};
#define FPCLASS(c)                                                           \
  {                                                                          \
    uint16_t m[3] = {_mm512_mask_fpclass_ps_mask((__mmask16)k, a, (c)),      \
                     _mm512_mask_fpclass_pd_mask((__mmask8)k, d[0], (c)),    \
                     _mm512_mask_fpclass_pd_mask((__mmask8)(k >> 8), d[1], (c))}; \
    TV_OUT(t, TV_IMM_WHAT("_mm512_mask_fpclass_ps/pd_mask ", c), m);         \
  }
static void classes(tv_ctx *t) {
  __m512 a = ld_ps(k_class_f32);
  __m512d d[2] = {ld_pd(k_class_f64), ld_pd(k_class_f64 + 8)};
  for (int i = 0; i < 8; i++) {
    uint64_t k = tv512_mask_case(t, i, 16);
    TV_REP256(FPCLASS)
  }
}

/* x86's estimate bit for bit (any NaN for a NaN). */
static const uint64_t k_rsqrt_f64[16] = {
    0x4010000000000000, 0x3ff0000000000000, 0x4000000000000000, 0x8000000000000000,
    0x7ff0000000000000, 0xbff0000000000000, 0x0000000000000001, 0x000fffffffffffff,
    0x0000000000000000, 0x7ff8000000000001, 0x7fefffffffffffff, 0x3fefffffffffffff,
    0x0010000000000000, 0x4003ffffffffffff, 0x3ff0000000000001, 0xfff0000000000000};
static void rsqrt14(tv_ctx *t) {
  __m512d e[2] = {_mm512_rsqrt14_pd(ld_pd(k_rsqrt_f64)), _mm512_rsqrt14_pd(ld_pd(k_rsqrt_f64 + 8))};
  TV_OUTK(t, "_mm512_rsqrt14_pd edges", e, TV_F64);
  C512_UNARY(rsqrt14, pd, __m512d, TV_LF64, TV_F64)
  /* Positive lanes of every exponent, denormals (exponent field 0) in
   * every other round. */
  for (int i = 0; i < 32; i++) {
    uint64_t bits[8];
    for (int j = 0; j < 8; j++) {
      uint64_t r = tv_rand(t), ex = r >> 52 & 0x7ff;
      bits[j] = (r & 0x000fffffffffffffull) | (i & 1 ? 0 : (ex == 0x7ff ? 0x7fe : ex) << 52);
    }
    __m512d r = _mm512_rsqrt14_pd(ld_pd(bits));
    TV_OUTK(t, "_mm512_rsqrt14_pd exponents", r, TV_F64);
  }
}

void tv_family_run(tv_ctx *t) {
  getmant(t);
  classes(t);
  rsqrt14(t);
}
