/* 512-bit floating-point maximum and minimum on NEON quarters. Every form
 * follows x86's rule (tv_vmax_*, tv_vmin_*): the larger or smaller of two
 * unequal numbers, else the second operand bit for bit (equal lanes, +0
 * against -0, a NaN in either). The _round forms ignore their third
 * argument, which only suppresses exceptions, and leave FPCR alone. All
 * stand beside the SVE exports. */
#include "tv_neon512.h"

#define VIEW(view, x) ((__typeof__(vdupq_n_##view(0)))(x))
#define Q_OP(op, view) tv_v##op##_##view(VIEW(view, TV_QUARTERQ(a, q)), VIEW(view, TV_QUARTERQ(b, q)))

/* The plain, merge- and zero-masked forms of op on one lane type, with
 * `extra` the _round forms' third parameter (or nothing). */
#define FORMS(name, op, sfx, type, kt, width, view, ...)                     \
  TV_N512_PLAIN(TV_NEON512_NEITHER, type, _mm512_##name##_##sfx, Q_OP(op, view), \
                type a, type b __VA_ARGS__)                                  \
  TV_N512_MASK(TV_NEON512_NEITHER, type, name##_##sfx, kt, width, Q_OP(op, view), \
               type a, type b __VA_ARGS__)                                   \
  TV_N512_MASKZ(TV_NEON512_NEITHER, type, name##_##sfx, kt, width, Q_OP(op, view), \
                type a, type b __VA_ARGS__)
#define ALL(op)                                                              \
  FORMS(op, op, ps, __m512, __mmask16, 32, f32)                              \
  FORMS(op, op, pd, __m512d, __mmask8, 64, f64)                              \
  FORMS(op##_round, op, ps, __m512, __mmask16, 32, f32, , int sae)           \
  FORMS(op##_round, op, pd, __m512d, __mmask8, 64, f64, , int sae)
ALL(max)
ALL(min)
