/* Shapes of the 512-bit NEON shifts, rotates, funnel shifts and masked
 * saturating subtractions that take their lanes from narrower exports:
 *   H: half h of the result from the 256-bit export (TV_H(v) is half h
 *      of a 512-bit argument; masked calls take TV_KH(k, width));
 *   F: quarter q from the 128-bit export (TV_Q(v), TV_KQ(k, width));
 *   Z: the zero-masked form as the merge-masked 512-bit export over a
 *      zero source (the mask reaches it in the callee's own mask type).
 * Counts and immediates are passed on unchanged: the callee reads the
 * whole value. */
#ifndef TV_NEON512_SHIFT_SHAPES_H
#define TV_NEON512_SHIFT_SHAPES_H

#include "tv_neon512.h"

#define TV_H(v) TV_HALF512(__m256i, v, h)
#define TV_KH(k, width) tv_khalf512((k), (width), h)
#define TV_Q(v) TV_QUARTER(v, q)
#define TV_KQ(k, width) tv_kquarter((k), (width), q)

/* F(__m512i, name, params) { half h of the result is `call` }. */
#define TV_SHAPE_H(F, name, params, call)                                    \
  F(__m512i, name, params) { TV_RETURN_HALVES512(__m512i, h, call); }
/* F(__m512i, name, params) { quarter q of the result is `call` }. */
#define TV_SHAPE_F(F, name, params, call)                                    \
  F(__m512i, name, params) { TV_RETURN_QUARTERSQ(__m512i, q, call); }
/* F(__m512i, name, params) { return callee(zero, args) }, the zero from
 * `zero` (an expression). */
#define TV_SHAPE_Z(F, name, params, zero, callee, ...)                       \
  F(__m512i, name, params) { return callee(zero, __VA_ARGS__); }

/* 64 zero bytes, built inline. */
static inline __m512i tv_zero512(void) {
  __m512i z;
  uint8x16_t v = vdupq_n_u8(0);
  for (int q = 0; q < 4; q++) TV_PUT_QUARTERQ(z, q, v);
  return z;
}

#endif
