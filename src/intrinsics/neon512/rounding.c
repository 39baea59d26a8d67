/* 512-bit rounding to integral values on NEON quarters, one FRINT per
 * quarter. nearbyint and rint round in the caller's current direction (as
 * C's nearbyint and rint, and x86's roundscale with the MXCSR direction);
 * trunc, ceil and floor have their fixed direction and never touch FPCR.
 * A NaN comes back quiet, infinities and zeros with their sign.
 * Exports: nearbyint, rint, trunc and their masked forms and the masked
 * ceil have no SVE form (both builds); the plain ceil and floor and the
 * masked floor stand beside their SVE exports. */
#include "tv_neon512.h"

#define QF32(insn) insn##_f32(vreinterpretq_f32_u8(TV_QUARTERQ(a, q)))
#define QF64(insn) insn##_f64(vreinterpretq_f64_u8(TV_QUARTERQ(a, q)))

/* The plain form (exported as P) and merge-masked form (as M) of `name`
 * on floats and doubles. */
#define ROUND(P, M, name, insn)                                              \
  TV_N512_PLAIN(P, __m512, _mm512_##name##_ps, QF32(insn), __m512 a)         \
  TV_N512_MASK(M, __m512, name##_ps, __mmask16, 32, QF32(insn), __m512 a)    \
  TV_N512_PLAIN(P, __m512d, _mm512_##name##_pd, QF64(insn), __m512d a)       \
  TV_N512_MASK(M, __m512d, name##_pd, __mmask8, 64, QF64(insn), __m512d a)

/* FRINTI and FRINTX both round in FPCR's direction (FRINTX also flags an
 * inexact result, as rint does). */
ROUND(TV_NEON512_BOTH, TV_NEON512_BOTH, nearbyint, vrndiq)
ROUND(TV_NEON512_BOTH, TV_NEON512_BOTH, rint, vrndxq)
ROUND(TV_NEON512_BOTH, TV_NEON512_BOTH, trunc, vrndq)
ROUND(TV_NEON512_NEITHER, TV_NEON512_BOTH, ceil, vrndpq)
ROUND(TV_NEON512_NEITHER, TV_NEON512_NEITHER, floor, vrndmq)
