/* The hidden NEON fused multiply-adds of 512-bit doubles and floats whose
 * plain names both builds export in their SVE form, one vector fused
 * multiply-add per 128-bit quarter in the caller's rounding direction
 * (the fmaddsub _round forms in the one their argument selects): each
 * lane is rounded once, exactly as x86's fused forms (fused_quarter.h).
 * Masked forms keep a (mask_), c (mask3_) or +0.0 (maskz_), and compute
 * their unselected lanes on operands of 1.0, which raise no exception
 * flag (x86 raises none for them). Four of them
 * are called by name from the rounding-argument forms (alternates.h). */
#include "alternates.h"

#include "fused_quarter.h"

/* In the masked forms, an operand's quarter with its unselected lanes 1.0:
 * those lanes compute exactly (1 * 1 +- 1), so only selected lanes can
 * raise a floating-point exception flag, as on x86. */
#define WIDTH_f32 32
#define WIDTH_f64 64
#define SEL_(v, view, width)                                                 \
  VIEW(view, vbslq_u8(tv_lanemask512(k, width, q), TV_QUARTERQ(v, q), TV_AS_U8(vdupq_n_##view(1))))
#define SEL(v, view) SEL_(v, view, WIDTH_##view)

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
