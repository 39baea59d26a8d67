/* Round-scale, reduction and the 14-bit reciprocal approximations of
 * single and double lanes against x86 silicon (AVX-512F/DQ/VL):
 *   - roundscale and reduce under every immediate 0 to 255, on zeros,
 *     infinities, NaNs, huge values (whose scaling overflows), tiny and
 *     denormal ones and random ones, under each of the four MXCSR
 *     directions;
 *   - rsqrt14 bit for bit against silicon, over every exponent parity and
 *     segment, denormals and the special values;
 *   - rcp14 bit for bit against silicon, zeros, infinities and NaNs
 *     too.
 * Masked and scalar forms run over the edge masks and random ones. */
#include <math.h>

#include "masked_cases.h"

const char tv_family_name[] = "roundscale128";

static __m128 ps_bits(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  return _mm_castsi128_ps(_mm_setr_epi32((int)a, (int)b, (int)c, (int)d));
}
static __m128d pd_bits(uint64_t a, uint64_t b) {
  return _mm_castsi128_pd(_mm_set_epi64x((long long)b, (long long)a));
}

/* Zeros and infinities; huge (scaling overflows), tiny and denormal
 * values and a NaN. Random values and values near multiples of 2^-M run
 * through the scalar and masked forms below. */
static __m128 g_ps[2];
static __m128d g_pd[3];
static void special_values(void) {
  g_ps[0] = ps_bits(0x00000000, 0x80000000, 0x7F800000, 0xFF800000);
  g_ps[1] = ps_bits(0x7F7FFFFF, 0x80012345, 0x35800000, 0xFFC00000);
  g_pd[0] = pd_bits(0x0000000000000000, 0x8000000000000000);
  g_pd[1] = pd_bits(0x7FF0000000000000, 0xFFF0000000000000);
  g_pd[2] = pd_bits(0xFFE1CCF385EBC8A0, 0x800123456789ABCD);
}

#define RS_IMM(imm)                                                          \
  {                                                                          \
    __m128 f[4];                                                             \
    __m128d g[6];                                                            \
    for (int j = 0; j < 2; j++)                                              \
      f[j] = _mm_roundscale_ps(g_ps[j], imm), f[2 + j] = _mm_reduce_ps(g_ps[j], imm); \
    for (int j = 0; j < 3; j++)                                              \
      g[j] = _mm_roundscale_pd(g_pd[j], imm), g[3 + j] = _mm_reduce_pd(g_pd[j], imm); \
    TV_OUTK(t, TV_IMM_WHAT("roundscale/reduce ps ", imm), f, TV_F32);        \
    TV_OUTK(t, TV_IMM_WHAT("roundscale/reduce pd ", imm), g, TV_F64);        \
  }

static void every_immediate(tv_ctx *t) {
  special_values();
  TV_REP256(RS_IMM)
}

/* Values near multiples of 2^-M, halves and a few specials, for the
 * scalar and masked forms. */
static __m128 near_multiples(tv_ctx *t) {
  float v[4];
  for (int j = 0; j < 4; j++) {
    uint64_t r = tv_rand(t);
    v[j] = (float)((int64_t)(r % 4001) - 2000) / (float)(1 << (r >> 20) % 6);
  }
  __m128 a;
  memcpy(&a, v, 16);
  return a;
}

/* Odd rounds call the forms with an exception-suppression argument. */
#define SCALAR_FORMS(imm)                                                    \
  TV_MASK_LOOP(4, {                                                          \
    TV_RAND(__m128, src, TV_LF32);                                           \
    TV_RAND(__m128, a, TV_LF32);                                             \
    TV_RAND(__m128d, srcd, TV_LF64);                                         \
    TV_RAND(__m128d, c, TV_LF64);                                            \
    __m128 b = i_ & 1 ? near_multiples(t) : g_ps[i_ % 2];                    \
    __m128d d = i_ & 1 ? _mm_cvtps_pd(near_multiples(t)) : g_pd[i_ % 3];     \
    __mmask8 m = (__mmask8)k;                                                \
    __m128 f[6] = {_mm_mask_roundscale_ps(src, m, b, imm), _mm_maskz_reduce_ps(m, b, imm), \
                   i_ & 1 ? _mm_roundscale_round_ss(a, b, imm, 8) : _mm_roundscale_ss(a, b, imm), \
                   i_ & 1 ? _mm_reduce_round_ss(a, b, imm, 8) : _mm_reduce_ss(a, b, imm), \
                   i_ & 1 ? _mm_mask_roundscale_round_ss(src, m, a, b, imm, 8) \
                          : _mm_maskz_roundscale_ss(m, a, b, imm),           \
                   i_ & 1 ? _mm_maskz_reduce_round_ss(m, a, b, imm, 8)       \
                          : _mm_mask_reduce_ss(src, m, a, b, imm)};          \
    __m128d g[6] = {_mm_maskz_roundscale_pd(m, d, imm), _mm_mask_reduce_pd(srcd, m, d, imm), \
                    i_ & 1 ? _mm_roundscale_round_sd(c, d, imm, 8) : _mm_roundscale_sd(c, d, imm), \
                    i_ & 1 ? _mm_reduce_round_sd(c, d, imm, 8) : _mm_reduce_sd(c, d, imm), \
                    i_ & 1 ? _mm_maskz_roundscale_round_sd(m, c, d, imm, 8)  \
                           : _mm_mask_roundscale_sd(srcd, m, c, d, imm),     \
                    i_ & 1 ? _mm_mask_reduce_round_sd(srcd, m, c, d, imm, 8) \
                           : _mm_maskz_reduce_sd(m, c, d, imm)};             \
    if (i_ % 4 == 2)                                                         \
      f[0] = _mm_maskz_roundscale_ps(m, b, imm), f[1] = _mm_mask_reduce_ps(src, m, b, imm), \
      g[0] = _mm_mask_roundscale_pd(srcd, m, d, imm), g[1] = _mm_maskz_reduce_pd(m, d, imm); \
    TV_OUTK(t, "scalar and masked roundscale/reduce ss/ps " #imm, f, TV_F32); \
    TV_OUTK(t, "scalar and masked roundscale/reduce sd/pd " #imm, g, TV_F64); \
  })

/* Under each direction the selectors that name one (the reduction still
 * subtracts in that one) and one that takes the caller's. */
static void scalar_and_masked_directions(tv_ctx *t) {
  SCALAR_FORMS(0x01) SCALAR_FORMS(0x2A) SCALAR_FORMS(0xF4)
}
static void scalar_and_masked(tv_ctx *t) {
  SCALAR_FORMS(0x00) SCALAR_FORMS(0x13) SCALAR_FORMS(0x3B) SCALAR_FORMS(0x8E)
}

/* Reciprocal square root: every exponent of both parities and random
 * fractions, denormals, and the special values; bit for bit. */
static void rsqrt14(tv_ctx *t) {
  for (int e = -24; e < 280; e += 4) {
    uint32_t x[4];
    for (int j = 0; j < 4; j++)
      x[j] = (uint32_t)(e + j > 0 ? (e + j) % 255 : 0) << 23 | ((uint32_t)tv_rand(t) & 0x7FFFFF);
    __m128 a;
    memcpy(&a, x, 16);
    __m128 r[2] = {_mm_rsqrt14_ps(a), _mm_rsqrt14_ss(a, _mm_shuffle_ps(a, a, 0x4E))};
    TV_OUT(t, "_mm_rsqrt14_ps/ss", r);
  }
  for (int e = -150; e < 128; e += 4) { /* powers of two of both parities */
    float p[4];
    for (int j = 0; j < 4; j++) p[j] = ldexpf(1.0f, e + j);
    __m128 a;
    memcpy(&a, p, 16);
    __m128 r = _mm_rsqrt14_ps(a);
    __m128d g = _mm_rsqrt14_pd(_mm_setr_pd(ldexp(1.0, 8 * e + 1), ldexp(1.0, 7 * e)));
    TV_OUT(t, "_mm_rsqrt14_ps powers of two", r);
    TV_OUT(t, "_mm_rsqrt14_pd powers of two", g);
  }
  for (int i = 0; i < 2 * TV_ROUNDS; i++) {
    uint64_t y[2] = {tv_rand(t) & 0x7FFFFFFFFFFFFFFFull, tv_rand(t) & 0x000FFFFFFFFFFFFFull};
    __m128d d;
    memcpy(&d, y, 16);
    __m128d r = _mm_rsqrt14_pd(d);
    TV_OUTK(t, "_mm_rsqrt14_pd", r, TV_F64);
  }
  static const uint32_t k_f32[] = {0x00000000, 0x80000000, 0x7F800000, 0xFF800000,
                                   0x7FC00000, 0xFFC00000, 0x7FA00000, 0xBF800000,
                                   0x3F800000, 0x40800000, 0x00000001, 0x80000001};
  static const uint64_t k_f64[] = {0x0000000000000000, 0x8000000000000000, 0x7FF0000000000000,
                                   0xFFF0000000000000, 0x7FF8000000000000, 0xFFF8000000000000,
                                   0x7FF4000000000000, 0xBFF0000000000000, 0x3FF0000000000000,
                                   0x4010000000000000, 0x0000000000000001, 0x8000000000000001};
  for (int i = 0; i < 12; i += 4) {
    __m128 a = ps_bits(k_f32[i], k_f32[i + 1], k_f32[i + 2], k_f32[i + 3]);
    __m128 r = _mm_rsqrt14_ps(a);
    __m128d g[2] = {_mm_rsqrt14_pd(pd_bits(k_f64[i], k_f64[i + 1])),
                    _mm_rsqrt14_pd(pd_bits(k_f64[i + 2], k_f64[i + 3]))};
    TV_OUTK(t, "_mm_rsqrt14_ps specials", r, TV_F32);
    TV_OUTK(t, "_mm_rsqrt14_pd specials", g, TV_F64);
  }
  TV_MASK_LOOP(4, {
    TV_RAND(__m128, src, TV_LF32);
    TV_RAND(__m128, a, TV_LF32);
    TV_RAND(__m128, b, TV_LF32);
    __mmask8 m = (__mmask8)k;
    __m128 r[4] = {_mm_mask_rsqrt14_ps(src, m, a), _mm_maskz_rsqrt14_ps(m, a),
                   _mm_mask_rsqrt14_ss(src, m, a, b), _mm_maskz_rsqrt14_ss(m, a, b)};
    TV_OUTK(t, "masked rsqrt14", r, TV_F32);
  });
}

/* Finite non-zero floats whose reciprocals are normal. */
static __m128 finite_ps(tv_ctx *t) {
  uint32_t x[4];
  for (int j = 0; j < 4; j++) {
    uint64_t r = tv_rand(t);
    x[j] = (uint32_t)(r & 0x807FFFFF) | (uint32_t)(2 + (r >> 32) % 250) << 23;
  }
  __m128 a;
  memcpy(&a, x, 16);
  return a;
}

static void rcp14(tv_ctx *t) {
  TV_MASK_LOOP(4, {
    __m128 src = finite_ps(t), a = finite_ps(t), b = finite_ps(t);
    __mmask8 m = (__mmask8)k;
    __m128 r[6] = {_mm_rcp14_ps(a), _mm_mask_rcp14_ps(src, m, a), _mm_maskz_rcp14_ps(m, a),
                   _mm_rcp14_ss(a, b), _mm_mask_rcp14_ss(src, m, a, b), _mm_maskz_rcp14_ss(m, a, b)};
    TV_OUTK(t, "rcp14 forms", r, TV_F32);
  });
  __m128 z = ps_bits(0x00000000, 0x80000000, 0x7F800000, 0xFF800000);
  __m128 n = ps_bits(0x7FC00000, 0xFFC00000, 0x7FA00000, 0x3F800000);
  __m128 r[4] = {_mm_mask_rcp14_ps(n, 0xE, z), _mm_maskz_rcp14_ps(0x7, z),
                 _mm_rcp14_ss(n, z), _mm_mask_rcp14_ss(n, 1, z, _mm_shuffle_ps(z, z, 0x39))};
  TV_OUTK(t, "rcp14 of zeros and infinities", r, TV_F32);
}

void tv_family_run(tv_ctx *t) {
  TV_EACH_DIRECTION(t, every_immediate(t));
  TV_EACH_DIRECTION(t, scalar_and_masked_directions(t));
  scalar_and_masked(t);
  rsqrt14(t);
  rcp14(t);
}
