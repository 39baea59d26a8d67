/* The refined reciprocal estimate behind _mm_rcp14_ps and _mm_rcp14_pd,
 * shared with the masked forms that compute it inline (their lanes are
 * then bit-equal to the unmasked export's). */
#ifndef TV_RECIP14_H
#define TV_RECIP14_H

#include "tv_neon.h"

/* x2 after two steps x' = x * (2 - a * x) from the estimate. */
#define TV_NEWTON(w, fw)                                                     \
  static inline float##w##x##fw##_t tv_newton_f##w(float##w##x##fw##_t a) {  \
    float##w##x##fw##_t x = vrecpeq_f##w(a);                                 \
    x = vmulq_f##w(x, vrecpsq_f##w(a, x));                                   \
    return vmulq_f##w(x, vrecpsq_f##w(a, x));                                \
  }                                                                          \
  /* The estimate gives 0 where the reciprocal is subnormal, so such         \
   * lanes (|a| >= huge) are computed for a / 4 and the result scaled back   \
   * by 1/4, which rounds once into the subnormal range. Lanes whose         \
   * reciprocal overflows (|a| <= tiny) are computed for a zero of their     \
   * sign: a step from an infinite estimate would not keep it. */            \
  static inline float##w##x##fw##_t tv_recip14_f##w(float##w##x##fw##_t a,   \
                                                 float##w##x##fw##_t huge,   \
                                                 float##w##x##fw##_t tiny) { \
    float##w##x##fw##_t out = vbslq_f##w(vcageq_f##w(a, huge), vdupq_n_f##w(0.25), \
                                         vdupq_n_f##w(1.0));                 \
    float##w##x##fw##_t in = vbslq_f##w(vcaleq_f##w(a, tiny), vdupq_n_f##w(0.0), out); \
    return vmulq_f##w(tv_newton_f##w(vmulq_f##w(a, in)), out);               \
  }
TV_NEWTON(32, 4)
TV_NEWTON(64, 2)
#undef TV_NEWTON

/* The 14-bit reciprocal of each lane. */
static inline float32x4_t tv_rcp14_f32(float32x4_t a) {
  return tv_recip14_f32(a, vdupq_n_f32(0x1p126f), vdupq_n_f32(0x1p-128f));
}
static inline float64x2_t tv_rcp14_f64(float64x2_t a) {
  return tv_recip14_f64(a, vdupq_n_f64(0x1p1022), vdupq_n_f64(0x1p-1024));
}

#endif
