/* The elementary 256-bit forms against x86 silicon (AVX, AVX2,
 * AVX-512F/VL/DQ): wrapping add, subtract and low multiply, the
 * whole-vector logic and andnot (with the masked andnot of ps and pd),
 * single- and double-precision add, subtract, multiply and divide in
 * every MXCSR direction (zeros, infinities, NaNs and denormals come with
 * the random lanes), the sign-extending widenings (the 16-to-64-bit one
 * masked over the edge masks) and the exact int-to-double conversion. The
 * other masked forms of these operations are in their operations'
 * families. */
#include "int256_cases.h"
#include "conv256_cases.h"

const char tv_family_name[] = "frame256";

/* Wrapping at the signed byte limits: 127 + 1, -128 + -1, ... */
static void add_edges(tv_ctx *t) {
  static const int8_t a8[] = {127, -128, -128, 100, 0, 1, -1, -1, (int8_t)200, 5, 0, 127, -7};
  static const int8_t b8[] = {1, -1, 1, 100, 0, -1, 0, -128, 100, 9, 1, -128, 3};
  int8_t x[32], y[32];
  for (int i = 0; i < 32; i++) x[i] = a8[i % 13], y[i] = b8[i % 13];
  __m256i a, b, r;
  memcpy(&a, x, 32);
  memcpy(&b, y, 32);
  r = _mm256_add_epi8(a, b);
  TV_OUT(t, "_mm256_add_epi8", r);
  r = _mm256_add_epi8(b, a);
  TV_OUT(t, "_mm256_add_epi8", r);
}

static void integer(tv_ctx *t) {
  add_edges(t);
  CASE256_2(_mm256_add_epi8, __m256i, TV_I8)
  CASE256_2(_mm256_add_epi16, __m256i, TV_I16)
  CASE256_2(_mm256_add_epi32, __m256i, TV_I32)
  CASE256_2(_mm256_add_epi64, __m256i, TV_I64)
  CASE256_2(_mm256_sub_epi8, __m256i, TV_I8)
  CASE256_2(_mm256_sub_epi16, __m256i, TV_I16)
  CASE256_2(_mm256_sub_epi32, __m256i, TV_I32)
  CASE256_2(_mm256_sub_epi64, __m256i, TV_I64)
  CASE256_2(_mm256_mullo_epi16, __m256i, TV_I16)
  CASE256_2(_mm256_mullo_epi32, __m256i, TV_I32)
}

/* Masks: 0, all ones, lanes 0 and 31 only, then random. */
static void logic(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_LOGIC256_OPERANDS
    __mmask8 k = (__mmask8)tv_round_mask256(t, i);
    __m256i whole[4] = {_mm256_and_si256(a, b), _mm256_andnot_si256(a, b), _mm256_or_si256(a, b),
                        _mm256_xor_si256(a, b)};
    __m256 f[4] = {_mm256_andnot_ps(fa, fb), _mm256_or_ps(fa, fb), _mm256_mask_andnot_ps(fs, k, fa, fb),
                   _mm256_maskz_andnot_ps(k, fa, fb)};
    __m256d d[4] = {_mm256_andnot_pd(da, db), _mm256_or_pd(da, db), _mm256_mask_andnot_pd(ds, k, da, db),
                    _mm256_maskz_andnot_pd(k, da, db)};
    TV_OUT(t, "and/andnot/or/xor si256", whole);
    TV_OUT(t, "andnot/or ps, mask[z]_andnot_ps", f);
    TV_OUT(t, "andnot/or pd, mask[z]_andnot_pd", d);
  }
}

#define FP2(fn, T, L, K)                                                     \
  for (int r_ = 0; r_ < 8; r_++) {                                           \
    TV_RAND(T, a, L);                                                        \
    TV_RAND(T, b, L);                                                        \
    T r = fn(a, b);                                                          \
    TV_OUTK(t, #fn, r, K);                                                   \
  }
static void floating(tv_ctx *t) {
  FP2(_mm256_add_ps, __m256, TV_LF32, TV_F32)
  FP2(_mm256_sub_ps, __m256, TV_LF32, TV_F32)
  FP2(_mm256_mul_ps, __m256, TV_LF32, TV_F32)
  FP2(_mm256_div_ps, __m256, TV_LF32, TV_F32)
  FP2(_mm256_add_pd, __m256d, TV_LF64, TV_F64)
  FP2(_mm256_sub_pd, __m256d, TV_LF64, TV_F64)
  FP2(_mm256_mul_pd, __m256d, TV_LF64, TV_F64)
  FP2(_mm256_div_pd, __m256d, TV_LF64, TV_F64)
}

static void widening(tv_ctx *t) {
  CONV(_mm256_cvtepi16_epi32, __m128i, TV_I16, TV_EXACT)
  CONV(_mm256_cvtepi32_epi64, __m128i, TV_I32, TV_EXACT)
  ALL3(cvtepi16_epi64, __m256i, __m128i, __mmask8, 4, TV_I16, TV_EXACT)
  CONV(_mm256_cvtepi32_pd, __m128i, TV_I32, TV_F64)
}

void tv_family_run(tv_ctx *t) {
  integer(t);
  logic(t);
  TV_EACH_DIRECTION(t, floating(t));
  widening(t);
}
