/* Hidden NEON forms of 512-bit masked arithmetic, logic, blends and moves
 * whose plain names both builds export in their SVE form: wrapping
 * integer and floating-point addition and subtraction, division, the
 * correctly rounded reciprocal (one IEEE division, not an estimate), AND,
 * AND-NOT, the mask blends, the masked moves and the additions under a
 * rounding argument. No function of the library calls them.
 *
 * Each quarter is computed with one NEON sequence in the caller's FPCR and
 * then merged with src or zeroed under the lane mask, so every lane is
 * x86's; the masked floating-point forms give unselected lanes operands
 * of 1.0 first, so those raise no exception flag (the additions under a
 * rounding argument compute every lane). Where two NaNs meet, the floating-point additions take b as the
 * instruction's first operand (b's NaN comes back), but for the masked
 * float addition under a rounding argument, which adds a + b as the plain
 * one does. The AND-NOT forms are the `_neon_lane` set: the plain `_neon`
 * names belong to the forms built from the 256-bit exports. */
#include "tv_neon512.h"

#define VIEW(view, x) ((__typeof__(vdupq_n_##view(0)))(x))
#define A(view) VIEW(view, TV_QUARTERQ(a, q))
#define B(view) VIEW(view, TV_QUARTERQ(b, q))
#define F TV_NEON512_NEITHER

/* Write- and zero-masked pair of a two-operand form, and all of them. */
#define PAIR(type, op, kt, width, x)                                         \
  TV_N512_MASK(F, type, op, kt, width, x, type a, type b)                    \
  TV_N512_MASKZ(F, type, op, kt, width, x, type a, type b)

/* The integer lane types: name suffix, NEON view, mask type, lane width. */
#define INT_LANES(M, ...)                                                    \
  M(epi8, s8, __mmask64, 8, __VA_ARGS__) M(epi16, s16, __mmask32, 16, __VA_ARGS__) \
  M(epi32, s32, __mmask16, 32, __VA_ARGS__) M(epi64, s64, __mmask8, 64, __VA_ARGS__)
#define INT_OP(sfx, view, kt, width, op, insn, x, y)                         \
  PAIR(__m512i, op##_##sfx, kt, width, insn##_##view(x(view), y(view)))
INT_LANES(INT_OP, add, vaddq, B, A)
INT_LANES(INT_OP, sub, vsubq, A, B)

/* Floating-point lanes: suffix, vector type, NEON view, mask type, width. */
#define FP_LANES(M, ...)                                                     \
  M(ps, __m512, f32, __mmask16, 32, __VA_ARGS__) M(pd, __m512d, f64, __mmask8, 64, __VA_ARGS__)
/* An operand's quarter with its unselected lanes 1.0: those lanes compute
 * exactly, so only selected lanes can raise a floating-point exception
 * flag, as on x86. */
#define SEL(v, view, width)                                                  \
  VIEW(view, vbslq_u8(tv_lanemask512(k, width, q), TV_QUARTERQ(v, q), TV_AS_U8(vdupq_n_##view(1))))
#define SA(view, width) SEL(a, view, width)
#define SB(view, width) SEL(b, view, width)
#define FP_OP(sfx, type, view, kt, width, op, insn, x, y)                    \
  PAIR(type, op##_##sfx, kt, width, insn##_##view(x(view, width), y(view, width)))
FP_LANES(FP_OP, add, vaddq, SB, SA)
FP_LANES(FP_OP, sub, vsubq, SA, SB)
FP_LANES(FP_OP, div, vdivq, SA, SB)

/* 1 / a, one division per lane. */
#define RECIP(sfx, type, view, kt, width, ...)                               \
  TV_N512_PLAIN(F, type, _mm512_recip_##sfx, vdivq_##view(vdupq_n_##view(1), A(view)), type a) \
  TV_N512_MASK(F, type, recip_##sfx, kt, width, vdivq_##view(vdupq_n_##view(1), SA(view, width)), type a)
FP_LANES(RECIP, )

/* Bitwise forms: AND, and (NOT a) AND b. */
#define AND_Q vandq_u8(TV_QUARTERQ(a, q), TV_QUARTERQ(b, q))
#define ANDNOT_Q vbicq_u8(TV_QUARTERQ(b, q), TV_QUARTERQ(a, q))
PAIR(__m512i, and_epi32, __mmask16, 32, AND_Q)
PAIR(__m512i, and_epi64, __mmask8, 64, AND_Q)
#define AND_FP(sfx, type, view, kt, width, ...)                              \
  TV_N512_PLAIN(F, type, _mm512_and_##sfx, AND_Q, type a, type b)            \
  PAIR(type, and_##sfx, kt, width, AND_Q)
FP_LANES(AND_FP, )

/* The lane-wise AND-NOT set, hidden as <name>_neon_lane. */
#define TV_NEON512_LANE(ret, name, params)                                   \
  TV_HIDDEN ret name##_neon_lane params;                                     \
  TV_HIDDEN ret name##_neon_lane params
#define ANDNOT_FP(sfx, type, view, kt, width, ...)                           \
  TV_N512_PLAIN(TV_NEON512_LANE, type, _mm512_andnot_##sfx, ANDNOT_Q, type a, type b) \
  TV_N512_MASK(TV_NEON512_LANE, type, andnot_##sfx, kt, width, ANDNOT_Q, type a, type b) \
  TV_N512_MASKZ(TV_NEON512_LANE, type, andnot_##sfx, kt, width, ANDNOT_Q, type a, type b)
FP_LANES(ANDNOT_FP, )

/* Blends (b where k is set, else a) and the masked moves (a where k is
 * set, else src or zero): bit patterns move unchanged. */
#define MOVES(sfx, type, kt, width)                                          \
  F(type, _mm512_mask_blend_##sfx, (kt k, type a, type b)) {                 \
    TV_RETURN_QUARTERSQ(type, q, vbslq_u8(tv_lanemask512(k, width, q), TV_QUARTERQ(b, q), TV_QUARTERQ(a, q))); \
  }                                                                          \
  TV_N512_MASK(F, type, mov_##sfx, kt, width, TV_QUARTERQ(a, q), type a)     \
  TV_N512_MASKZ(F, type, mov_##sfx, kt, width, TV_QUARTERQ(a, q), type a)
#define INT_MOVES(sfx, view, kt, width, ...) MOVES(sfx, __m512i, kt, width)
#define FP_MOVES(sfx, type, view, kt, width, ...) MOVES(sfx, type, kt, width)
INT_LANES(INT_MOVES, )
FP_LANES(FP_MOVES, )

/* Additions under a rounding argument (8 to 11 choose the direction,
 * anything else keeps the caller's): a + b, but b + a in the masked
 * double form. */
#define ADD_ROUND(sfx, type, view, kt, width, ...)                           \
  TV_N512R_PLAIN(F, type, _mm512_add_round_##sfx, vaddq_##view(A(view), B(view)), type a, type b) \
  TV_N512R_MASKZ(F, type, add_round_##sfx, kt, width, vaddq_##view(__VA_ARGS__(view)), type a, type b)
#define AB(view) A(view), B(view)
#define BA(view) B(view), A(view)
ADD_ROUND(ps, __m512, f32, __mmask16, 32, AB)
ADD_ROUND(pd, __m512d, f64, __mmask8, 64, BA)
TV_N512R_MASK(F, __m512, add_round_ps, __mmask16, 32, vaddq_f32(A(f32), B(f32)), __m512 a, __m512 b)
TV_N512R_MASK(F, __m512d, add_round_pd, __mmask8, 64, vaddq_f64(B(f64), A(f64)), __m512d a, __m512d b)
