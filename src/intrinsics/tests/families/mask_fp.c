/* Masked 128-bit floating-point arithmetic against x86 silicon
 * (AVX-512F/VL): every masked add, subtract, multiply, divide, square
 * root, maximum and minimum, packed and scalar, with random masks (bits
 * above the lane count included, plus 0 and all ones) under each of the
 * four MXCSR directions. The inputs mix NaNs, signed zeros, infinities
 * and denormals, so max/min meet x86's second-operand rule. */
#include <math.h>

#include "vec128_cases.h"

const char tv_family_name[] = "mask_fp";

enum { ROUNDS = 8 };

static __mmask8 mask_of(tv_ctx *t, int i) {
  return i == 0 ? 0 : i == 1 ? 0xFF : (__mmask8)tv_rand(t);
}

/* (src, k, a, b) and (k, a, b) forms of one name stem. */
#define PAIR(stem, type, lanes, kind)                                        \
  for (int i = 0; i < ROUNDS; i++) {                                         \
    TV_RAND(type, src, lanes);                                               \
    TV_RAND(type, a, lanes);                                                 \
    TV_RAND(type, b, lanes);                                                 \
    __mmask8 k = mask_of(t, i);                                              \
    type r[2] = {_mm_mask_##stem(src, k, a, b), _mm_maskz_##stem(k, a, b)};  \
    TV_OUTK(t, #stem, r, kind);                                              \
  }
#define PAIR1(stem, type, lanes, kind)                                       \
  for (int i = 0; i < ROUNDS; i++) {                                         \
    TV_RAND(type, src, lanes);                                               \
    TV_RAND(type, a, lanes);                                                 \
    __mmask8 k = mask_of(t, i);                                              \
    type r[2] = {_mm_mask_##stem(src, k, a), _mm_maskz_##stem(k, a)};        \
    TV_OUTK(t, #stem, r, kind);                                              \
  }
#define FOUR(op)                                                             \
  PAIR(op##_ps, __m128, TV_LF32, TV_F32)                                     \
  PAIR(op##_pd, __m128d, TV_LF64, TV_F64)                                    \
  PAIR(op##_ss, __m128, TV_LF32, TV_F32)                                     \
  PAIR(op##_sd, __m128d, TV_LF64, TV_F64)

static void arithmetic(tv_ctx *t) {
  FOUR(sub) FOUR(mul) FOUR(div) FOUR(max) FOUR(min)
  PAIR1(sqrt_ps, __m128, TV_LF32, TV_F32)
  PAIR1(sqrt_pd, __m128d, TV_LF64, TV_F64)
  PAIR(sqrt_ss, __m128, TV_LF32, TV_F32)
  PAIR(sqrt_sd, __m128d, TV_LF64, TV_F64)
  PAIR(add_ps, __m128, TV_LF32, TV_F32)
  for (int i = 0; i < ROUNDS; i++) {
    TV_RAND(__m128d, a, TV_LF64);
    TV_RAND(__m128d, b, TV_LF64);
    TV_RAND(__m128, fa, TV_LF32);
    TV_RAND(__m128, fb, TV_LF32);
    __mmask8 k = mask_of(t, i);
    __m128d d[2] = {_mm_maskz_add_pd(k, a, b), _mm_maskz_add_sd(k, a, b)};
    __m128 f = _mm_maskz_add_ss(k, fa, fb);
    TV_OUTK(t, "_mm_maskz_add_pd/sd", d, TV_F64);
    TV_OUTK(t, "_mm_maskz_add_ss", f, TV_F32);
  }
}

/* x86's maximum and minimum on the pairs that decide the rule. */
static void min_max_rule(tv_ctx *t) {
  static const float pairs[][2] = {{NAN, 1}, {1, NAN}, {0.0f, -0.0f}, {-0.0f, 0.0f}, {2, 2}, {-1, 3}};
  for (unsigned i = 0; i < sizeof pairs / sizeof pairs[0]; i++) {
    __m128 a = _mm_set1_ps(pairs[i][0]), b = _mm_set1_ps(pairs[i][1]);
    __m128d ad = _mm_set1_pd(pairs[i][0]), bd = _mm_set1_pd(pairs[i][1]);
    __m128 f[4] = {_mm_mask_max_ps(a, 0xF, a, b), _mm_mask_min_ps(a, 0xF, a, b),
                   _mm_maskz_max_ss(1, a, b), _mm_maskz_min_ss(1, a, b)};
    __m128d d[4] = {_mm_mask_max_pd(ad, 3, ad, bd), _mm_mask_min_pd(ad, 3, ad, bd),
                    _mm_maskz_max_sd(1, ad, bd), _mm_maskz_min_sd(1, ad, bd)};
    TV_OUTK(t, "max/min ps", f, TV_F32);
    TV_OUTK(t, "max/min pd", d, TV_F64);
  }
}

void tv_family_run(tv_ctx *t) {
  TV_EACH_DIRECTION(t, arithmetic(t));
  min_max_rule(t);
}
