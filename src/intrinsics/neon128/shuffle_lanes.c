/* 128-bit interleaves, packs, shuffles and permutes by immediate or by a
 * control vector. */
#include "int_common.h"
#include "neon_twin.h"

#define TV_UNPACK(w, view)                                                   \
  TV_LANEWISE(_mm_unpacklo_epi##w, __m128i, view, vzip1q_##view)             \
  TV_LANEWISE(_mm_unpackhi_epi##w, __m128i, view, vzip2q_##view)
TV_UNPACK(8, u8)
TV_UNPACK(16, u16)
TV_UNPACK(32, u32)
/* 64-bit interleaves pick registers of the pairs. */
TV_PAIRWISE(_mm_unpacklo_epi64, __m128i, a0, b0)
TV_PAIRWISE(_mm_unpackhi_epi64, __m128i, a1, b1)
TV_LANEWISE(_mm_unpacklo_ps, __m128, u32, vzip1q_u32)
TV_LANEWISE(_mm_unpackhi_ps, __m128, u32, vzip2q_u32)
TV_PAIRWISE(_mm_unpacklo_pd, __m128d, a0, b0)
TV_PAIRWISE(_mm_unpackhi_pd, __m128d, a1, b1)

/* a's lanes narrowed into the low half, b's into the high half. */
#define TV_PACK(name, view, narrow, narrow_high)                             \
  TROVEC_API __m128i name(__m128i a, __m128i b) {                            \
    return TV_BITCAST(__m128i, narrow_high(narrow(tv_q_##view(a)), tv_q_##view(b))); \
  }
TV_PACK(_mm_packs_epi16, s16, vqmovn_s16, vqmovn_high_s16)
TV_PACK(_mm_packs_epi32, s32, vqmovn_s32, vqmovn_high_s32)
TV_PACK(_mm_packus_epi16, s16, vqmovun_s16, vqmovun_high_s16)
TV_PACK(_mm_packus_epi32, s32, vqmovun_s32, vqmovun_high_s32)

/* Shuffles by an 8-bit control: its row of the shared index table. */
static inline uint8x16_t word_picks(int imm) {
  return vld1q_u8(g_shuffle_picks[(uint8_t)imm].words);
}

TROVEC_API __m128i _mm_shuffle_epi32(__m128i a, int imm8) {
  return tv_m128_u8(vqtbl1q_u8(tv_q_u8(a), word_picks(imm8)));
}
TROVEC_API __m128i _mm_shufflelo_epi16(__m128i a, int imm8) {
  uint8x16_t v = tv_q_u8(a);
  uint8x8_t picks = vld1_u8(g_shuffle_picks[(uint8_t)imm8].halves);
  return tv_m128_u8(vcombine_u8(vqtbl1_u8(v, picks), vget_high_u8(v)));
}
TROVEC_API __m128i _mm_shufflehi_epi16(__m128i a, int imm8) {
  uint8x16_t v = tv_q_u8(a);
  uint8x8_t picks = vld1_u8(g_shuffle_picks[(uint8_t)imm8].halves_hi);
  return tv_m128_u8(vcombine_u8(vget_low_u8(v), vqtbl1_u8(v, picks)));
}
/* Lanes 0 and 1 picked from a, lanes 2 and 3 from b. */
TROVEC_API __m128 _mm_shuffle_ps(__m128 a, __m128 b, int imm8) {
  uint8x16_t picks = word_picks(imm8);
  uint64x2_t from_a = vreinterpretq_u64_u8(vqtbl1q_u8(tv_q_u8(a), picks));
  uint64x2_t from_b = vreinterpretq_u64_u8(vqtbl1q_u8(tv_q_u8(b), picks));
  return tv_m128_u64(vcopyq_laneq_u64(from_a, 1, from_b, 1));
}
TROVEC_API __m128d _mm_shuffle_pd(__m128d a, __m128d b, int imm8) {
  __m128d r;
  r.__u64[0] = imm8 & 1 ? a.__u64[1] : a.__u64[0];
  r.__u64[1] = imm8 & 2 ? b.__u64[1] : b.__u64[0];
  return r;
}
TV_HIDDEN __m128 _mm_permute_ps_neon(__m128 a, int imm8) { return _mm_shuffle_epi32(a, imm8); }
TV_HIDDEN __m128d _mm_permute_pd_neon(__m128d a, int imm8) {
  return _mm_shuffle_pd(a, a, imm8);
}
TV_EXPORT_NEON_TWIN(_mm_permute_ps, _mm_permute_ps_neon)
TV_EXPORT_NEON_TWIN(_mm_permute_pd, _mm_permute_pd_neon)

/* Byte i: 0 where bit 7 of b_i is set, else byte (b_i & 15) of a. With
 * bits 4 to 6 cleared, every index of 128 or more is out of the table. */
TROVEC_API __m128i _mm_shuffle_epi8(__m128i a, __m128i b) {
  return tv_m128_u8(vqtbl1q_u8(tv_q_u8(a), vandq_u8(tv_q_u8(b), vdupq_n_u8(0x8F))));
}
TV_HIDDEN __m128 _mm_permutevar_ps_neon(__m128 a, __m128i b) {
  uint32x4_t lane = vandq_u32(tv_q_u32(b), vdupq_n_u32(3));
  uint32x4_t picks = vaddq_u32(vmulq_n_u32(lane, 0x04040404u), vdupq_n_u32(0x03020100u));
  return tv_m128_u8(vqtbl1q_u8(tv_q_u8(a), vreinterpretq_u8_u32(picks)));
}
TV_HIDDEN __m128d _mm_permutevar_pd_neon(__m128d a, __m128i b) {
  __m128d r;
  r.__u64[0] = b.__u64[0] & 2 ? a.__u64[1] : a.__u64[0];
  r.__u64[1] = b.__u64[1] & 2 ? a.__u64[1] : a.__u64[0];
  return r;
}
TV_EXPORT_NEON_TWIN(_mm_permutevar_ps, _mm_permutevar_ps_neon)
TV_EXPORT_NEON_TWIN(_mm_permutevar_pd, _mm_permutevar_pd_neon)
