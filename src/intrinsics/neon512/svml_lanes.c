/* 512-bit exponentials, sines and cosines, the scaling by powers of two
 * and the merge-masked arc cosine and inverse hyperbolic cosine: one C
 * library call per computed lane, in double. Float lanes are widened
 * exactly and the lane's double result rounded to float once (in FPCR's
 * direction, with its flush-to-zero), so a result beyond the float range
 * becomes an infinity only there. expm1 is the library's expm1, which
 * keeps its accuracy near 0 where exp(x) - 1 cancels to nothing.
 *
 * The merge-masked forms call the library only for selected lanes: a
 * clear lane raises no exception and leaves errno alone. The masked sine
 * and cosine compute every lane through the plain export, then merge. No
 * SVE form exists: both builds export these. */
#define _GNU_SOURCE /* sincos */
#include <math.h>
#include <string.h>

#include "tv_neon512.h"

static double tv_pow2(double x) { return pow(2.0, x); }
static double tv_pow10(double x) { return pow(10.0, x); }

#define TV_LANES_PD(name, fn)                                                \
  TV_NEON512_BOTH(__m512d, _mm512_##name##_pd, (__m512d a)) {                \
    for (int i = 0; i < 8; i++) a.__f64[i] = fn(a.__f64[i]);                 \
    return a;                                                                \
  }
#define TV_LANES_PS(name, fn)                                                \
  TV_NEON512_BOTH(__m512, _mm512_##name##_ps, (__m512 a)) {                  \
    for (int i = 0; i < 16; i++) a.__f32[i] = (float)fn((double)a.__f32[i]); \
    return a;                                                                \
  }
#define TV_LANES_MASK_PD(name, fn)                                           \
  TV_NEON512_BOTH(__m512d, _mm512_mask_##name##_pd, (__m512d src, __mmask8 k, __m512d a)) { \
    for (int i = 0; i < 8; i++)                                              \
      if (k >> i & 1) src.__f64[i] = fn(a.__f64[i]);                         \
    return src;                                                              \
  }
#define TV_LANES_MASK_PS(name, fn)                                           \
  TV_NEON512_BOTH(__m512, _mm512_mask_##name##_ps, (__m512 src, __mmask16 k, __m512 a)) { \
    for (int i = 0; i < 16; i++)                                             \
      if (k >> i & 1) src.__f32[i] = (float)fn((double)a.__f32[i]);          \
    return src;                                                              \
  }
#define TV_LANES_ALL(name, fn)                                               \
  TV_LANES_PD(name, fn)                                                      \
  TV_LANES_PS(name, fn)                                                      \
  TV_LANES_MASK_PD(name, fn)                                                 \
  TV_LANES_MASK_PS(name, fn)

TV_LANES_ALL(exp, exp)
TV_LANES_ALL(exp10, tv_pow10)
TV_LANES_ALL(expm1, expm1)
TV_LANES_PD(exp2, tv_pow2) /* exp2_ps: through the 128-bit export (svml_wrappers.c) */
TV_LANES_MASK_PD(exp2, tv_pow2)
TV_LANES_MASK_PS(exp2, tv_pow2)
TV_LANES_MASK_PD(acos, acos)
TV_LANES_MASK_PS(acos, acos)
TV_LANES_MASK_PD(acosh, acosh)
TV_LANES_MASK_PS(acosh, acosh)
TV_LANES_PD(sin, sin)
TV_LANES_PS(sin, sin)
TV_LANES_PD(cos, cos)
TV_LANES_PS(cos, cos)

/* Every lane computed, then selected. */
#define TV_BLEND_PD(name)                                                    \
  TV_NEON512_BOTH(__m512d, _mm512_mask_##name##_pd, (__m512d src, __mmask8 k, __m512d a)) { \
    __m512d x = _mm512_##name##_pd(a);                                       \
    TV_RETURN_QUARTERSQ(__m512d, q, TV_MERGE_QUARTER(src, k, 64, q, TV_QUARTERQ(x, q))); \
  }
#define TV_BLEND_PS(name)                                                    \
  TV_NEON512_BOTH(__m512, _mm512_mask_##name##_ps, (__m512 src, __mmask16 k, __m512 a)) { \
    __m512 x = _mm512_##name##_ps(a);                                        \
    TV_RETURN_QUARTERSQ(__m512, q, TV_MERGE_QUARTER(src, k, 32, q, TV_QUARTERQ(x, q))); \
  }
TV_BLEND_PD(sin)
TV_BLEND_PS(sin)
TV_BLEND_PD(cos)
TV_BLEND_PS(cos)

/* a * 2^b in double (b a signed 32-bit lane, exact in double), rounded to
 * float once: no float overflow or underflow on the way. */
TV_NEON512_BOTH(__m512, _mm512_mask_scale_ps, (__m512 src, __mmask16 k, __m512 a, __m512i b)) {
  for (int i = 0; i < 16; i++)
    if (k >> i & 1) src.__f32[i] = (float)((double)a.__f32[i] * pow(2.0, (double)b.__i32[i]));
  return src;
}

/* Sines returned; the cosines stored lane by lane into the 64 bytes at
 * cos_out (any alignment), one sincos call per lane. */
#define TV_SINCOS(sfx, type, kt, lane, n, narrow)                                \
  TV_NEON512_BOTH(type, _mm512_sincos_##sfx, (type * cos_out, type a)) {     \
    for (int i = 0; i < n; i++) {                                            \
      double s, c;                                                           \
      sincos((double)a.lane[i], &s, &c);                                     \
      __typeof__(a.lane[0]) cn = (narrow)c;                                  \
      memcpy((char *)cos_out + i * sizeof cn, &cn, sizeof cn);               \
      a.lane[i] = (narrow)s;                                                 \
    }                                                                        \
    return a;                                                                \
  }                                                                          \
  TV_NEON512_BOTH(type, _mm512_mask_sincos_##sfx,                            \
                  (type * cos_res, type sin_src, type cos_src, kt k, type a)) { \
    for (int i = 0; i < n; i++) {                                            \
      __typeof__(a.lane[0]) cn = cos_src.lane[i];                            \
      if (k >> i & 1) {                                                      \
        double s, c;                                                         \
        sincos((double)a.lane[i], &s, &c);                                   \
        sin_src.lane[i] = (narrow)s;                                         \
        cn = (narrow)c;                                                      \
      }                                                                      \
      memcpy((char *)cos_res + i * sizeof cn, &cn, sizeof cn);               \
    }                                                                        \
    return sin_src;                                                          \
  }
TV_SINCOS(pd, __m512d, __mmask8, __f64, 8, double)
TV_SINCOS(ps, __m512, __mmask16, __f32, 16, float)
