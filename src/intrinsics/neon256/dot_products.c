/* 256-bit dot-product accumulations and 52-bit multiply-adds on two
 * 128-bit halves. The wrapping dot products are inline NEON: word pairs
 * multiplied to 32 bits and summed pairwise; unsigned by signed byte
 * products formed in 16 bits (they always fit), summed by pairs into 32
 * bits and then by pairs again; src added modulo 2^32. The saturating
 * forms and the 52-bit multiply-adds call the 128-bit exports per half
 * (mask bits 0-3 to the low half, 4-7 to the high, for 32-bit lanes;
 * 0-1 and 2-3 for 64-bit lanes). */
#include "tv_neon256.h"

static inline int32x4_t tv_dpwssd_q(uint8x16_t s, uint8x16_t a, uint8x16_t b) {
  int16x8_t x = vreinterpretq_s16_u8(a), y = vreinterpretq_s16_u8(b);
  int32x4_t lo = vmull_s16(vget_low_s16(x), vget_low_s16(y));
  int32x4_t hi = vmull_high_s16(x, y);
  return vaddq_s32(vreinterpretq_s32_u8(s), vpaddq_s32(lo, hi));
}
static inline int32x4_t tv_dpbusd_q(uint8x16_t s, uint8x16_t a, uint8x16_t b) {
  int8x16_t y = vreinterpretq_s8_u8(b);
  int16x8_t lo = vmulq_s16(vreinterpretq_s16_u16(vmovl_u8(vget_low_u8(a))), vmovl_s8(vget_low_s8(y)));
  int16x8_t hi = vmulq_s16(vreinterpretq_s16_u16(vmovl_high_u8(a)), vmovl_high_s8(y));
  return vaddq_s32(vreinterpretq_s32_u8(s), vpaddq_s32(vpaddlq_s16(lo), vpaddlq_s16(hi)));
}

#define TV_DOT_Q(op) tv_##op##_q(TV_HALFQ(src, h), TV_HALFQ(a, h), TV_HALFQ(b, h))
#define TV_DOT_INLINE(op)                                                    \
  TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_##op##_epi32, TV_DOT_Q(op),      \
                __m256i src, __m256i a, __m256i b)                           \
  TV_N256_MASK(TV_NEON256, __m256i, op##_epi32, __mmask8, 32, TV_DOT_Q(op),  \
               __m256i a, __m256i b)                                         \
  TV_N256_MASKZ(TV_NEON256, __m256i, op##_epi32, __mmask8, 32, TV_DOT_Q(op), \
                __m256i src, __m256i a, __m256i b)
TV_DOT_INLINE(dpwssd)
TV_DOT_INLINE(dpbusd)

/* Plain, merge- and zero-masked forms over the 128-bit exports: the
 * accumulator x comes first, except after the mask in the zero form. */
#define TV_ACC_HALVES(op, width)                                             \
  TV_NEON256(__m256i, _mm256_##op, (__m256i x, __m256i b, __m256i c)) {      \
    TV_RETURN_HALVES(__m256i, h, _mm_##op(TV_HALF(x, h), TV_HALF(b, h), TV_HALF(c, h))); \
  }                                                                          \
  TV_NEON256(__m256i, _mm256_mask_##op, (__m256i x, __mmask8 k, __m256i b, __m256i c)) { \
    TV_RETURN_HALVES(__m256i, h,                                             \
                     _mm_mask_##op(TV_HALF(x, h), (__mmask8)tv_khalf(k, width, h), \
                                   TV_HALF(b, h), TV_HALF(c, h)));           \
  }                                                                          \
  TV_NEON256(__m256i, _mm256_maskz_##op, (__mmask8 k, __m256i x, __m256i b, __m256i c)) { \
    TV_RETURN_HALVES(__m256i, h,                                             \
                     _mm_maskz_##op((__mmask8)tv_khalf(k, width, h), TV_HALF(x, h), \
                                    TV_HALF(b, h), TV_HALF(c, h)));          \
  }
TV_ACC_HALVES(dpwssds_epi32, 32)
TV_ACC_HALVES(dpbusds_epi32, 32)
TV_ACC_HALVES(madd52lo_epu64, 64)
TV_ACC_HALVES(madd52hi_epu64, 64)
