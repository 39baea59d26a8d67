/* Shapes of the short-vector math functions: a scalar lane function in
 * double precision applied to every lane. Float lanes are widened to
 * double, computed and rounded back to float once. */
#ifndef TV_SVML_H
#define TV_SVML_H

#include <math.h>

#include "tv_internal.h"

/* name_pd and name_ps from one double function of one argument. */
#define TV_SVML_UNARY(name, fn)                                              \
  TROVEC_API __m128d _mm_##name##_pd(__m128d a) {                            \
    for (int i = 0; i < 2; i++) a.__f64[i] = fn(a.__f64[i]);                 \
    return a;                                                                \
  }                                                                          \
  TROVEC_API __m128 _mm_##name##_ps(__m128 a) {                              \
    for (int i = 0; i < 4; i++) a.__f32[i] = (float)fn((double)a.__f32[i]);  \
    return a;                                                                \
  }

/* The same for two arguments, taken lane by lane from a and b. */
#define TV_SVML_BINARY(name, fn)                                             \
  TROVEC_API __m128d _mm_##name##_pd(__m128d a, __m128d b) {                 \
    for (int i = 0; i < 2; i++) a.__f64[i] = fn(a.__f64[i], b.__f64[i]);     \
    return a;                                                                \
  }                                                                          \
  TROVEC_API __m128 _mm_##name##_ps(__m128 a, __m128 b) {                    \
    for (int i = 0; i < 4; i++)                                              \
      a.__f32[i] = (float)fn((double)a.__f32[i], (double)b.__f32[i]);        \
    return a;                                                                \
  }

#endif
