/* 256-bit integer width conversions on two 128-bit halves: sign and zero
 * extension of the low lanes of a 128-bit source, truncating and
 * saturating narrowing to a 128-bit result (zero above the narrowed
 * lanes, whatever the mask), their masked forms and the masked narrowing
 * stores. Extension lengthens the half's lanes step by step; narrowing
 * narrows each half and joins them, halving the width per step:
 * truncation keeps the low bits, signed saturation clamps to the narrow
 * range at every step, unsigned saturation reads every lane as unsigned
 * (a set top bit is a large value). Clamping step by step gives the one
 * clamp to the final range. */
#include "conv_neon.h"

/* Extension by one step of half h of x's lanes; v names the signedness. */
#define TV_WIDEN_STEPS(v, T)                                                 \
  static inline T##16x8_t tv_w_##v##8(T##8x16_t x, int h) {                 \
    return h ? vmovl_high_##v##8(x) : vmovl_##v##8(vget_low_##v##8(x));      \
  }                                                                          \
  static inline T##32x4_t tv_w_##v##16(T##16x8_t x, int h) {                \
    return h ? vmovl_high_##v##16(x) : vmovl_##v##16(vget_low_##v##16(x));   \
  }                                                                          \
  static inline T##64x2_t tv_w_##v##32(T##32x4_t x, int h) {                \
    return h ? vmovl_high_##v##32(x) : vmovl_##v##32(vget_low_##v##32(x));   \
  }
TV_WIDEN_STEPS(s, int)
TV_WIDEN_STEPS(u, uint)
/* Half h of each extension: the low steps take their low halves only. */
#define TV_X8_16(v, a) tv_w_##v##8(tv_q_##v##8(a), h)
#define TV_X8_32(v, a) tv_w_##v##16(tv_w_##v##8(tv_q_##v##8(a), 0), h)
#define TV_X8_64(v, a) tv_w_##v##32(tv_w_##v##16(tv_w_##v##8(tv_q_##v##8(a), 0), 0), h)
#define TV_X16_32(v, a) tv_w_##v##16(tv_q_##v##16(a), h)
#define TV_X16_64(v, a) tv_w_##v##32(tv_w_##v##16(tv_q_##v##16(a), 0), h)
#define TV_X32_64(v, a) tv_w_##v##32(tv_q_##v##32(a), h)

#define N2 TV_NEON256
#define NO TV_NEON256_ONLY
#define NONE TV_CV_NONE
#define I2 __m256i
#define I1 __m128i
#define K8 __mmask8
#define K16 __mmask16

TV_CV3(N2, NO, N2, cvtepi8_epi16, I2, I1, K16, 16, TV_X8_16(s, a))
TV_CV3(N2, NO, N2, cvtepi8_epi32, I2, I1, K8, 32, TV_X8_32(s, a))
TV_CV3(N2, N2, N2, cvtepi8_epi64, I2, I1, K8, 64, TV_X8_64(s, a))
TV_CV3(NONE, NO, NO, cvtepi16_epi32, I2, I1, K8, 32, TV_X16_32(s, a))
TV_CV3(NONE, NO, NO, cvtepi32_epi64, I2, I1, K8, 64, TV_X32_64(s, a))
TV_CV3(N2, N2, N2, cvtepu8_epi16, I2, I1, K16, 16, TV_X8_16(u, a))
TV_CV3(N2, N2, N2, cvtepu8_epi32, I2, I1, K8, 32, TV_X8_32(u, a))
TV_CV3(NO, N2, N2, cvtepu8_epi64, I2, I1, K8, 64, TV_X8_64(u, a))
TV_CV3(N2, N2, N2, cvtepu16_epi32, I2, I1, K8, 32, TV_X16_32(u, a))
TV_CV3(N2, N2, N2, cvtepu16_epi64, I2, I1, K8, 64, TV_X16_64(u, a))
TV_CV3(N2, N2, N2, cvtepu32_epi64, I2, I1, K8, 64, TV_X32_64(u, a))

/* Narrowing of a whole 256-bit value: tv_n_<tag><from>_<to>, where N is
 * the narrowing (vmovn truncates, vqmovn saturates), v the signedness.
 * Lanes above the narrowed ones are zero. */
#define TV_NARROW_STEPS(tag, N, v, T)                                        \
  static inline T##8x16_t tv_n_##tag##16_8(const __m256i *a) {              \
    return N##_high_##v##16(N##_##v##16(TV_HQ(v##16, *a, 0)), TV_HQ(v##16, *a, 1)); \
  }                                                                          \
  static inline T##16x8_t tv_n_##tag##32_16(const __m256i *a) {             \
    return N##_high_##v##32(N##_##v##32(TV_HQ(v##32, *a, 0)), TV_HQ(v##32, *a, 1)); \
  }                                                                          \
  static inline T##32x4_t tv_n_##tag##64_32(const __m256i *a) {             \
    return N##_high_##v##64(N##_##v##64(TV_HQ(v##64, *a, 0)), TV_HQ(v##64, *a, 1)); \
  }                                                                          \
  static inline T##8x16_t tv_n_##tag##32_8(const __m256i *a) {              \
    return vcombine_##v##8(N##_##v##16(tv_n_##tag##32_16(a)), vdup_n_##v##8(0)); \
  }                                                                          \
  static inline T##16x8_t tv_n_##tag##64_16(const __m256i *a) {             \
    return vcombine_##v##16(N##_##v##32(tv_n_##tag##64_32(a)), vdup_n_##v##16(0)); \
  }                                                                          \
  static inline T##8x16_t tv_n_##tag##64_8(const __m256i *a) {              \
    return vcombine_##v##8(N##_##v##16(tv_n_##tag##64_16(a)), vdup_n_##v##8(0)); \
  }
TV_NARROW_STEPS(, vmovn, u, uint)
TV_NARROW_STEPS(s, vqmovn, s, int)
TV_NARROW_STEPS(us, vqmovn, u, uint)

/* One narrowing (tag "", s or us; from and to lane widths) with its masked
 * forms and its masked store. */
#define TV_NARROW(P, M, Z, tag, from, to, kt)                                \
  TV_CN3(P, M, Z, cvt##tag##epi##from##_epi##to, I1, I2, kt, to, 256 / from * to / 8, \
         TV_AS_U8(tv_n_##tag##from##_##to(&a)))                              \
  TV_NEON256(void, _mm256_mask_cvt##tag##epi##from##_storeu_epi##to, (void *base_addr, kt k, I2 a)) { \
    tv_cv_store(base_addr, k, TV_AS_U8(tv_n_##tag##from##_##to(&a)), to / 8, 256 / from); \
  }
#define TV_NARROWS(tag)                                                      \
  TV_NARROW(N2, N2, N2, tag, 32, 8, K8)                                      \
  TV_NARROW(N2, N2, N2, tag, 64, 32, K8)                                     \
  TV_NARROW(N2, N2, N2, tag, 64, 16, K8)                                     \
  TV_NARROW(N2, N2, N2, tag, 64, 8, K8)
TV_NARROW(N2, NO, NO, , 16, 8, K16)
TV_NARROW(N2, NO, NO, , 32, 16, K8)
TV_NARROW(N2, N2, N2, s, 16, 8, K16)
TV_NARROW(N2, N2, N2, s, 32, 16, K8)
TV_NARROW(N2, N2, N2, us, 16, 8, K16)
TV_NARROW(N2, N2, N2, us, 32, 16, K8)
TV_NARROWS()
TV_NARROWS(s)
TV_NARROWS(us)
