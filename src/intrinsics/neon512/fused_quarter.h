/* One fused multiply-add per 128-bit quarter q of a 512-bit value, for
 * the fused forms of this unit: FUSED_Q(op, view, L) is quarter q of
 * op(a, b, c) (op fmadd, fmsub, fnmadd, fnmsub, fmaddsub, fmsubadd; view
 * f32 or f64) with each operand's quarter loaded by L(v, view) (QV, or a
 * masked form's own loader). Subtracting c is adding -c, and the
 * alternating forms flip c's sign in the even (fmaddsub) or odd
 * (fmsubadd) lanes first: both exact, so each lane is still the single
 * fused operation; the negated products are c' - a*b. */
#ifndef TV_NEON512_FUSED_QUARTER_H
#define TV_NEON512_FUSED_QUARTER_H

#include "tv_neon512.h"

#define VIEW(view, x) ((__typeof__(vdupq_n_##view(0)))(x))
#define QV(v, view) VIEW(view, TV_QUARTERQ(v, q))

/* c as the fused step adds it. */
#define FLIP(view, bits, x, m) VIEW(view, veorq_u##bits(VIEW(u##bits, x), m))
#define EVEN_f32 ((uint32x4_t){0x80000000u, 0, 0x80000000u, 0})
#define EVEN_f64 ((uint64x2_t){1ull << 63, 0})
#define ODD_f32 ((uint32x4_t){0, 0x80000000u, 0, 0x80000000u})
#define ODD_f64 ((uint64x2_t){0, 1ull << 63})
#define BITS_f32 32
#define BITS_f64 64
#define FLIP_(view, bits, x, m) FLIP(view, bits, x, m)
#define C_fmadd(view, L) L(c, view)
#define C_fnmadd(view, L) L(c, view)
#define C_fmsub(view, L) vnegq_##view(L(c, view))
#define C_fnmsub(view, L) vnegq_##view(L(c, view))
#define C_fmaddsub(view, L) FLIP_(view, BITS_##view, L(c, view), EVEN_##view)
#define C_fmsubadd(view, L) FLIP_(view, BITS_##view, L(c, view), ODD_##view)
/* c' + a b (vfmaq) or c' - a b (vfmsq). */
#define FUSE_fmadd vfmaq
#define FUSE_fmsub vfmaq
#define FUSE_fnmadd vfmsq
#define FUSE_fnmsub vfmsq
#define FUSE_fmaddsub vfmaq
#define FUSE_fmsubadd vfmaq
#define FUSE_(insn, view) insn##_##view
#define FUSE(insn, view) FUSE_(insn, view)
#define FUSED_Q(op, view, L) FUSE(FUSE_##op, view)(C_##op(view, L), L(a, view), L(b, view))

#endif
