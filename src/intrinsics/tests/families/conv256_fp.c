/* 256-bit conversions between integers, single and double precision and
 * F16C's half-precision forms, against x86 silicon (AVX2, F16C,
 * AVX-512F/VL/DQ). The bfloat16 conversions are in conv256_bf16.
 *
 * Every float-to-integer member runs in all four MXCSR directions over
 * the threshold grid (+-2^31, +-2^32, +-2^63, +-2^64 and neighbours, the
 * halfway cases near the 32-bit limits, +-0.4, +-0.6, -0.0, NaN, +-inf;
 * the masked forms under random masks) and over random lanes mixed with
 * those values; _mm256_cvtps_ph runs with every immediate 0 to 255 in
 * each direction, its masked forms with every immediate. */
#include "conv256_cases.h"

const char tv_family_name[] = "conv256_fp";

#define K8 __mmask8
#define K16 __mmask16

/* fn over the grid: lane j of vector g holds edge g * L + j. */
#define GRID(fn, at, ltype, L)                                               \
  for (unsigned g_ = 0; g_ * L < COUNT(k_fp_edges); g_++) {                  \
    ltype x_[L];                                                             \
    for (unsigned j_ = 0; j_ < L; j_++)                                      \
      x_[j_] = (ltype)k_fp_edges[(g_ * L + j_) % COUNT(k_fp_edges)];         \
    at a;                                                                    \
    memcpy(&a, x_, sizeof a);                                                \
    __typeof__(fn(a)) r = fn(a);                                             \
    TV_OUT(t, #fn, r);                                                       \
  }
/* The masked forms over the grid, with a random mask and src. */
#define GRID_MASKED(sfx, rt, at, ltype, L)                                   \
  for (unsigned g_ = 0; g_ * L < COUNT(k_fp_edges); g_++) {                  \
    ltype x_[L];                                                             \
    for (unsigned j_ = 0; j_ < L; j_++)                                      \
      x_[j_] = (ltype)k_fp_edges[(g_ * L + j_) % COUNT(k_fp_edges)];         \
    at a;                                                                    \
    memcpy(&a, x_, sizeof a);                                                \
    TV_RAND(rt, src, TV_BYTES);                                              \
    unsigned k = (unsigned)tv_rand(t);                                       \
    rt r[2] = {_mm256_mask_##sfx(src, (K8)k, a), _mm256_maskz_##sfx((K8)(k >> 8), a)}; \
    TV_OUT(t, "_mm256_mask(z)_" #sfx, r);                                    \
  }
#define TO_INT(src, to, rt, at, ltype, L, lanes)                             \
  GRID(_mm256_cvt##src##_##to, at, ltype, L)                                 \
  GRID(_mm256_cvtt##src##_##to, at, ltype, L)                                \
  GRID_MASKED(cvt##src##_##to, rt, at, ltype, L)                             \
  GRID_MASKED(cvtt##src##_##to, rt, at, ltype, L)                            \
  ALL3(cvt##src##_##to, rt, at, K8, L, lanes, TV_EXACT)                      \
  ALL3(cvtt##src##_##to, rt, at, K8, L, lanes, TV_EXACT)
static void to_integer(tv_ctx *t) {
  TO_INT(ps, epi32, __m256i, __m256, float, 8, TV_LF32)
  TO_INT(ps, epu32, __m256i, __m256, float, 8, TV_LF32)
  TO_INT(ps, epi64, __m256i, __m128, float, 4, TV_LF32)
  TO_INT(ps, epu64, __m256i, __m128, float, 4, TV_LF32)
  TO_INT(pd, epi32, __m128i, __m256d, double, 4, TV_LF64)
  TO_INT(pd, epu32, __m128i, __m256d, double, 4, TV_LF64)
  TO_INT(pd, epi64, __m256i, __m256d, double, 4, TV_LF64)
  TO_INT(pd, epu64, __m256i, __m256d, double, 4, TV_LF64)
}

static void to_floating(tv_ctx *t) {
  ALL3(cvtepi32_ps, __m256, __m256i, K8, 8, TV_I32, TV_F32)
  MASKED(cvtepi32_pd, __m256d, __m128i, K8, 4, TV_I32, TV_F64)
  ALL3(cvtepu32_pd, __m256d, __m128i, K8, 4, TV_I32, TV_F64)
  ALL3(cvtepi64_ps, __m128, __m256i, K8, 4, TV_I64, TV_F32)
  ALL3(cvtepu64_ps, __m128, __m256i, K8, 4, TV_I64, TV_F32)
  ALL3(cvtepi64_pd, __m256d, __m256i, K8, 4, TV_I64, TV_F64)
  ALL3(cvtepu64_pd, __m256d, __m256i, K8, 4, TV_I64, TV_F64)
  CONV(_mm256_cvtps_pd, __m128, TV_LF32, TV_F64)
  ALL3(cvtpd_ps, __m128, __m256d, K8, 4, TV_LF64, TV_F32)
  ALL3(cvtph_ps, __m256, __m128i, K8, 8, TV_LF16, TV_F32)
}

/* Floats that need rounding at half precision's 11 bits, overflow, and
 * denormal results, with random ones. */
static __m256 half_inputs(tv_ctx *t) {
  static const float f[] = {1.00048828125f, -1.00146484375f, 65519.0f, -65520.0f, 0x1p-25f,
                            -0x1.8p-25f, 0x1.0018p-14f, 2049.0f, 1e9f, -3.0e-6f};
  float x[8];
  TV_FILL(t, x, TV_LF32);
  for (int j = 0; j < 8; j++)
    if (tv_rand(t) & 1) x[j] = f[tv_rand(t) % COUNT(f)];
  __m256 a;
  memcpy(&a, x, 32);
  return a;
}
#define PLAIN_PH(n)                                                          \
  {                                                                          \
    __m128i r = _mm256_cvtps_ph(a, n);                                       \
    TV_OUTK(t, "_mm256_cvtps_ph", r, TV_F16);                                \
  }
#define MASKED_PH(n)                                                         \
  {                                                                          \
    unsigned k = (unsigned)tv_rand(t);                                       \
    __m128i r[4] = {_mm256_mask_cvtps_ph(src, (K8)k, a, n), _mm256_maskz_cvtps_ph((K8)k, a, n), \
                    _mm256_mask_cvt_roundps_ph(src, (K8)(k >> 8), a, n),     \
                    _mm256_maskz_cvt_roundps_ph((K8)(k >> 8), a, n)};        \
    TV_OUTK(t, "masked _mm256_cvtps_ph forms", r, TV_F16);                   \
  }
static void to_half(tv_ctx *t) {
  __m256 a = half_inputs(t);
  TV_REP256(PLAIN_PH)
}
static void to_half_masked(tv_ctx *t) {
  __m256 a = half_inputs(t);
  TV_RAND(__m128i, src, TV_BYTES);
  TV_REP256(MASKED_PH)
}

void tv_family_run(tv_ctx *t) {
  tv_case_rounds = 16;
  TV_EACH_DIRECTION(t, (to_integer(t), to_floating(t), to_half(t)));
  to_half_masked(t);
  tv_case_rounds = TV_ROUNDS;
}
