/* Masked integer multiply, multiply-add and pack. The mask governs the
 * result's lanes, whose width may differ from the operands'. */
#include "mask_common.h"

/* Lanes from the unmasked exports; the zero forms delegate. */
#define TV_MUL_CALL(op, w)                                                   \
  TV_MASK2(TV_EXPORTED, _mm_mask_##op, w, _mm_##op)                          \
  TV_MASKZ2_VIA_MASK(TV_EXPORTED, op, w)
TV_MUL_CALL(mul_epi32, 64)
TV_MUL_CALL(mul_epu32, 64)
TV_MUL_CALL(mulhi_epi16, 16)
TV_MUL_CALL(mulhi_epu16, 16)
TV_MUL_CALL(mulhrs_epi16, 16)
TV_MUL_CALL(mullo_epi64, 64)
TV_MUL_CALL(packus_epi16, 8)
TV_MUL_CALL(packus_epi32, 16)

/* Low halves of the lane products. */
TV_LANE_OP2(tv_mullo16, u16, vmulq_u16)
TV_LANE_OP2(tv_mullo32, u32, vmulq_u32)
TV_MASK_PAIR2(TV_EXPORTED, mullo_epi16, 16, tv_mullo16)
TV_MASK_PAIR2(TV_EXPORTED, mullo_epi32, 32, tv_mullo32)

/* Even halves (the low 16 bits of each 32-bit lane) multiplied, then the
 * odd halves multiplied and accumulated; the sum wraps modulo 2^32, so
 * four factors of -32768 give the sign bit alone, as on x86. */
static inline int32x4_t tv_madd16(__m128i a, __m128i b) {
  int32x4_t a32 = tv_q_s32(a), b32 = tv_q_s32(b);
  int32x4_t even = vmull_s16(vmovn_s32(a32), vmovn_s32(b32));
  return vmlal_s16(even, vshrn_n_s32(a32, 16), vshrn_n_s32(b32, 16));
}
TV_MASK_PAIR2(TV_EXPORTED, madd_epi16, 32, tv_madd16)

/* Unsigned bytes of a times signed bytes of b (each product fits 16
 * bits); adjacent products added with signed saturation. */
static inline int16x8_t tv_maddubs(__m128i a, __m128i b) {
  uint8x16_t ua = tv_q_u8(a);
  int8x16_t sb = tv_q_s8(b);
  int16x8_t lo = vmulq_s16(vreinterpretq_s16_u16(vmovl_u8(vget_low_u8(ua))), vmovl_s8(vget_low_s8(sb)));
  int16x8_t hi = vmulq_s16(vreinterpretq_s16_u16(vmovl_high_u8(ua)), vmovl_high_s8(sb));
  return vqaddq_s16(vuzp1q_s16(lo, hi), vuzp2q_s16(lo, hi));
}
TV_MASK2(TV_EXPORTED, _mm_mask_maddubs_epi16, 16, tv_maddubs)
TV_MASKZ2_VIA_MASK(TV_EXPORTED, maddubs_epi16, 16)

/* Signed saturating packs: a's lanes narrowed into the low half, b's into
 * the high half. */
#define TV_PACKS(op, w, narrow, view)                                        \
  static inline uint8x16_t tv_##op(__m128i a, __m128i b) {                   \
    return (uint8x16_t)vcombine_s##w(narrow(tv_q_##view(a)), narrow(tv_q_##view(b))); \
  }                                                                          \
  TV_MASK_PAIR2(TV_EXPORTED, op, w, tv_##op)
TV_PACKS(packs_epi16, 8, vqmovn_s16, s16)
TV_PACKS(packs_epi32, 16, vqmovn_s32, s32)
