/* The 48 256-bit fused multiply-add forms on two 128-bit halves: fmadd,
 * fmsub, fnmadd, fnmsub, fmaddsub and fmsubadd on ps and pd, plain,
 * mask (unselected lanes from a), mask3 (from c) and maskz (+0). Every
 * lane is one fused instruction, rounded once in the caller's FPCR
 * direction (tv_fma_ops.h: sign changes go to c or the product before the
 * rounding); the masked forms compute the half and select under its lane
 * mask, so bits 4-7 of a pd mask reach no lane. */
#include "fp_lanes.h"
#include "tv_fma_ops.h"

#define TV_FMA_Q(op, view) tv_##op##_##view(TV_V(view, a), TV_V(view, b), TV_V(view, c))
#define TV_FMA256(op, sfx, type, view, w)                                    \
  TV_NEON256(type, _mm256_##op##_##sfx, (type a, type b, type c)) {          \
    TV_RETURN_HALVESQ(type, h, TV_FMA_Q(op, view));                          \
  }                                                                          \
  TV_NEON256(type, _mm256_mask_##op##_##sfx, (type a, __mmask8 k, type b, type c)) { \
    TV_RETURN_HALVESQ(type, h, TV_MERGE_HALF(a, k, w, h, TV_FMA_Q(op, view))); \
  }                                                                          \
  TV_NEON256(type, _mm256_mask3_##op##_##sfx, (type a, type b, type c, __mmask8 k)) { \
    TV_RETURN_HALVESQ(type, h, TV_MERGE_HALF(c, k, w, h, TV_FMA_Q(op, view))); \
  }                                                                          \
  TV_NEON256(type, _mm256_maskz_##op##_##sfx, (__mmask8 k, type a, type b, type c)) { \
    TV_RETURN_HALVESQ(type, h, TV_ZERO_HALF(k, w, h, TV_FMA_Q(op, view)));   \
  }
#define TV_FMA256_BOTH(op)                                                   \
  TV_FMA256(op, ps, __m256, f32, 32)                                         \
  TV_FMA256(op, pd, __m256d, f64, 64)
TV_FMA256_BOTH(fmadd)
TV_FMA256_BOTH(fmsub)
TV_FMA256_BOTH(fnmadd)
TV_FMA256_BOTH(fnmsub)
TV_FMA256_BOTH(fmaddsub)
TV_FMA256_BOTH(fmsubadd)
