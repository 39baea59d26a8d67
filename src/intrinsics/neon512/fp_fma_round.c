/* 512-bit fused multiply-adds under a rounding argument on NEON quarters,
 * and the plain fnmadd. Every lane is one fused operation (the product
 * unrounded, the sum rounded once) in the direction the argument selects
 * (8 to 11; any other value keeps the caller's), FPCR restored before the
 * result is stored. Subtracting c is adding -c, and the alternating forms
 * flip c's sign in every other lane first: both exact, so each lane is
 * still the single fused operation. Masked forms keep a (mask_), c
 * (mask3_) or zero (maskz_). All stand beside the SVE exports. */
#include "tv_neon512.h"

#define VIEW(view, x) ((__typeof__(vdupq_n_##view(0)))(x))
#define QV(v, view) VIEW(view, TV_QUARTERQ(v, q))

/* c as the fused step adds it: as it is, negated, or negated in the even
 * (fmaddsub) or odd (fmsubadd) lanes by flipping sign bits. */
#define FLIP(view, bits, x, m) VIEW(view, veorq_u##bits(VIEW(u##bits, x), m))
#define EVEN_f32 ((uint32x4_t){0x80000000u, 0, 0x80000000u, 0})
#define EVEN_f64 ((uint64x2_t){1ull << 63, 0})
#define ODD_f32 ((uint32x4_t){0, 0x80000000u, 0, 0x80000000u})
#define ODD_f64 ((uint64x2_t){0, 1ull << 63})
#define BITS_f32 32
#define BITS_f64 64
#define C_fmadd(view) QV(c, view)
#define C_fnmadd(view) QV(c, view)
#define C_fmsub(view) vnegq_##view(QV(c, view))
#define C_fnmsub(view) vnegq_##view(QV(c, view))
#define C_fmaddsub(view) FLIP_(view, BITS_##view, QV(c, view), EVEN_##view)
#define C_fmsubadd(view) FLIP_(view, BITS_##view, QV(c, view), ODD_##view)
#define FLIP_(view, bits, x, m) FLIP(view, bits, x, m)
/* c' + a b (vfmaq) or c' - a b (vfmsq). */
#define FUSE_fmadd vfmaq
#define FUSE_fmsub vfmaq
#define FUSE_fnmadd vfmsq
#define FUSE_fnmsub vfmsq
#define FUSE_fmaddsub vfmaq
#define FUSE_fmsubadd vfmaq
#define FUSE_(insn, view) insn##_##view
#define FUSE(insn, view) FUSE_(insn, view)
#define FUSED_Q(op, view) FUSE(FUSE_##op, view)(C_##op(view), QV(a, view), QV(b, view))

#define F TV_NEON512_NEITHER
#define PLAIN(op, sfx, type, view)                                           \
  F(type, _mm512_##op##_round_##sfx, (type a, type b, type c, int rounding)) { \
    TV_RETURN_ROUNDED512(type, rounding, q, FUSED_Q(op, view));              \
  }
#define MASKED(op, sfx, type, kt, width, view)                               \
  F(type, _mm512_mask_##op##_round_##sfx, (type a, kt k, type b, type c, int rounding)) { \
    TV_RETURN_ROUNDED512(type, rounding, q, TV_MERGE_QUARTER(a, k, width, q, FUSED_Q(op, view))); \
  }                                                                          \
  F(type, _mm512_mask3_##op##_round_##sfx, (type a, type b, type c, kt k, int rounding)) { \
    TV_RETURN_ROUNDED512(type, rounding, q, TV_MERGE_QUARTER(c, k, width, q, FUSED_Q(op, view))); \
  }                                                                          \
  F(type, _mm512_maskz_##op##_round_##sfx, (kt k, type a, type b, type c, int rounding)) { \
    TV_RETURN_ROUNDED512(type, rounding, q, TV_ZERO_QUARTER(k, width, q, FUSED_Q(op, view))); \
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
TV_N512_PLAIN(F, __m512, _mm512_fnmadd_ps, FUSED_Q(fnmadd, f32), __m512 a, __m512 b, __m512 c)
TV_N512_PLAIN(F, __m512d, _mm512_fnmadd_pd, FUSED_Q(fnmadd, f64), __m512d a, __m512d b, __m512d c)
