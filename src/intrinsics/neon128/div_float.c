/* Division and remainder of 8- and 16-bit lanes through a single-precision
 * quotient: lanes are widened to 32 bits, converted and divided under the
 * current rounding direction, and the quotient converted back truncating
 * with saturation (FCVTZS/FCVTZU: above the range the largest value, below
 * it the smallest, NaN 0). The remainder is a - b * quotient in 32-bit
 * integer arithmetic, and lanes are narrowed by keeping the low bits.
 *
 * Operands of 16 bits or fewer convert exactly and their quotient never
 * rounds across an integer, so this is exact for every non-zero divisor
 * in every rounding direction. A zero divisor gives the saturated
 * quotient of +-infinity (0 for 0 / 0), narrowed, and the remainder a.
 * The 32-bit remainders divide exactly (div_exact.c). */
#include "tv_neon.h"

static inline int32x4_t quotient_s32(int32x4_t a, int32x4_t b) {
  return vcvtq_s32_f32(vdivq_f32(vcvtq_f32_s32(a), vcvtq_f32_s32(b)));
}
static inline uint32x4_t quotient_u32(uint32x4_t a, uint32x4_t b) {
  return vcvtq_u32_f32(vdivq_f32(vcvtq_f32_u32(a), vcvtq_f32_u32(b)));
}
static inline int32x4_t remainder_s32(int32x4_t a, int32x4_t b) {
  return vmlsq_s32(a, b, quotient_s32(a, b));
}
static inline uint32x4_t remainder_u32(uint32x4_t a, uint32x4_t b) {
  return vmlsq_u32(a, b, quotient_u32(a, b));
}

/* s/u picks the signed or unsigned view, T its NEON type prefix. */
/* 16-bit lanes: two widened halves. */
#define TV_FDIV_16(name, s, T, kernel)                                          \
  TROVEC_API __m128i name(__m128i a, __m128i b) {                            \
    T##16x8_t x = tv_q_##s##16(a), y = tv_q_##s##16(b);                      \
    T##32x4_t lo = kernel##_##s##32(vmovl_##s##16(vget_low_##s##16(x)),      \
                                    vmovl_##s##16(vget_low_##s##16(y)));     \
    T##32x4_t hi = kernel##_##s##32(vmovl_high_##s##16(x), vmovl_high_##s##16(y)); \
    return tv_m128_##s##16(vmovn_high_##s##32(vmovn_##s##32(lo), hi));      \
  }
/* 8-bit lanes: widened to 16 bits, then each half as a 16-bit vector. */
#define TV_FDIV_8(name, s, T, kernel)                                           \
  static inline T##16x8_t name##_half(T##16x8_t x, T##16x8_t y) {            \
    T##32x4_t lo = kernel##_##s##32(vmovl_##s##16(vget_low_##s##16(x)),      \
                                    vmovl_##s##16(vget_low_##s##16(y)));     \
    T##32x4_t hi = kernel##_##s##32(vmovl_high_##s##16(x), vmovl_high_##s##16(y)); \
    return vmovn_high_##s##32(vmovn_##s##32(lo), hi);                        \
  }                                                                          \
  TROVEC_API __m128i name(__m128i a, __m128i b) {                            \
    T##8x16_t x = tv_q_##s##8(a), y = tv_q_##s##8(b);                        \
    T##16x8_t lo = name##_half(vmovl_##s##8(vget_low_##s##8(x)),             \
                               vmovl_##s##8(vget_low_##s##8(y)));            \
    T##16x8_t hi = name##_half(vmovl_high_##s##8(x), vmovl_high_##s##8(y));  \
    return tv_m128_##s##8(vmovn_high_##s##16(vmovn_##s##16(lo), hi));        \
  }

TV_FDIV_8(_mm_div_epi8, s, int, quotient)
TV_FDIV_8(_mm_div_epu8, u, uint, quotient)
TV_FDIV_16(_mm_div_epi16, s, int, quotient)
TV_FDIV_16(_mm_div_epu16, u, uint, quotient)
TV_FDIV_16(_mm_rem_epi16, s, int, remainder)
TV_FDIV_16(_mm_rem_epu16, u, uint, remainder)
