/* Floating-point compares and classification to mask against x86 silicon
 * (AVX-512F/VL/DQ): all 32 predicates, plain and write-masked, packed and
 * scalar, and the scalar forms with both exception-suppression values,
 * over operands with NaNs, signed zeros, infinities and equal lanes;
 * classification under all 256 selectors over every category, -0 and
 * negative denormals included. */
#include <math.h>

#include "vec128_cases.h"

const char tv_family_name[] = "cmp_fp_mask";

#define PREDICATE(p)                                                         \
  {                                                                          \
    __mmask8 r[13] = {                                                       \
        _mm_cmp_ps_mask(fa, fb, p),          _mm_cmp_pd_mask(a, b, p),       \
        _mm_cmp_ss_mask(fa, fb, p),          _mm_cmp_sd_mask(a, b, p),       \
        _mm_mask_cmp_ps_mask(k, fa, fb, p),  _mm_mask_cmp_pd_mask(k, a, b, p), \
        _mm_mask_cmp_ss_mask(k, fa, fb, p),  _mm_mask_cmp_sd_mask(k, a, b, p), \
        _mm_cmp_round_ss_mask(fa, fb, p, 8), _mm_cmp_round_sd_mask(a, b, p, 8), \
        _mm_cmp_round_ss_mask(fa, fb, p, 4), _mm_cmp_round_sd_mask(a, b, p, 4), \
        _mm_mask_cmp_round_ss_mask(k, fa, fb, p, 8)};                        \
    TV_OUT(t, "compares to mask", r);                                        \
  }

static void compares(tv_ctx *t) {
  for (int i = 0; i < 10; i++) {
    TV_RAND(__m128d, a, TV_LF64);
    TV_RAND(__m128, fa, TV_LF32);
    __m128d b = a;
    __m128 fb = fa;
    if (i % 5 == 1) /* +0 against -0, x against -x */
      b = _mm_xor_pd(a, _mm_set1_pd(-0.0)), fb = _mm_xor_ps(fa, _mm_set1_ps(-0.0f));
    if (i % 5 >= 2) TV_FILL(t, b, TV_LF64), TV_FILL(t, fb, TV_LF32);
    if (i == 9) /* NaN, zeros and infinities against each other */
      fa = _mm_setr_ps(NAN, 0.0f, INFINITY, -INFINITY), fb = _mm_setr_ps(1, -0.0f, INFINITY, NAN),
      a = _mm_setr_pd(-0.0, NAN), b = _mm_setr_pd(0.0, NAN);
    __mmask8 k = (__mmask8)tv_rand(t);
    TV_REP32(PREDICATE, 0)
  }
}

#define CLASS(c)                                                             \
  {                                                                          \
    __mmask8 r[4 * 2 + 6 * 2];                                               \
    for (int v = 0; v < 4; v++) {                                            \
      r[2 * v] = _mm_fpclass_ps_mask(f[v], c);                               \
      r[2 * v + 1] = _mm_mask_fpclass_ss_mask(k, f[v], c) | _mm_fpclass_ss_mask(f[v], c) << 1 | \
                     _mm_mask_fpclass_ps_mask(k, f[v], c) << 4;              \
    }                                                                        \
    for (int v = 0; v < 6; v++) {                                            \
      r[8 + 2 * v] = _mm_fpclass_pd_mask(d[v], c);                           \
      r[9 + 2 * v] = _mm_mask_fpclass_sd_mask(k, d[v], c) | _mm_fpclass_sd_mask(d[v], c) << 1 | \
                     _mm_mask_fpclass_pd_mask(k, d[v], c) << 4;              \
    }                                                                        \
    TV_OUT(t, "fpclass", r);                                                 \
  }

static void classes(tv_ctx *t) {
  /* Every category: quiet and signalling NaNs of both signs, zeros,
   * infinities, denormals (largest and smallest, both signs), normals. */
  static const uint32_t fl[16] = {0x7FC00000, 0xFFC00001, 0x7F800001, 0xFFA00000,
                                  0x00000000, 0x80000000, 0x7F800000, 0xFF800000,
                                  0x00000001, 0x007FFFFF, 0x80000001, 0x807FFFFF,
                                  0x00800000, 0xBF800000, 0x3F800000, 0xFF7FFFFF};
  static const uint64_t dl[12] = {0x7FF8000000000000, 0xFFF0000000000001, 0x7FF4000000000000,
                                  0x0000000000000000, 0x8000000000000000, 0x7FF0000000000000,
                                  0xFFF0000000000000, 0x0000000000000001, 0x800FFFFFFFFFFFFF,
                                  0x0010000000000000, 0xBFF0000000000000, 0x800FFFFFFFFFFFFE};
  __m128 f[4];
  __m128d d[6];
  memcpy(f, fl, sizeof f);
  memcpy(d, dl, sizeof d);
  __mmask8 k = (__mmask8)tv_rand(t) | 1;
  TV_REP256(CLASS)
}

void tv_family_run(tv_ctx *t) {
  compares(t);
  classes(t);
}
