/* 256-bit single- and double-precision arithmetic against x86 silicon
 * (AVX, FMA, AVX-512VL): the masked add, sub and mul (the unmasked ones
 * are family frame256) and the fused family in all their forms, under
 * each of the four MXCSR directions, and the dot product for every
 * immediate (all -0.0 products sum to -0.0). Square roots and reciprocal
 * estimates are family fp256_recip. */
#include "vec256_cases.h"

const char tv_family_name[] = "fp256_arith";

static void arith(tv_ctx *t) {
  C256_BINARY_MASKED(add, ps, __m256, __mmask8, 8, TV_LF32, TV_F32)
  C256_BINARY_MASKED(sub, ps, __m256, __mmask8, 8, TV_LF32, TV_F32)
  C256_BINARY_MASKED(mul, ps, __m256, __mmask8, 8, TV_LF32, TV_F32)
  C256_BINARY_MASKED(add, pd, __m256d, __mmask8, 4, TV_LF64, TV_F64)
  C256_BINARY_MASKED(sub, pd, __m256d, __mmask8, 4, TV_LF64, TV_F64)
  C256_BINARY_MASKED(mul, pd, __m256d, __mmask8, 4, TV_LF64, TV_F64)
}

/* Loads that the compiler cannot see through, so that no constant
 * operation is folded at compile time in the wrong direction. */
static __m256 ld_ps(const float *p) {
  __m256 v;
  memcpy(&v, p, 32);
  __asm__ volatile("" : : "r"(&v) : "memory");
  return v;
}
static __m256d ld_pd(const double *p) {
  __m256d v;
  memcpy(&v, p, 32);
  __asm__ volatile("" : : "r"(&v) : "memory");
  return v;
}

#define FUSED(s, T, n, L, K)                                                 \
  C256_TERNARY(fmadd, s, T, __mmask8, n, L, K)                               \
  C256_TERNARY(fmsub, s, T, __mmask8, n, L, K)                               \
  C256_TERNARY(fnmadd, s, T, __mmask8, n, L, K)                              \
  C256_TERNARY(fnmsub, s, T, __mmask8, n, L, K)                              \
  C256_TERNARY(fmaddsub, s, T, __mmask8, n, L, K)                            \
  C256_TERNARY(fmsubadd, s, T, __mmask8, n, L, K)

/* Operands whose product nearly cancels c, so the single rounding shows:
 * a = 1 + x, b = 1 - x, c = -1 (and the double twins). */
static void fused(tv_ctx *t) {
  FUSED(ps, __m256, 8, TV_LF32, TV_F32)
  FUSED(pd, __m256d, 4, TV_LF64, TV_F64)
  float fa[8], fb[8], fc[8];
  for (int i = 0; i < 8; i++) {
    float x = (float)(tv_rand(t) % 4096 + 1) * 0x1p-23f;
    fa[i] = 1.0f + x, fb[i] = 1.0f - x, fc[i] = i & 1 ? 1.0f : -1.0f;
  }
  __m256 a = ld_ps(fa), b = ld_ps(fb), c = ld_ps(fc);
  __m256 r[4] = {_mm256_fmadd_ps(a, b, c), _mm256_fmsub_ps(a, b, c), _mm256_fnmadd_ps(a, b, c),
                 _mm256_fmaddsub_ps(a, b, c)};
  TV_OUTK(t, "fused ps near cancellation", r, TV_F32);
  double da[4], db[4], dc[4];
  for (int i = 0; i < 4; i++) {
    double x = (double)(tv_rand(t) % 4096 + 1) * 0x1p-52;
    da[i] = 1.0 + x, db[i] = 1.0 - x, dc[i] = i & 1 ? 1.0 : -1.0;
  }
  __m256d e = ld_pd(da), f = ld_pd(db), g = ld_pd(dc);
  __m256d q[4] = {_mm256_fmadd_pd(e, f, g), _mm256_fnmsub_pd(e, f, g), _mm256_fnmadd_pd(e, f, g),
                  _mm256_fmsubadd_pd(e, f, g)};
  TV_OUTK(t, "fused pd near cancellation", q, TV_F64);
}

#define DP(imm)                                                              \
  {                                                                          \
    TV_RAND(__m256, a, TV_LF32);                                             \
    TV_RAND(__m256, b, TV_LF32);                                             \
    __m256 r = _mm256_dp_ps(a, b, imm);                                      \
    TV_OUTK(t, "_mm256_dp_ps", r, TV_F32);                                   \
  }
/* Every immediate on random lanes; then, in each direction, signed-zero
 * and cancelling products under a few immediates. */
static void dot_all(tv_ctx *t) { TV_REP256(DP) }
static void dot_signs(tv_ctx *t) {
  static const float zeros[8] = {-0.0f, -0.0f, -0.0f, -0.0f, -0.0f, 0.0f, -0.0f, -0.0f};
  static const float ones[8] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
  static const float cancel[8] = {1.0f, -1.0f, 3.0f, -3.0f, 1e30f, -1e30f, 0x1p-149f, -0.0f};
  __m256 z = ld_ps(zeros), one = ld_ps(ones), c = ld_ps(cancel);
  __m256 r[8] = {_mm256_dp_ps(z, one, 0xFF), _mm256_dp_ps(z, one, 0x31),
                 _mm256_dp_ps(c, one, 0xFF), _mm256_dp_ps(c, one, 0xCF),
                 _mm256_dp_ps(c, c, 0x7E), _mm256_dp_ps(z, z, 0x0F),
                 _mm256_dp_ps(one, c, 0xF1), _mm256_dp_ps(c, one, 0x3A)};
  TV_OUTK(t, "_mm256_dp_ps signed zeros and cancellation", r, TV_F32);
}

void tv_family_run(tv_ctx *t) {
  TV_EACH_DIRECTION(t, arith(t));
  TV_EACH_DIRECTION(t, fused(t));
  dot_all(t);
  TV_EACH_DIRECTION(t, dot_signs(t));
}
