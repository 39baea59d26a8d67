/* 256-bit sign-bit gathers (bit i is the top bit of lane i, the low half
 * giving the low bits) and the mask broadcasts. Only the top bit counts:
 * -0.0 and negative NaNs give 1. */
#include "cmp_common.h"

/* Per half: each byte's top bit, folded by shift-right-and-accumulate
 * (16-bit lanes by 7, 32-bit by 14, 64-bit by 28) so that byte 0 of each
 * 64-bit lane holds its eight bytes' bits in order. */
static inline unsigned tv_movemask_half8(uint8x16_t v) {
  uint16x8_t s16 = vreinterpretq_u16_u8(vshrq_n_u8(v, 7));
  uint32x4_t s32 = vreinterpretq_u32_u16(vsraq_n_u16(s16, s16, 7));
  uint64x2_t s64 = vreinterpretq_u64_u32(vsraq_n_u32(s32, s32, 14));
  uint8x16_t p = vreinterpretq_u8_u64(vsraq_n_u64(s64, s64, 28));
  return vgetq_lane_u8(p, 0) | (unsigned)vgetq_lane_u8(p, 8) << 8;
}
TV_NEON256(int, _mm256_movemask_epi8, (__m256i a)) {
  return (int)(tv_movemask_half8(TV_HALFQ(a, 0)) | tv_movemask_half8(TV_HALFQ(a, 1)) << 16);
}

/* Per half: each float's sign, then one accumulate by 31 over 64-bit
 * lanes, so the low byte of each 64-bit lane holds two signs in order. */
static inline unsigned tv_movemask_half32(uint8x16_t v) {
  uint64x2_t s = vreinterpretq_u64_u32(vshrq_n_u32(vreinterpretq_u32_u8(v), 31));
  uint8x16_t p = vreinterpretq_u8_u64(vsraq_n_u64(s, s, 31));
  return vgetq_lane_u8(p, 0) | (unsigned)vgetq_lane_u8(p, 8) << 2;
}
TV_NEON256(int, _mm256_movemask_ps, (__m256 a)) {
  return (int)(tv_movemask_half32(TV_HALFQ(a, 0)) | tv_movemask_half32(TV_HALFQ(a, 1)) << 4);
}
TV_NEON256(int, _mm256_movemask_pd, (__m256d a)) {
  return (int)TV_BITS256(64, h, vcltzq_s64(TV_HQ(a, h, s64)));
}

/* Sign bits to a mask: a lane mask of the negative lanes, as bits. */
TV_NEON256(__mmask32, _mm256_movepi8_mask, (__m256i a)) {
  return tv_movemask_half8(TV_HALFQ(a, 0)) | tv_movemask_half8(TV_HALFQ(a, 1)) << 16;
}
#define TV_MOVEPI(w)                                                         \
  TV_NEON256(TV_K256_##w, _mm256_movepi##w##_mask, (__m256i a)) {            \
    return (TV_K256_##w)TV_BITS256(w, h, vcltzq_s##w(TV_HQ(a, h, s##w)));    \
  }
TV_MOVEPI(16)
TV_MOVEPI(32)
TV_MOVEPI(64)

/* The mask, zero-extended, in every lane: one 128-bit value, both halves. */
TV_NEON256(__m256i, _mm256_broadcastmb_epi64, (__mmask8 k)) {
  __m128i v = _mm_broadcastmb_epi64(k);
  TV_RETURN_HALVES(__m256i, h, v);
}
TV_NEON256(__m256i, _mm256_broadcastmw_epi32, (__mmask16 k)) {
  __m128i v = _mm_broadcastmw_epi32(k);
  TV_RETURN_HALVES(__m256i, h, v);
}
