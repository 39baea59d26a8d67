/* The fused operations as functions of 128-bit values, for the masked
 * shapes: tv_<op>_<view>_v(a, b, c). */
#ifndef TV_NEON128VL_MASK_FMA_OPS_H
#define TV_NEON128VL_MASK_FMA_OPS_H

#include "mask_fp_common.h"
#include "tv_fma_ops.h"

#define TV_FMA_V(op, view)                                                   \
  static inline __m128i tv_##op##_##view##_v(__m128i a, __m128i b, __m128i c) { \
    return tv_m128_##view(tv_##op##_##view(tv_q_##view(a), tv_q_##view(b), tv_q_##view(c))); \
  }
#define TV_FMA_V_ALL(view)                                                   \
  TV_FMA_V(fmadd, view) TV_FMA_V(fmsub, view) TV_FMA_V(fnmadd, view)         \
  TV_FMA_V(fnmsub, view) TV_FMA_V(fmaddsub, view) TV_FMA_V(fmsubadd, view)
TV_FMA_V_ALL(f32)
TV_FMA_V_ALL(f64)
#undef TV_FMA_V_ALL
#undef TV_FMA_V

#endif
