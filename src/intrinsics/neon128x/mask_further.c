/* Further masked forms with no SVE form, exported by both builds:
 * saturating adds, 64-bit and double-precision add, and, andnot and blend,
 * the scalar adds, zero-masked broadcasts, alignr by 32- and 64-bit lanes,
 * and two conversions with a rounding argument (a 64-bit integer to double
 * and single to half precision). */
#include "../neon128vl/mask_fp_common.h"
#include "tv_fp_round.h"
#include "tv_permute128.h"

/* Saturating adds; the zero forms pass a zero src to the merge export,
 * except the unsigned 16-bit one, which blends itself. */
TV_LANE_OP2(tv_adds_s8, s8, vqaddq_s8)
TV_LANE_OP2(tv_adds_s16, s16, vqaddq_s16)
TV_LANE_OP2(tv_adds_u8, u8, vqaddq_u8)
TV_LANE_OP2(tv_adds_u16, u16, vqaddq_u16)
TV_MASK2(TV_EXPORTED, _mm_mask_adds_epi8, 8, tv_adds_s8)
TV_MASK2(TV_EXPORTED, _mm_mask_adds_epi16, 16, tv_adds_s16)
TV_MASK2(TV_EXPORTED, _mm_mask_adds_epu8, 8, tv_adds_u8)
TV_MASK_PAIR2(TV_EXPORTED, adds_epu16, 16, tv_adds_u16)
TV_MASKZ2_VIA_MASK(TV_EXPORTED, adds_epi8, 8)
TV_MASKZ2_VIA_MASK(TV_EXPORTED, adds_epi16, 16)
TV_MASKZ2_VIA_MASK(TV_EXPORTED, adds_epu8, 8)

/* 64-bit lanes: add, and, andnot ((NOT a) AND b), add of doubles in the
 * caller's direction. */
TV_LANE_OP2(tv_add_u64, u64, vaddq_u64)
TV_LANE_OP2(tv_and_u64, u64, vandq_u64)
static inline uint8x16_t tv_andnot_u64(__m128i a, __m128i b) {
  return vreinterpretq_u8_u64(vbicq_u64(tv_q_u64(b), tv_q_u64(a)));
}
TV_LANE_OP2(tv_add_f64, f64, vaddq_f64)
TV_LANE_OP2(tv_add_f32, f32, vaddq_f32)
TV_MASK2(TV_EXPORTED, _mm_mask_add_epi64, 64, tv_add_u64)
TV_MASK2(TV_EXPORTED, _mm_mask_add_pd, 64, tv_add_f64)
TV_MASK2(TV_EXPORTED, _mm_mask_and_epi64, 64, tv_and_u64)
TV_MASK2(TV_EXPORTED, _mm_mask_and_pd, 64, tv_and_u64)
TV_MASK2(TV_EXPORTED, _mm_mask_andnot_epi64, 64, tv_andnot_u64)
TROVEC_API __m128i _mm_mask_blend_epi64(__mmask8 k, __m128i a, __m128i b) {
  return tv_merge_blend(a, MaskToLaneMask(k, 64), b);
}

/* Scalar adds: lane 0 by bit 0, upper lanes from a. */
static inline __m128i tv_add_f32_v(__m128i a, __m128i b) { return tv_m128_u8(tv_add_f32(a, b)); }
static inline __m128i tv_add_f64_v(__m128i a, __m128i b) { return tv_m128_u8(tv_add_f64(a, b)); }
TV_MASK_SCALAR2(TV_EXPORTED, _mm_mask_add_ss, 32, tv_add_f32_v)
TV_MASK_SCALAR2(TV_EXPORTED, _mm_mask_add_sd, 64, tv_add_f64_v)

/* Lane 0 (bit for bit) into each selected lane; a0, a1, a0, a1. */
static inline uint32x4_t tv_dup32(__m128i a) { return vdupq_laneq_u32(tv_q_u32(a), 0); }
static inline uint64x2_t tv_dup64(__m128i a) { return vdupq_laneq_u64(tv_q_u64(a), 0); }
TV_MASKZ1(TV_EXPORTED, _mm_maskz_broadcastd_epi32, 32, tv_dup32)
TV_MASKZ1(TV_EXPORTED, _mm_maskz_broadcastq_epi64, 64, tv_dup64)
TV_MASKZ1(TV_EXPORTED, _mm_maskz_broadcastss_ps, 32, tv_dup32)
TV_MASK_PAIR1(TV_EXPORTED, broadcast_i32x2, 32, tv_dup64)

/* alignr by lanes: the lanes of b then a, from lane s on, are the bytes
 * from byte s * lane bytes. */
TROVEC_API __m128i _mm_maskz_alignr_epi32(__mmask8 k, __m128i a, __m128i b, int imm8) {
  return tv_zero_blend(MaskToLaneMask(k, 32), tv_bytes_from(a, b, ((unsigned)imm8 & 3) * 4));
}
TROVEC_API __m128i _mm_maskz_alignr_epi64(__mmask8 k, __m128i a, __m128i b, int imm8) {
  return tv_zero_blend(MaskToLaneMask(k, 64), tv_bytes_from(a, b, ((unsigned)imm8 & 1) * 8));
}
TROVEC_API __m128i _mm_mask_alignr_epi64(__m128i src, __mmask8 k, __m128i a, __m128i b, int imm8) {
  return tv_merge_blend(src, MaskToLaneMask(k, 64), tv_bytes_from(a, b, ((unsigned)imm8 & 1) * 8));
}
TROVEC_API __m128i _mm_maskz_alignr_epi8(__mmask16 k, __m128i a, __m128i b, int imm8) {
  return _mm_mask_alignr_epi8(tv_zero128(), k, a, b, imm8);
}

/* Only 8 to 11 choose a direction; anything else keeps the caller's. */
TROVEC_API __m128d _mm_cvt_roundi64_sd(__m128d a, long long b, int rounding) {
  a.__f64[0] = TV_UNDER_FPCR(tv_fpcr_for_rounding(tv_saved_, rounding), double, (double)b, b);
  return a;
}

/* Four floats to half lanes 0 to 3 under the conversion control; lanes 4
 * to 7 are 0 whatever k and src hold. */
TROVEC_API __m128i _mm_mask_cvt_roundps_ph(__m128i src, __mmask8 k, __m128 a, int rounding) {
  uint16x4_t h = vreinterpret_u16_f16(tv_narrow_to_half(tv_q_f32(a), rounding));
  uint16x4_t m = vget_low_u16(vreinterpretq_u16_u8(MaskToLaneMask(k, 16)));
  return tv_m128_u16(vcombine_u16(vbsl_u16(m, h, vget_low_u16(tv_q_u16(src))), vdup_n_u16(0)));
}
