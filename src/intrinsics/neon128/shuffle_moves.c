/* 128-bit whole-lane moves, sign-bit masks and broadcasts. */
#include "int_common.h"

/* a arrives by value, so only lane 0 of the returned copy changes, and lanes 1 to 3 stay a's. */
TROVEC_API __m128 _mm_move_ss(__m128 a, __m128 b) {
  a.__u32[0] = b.__u32[0];
  return a;
}
TROVEC_API __m128d _mm_move_sd(__m128d a, __m128d b) {
  a.__u64[0] = b.__u64[0];
  return a;
}
/* The low 64 bits are kept and the high 64 bits are cleared. */
TROVEC_API __m128i _mm_move_epi64(__m128i a) {
  a.__u64[1] = 0;
  return a;
}
/* The result's low half is b's high half, and its high half is a's high half. */
TROVEC_API __m128 _mm_movehl_ps(__m128 a, __m128 b) {
  a.__u64[0] = b.__u64[1];
  return a;
}
TROVEC_API __m128 _mm_movelh_ps(__m128 a, __m128 b) {
  a.__u64[1] = b.__u64[0];
  return a;
}
TROVEC_API __m128d _mm_movedup_pd(__m128d a) { return tv_m128_u64(vdupq_laneq_u64(tv_q_u64(a), 0)); }
/* Transposing a with itself gives lanes {a1, a1, a3, a3}, and vtrn1q below gives {a0, a0, a2, a2}. */
TROVEC_API __m128 _mm_movehdup_ps(__m128 a) {
  return tv_m128_u32(vtrn2q_u32(tv_q_u32(a), tv_q_u32(a)));
}
TROVEC_API __m128 _mm_moveldup_ps(__m128 a) {
  return tv_m128_u32(vtrn1q_u32(tv_q_u32(a), tv_q_u32(a)));
}
TROVEC_API __m64 _mm_movepi64_pi64(__m128i a) { return (__m64){a.__u64[0]}; }
TROVEC_API __m128i _mm_movpi64_epi64(__m64 a) {
  __m128i r = {0};
  r.__u64[0] = a.__whole;
  return r;
}

/* Sign bits to mask bits: each lane's sign bit spread over the lane,
 * ANDed with the lane's bit and summed (the bits are distinct). */
TROVEC_API int _mm_movemask_epi8(__m128i a) {
  /* Each half's eight lane bits are summed on their own, so each sum fits a byte, and the high
     half's sum moves to bits 8 to 15. */
  uint8x16_t bits = vandq_u8(vreinterpretq_u8_s8(vshrq_n_s8(tv_q_s8(a), 7)), vld1q_u8(g_mask_epi8));
  return vaddv_u8(vget_low_u8(bits)) | vaddv_u8(vget_high_u8(bits)) << 8;
}
TROVEC_API int _mm_movemask_ps(__m128 a) {
  /* The shift reads the float's raw bits, so -0.0 and NaNs with the sign bit set count as
     negative. */
  uint32x4_t sign = vreinterpretq_u32_s32(vshrq_n_s32(tv_q_s32(a), 31));
  return (int)vaddvq_u32(vandq_u32(sign, vld1q_u32(g_mask_epi32)));
}
TROVEC_API int _mm_movemask_pd(__m128d a) {
  uint64x2_t sign = vreinterpretq_u64_s64(vshrq_n_s64(tv_q_s64(a), 63));
  return (int)vaddvq_u64(vandq_u64(sign, vld1q_u64(g_mask_epi64)));
}

/* Bit 8i + j: bit (byte j of c_i) & 63 of b_i. */
TROVEC_API __mmask16 _mm_bitshuffle_epi64_mask(__m128i b, __m128i c) {
  /* Masking c's byte with 63 keeps the shift within 64 bits: a byte of 70 at index 8 selects bit 6
     of b's high lane for mask bit 8. */
  unsigned mask = 0;
  for (int i = 0; i < 2; i++)
    for (int j = 0; j < 8; j++)
      mask |= (unsigned)(b.__u64[i] >> (c.__u8[8 * i + j] & 63) & 1) << (8 * i + j);
  return (__mmask16)mask;
}

/* Lane 0 of the chosen width is repeated; with the u64 view, _mm_broadcast_i32x2 repeats the two
   low 32-bit lanes as a pair. */
#define TV_BROADCAST(name, type, view)                                  \
  TROVEC_API type name(type a) { return tv_m128_##view(vdupq_laneq_##view(tv_q_##view(a), 0)); }
TV_BROADCAST(_mm_broadcastb_epi8, __m128i, u8)
TV_BROADCAST(_mm_broadcastw_epi16, __m128i, u16)
TV_BROADCAST(_mm_broadcastd_epi32, __m128i, u32)
TV_BROADCAST(_mm_broadcastq_epi64, __m128i, u64)
TV_BROADCAST(_mm_broadcastss_ps, __m128, u32)
TV_BROADCAST(_mm_broadcastsd_pd, __m128d, u64)
TV_BROADCAST(_mm_broadcast_i32x2, __m128i, u64)
TROVEC_API __m128 _mm_broadcast_ss(float const *p) { return tv_m128_f32(vld1q_dup_f32(p)); }
/* k is zero-extended into each 64-bit lane. */
TROVEC_API __m128i _mm_broadcastmb_epi64(__mmask8 k) { return tv_m128_u64(vdupq_n_u64(k)); }
TROVEC_API __m128i _mm_broadcastmw_epi32(__mmask16 k) { return tv_m128_u32(vdupq_n_u32(k)); }
