/* Shapes of the masked 128-bit floating-point forms on NEON, on top of
 * the lane-mask shapes of mask_common.h.
 *
 * Lane operations are written once per view (f32, f64) as tv_<op>_<view>
 * over the whole vector; a masked form computes every lane and blends, so
 * unselected lanes come back bit for bit (no NaN or infinity of their
 * own). Exception flags are not part of any result, which is why
 * computing unselected lanes is harmless. */
#ifndef TV_NEON128VL_MASK_FP_COMMON_H
#define TV_NEON128VL_MASK_FP_COMMON_H

#include "mask_common.h"

/* Lane width of a view, and the ps/pd and ss/sd suffixes that name it. */
#define TV_FP_W_f32 32
#define TV_FP_W_f64 64

/* Lane 0: r's where bit 0 of k is set, else src's; lanes above from a.
 * The zero-masked forms pass an all-zero src. */
static inline __m128i tv_scalar_merge(__m128i src, unsigned k, __m128i a, __m128i r, int w) {
  uint8x16_t lane0 = MaskToLaneMask(1, w);
  uint8x16_t chosen = MaskToLaneMask(k & 1, w);
  uint8x16_t low = vbslq_u8(chosen, tv_q_u8(r), tv_q_u8(src));
  return tv_m128_u8(vbslq_u8(lane0, low, tv_q_u8(a)));
}

/* tv_<op>_<view>_v(a, b): op on the operands viewed as `view` lanes. */
#define TV_FP_OP2(op, view, expr)                                            \
  static inline __m128i tv_##op##_##view##_v(__m128i a, __m128i b) {         \
    return tv_m128_##view(expr(tv_q_##view(a), tv_q_##view(b)));            \
  }

/* Scalar forms (src, k, a, b) and (k, a, b): lane 0 from fn(a, b). */
#define TV_MASK_SCALAR2(F, name, w, fn)                                      \
  F(__m128i, name, (__m128i src, __mmask8 k, __m128i a, __m128i b)) {        \
    return tv_scalar_merge(src, k, a, fn(a, b), w);                          \
  }
#define TV_MASKZ_SCALAR2(F, name, w, fn)                                     \
  F(__m128i, name, (__mmask8 k, __m128i a, __m128i b)) {                     \
    return tv_scalar_merge(tv_zero128(), k, a, fn(a, b), w);                 \
  }
#define TV_MASK_PAIR_SCALAR2(F, op, w, fn)                                   \
  TV_MASK_SCALAR2(F, _mm_mask_##op, w, fn) TV_MASKZ_SCALAR2(F, _mm_maskz_##op, w, fn)

#endif
