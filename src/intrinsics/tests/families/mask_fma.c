/* The 60 masked fused multiply-add forms against x86 silicon
 * (AVX-512F/VL), under each of the four MXCSR directions: random operands
 * and masks, then operands whose exact product cancels against c (the
 * sign of an exact zero) or differs from it by less than the product's
 * rounding (one rounding, not two). */
#include "vec128_cases.h"

const char tv_family_name[] = "mask_fma";

enum { ROUNDS = 6 };

/* Lane 0 and 1 products cancel c exactly; lanes 2 and 3 leave 2^-24
 * (float) or 2^-104 (double) that a second rounding would lose. */
static void exact_cases(__m128 *a, __m128 *b, __m128 *c, __m128d *ad, __m128d *bd, __m128d *cd) {
  const float e = 1.0f + 0x1p-12f, ee = 1.0f + 0x1p-11f;
  *a = _mm_setr_ps(3.0f, 1.5f, e, e);
  *b = _mm_setr_ps(0.5f, -2.0f, e, e);
  *c = _mm_setr_ps(1.5f, -3.0f, -ee, ee);
  *ad = _mm_setr_pd(1.0 + 0x1p-52, 1.5);
  *bd = _mm_setr_pd(1.0 - 0x1p-52, -2.0);
  *cd = _mm_setr_pd(-1.0, -3.0);
}

#define KINDS(stem, type, lanes, kind)                                       \
  for (int i = 0; i < ROUNDS; i++) {                                         \
    TV_RAND(type, a, lanes);                                                 \
    TV_RAND(type, b, lanes);                                                 \
    TV_RAND(type, c, lanes);                                                 \
    __mmask8 k = i == 0 ? 0 : i == 1 ? 0xFF : (__mmask8)tv_rand(t);          \
    if (i == ROUNDS - 1) {                                                   \
      __m128 fa, fb, fc;                                                     \
      __m128d da, db, dc;                                                    \
      exact_cases(&fa, &fb, &fc, &da, &db, &dc);                             \
      int d_ = kind == TV_F64; /* the vector types are one type on trovec */ \
      memcpy(&a, d_ ? (void *)&da : (void *)&fa, 16);                        \
      memcpy(&b, d_ ? (void *)&db : (void *)&fb, 16);                        \
      memcpy(&c, d_ ? (void *)&dc : (void *)&fc, 16);                        \
      k = 0xFF;                                                              \
    }                                                                        \
    type r[3] = {_mm_mask_##stem(a, k, b, c), _mm_mask3_##stem(a, b, c, k),  \
                 _mm_maskz_##stem(k, a, b, c)};                              \
    TV_OUTK(t, #stem, r, kind);                                              \
  }
#define FOUR(op)                                                             \
  KINDS(op##_ps, __m128, TV_LF32, TV_F32)                                    \
  KINDS(op##_pd, __m128d, TV_LF64, TV_F64)                                   \
  KINDS(op##_ss, __m128, TV_LF32, TV_F32)                                    \
  KINDS(op##_sd, __m128d, TV_LF64, TV_F64)

static void fused(tv_ctx *t) {
  FOUR(fmadd) FOUR(fmsub) FOUR(fnmadd) FOUR(fnmsub)
  KINDS(fmaddsub_ps, __m128, TV_LF32, TV_F32)
  KINDS(fmaddsub_pd, __m128d, TV_LF64, TV_F64)
  KINDS(fmsubadd_ps, __m128, TV_LF32, TV_F32)
  KINDS(fmsubadd_pd, __m128d, TV_LF64, TV_F64)
}

void tv_family_run(tv_ctx *t) { TV_EACH_DIRECTION(t, fused(t)); }
