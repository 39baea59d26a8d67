/* Half-precision model of the 512-bit forms for the x86 side (the host
 * has no AVX512-FP16): the lane-wise 256-bit model (half256_model.h) on
 * each 256-bit half, the 64-bit mask selections, and the rounding
 * arguments (8-11 a direction for the call, 4 the MXCSR one). */
#ifndef TV_HALF512_MODEL_H
#define TV_HALF512_MODEL_H

#include "half256_model.h"

#if TV_REFERENCE_SIDE

typedef union {
  __m512h v;
  __m256h h[2];
  uint16_t u[32];
} tv_h512;

static inline __m512h tv_h512_map1(__m512h a, tv_h1 f) {
  tv_h512 x = {a};
  x.h[0] = tv_h256_map1(x.h[0], f), x.h[1] = tv_h256_map1(x.h[1], f);
  return x.v;
}
static inline __m512h tv_h512_map2(__m512h a, __m512h b, tv_h2 f) {
  tv_h512 x = {a}, y = {b};
  x.h[0] = tv_h256_map2(x.h[0], y.h[0], f), x.h[1] = tv_h256_map2(x.h[1], y.h[1], f);
  return x.v;
}
/* Lanes with `flip` set (bit i for lane i of each half) use g. */
static inline __m512h tv_h512_map3(__m512h a, __m512h b, __m512h c, tv_h3 f, tv_h3 g,
                                   unsigned flip) {
  tv_h512 x = {a}, y = {b}, z = {c};
  for (int i = 0; i < 2; i++) x.h[i] = tv_h256_map3(x.h[i], y.h[i], z.h[i], f, g, flip);
  return x.v;
}
static inline __m512h tv_h512_complex(__m512h a, __m512h b, const __m512h *c, int conj_b) {
  tv_h512 x = {a}, y = {b}, z;
  if (c) z.v = *c;
  for (int i = 0; i < 2; i++) x.h[i] = tv_h256_complex(x.h[i], y.h[i], c ? &z.h[i] : NULL, conj_b);
  return x.v;
}
static inline __m512h tv_h512_conj(__m512h a) {
  tv_h512 x = {a};
  x.h[0] = tv_h256_conj(x.h[0]), x.h[1] = tv_h256_conj(x.h[1]);
  return x.v;
}

/* The direction a rounding argument asks for, set in MXCSR for one
 * modelled call: 8-11 nearest, down, up, toward zero; 4 the current. */
#define TV_H512_ROUNDED(r, expr)                                             \
  ({                                                                         \
    unsigned csr_ = _mm_getcsr();                                            \
    if (!((r) & 4)) _mm_setcsr((csr_ & ~0x6000u) | ((unsigned)(r) & 3) << 13); \
    __typeof__(expr) v_ = (expr);                                            \
    _mm_setcsr(csr_);                                                        \
    v_;                                                                      \
  })

#endif
#endif
