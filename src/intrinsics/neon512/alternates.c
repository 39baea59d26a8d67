/* The hidden NEON fused multiply-adds of 512-bit doubles and floats whose
 * plain names both builds export in their SVE form, one vector fused
 * multiply-add per 128-bit quarter in the caller's rounding direction
 * (the fmaddsub _round forms in the one their argument selects): each
 * lane is rounded once, exactly as x86's fused forms. Subtracting c is
 * adding -c, and the alternating forms flip c's sign in the even
 * (fmaddsub) or odd (fmsubadd) lanes first, both exact (negating c
 * changes at most a NaN's sign); the negated products are c' - a*b.
 * Masked forms keep a (mask_), c (mask3_) or +0.0 (maskz_), and compute
 * their unselected lanes on operands of 1.0, which raise no exception
 * flag (x86 raises none for them). Four of them
 * are called by name from the rounding-argument forms (alternates.h). */
#include "alternates.h"

#include "tv_neon512.h"

#define VIEW(view, x) ((__typeof__(vdupq_n_##view(0)))(x))
#define QV(v, view) VIEW(view, TV_QUARTERQ(v, q))
/* In the masked forms, an operand's quarter with its unselected lanes 1.0:
 * those lanes compute exactly (1 * 1 +- 1), so only selected lanes can
 * raise a floating-point exception flag, as on x86. */
#define WIDTH_f32 32
#define WIDTH_f64 64
#define SEL_(v, view, width)                                                 \
  VIEW(view, vbslq_u8(tv_lanemask512(k, width, q), TV_QUARTERQ(v, q), TV_AS_U8(vdupq_n_##view(1))))
#define SEL(v, view) SEL_(v, view, WIDTH_##view)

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
/* Quarter q's lanes, operands loaded by L (QV, or SEL in masked forms). */
#define FUSED_Q(op, view, L) FUSE(FUSE_##op, view)(C_##op(view, L), L(a, view), L(b, view))

#define F TV_NEON512_NEITHER
#define PLAIN(op, sfx, type, kt, width, view)                                \
  F(type, _mm512_##op##_##sfx, (type a, type b, type c)) { TV_RETURN_QUARTERSQ(type, q, FUSED_Q(op, view, QV)); }
#define MASKED(op, sfx, type, kt, width, view)                               \
  F(type, _mm512_mask_##op##_##sfx, (type a, kt k, type b, type c)) {        \
    TV_RETURN_QUARTERSQ(type, q, TV_MERGE_QUARTER(a, k, width, q, FUSED_Q(op, view, SEL))); \
  }                                                                          \
  F(type, _mm512_mask3_##op##_##sfx, (type a, type b, type c, kt k)) {       \
    TV_RETURN_QUARTERSQ(type, q, TV_MERGE_QUARTER(c, k, width, q, FUSED_Q(op, view, SEL))); \
  }                                                                          \
  F(type, _mm512_maskz_##op##_##sfx, (kt k, type a, type b, type c)) {       \
    TV_RETURN_QUARTERSQ(type, q, TV_ZERO_QUARTER(k, width, q, FUSED_Q(op, view, SEL))); \
  }
#define ROUNDED(op, sfx, type, kt, width, view)                              \
  F(type, _mm512_##op##_round_##sfx, (type a, type b, type c, int rounding)) { \
    TV_RETURN_ROUNDED512(type, rounding, q, FUSED_Q(op, view, QV));              \
  }
#define PS(M, op) M(op, ps, __m512, __mmask16, 32, f32)
#define PD(M, op) M(op, pd, __m512d, __mmask8, 64, f64)
#define BOTH(M, op) PS(M, op) PD(M, op)

BOTH(PLAIN, fmadd)
BOTH(PLAIN, fmsub)
BOTH(PLAIN, fnmsub)
BOTH(PLAIN, fmaddsub)
BOTH(PLAIN, fmsubadd)
BOTH(MASKED, fmadd)
BOTH(MASKED, fmsub)
BOTH(MASKED, fnmadd)
BOTH(MASKED, fnmsub)
BOTH(MASKED, fmaddsub)
BOTH(MASKED, fmsubadd)
BOTH(ROUNDED, fmaddsub)
