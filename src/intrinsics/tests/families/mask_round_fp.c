/* Scalar forms with an explicit rounding argument against x86 silicon
 * (AVX-512F): the masked add, subtract, multiply, divide, square root and
 * fused multiply-adds (mask, mask3, maskz), masked maximum and minimum
 * with exception suppression, and their unmasked counterparts; every
 * rounding argument x86 accepts (4 and 8 to 11) under each of the four
 * MXCSR directions, so 4 follows the caller's direction and 8 to 11
 * override it. Masks 0, 1 and random ones (only bit 0 counts). The last
 * round of each direction holds exactly cancelling fused operands (the
 * sign of an exact zero) and one-ulp-apart sums. */
#include "vec128_cases.h"

const char tv_family_name[] = "mask_round_fp";

#define TWO(op, r)                                                           \
  {                                                                          \
    __m128 f[3] = {_mm_mask_##op##_round_ss(fs, k, fa, fb, r),               \
                   _mm_maskz_##op##_round_ss(k, fa, fb, r), _mm_##op##_round_ss(fa, fb, r)}; \
    __m128d d[3] = {_mm_mask_##op##_round_sd(s, k, a, b, r),                 \
                    _mm_maskz_##op##_round_sd(k, a, b, r), _mm_##op##_round_sd(a, b, r)}; \
    TV_OUTK(t, #op "_round_ss", f, TV_F32);                                  \
    TV_OUTK(t, #op "_round_sd", d, TV_F64);                                  \
  }
#define FUSED(op, r)                                                         \
  {                                                                          \
    __m128 f[4] = {_mm_mask_##op##_round_ss(fa, k, fb, fc, r),               \
                   _mm_mask3_##op##_round_ss(fa, fb, fc, k, r),              \
                   _mm_maskz_##op##_round_ss(k, fa, fb, fc, r), _mm_##op##_round_ss(fa, fb, fc, r)}; \
    __m128d d[4] = {_mm_mask_##op##_round_sd(a, k, b, c, r),                 \
                    _mm_mask3_##op##_round_sd(a, b, c, k, r),                \
                    _mm_maskz_##op##_round_sd(k, a, b, c, r), _mm_##op##_round_sd(a, b, c, r)}; \
    TV_OUTK(t, #op "_round_ss", f, TV_F32);                                  \
    TV_OUTK(t, #op "_round_sd", d, TV_F64);                                  \
  }
#define CONTROL(r)                                                           \
  {                                                                          \
    __m128 f[2] = {_mm_mask_add_round_ss(fs, k, fa, fb, r), _mm_maskz_add_round_ss(k, fa, fb, r)}; \
    __m128d d[2] = {_mm_mask_add_round_sd(s, k, a, b, r), _mm_maskz_add_round_sd(k, a, b, r)}; \
    TV_OUTK(t, "add_round_ss", f, TV_F32);                                   \
    TV_OUTK(t, "add_round_sd", d, TV_F64);                                   \
    __m128 fq[4] = {_mm_mask_div_round_ss(fs, k, fa, fb, r), _mm_maskz_div_round_ss(k, fa, fb, r), \
                    _mm_mask_sqrt_round_ss(fs, k, fa, fb, r), _mm_maskz_sqrt_round_ss(k, fa, fb, r)}; \
    __m128d dq[4] = {_mm_mask_div_round_sd(s, k, a, b, r), _mm_maskz_div_round_sd(k, a, b, r), \
                     _mm_mask_sqrt_round_sd(s, k, a, b, r), _mm_maskz_sqrt_round_sd(k, a, b, r)}; \
    TV_OUTK(t, "div/sqrt_round_ss", fq, TV_F32);                             \
    TV_OUTK(t, "div/sqrt_round_sd", dq, TV_F64);                             \
    TWO(sub, r) TWO(mul, r)                                                  \
    __m128 fr[2] = {_mm_sqrt_round_ss(fa, fb, r), _mm_sqrt_round_ss(fa, fc, r)}; \
    __m128d dr[2] = {_mm_sqrt_round_sd(a, b, r), _mm_sqrt_round_sd(a, c, r)}; \
    TV_OUTK(t, "_mm_sqrt_round_ss", fr, TV_F32);                             \
    TV_OUTK(t, "_mm_sqrt_round_sd", dr, TV_F64);                             \
    FUSED(fmadd, r) FUSED(fmsub, r) FUSED(fnmadd, r) FUSED(fnmsub, r)        \
  }

enum { ROUNDS = 4 };

static void controls(tv_ctx *t) {
  for (int i = 0; i < ROUNDS; i++) {
    TV_RAND(__m128d, s, TV_LF64);
    TV_RAND(__m128d, a, TV_LF64);
    TV_RAND(__m128d, b, TV_LF64);
    TV_RAND(__m128d, c, TV_LF64);
    TV_RAND(__m128, fs, TV_LF32);
    TV_RAND(__m128, fa, TV_LF32);
    TV_RAND(__m128, fb, TV_LF32);
    TV_RAND(__m128, fc, TV_LF32);
    __mmask8 k = i == 0 ? 0xFE : i == 1 ? 0x01 : (__mmask8)tv_rand(t);
    if (i == ROUNDS - 1) { /* a*b == c exactly; then an inexact sum */
      a = _mm_setr_pd(1.5, 7.0), b = _mm_setr_pd(2.0, 3.0), c = _mm_setr_pd(3.0, -1.0);
      fa = _mm_setr_ps(1.0f + 0x1p-12f, 5, 6, 7), fb = _mm_setr_ps(1.0f + 0x1p-12f, 1, 2, 3);
      fc = _mm_setr_ps(-(1.0f + 0x1p-11f), 0, 0, 0);
      k = 0xFF;
    }
    CONTROL(4) CONTROL(8) CONTROL(9) CONTROL(10) CONTROL(11)
    /* Exception suppression only: x86 accepts 4 and 8. */
    TWO(max, 4) TWO(max, 8) TWO(min, 4) TWO(min, 8)
  }
}

void tv_family_run(tv_ctx *t) { TV_EACH_DIRECTION(t, controls(t)); }
