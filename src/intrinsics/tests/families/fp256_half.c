/* 256-bit half-precision arithmetic and fused family, and the
 * double-precision rcp14 forms: the forms libtrovec512 also builds.
 *
 * The host has no half-precision arithmetic: the x86 side is the half
 * model (half256_model.h), which rounds each exact result once in the
 * MXCSR direction, so every result is compared bit for bit (NaNs aside)
 * under all four directions. Minimum and maximum follow x86's rule,
 * b for equal operands and NaNs. rcp_ph and rsqrt_ph are modelled as the
 * library defines them, 1/a and 1/sqrt(a) correctly rounded, as x86
 * silicon gives them (x86 only bounds its approximations).
 *
 * rcp14 and rsqrt14 are compared bit for bit with silicon. */
#include "vec256_cases.h"
#include "half256_model.h"

const char tv_family_name[] = "fp256_half";

#if TV_REFERENCE_SIDE
#define _mm256_min_ph(a, b) tv_h256_map2(a, b, tv_h_min)
#define _mm256_mask_min_ph(s, k, a, b) tv_h256_select(s, k, _mm256_min_ph(a, b), 2)
#define _mm256_maskz_min_ph(k, a, b) tv_h256_select(tv_h256_zero(), k, _mm256_min_ph(a, b), 2)
#define _mm256_max_ph(a, b) tv_h256_map2(a, b, tv_h_max)
#define _mm256_mask_max_ph(s, k, a, b) tv_h256_select(s, k, _mm256_max_ph(a, b), 2)
#define _mm256_maskz_max_ph(k, a, b) tv_h256_select(tv_h256_zero(), k, _mm256_max_ph(a, b), 2)
#define _mm256_add_ph(a, b) tv_h256_map2(a, b, tv_h_add)
#define _mm256_mask_add_ph(s, k, a, b) tv_h256_select(s, k, _mm256_add_ph(a, b), 2)
#define _mm256_maskz_add_ph(k, a, b) tv_h256_select(tv_h256_zero(), k, _mm256_add_ph(a, b), 2)
#define _mm256_sub_ph(a, b) tv_h256_map2(a, b, tv_h_sub)
#define _mm256_mask_sub_ph(s, k, a, b) tv_h256_select(s, k, _mm256_sub_ph(a, b), 2)
#define _mm256_maskz_sub_ph(k, a, b) tv_h256_select(tv_h256_zero(), k, _mm256_sub_ph(a, b), 2)
#define _mm256_mul_ph(a, b) tv_h256_map2(a, b, tv_h_mul)
#define _mm256_mask_mul_ph(s, k, a, b) tv_h256_select(s, k, _mm256_mul_ph(a, b), 2)
#define _mm256_maskz_mul_ph(k, a, b) tv_h256_select(tv_h256_zero(), k, _mm256_mul_ph(a, b), 2)
#define _mm256_sqrt_ph(a) tv_h256_map1(a, tv_h_sqrt)
#define _mm256_mask_sqrt_ph(s, k, a) tv_h256_select(s, k, _mm256_sqrt_ph(a), 2)
#define _mm256_maskz_sqrt_ph(k, a) tv_h256_select(tv_h256_zero(), k, _mm256_sqrt_ph(a), 2)
#define _mm256_rcp_ph(a) tv_h256_map1(a, tv_h_rcp)
#define _mm256_mask_rcp_ph(s, k, a) tv_h256_select(s, k, _mm256_rcp_ph(a), 2)
#define _mm256_maskz_rcp_ph(k, a) tv_h256_select(tv_h256_zero(), k, _mm256_rcp_ph(a), 2)
#define _mm256_rsqrt_ph(a) tv_h256_map1(a, tv_h_rsqrt)
#define _mm256_mask_rsqrt_ph(s, k, a) tv_h256_select(s, k, _mm256_rsqrt_ph(a), 2)
#define _mm256_maskz_rsqrt_ph(k, a) tv_h256_select(tv_h256_zero(), k, _mm256_rsqrt_ph(a), 2)
#define _mm256_fmadd_ph(a, b, c) tv_h256_map3(a, b, c, tv_h_fmadd, tv_h_fmadd, 0)
#define _mm256_mask_fmadd_ph(a, k, b, c) tv_h256_select(a, k, _mm256_fmadd_ph(a, b, c), 2)
#define _mm256_mask3_fmadd_ph(a, b, c, k) tv_h256_select(c, k, _mm256_fmadd_ph(a, b, c), 2)
#define _mm256_maskz_fmadd_ph(k, a, b, c) tv_h256_select(tv_h256_zero(), k, _mm256_fmadd_ph(a, b, c), 2)
#define _mm256_fmsub_ph(a, b, c) tv_h256_map3(a, b, c, tv_h_fmsub, tv_h_fmsub, 0)
#define _mm256_mask_fmsub_ph(a, k, b, c) tv_h256_select(a, k, _mm256_fmsub_ph(a, b, c), 2)
#define _mm256_mask3_fmsub_ph(a, b, c, k) tv_h256_select(c, k, _mm256_fmsub_ph(a, b, c), 2)
#define _mm256_maskz_fmsub_ph(k, a, b, c) tv_h256_select(tv_h256_zero(), k, _mm256_fmsub_ph(a, b, c), 2)
#define _mm256_fnmadd_ph(a, b, c) tv_h256_map3(a, b, c, tv_h_fnmadd, tv_h_fnmadd, 0)
#define _mm256_mask_fnmadd_ph(a, k, b, c) tv_h256_select(a, k, _mm256_fnmadd_ph(a, b, c), 2)
#define _mm256_mask3_fnmadd_ph(a, b, c, k) tv_h256_select(c, k, _mm256_fnmadd_ph(a, b, c), 2)
#define _mm256_maskz_fnmadd_ph(k, a, b, c) tv_h256_select(tv_h256_zero(), k, _mm256_fnmadd_ph(a, b, c), 2)
#define _mm256_fnmsub_ph(a, b, c) tv_h256_map3(a, b, c, tv_h_fnmsub, tv_h_fnmsub, 0)
#define _mm256_mask_fnmsub_ph(a, k, b, c) tv_h256_select(a, k, _mm256_fnmsub_ph(a, b, c), 2)
#define _mm256_mask3_fnmsub_ph(a, b, c, k) tv_h256_select(c, k, _mm256_fnmsub_ph(a, b, c), 2)
#define _mm256_maskz_fnmsub_ph(k, a, b, c) tv_h256_select(tv_h256_zero(), k, _mm256_fnmsub_ph(a, b, c), 2)
#define _mm256_fmaddsub_ph(a, b, c) tv_h256_map3(a, b, c, tv_h_fmadd, tv_h_fmsub, 0x5555)
#define _mm256_mask_fmaddsub_ph(a, k, b, c) tv_h256_select(a, k, _mm256_fmaddsub_ph(a, b, c), 2)
#define _mm256_mask3_fmaddsub_ph(a, b, c, k) tv_h256_select(c, k, _mm256_fmaddsub_ph(a, b, c), 2)
#define _mm256_maskz_fmaddsub_ph(k, a, b, c) tv_h256_select(tv_h256_zero(), k, _mm256_fmaddsub_ph(a, b, c), 2)
#define _mm256_fmsubadd_ph(a, b, c) tv_h256_map3(a, b, c, tv_h_fmadd, tv_h_fmsub, 0xAAAA)
#define _mm256_mask_fmsubadd_ph(a, k, b, c) tv_h256_select(a, k, _mm256_fmsubadd_ph(a, b, c), 2)
#define _mm256_mask3_fmsubadd_ph(a, b, c, k) tv_h256_select(c, k, _mm256_fmsubadd_ph(a, b, c), 2)
#define _mm256_maskz_fmsubadd_ph(k, a, b, c) tv_h256_select(tv_h256_zero(), k, _mm256_fmsubadd_ph(a, b, c), 2)

/* The reductions' fixed tree, each step rounded to half. */
static uint16_t model_reduce(__m256h a, tv_h2 op) {
  uint16_t x[16], s[8];
  memcpy(x, &a, 32);
  for (int i = 0; i < 8; i++) s[i] = op(x[i], x[i + 8]);
  return op(op(op(s[4], s[0]), op(s[6], s[2])), op(op(s[3], s[7]), op(s[5], s[1])));
}
#define _mm256_reduce_add_ph(a) model_reduce(a, tv_h_add)
#define _mm256_reduce_mul_ph(a) model_reduce(a, tv_h_mul)
/* Maximum and minimum: m_i from lanes i and i + 8 (lane i + 8 for equal
 * values and NaNs), then the 128-bit tree: (m0, m2), (m1, m3), (m4, m6),
 * (m5, m7), whose winners meet as (A, C), (B, D) and (E, F), the later
 * value of each pair kept when they compare equal or unordered. */
static uint16_t model_reduce_pick(__m256h a, tv_h2 op) {
  uint16_t x[16], m[8];
  memcpy(x, &a, 32);
  for (int i = 0; i < 8; i++) m[i] = op(x[i], x[i + 8]);
  uint16_t e = op(op(m[0], m[2]), op(m[4], m[6])), f = op(op(m[1], m[3]), op(m[5], m[7]));
  return op(e, f);
}
#define _mm256_reduce_max_ph(a) model_reduce_pick(a, tv_h_max)
#define _mm256_reduce_min_ph(a) model_reduce_pick(a, tv_h_min)
#define HALF_BITS(x) (x)
#else
static uint16_t HALF_BITS(_Float16 x) {
  uint16_t b;
  memcpy(&b, &x, 2);
  return b;
}
#endif

#define PH(op) C256_BINARY(op, ph, __m256h, __mmask16, 16, TV_LF16, TV_F16)
#define PH1(op) C256_UNARY(op, ph, __m256h, __mmask16, 16, TV_LF16, TV_F16)
#define PH3(op) C256_TERNARY(op, ph, __m256h, __mmask16, 16, TV_LF16, TV_F16)

/* Minimum and maximum compare exactly: b for equal operands and NaNs. */
static void half_min_max(tv_ctx *t) {
  C256_BINARY(min, ph, __m256h, __mmask16, 16, TV_LF16, TV_EXACT)
  C256_BINARY(max, ph, __m256h, __mmask16, 16, TV_LF16, TV_EXACT)
}

static void half(tv_ctx *t) {
  PH(add) PH(sub) PH(mul)
  PH1(sqrt) PH1(rcp) PH1(rsqrt)
  PH3(fmadd) PH3(fmsub) PH3(fnmadd) PH3(fnmsub) PH3(fmaddsub) PH3(fmsubadd)
}

/* Products that nearly cancel c: a = 1 + x, b = 1 - x, c = -1. */
static void half_cancel(tv_ctx *t) {
  uint16_t a[16], b[16], c[16];
  for (int i = 0; i < 16; i++) {
    unsigned x = (unsigned)(tv_rand(t) % 64 + 1);
    a[i] = (uint16_t)(0x3C00 + x), b[i] = (uint16_t)(0x3C00 - x), c[i] = i & 1 ? 0x3C00 : 0xBC00;
  }
  __m256h va, vb, vc;
  memcpy(&va, a, 32), memcpy(&vb, b, 32), memcpy(&vc, c, 32);
  __asm__ volatile("" : : "r"(&va), "r"(&vb), "r"(&vc) : "memory");
  __m256h r[4] = {_mm256_fmadd_ph(va, vb, vc), _mm256_fnmsub_ph(va, vb, vc),
                  _mm256_fmaddsub_ph(va, vb, vc), _mm256_fmsubadd_ph(va, vb, vc)};
  TV_OUTK(t, "fused ph near cancellation", r, TV_F16);
}

/* All magnitudes, subnormal results included. */
static void rcp14(tv_ctx *t) {
  for (int i = 0; i < 24; i++) {
    unsigned k = tv_mask_case(t, i, 4);
    uint64_t bits[4];
    for (int j = 0; j < 4; j++) {
      uint64_t r = tv_rand(t);
      uint64_t e = r >> 52 & 0x7FF;
      bits[j] = (r & 0x800FFFFFFFFFFFFFull) | (e == 0x7FF ? 0x7FEull : e) << 52;
    }
    if (i % 4 == 0) bits[i % 4] = 0x0000180000000000ull | (uint64_t)i << 63;
    __m256d a, src;
    memcpy(&a, bits, 32);
    TV_FILL(t, src, TV_LF64);
    __m256d r[2] = {_mm256_mask_rcp14_pd(src, (__mmask8)k, a), _mm256_maskz_rcp14_pd((__mmask8)k, a)};
    TV_OUTK(t, "_mm256_mask_rcp14_pd/_mm256_maskz_rcp14_pd", r, TV_F64);
  }
  static const uint64_t exact[8] = {0x0000000000000000, 0x8000000000000000, 0x7ff0000000000000,
                                    0xfff0000000000000, 0x7ff8000000000000, 0x0000000000000010,
                                    0x8000000000000010, 0xfff8000000000001};
  __m256d a[2];
  memcpy(a, exact, 64);
  __m256d r[2] = {_mm256_maskz_rcp14_pd(0xF, a[0]), _mm256_maskz_rcp14_pd(0xF, a[1])};
  TV_OUTK(t, "_mm256_maskz_rcp14_pd of 0, inf, NaN, tiny", r, TV_F64);
}

/* Sums and products of random lanes, of 1 to 16, and of opposite
 * infinities. */
static void reductions(tv_ctx *t) {
  for (int i = 0; i < 16; i++) {
    TV_RAND(__m256h, a, TV_LF16);
    if (i < 2) {
      uint16_t x[16];
      for (int j = 0; j < 16; j++) x[j] = (uint16_t)(0x3C00 + (j << 6)); /* 1 to 2 */
      if (i == 1) x[3] = 0x7C00, x[11] = 0xFC00;
      memcpy(&a, x, 32);
    }
    uint16_t r[2] = {HALF_BITS(_mm256_reduce_add_ph(a)), HALF_BITS(_mm256_reduce_mul_ph(a))};
    TV_OUTK(t, "_mm256_reduce_add_ph/_mm256_reduce_mul_ph", r, TV_F16);
  }
}

/* Maximum and minimum return one of the lanes bit for bit: random lanes,
 * equal magnitudes of both signs (which zero survives follows the tree),
 * a NaN in one lane (it drops out together with its partner unless it is
 * the later value of every pair it meets), all NaNs. */
static void reductions_pick(tv_ctx *t) {
  for (int i = 0; i < 40; i++) {
    TV_RAND(__m256h, a, TV_LF16);
    uint16_t x[16];
    memcpy(x, &a, 32);
    if (i < 16) {
      for (int j = 0; j < 16; j++) x[j] = (uint16_t)((j * 5 + i) % 3 ? 0x0000 : 0x8000);
      x[i] = (uint16_t)(i & 1 ? 0x7E00 : 0xFE01); /* a NaN in lane i */
    } else if (i < 20) {
      for (int j = 0; j < 16; j++) x[j] = (uint16_t)(((j + i) & 1) << 15 | 0x3C00);
    } else if (i == 20) {
      for (int j = 0; j < 16; j++) x[j] = (uint16_t)(0x7E00 | j);
    }
    memcpy(&a, x, 32);
    uint16_t r[2] = {HALF_BITS(_mm256_reduce_max_ph(a)), HALF_BITS(_mm256_reduce_min_ph(a))};
    TV_OUTK(t, "_mm256_reduce_max_ph/_mm256_reduce_min_ph", r, TV_EXACT);
  }
}

/* rsqrt14 of doubles is bit-exact against silicon. */
static void rsqrt14(tv_ctx *t) {
  C256_UNARY_MASKED(rsqrt14, pd, __m256d, __mmask8, 4, TV_LF64, TV_F64)
}

void tv_family_run(tv_ctx *t) {
  tv256_rounds = 16;
  half_min_max(t);
  tv256_rounds = 8;
  TV_EACH_DIRECTION(t, half(t));
  TV_EACH_DIRECTION(t, half_cancel(t));
  TV_EACH_DIRECTION(t, reductions(t));
  rcp14(t);
  tv256_rounds = 16;
  rsqrt14(t);
  reductions_pick(t);
}
