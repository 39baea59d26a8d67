/* 512-bit fused multiply-adds under a rounding argument on NEON quarters,
 * and the plain fnmadd. Every lane is one fused operation (the product
 * unrounded, the sum rounded once) in the direction the argument selects
 * (8 to 11; any other value keeps the caller's), FPCR restored before the
 * result is stored (fused_quarter.h). Masked forms keep a (mask_), c
 * (mask3_) or zero (maskz_). All stand beside the SVE exports. */
#include "fused_quarter.h"

#define F TV_NEON512_NEITHER
#define PLAIN(op, sfx, type, view)                                           \
  F(type, _mm512_##op##_round_##sfx, (type a, type b, type c, int rounding)) { \
    TV_RETURN_ROUNDED512(type, rounding, q, FUSED_Q(op, view, QV));          \
  }
#define MASKED(op, sfx, type, kt, width, view)                               \
  F(type, _mm512_mask_##op##_round_##sfx, (type a, kt k, type b, type c, int rounding)) { \
    TV_RETURN_ROUNDED512(type, rounding, q, TV_MERGE_QUARTER(a, k, width, q, FUSED_Q(op, view, QV))); \
  }                                                                          \
  F(type, _mm512_mask3_##op##_round_##sfx, (type a, type b, type c, kt k, int rounding)) { \
    TV_RETURN_ROUNDED512(type, rounding, q, TV_MERGE_QUARTER(c, k, width, q, FUSED_Q(op, view, QV))); \
  }                                                                          \
  F(type, _mm512_maskz_##op##_round_##sfx, (kt k, type a, type b, type c, int rounding)) { \
    TV_RETURN_ROUNDED512(type, rounding, q, TV_ZERO_QUARTER(k, width, q, FUSED_Q(op, view, QV))); \
  }
#define ALL4(op)                                                             \
  PLAIN(op, ps, __m512, f32) MASKED(op, ps, __m512, __mmask16, 32, f32)      \
  PLAIN(op, pd, __m512d, f64) MASKED(op, pd, __m512d, __mmask8, 64, f64)
ALL4(fmadd)
ALL4(fmsub)
ALL4(fnmadd)
ALL4(fnmsub)
ALL4(fmsubadd)
MASKED(fmaddsub, pd, __m512d, __mmask8, 64, f64)

/* c - a b in the caller's direction. */
TV_N512_PLAIN(F, __m512, _mm512_fnmadd_ps, FUSED_Q(fnmadd, f32, QV), __m512 a, __m512 b, __m512 c)
TV_N512_PLAIN(F, __m512d, _mm512_fnmadd_pd, FUSED_Q(fnmadd, f64, QV), __m512d a, __m512d b, __m512d c)
