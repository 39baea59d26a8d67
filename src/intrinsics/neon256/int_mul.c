/* 256-bit integer multiplication: low, high and rounded high halves of
 * the products, widening products of the even 32-bit lanes, the
 * multiply-adds of 16-bit and byte pairs, inline on two 128-bit halves;
 * and the sums of absolute differences over sliding windows and double
 * blocks. Masked forms compute every lane and blend under the lane mask. */
#include "int_views.h"

/* Low halves of the products (the plain 16- and 32-bit forms sit with the
 * plain arithmetic). NEON has no 64-bit lane multiply: two scalar MULs. */
TV_I256_MASKED2(mullo_epi16, __mmask16, 16, vmulq_u16(TV_IA(u16), TV_IB(u16)))
TV_I256_MASKED2(mullo_epi32, __mmask8, 32, vmulq_u32(TV_IA(u32), TV_IB(u32)))
static inline uint64x2_t mullo_64(uint64x2_t a, uint64x2_t b) {
  return vcombine_u64(vcreate_u64(vgetq_lane_u64(a, 0) * vgetq_lane_u64(b, 0)),
                      vcreate_u64(vgetq_lane_u64(a, 1) * vgetq_lane_u64(b, 1)));
}
TV_I256_ALL2(mullo_epi64, __mmask8, 64, mullo_64(TV_IA(u64), TV_IB(u64)))

/* 64-bit products of lanes 0 and 2 of each half (the low 32 bits of each
 * 64-bit lane, narrowed next to each other). */
TV_I256_ALL2(mul_epi32, __mmask8, 64, vmull_s32(vmovn_s64(TV_IA(s64)), vmovn_s64(TV_IB(s64))))
TV_I256_ALL2(mul_epu32, __mmask8, 64, vmull_u32(vmovn_u64(TV_IA(u64)), vmovn_u64(TV_IB(u64))))

/* The high 16 bits of the full 32-bit products are their odd 16-bit
 * lanes. The rounded form keeps bits 30..15 of p + 2^14, truncated to 16
 * bits, so (-32768)^2 gives 0x8000 as on x86 (a saturating SQRDMULH
 * would give 0x7FFF). */
static inline int16x8_t mulhi_s16(int16x8_t a, int16x8_t b) {
  return vuzp2q_s16(vreinterpretq_s16_s32(vmull_s16(vget_low_s16(a), vget_low_s16(b))),
                    vreinterpretq_s16_s32(vmull_high_s16(a, b)));
}
static inline uint16x8_t mulhi_u16(uint16x8_t a, uint16x8_t b) {
  return vuzp2q_u16(vreinterpretq_u16_u32(vmull_u16(vget_low_u16(a), vget_low_u16(b))),
                    vreinterpretq_u16_u32(vmull_high_u16(a, b)));
}
static inline int16x8_t mulhrs_s16(int16x8_t a, int16x8_t b) {
  return vrshrn_high_n_s32(vrshrn_n_s32(vmull_s16(vget_low_s16(a), vget_low_s16(b)), 15),
                           vmull_high_s16(a, b), 15);
}
TV_I256_ALL2(mulhi_epi16, __mmask16, 16, mulhi_s16(TV_IA(s16), TV_IB(s16)))
TV_I256_ALL2(mulhi_epu16, __mmask16, 16, mulhi_u16(TV_IA(u16), TV_IB(u16)))
TV_I256_ALL2(mulhrs_epi16, __mmask16, 16, mulhrs_s16(TV_IA(s16), TV_IB(s16)))

/* Pairs of 16-bit products summed into 32-bit lanes, wrapping (four
 * -32768 lanes give 0x80000000). */
static inline int32x4_t madd_s16(int16x8_t a, int16x8_t b) {
  return vpaddq_s32(vmull_s16(vget_low_s16(a), vget_low_s16(b)), vmull_high_s16(a, b));
}
TV_I256_ALL2(madd_epi16, __mmask8, 32, madd_s16(TV_IA(s16), TV_IB(s16)))
/* Unsigned bytes of a times signed bytes of b (each product fits 16
 * bits), adjacent products summed with signed saturation. */
static inline int16x8_t maddubs_s16(uint8x16_t a, int8x16_t b) {
  int16x8_t lo = vmulq_s16(vreinterpretq_s16_u16(vmovl_u8(vget_low_u8(a))), vmovl_s8(vget_low_s8(b)));
  int16x8_t hi = vmulq_s16(vreinterpretq_s16_u16(vmovl_high_u8(a)), vmovl_high_s8(b));
  return vqaddq_s16(vuzp1q_s16(lo, hi), vuzp2q_s16(lo, hi));
}
TV_I256_ALL2(maddubs_epi16, __mmask16, 16, maddubs_s16(TV_IA(u8), TV_IB(s8)))

/* Sliding-window sums: the low half reads imm bits 0-2, the high half
 * bits 3-5. No SVE form: both builds export it. */
TV_NEON256_ONLY(__m256i, _mm256_mpsadbw_epu8, (__m256i a, __m256i b, int imm)) {
  TV_RETURN_HALVES(__m256i, h, _mm_mpsadbw_epu8(TV_HALF(a, h), TV_HALF(b, h), h ? imm >> 3 : imm));
}

/* Double-block sums under a mask: each half's sums, blended. */
TV_N256_MASKED(TV_NEON256, __m256i, dbsad_epu8, __mmask16, 16,
               _mm_dbsad_epu8(TV_HALF(a, h), TV_HALF(b, h), imm), __m256i a, __m256i b, int imm)
