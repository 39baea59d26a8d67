/* Shapes of the 256-bit NEON conversions (neon256/conv_*.c).
 *
 * A conversion is one NEON expression: of the half number h where the
 * result is 256 bits wide (each result half from its own source lanes),
 * or of the whole source where the result is one 128-bit vector (the
 * narrowed lanes in its low bytes, zero above). Its forms:
 *   TV_CV3(P, M, Z, sfx, rt, at, kt, width, q)  256-bit results, q of h;
 *   TV_CN3(P, M, Z, sfx, rt, at, kt, width, bytes, q)  128-bit results;
 * P, M, Z open the plain, mask_ and maskz_ forms (TV_NEON256,
 * TV_NEON256_ONLY, or TV_CV_NONE where the form is not built here).
 * Width is the result lane width; bytes the result bytes that hold
 * lanes, whatever the mask says above them. */
#ifndef TV_NEON256_CONV_NEON_H
#define TV_NEON256_CONV_NEON_H

#include "tv_neon256.h"

#define TV_CV_NONE(ret, name, params) static inline __attribute__((unused)) ret name##_unbuilt params

/* NEON views of half h of a 256-bit operand, and of a 128-bit one. */
#define TV_HQ(view, v, h) vreinterpretq_##view##_u8(TV_HALFQ(v, h))
#define TV_Q(view, v) vreinterpretq_##view##_u8(tv_q_u8(v))

#define TV_CV3(P, M, Z, sfx, rt, at, kt, width, q)                           \
  TV_N256_PLAIN(P, rt, _mm256_##sfx, q, at a)                                \
  TV_N256_MASK(M, rt, sfx, kt, width, q, at a)                               \
  TV_N256_MASKZ(Z, rt, sfx, kt, width, q, at a)

/* The bytes of a 128-bit result that hold lanes (16, 8 or 4 of them). */
static inline uint8x16_t tv_cv_live(int bytes) {
  uint64_t lo = bytes >= 8 ? ~0ull : (1ull << (8 * bytes)) - 1;
  uint64_t hi = bytes >= 16 ? ~0ull : 0;
  return vreinterpretq_u8_u64(vcombine_u64(vcreate_u64(lo), vcreate_u64(hi)));
}
/* Narrowed lanes r (zero above `bytes`) where bit i of k is set, src's
 * (merge) or zero elsewhere; every byte above `bytes` is zero whatever
 * src and the mask bits above the lane count hold. */
static inline uint8x16_t tv_cv_merge128(uint8x16_t src, unsigned k, int width, int bytes, uint8x16_t r) {
  uint8x16_t live = tv_cv_live(bytes);
  return vbslq_u8(vandq_u8(MaskToLaneMask(k, width), live), r, vandq_u8(src, live));
}
static inline uint8x16_t tv_cv_zero128(unsigned k, int width, uint8x16_t r) {
  return vandq_u8(MaskToLaneMask(k, width), r);
}

#define TV_CN3(P, M, Z, sfx, rt, at, kt, width, bytes, q)                    \
  P(rt, _mm256_##sfx, (at a)) { return tv_m128_u8(q); }                   \
  M(rt, _mm256_mask_##sfx, (rt src, kt k, at a)) {                           \
    return tv_m128_u8(tv_cv_merge128(tv_q_u8(src), k, width, bytes, q)); \
  }                                                                          \
  Z(rt, _mm256_maskz_##sfx, (kt k, at a)) { return tv_m128_u8(tv_cv_zero128(k, width, q)); }

/* Masked narrowing stores: element i (size bytes) of the narrowed lanes r
 * to base_addr + i * size where bit i of k is set, i below n; one store
 * of its size per selected element and no other byte read or written
 * (an unselected element's bytes may lie in an unmapped page, or be
 * another thread's to write). */
static inline void tv_cv_store(void *base_addr, unsigned k, uint8x16_t r, int size, int n) {
  uint8_t b[16];
  vst1q_u8(b, r);
  k &= n >= 16 ? 0xFFFFu : (1u << n) - 1;
  for (; k; k &= k - 1) {
    int i = __builtin_ctz(k);
    __builtin_memcpy((uint8_t *)base_addr + i * size, b + i * size, (size_t)size);
  }
}

#endif
