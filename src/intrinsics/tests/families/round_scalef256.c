/* 256-bit round to integral and scale by a power of two against x86
 * silicon (AVX, AVX-512VL): round under every rounding argument 0 to 15
 * in each of the four MXCSR directions; scalef over a grid of special
 * operands (zeros, infinities, quiet and signalling NaNs, denormals,
 * exponents of +-1100 and results that underflow to denormals) and over
 * random operands, in all four directions.
 *
 * _mm256_scalef_ph has no silicon on this host: its x86 side is the
 * half-precision reference model (tv_half_ref.h). */
#include <math.h>

#include "vec128_cases.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "round_scalef256";

#if TV_REFERENCE_SIDE
#define _mm256_scalef_ph tv_ref_mm256_scalef_ph
static __m256h _mm256_scalef_ph(__m256h a, __m256h b) {
  uint16_t x[16], y[16];
  memcpy(x, &a, 32);
  memcpy(y, &b, 32);
  for (int i = 0; i < 16; i++) x[i] = tv_ref_scalef_half(x[i], y[i], tv_ref_direction());
  memcpy(&a, x, 32);
  return a;
}
#endif

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

#define ROUND(r)                                                             \
  {                                                                          \
    __m256 f = _mm256_round_ps(a, r);                                        \
    __m256d d = _mm256_round_pd(b, r);                                       \
    TV_OUTK(t, "_mm256_round_ps", f, TV_F32);                                \
    TV_OUTK(t, "_mm256_round_pd", d, TV_F64);                                \
  }
static void rounds(tv_ctx *t) {
  static const float halves[8] = {2.5f, -2.5f, 0.5f, -0.5f, 1.5f, -0.0f, 8388607.5f, -3.5f};
  for (int k = 0; k < 4; k++) {
    TV_RAND(__m256, a, TV_LF32);
    TV_RAND(__m256d, b, TV_LF64);
    if (k == 0) {
      memcpy(&a, halves, 32);
      double d[4] = {halves[4], halves[5], halves[6], halves[7]};
      memcpy(&b, d, 32);
    }
    TV_REP16(ROUND, 0)
  }
}

/* Scalef operands: every pairing of the special a and b values, then
 * random a with exponents that keep most results finite. */
static const uint32_t k_ps_a[] = {0x00000000, 0x80000000, 0x7F800000, 0xFF800000, 0x7FC00000,
                                  0xFFA00000, 0x3F800000, 0xC0400000, 0x3FC00000, 0x00000001,
                                  0x807FFFFF, 0x7F7FFFFF, 0x00800000, 0xBFE00000};
static const float k_ps_b[] = {0.0f, -0.0f, INFINITY, -INFINITY, NAN, 2.7f, -0.5f, 1100.0f,
                               -1100.0f, -130.0f, -149.5f, -126.2f, 127.9f, 3e9f, -3e9f,
                               0.99f, -1.0f, -140.0f};
static const uint64_t k_pd_a[] = {0x0000000000000000, 0x8000000000000000, 0x7FF0000000000000,
                                  0xFFF0000000000000, 0x7FF8000000000000, 0xFFF4000000000000,
                                  0x3FF0000000000000, 0xC008000000000000, 0x3FF8000000000000,
                                  0x0000000000000001, 0x800FFFFFFFFFFFFF, 0x7FEFFFFFFFFFFFFF,
                                  0x0010000000000000, 0xBFFC000000000000};
static const double k_pd_b[] = {0.0, -0.0, INFINITY, -INFINITY, NAN, 2.7, -0.5, 1100.0,
                                -1100.0, -1030.0, -1074.5, -1022.2, 1023.9, 3e19, -3e19,
                                0.99, -1.0, -1060.0};
static const uint16_t k_ph_a[] = {0x0000, 0x8000, 0x7C00, 0xFC00, 0x7E00, 0xFD00, 0x3C00,
                                  0xC200, 0x3E00, 0x0001, 0x83FF, 0x7BFF, 0x0400, 0xBF00};
static const uint16_t k_ph_b[] = {0x0000, 0x8000, 0x7C00, 0xFC00, 0x7E00, 0x7D00,
                                  0x4166 /* 2.7 */, 0xB800 /* -0.5 */, 0x644C /* 1100 */,
                                  0xE44C /* -1100 */, 0xCC80 /* -18 */, 0x4C00 /* 16 */,
                                  0xD000 /* -32 */, 0xCEA0 /* -26.5 */, 0xCE20 /* -24.5 */,
                                  0x3BEC /* 0.99 */, 0xBC00 /* -1 */, 0xCB1A /* -14.2 */};
/* Lane j of grid vector g pairs a[(g*L+j) / nb] with b[(g*L+j) % nb]. */
#define GRID(fn, vtype, ltype, L, as, bs, kind)                              \
  for (unsigned g_ = 0; g_ * L < COUNT(as) * COUNT(bs); g_++) {              \
    ltype x_[L], y_[L];                                                      \
    for (unsigned j_ = 0; j_ < L; j_++) {                                    \
      unsigned p_ = (g_ * L + j_) % (COUNT(as) * COUNT(bs));                 \
      memcpy(&x_[j_], &as[p_ / COUNT(bs)], sizeof(ltype));                  \
      ltype bv_ = (ltype)bs[p_ % COUNT(bs)];                                 \
      memcpy(&y_[j_], &bv_, sizeof(ltype));                                  \
    }                                                                        \
    vtype a, b;                                                              \
    memcpy(&a, x_, 32);                                                      \
    memcpy(&b, y_, 32);                                                      \
    vtype r = fn(a, b);                                                      \
    TV_OUTK(t, #fn, r, kind);                                                \
  }

/* Random a; b a random exponent with a fraction, mostly within range. */
#define RANDOM(fn, vtype, ltype, L, lanes, span, kind)                       \
  for (int k_ = 0; k_ < 8; k_++) {                                           \
    TV_RAND(vtype, a, lanes);                                                \
    ltype y_[L];                                                             \
    for (int j_ = 0; j_ < L; j_++)                                           \
      y_[j_] = (ltype)((double)((int)(tv_rand(t) % (2 * span * 8)) - span * 8) / 8.0); \
    vtype b;                                                                 \
    memcpy(&b, y_, 32);                                                      \
    vtype r = fn(a, b);                                                      \
    TV_OUTK(t, #fn, r, kind);                                                \
  }

static void scalef(tv_ctx *t) {
  GRID(_mm256_scalef_ps, __m256, float, 8, k_ps_a, k_ps_b, TV_F32)
  GRID(_mm256_scalef_pd, __m256d, double, 4, k_pd_a, k_pd_b, TV_F64)
  GRID(_mm256_scalef_ph, __m256h, uint16_t, 16, k_ph_a, k_ph_b, TV_F16)
  RANDOM(_mm256_scalef_ps, __m256, float, 8, TV_LF32, 160, TV_F32)
  RANDOM(_mm256_scalef_pd, __m256d, double, 4, TV_LF64, 1100, TV_F64)
  for (int k = 0; k < 8; k++) { /* b drawn from the grid's values */
    TV_RAND(__m256h, a, TV_LF16);
    uint16_t y[16];
    for (int j = 0; j < 16; j++) y[j] = k_ph_b[tv_rand(t) % COUNT(k_ph_b)];
    __m256h b;
    memcpy(&b, y, 32);
    __m256h r = _mm256_scalef_ph(a, b);
    TV_OUTK(t, "_mm256_scalef_ph", r, TV_F16);
  }
}

void tv_family_run(tv_ctx *t) {
  TV_EACH_DIRECTION(t, rounds(t));
  TV_EACH_DIRECTION(t, scalef(t));
}
