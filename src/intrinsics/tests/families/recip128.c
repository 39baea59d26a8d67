/* Reciprocal approximations. The 14-bit forms are compared bit for bit
 * with silicon. The legacy forms' approximation is no bit-exact
 * reference, so for finite inputs the x86 side records a model, the exact
 * reciprocal (or reciprocal square root) rounded to float
 * (legacy_estimate_model.h), and the
 * library's results are compared within x86's documented bound of
 * 1.5 * 2^-12. Zeros, infinities, NaNs, the legacy forms' denormal inputs
 * and the range where they flush tiny results to zero are recorded from
 * silicon and compared exactly. */
#include <math.h>

#include "legacy_estimate_model.h"
#include "vec128_cases.h"

const char tv_family_name[] = "recip128";

/* A float of random significand with exponent in [lo, hi], random sign. */
static float rand_float(tv_ctx *t, int lo, int hi, int any_sign) {
  uint64_t r = tv_rand(t);
  uint32_t e = (uint32_t)(lo + (int)((r >> 23) % (uint64_t)(hi - lo + 1)) + 127);
  uint32_t bits = (uint32_t)(r & 0x7FFFFF) | e << 23 | (any_sign && (r >> 40 & 1) ? 0x80000000u : 0);
  float f;
  memcpy(&f, &bits, 4);
  return f;
}
static double rand_double(tv_ctx *t) {
  uint64_t r = tv_rand(t);
  uint64_t e = r >> 52 & 0x7FF;
  if (e == 0x7FF) e = 0x7FE;
  double d;
  uint64_t bits = (r & 0x800FFFFFFFFFFFFFull) | e << 52;
  memcpy(&d, &bits, 8);
  return d;
}

static void approximations(tv_ctx *t) {
  for (int i = 0; i < 2 * TV_ROUNDS; i++) {
    /* normal inputs whose reciprocals are normal, and all magnitudes but
     * infinities and NaNs for the 14-bit forms (denormal in and out) */
    static const int range[4] = {3, 125, 20, 125};
    float fa[4], fp[4];
    for (int k = 0; k < 4; k++) fa[k] = rand_float(t, -range[k], range[k], 1);
    for (int k = 0; k < 4; k++) fp[k] = rand_float(t, -range[k] - (k & 1), range[k] + (k & 1) * 2, 0);
    __m128 a = _mm_loadu_ps(fa), p = _mm_loadu_ps(fp);
    uint32_t bits[4];
    for (int k = 0; k < 4; k++) {
      bits[k] = (uint32_t)tv_rand(t) & 0xFF7FFFFFu;     /* no infinity or NaN */
      if (k == 0 && i % 4 == 0) bits[k] &= 0x807FFFFFu; /* denormal */
    }
    __m128 w;
    memcpy(&w, bits, 16);
    double fd[2] = {0x1.8p-1040, 0};
    if (i % 4) fd[0] = rand_double(t);
    fd[1] = rand_double(t);
    __m128d d = _mm_loadu_pd(fd);
    __m128 r[3] = {_mm_rcp_ps(a), _mm_rsqrt_ps(p), _mm_rcp14_ps(w)};
    TV_LEGACY_RCP(r[0], a);
    TV_LEGACY_RSQRT(r[1], p);
    tv_emit(t, "_mm_rcp_ps/_mm_rsqrt_ps", r, 32, TV_APPROX_F32, 12);
    TV_OUTK(t, "_mm_rcp14_ps", r[2], TV_F32);
    __m128d q = _mm_rcp14_pd(d);
    TV_OUTK(t, "_mm_rcp14_pd", q, TV_F64);
  }
}

/* Inputs where silicon's result is exact: zeros, infinities and NaNs for
 * every form; for the legacy forms also denormals (read as zero) and, for
 * _mm_rcp_ps, magnitudes from 1.0000000000011b * 2^126 up, whose tiny
 * reciprocals are flushed to zero. */
static const uint32_t k_zero_inf_nan_f32[] = {0x00000000, 0x80000000, 0x7f800000,
                                             0xff800000, 0x7fc00000, 0xffc00001};
static const uint64_t k_zero_inf_nan_f64[] = {0x0000000000000000, 0x8000000000000000,
                                             0x7ff0000000000000, 0xfff0000000000000,
                                             0x7ff8000000000000, 0xfff8000000000001};
static const uint32_t k_denormal_f32[] = {0x00000001, 0x807fffff, 0x00400000, 0x80012345};
static const uint32_t k_flush_f32[] = {0x7e800c01, 0xfe800c01, 0x7ef00000,
                                      0x7f000000, 0xff7fffff, 0x7f7fffff};

static __m128 splat(uint32_t bits) { return _mm_castsi128_ps(_mm_set1_epi32((int)bits)); }

static void exact_inputs(tv_ctx *t) {
  for (int i = 0; i < 6; i++) {
    __m128 a = splat(k_zero_inf_nan_f32[i]);
    __m128 r[3] = {_mm_rcp_ps(a), _mm_rsqrt_ps(a), _mm_rcp14_ps(a)};
    TV_OUTK(t, "_mm_rcp_ps/_mm_rsqrt_ps/_mm_rcp14_ps of 0, inf, NaN", r, TV_F32);
    __m128d d = _mm_rcp14_pd(_mm_castsi128_pd(_mm_set1_epi64x((long long)k_zero_inf_nan_f64[i])));
    TV_OUTK(t, "_mm_rcp14_pd of 0, inf, NaN", d, TV_F64);
  }
  for (int i = 0; i < 4; i++) {
    __m128 a = splat(k_denormal_f32[i]);
    __m128 r[2] = {_mm_rcp_ps(a), _mm_rsqrt_ps(a)};
    TV_OUTK(t, "_mm_rcp_ps/_mm_rsqrt_ps of denormals", r, TV_F32);
  }
  for (int i = 0; i < 6; i++) {
    __m128 r = _mm_rcp_ps(splat(k_flush_f32[i]));
    TV_OUTK(t, "_mm_rcp_ps flush range", r, TV_F32);
  }
}

void tv_family_run(tv_ctx *t) {
  approximations(t);
  exact_inputs(t);
}
