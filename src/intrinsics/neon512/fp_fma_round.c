/* 512-bit fused multiply-adds under a rounding argument on NEON quarters,
 * and the plain fnmadd. Every lane is one fused operation (the product
 * unrounded, the sum rounded once) in the direction the argument selects
 * (8 to 11; any other value keeps the caller's), FPCR restored before the
 * result is stored. Subtracting c is adding -c, and the alternating forms
 * multiply c by +-1 first: both exact, so each lane is still the single
 * fused operation. Masked forms keep a (mask_), c (mask3_) or zero
 * (maskz_). All stand beside the SVE exports. */
#include "tv_neon512.h"

#define VIEW(view, x) ((__typeof__(vdupq_n_##view(0)))(x))
#define QV(v, view) VIEW(view, TV_QUARTERQ(v, q))

/* c's sign per lane: all +1, all -1, or alternating from lane 0. */
#define SIGN_ADD(view) vdupq_n_##view(1)
#define SIGN_SUB(view) vdupq_n_##view(-1)
#define SIGN_SUBADD_f32 ((float32x4_t){-1, 1, -1, 1})
#define SIGN_SUBADD_f64 ((float64x2_t){-1, 1})
#define SIGN_ADDSUB_f32 ((float32x4_t){1, -1, 1, -1})
#define SIGN_ADDSUB_f64 ((float64x2_t){1, -1})
/* fmaddsub: even lanes a b - c; fmsubadd: even lanes a b + c. */
#define SIGN_fmadd(view) SIGN_ADD(view)
#define SIGN_fmsub(view) SIGN_SUB(view)
#define SIGN_fnmadd(view) SIGN_ADD(view)
#define SIGN_fnmsub(view) SIGN_SUB(view)
#define SIGN_fmaddsub(view) SIGN_SUBADD_##view
#define SIGN_fmsubadd(view) SIGN_ADDSUB_##view
/* c' + a b (vfmaq) or c' - a b (vfmsq), c' = c times its signs. */
#define FUSED_Q(op, view)                                                    \
  FUSE_##op##_##view(vmulq_##view(QV(c, view), SIGN_##op(view)), QV(a, view), QV(b, view))
#define FUSE_fmadd_f32 vfmaq_f32
#define FUSE_fmadd_f64 vfmaq_f64
#define FUSE_fmsub_f32 vfmaq_f32
#define FUSE_fmsub_f64 vfmaq_f64
#define FUSE_fnmadd_f32 vfmsq_f32
#define FUSE_fnmadd_f64 vfmsq_f64
#define FUSE_fnmsub_f32 vfmsq_f32
#define FUSE_fnmsub_f64 vfmsq_f64
#define FUSE_fmaddsub_f32 vfmaq_f32
#define FUSE_fmaddsub_f64 vfmaq_f64
#define FUSE_fmsubadd_f32 vfmaq_f32
#define FUSE_fmsubadd_f64 vfmaq_f64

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
