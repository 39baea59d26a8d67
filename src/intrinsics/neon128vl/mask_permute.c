/* Masked permutes by index vector, by control vector and by immediate,
 * the masked byte shuffle and the masked alignr forms. Lane values come
 * from the unmasked export or a short inline lookup; the mask only
 * blends, so every lane moves bit for bit. */
#include "mask_common.h"
#include "tv_permute128.h"
#include "tv_tables.h"

/* Two-table permutes: merge into a, zero, or merge into idx (mask2). */
#define TV_PERMUTEX2_MASKED(t, w, fn)                                        \
  TROVEC_API __m128i _mm_mask_permutex2var_##t(__m128i a, TV_KMASK_##w k, __m128i idx, __m128i b) { \
    return tv_merge_blend(a, MaskToLaneMask(k, w), fn(a, idx, b));           \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_permutex2var_##t(TV_KMASK_##w k, __m128i a, __m128i idx, __m128i b) { \
    return tv_zero_blend(MaskToLaneMask(k, w), fn(a, idx, b));               \
  }                                                                          \
  TROVEC_API __m128i _mm_mask2_permutex2var_##t(__m128i a, __m128i idx, TV_KMASK_##w k, __m128i b) { \
    return tv_merge_blend(idx, MaskToLaneMask(k, w), fn(a, idx, b));         \
  }
/* 64-bit lanes select inline: bit 1 of the index picks b, bit 0 the lane. */
static inline uint8x16_t tv_permutex2_64(__m128i a, __m128i idx, __m128i b) {
  return tv_permute2(a, idx, b, 8);
}
TV_PERMUTEX2_MASKED(epi8, 8, _mm_permutex2var_epi8)
TV_PERMUTEX2_MASKED(epi16, 16, _mm_permutex2var_epi16)
TV_PERMUTEX2_MASKED(epi32, 32, _mm_permutex2var_epi32)
TV_PERMUTEX2_MASKED(ps, 32, _mm_permutex2var_ps)
TV_PERMUTEX2_MASKED(epi64, 64, tv_permutex2_64)
TV_PERMUTEX2_MASKED(pd, 64, tv_permutex2_64)

/* One-table permutes (src, k, idx, a) and control-vector permutes
 * (src, k, a, b): the shapes pass their two operands on in order. */
TV_MASK_PAIR2(TV_EXPORTED, permutexvar_epi8, 8, _mm_permutexvar_epi8)
TV_MASK_PAIR2(TV_EXPORTED, permutexvar_epi16, 16, _mm_permutexvar_epi16)
TV_MASK_PAIR2(TV_EXPORTED, permutevar_ps, 32, _mm_permutevar_ps)
/* Bit 1 of each control lane picks a's lane; bit 0 is not the selector. */
static inline uint64x2_t tv_permutevar_pd(__m128i a, __m128i b) {
  uint64x2_t v = tv_q_u64(a);
  return vbslq_u64(vtstq_u64(tv_q_u64(b), vdupq_n_u64(2)), vdupq_laneq_u64(v, 1),
                   vdupq_laneq_u64(v, 0));
}
TV_MASK_PAIR2(TV_EXPORTED, permutevar_pd, 64, tv_permutevar_pd)
/* Index bit 7 gives 0; bits 4 to 6 are ignored. */
static inline uint8x16_t tv_shuffle_bytes(__m128i a, __m128i b) {
  return vqtbl1q_u8(tv_q_u8(a), vandq_u8(tv_q_u8(b), vdupq_n_u8(0x8F)));
}
TV_MASK_PAIR2(TV_EXPORTED, shuffle_epi8, 8, tv_shuffle_bytes)

/* Immediate forms: (src, k, a, imm) and (src, k, a, b, imm). */
#define TV_MASK1I(F, name, w, fn)                                            \
  F(__m128i, name, (__m128i src, TV_KMASK_##w k, __m128i a, int imm8)) {     \
    return tv_merge_blend(src, MaskToLaneMask(k, w), fn(a, imm8));           \
  }
#define TV_MASKZ1I(F, name, w, fn)                                           \
  F(__m128i, name, (TV_KMASK_##w k, __m128i a, int imm8)) {                  \
    return tv_zero_blend(MaskToLaneMask(k, w), fn(a, imm8));                 \
  }
#define TV_MASKZ1I_VIA_MASK(op, w)                                           \
  TROVEC_API __m128i _mm_maskz_##op(TV_KMASK_##w k, __m128i a, int imm8) {   \
    return _mm_mask_##op(tv_zero128(), k, a, imm8);                          \
  }
#define TV_MASK2I(F, name, w, fn)                                            \
  F(__m128i, name, (__m128i src, TV_KMASK_##w k, __m128i a, __m128i b, int imm8)) { \
    return tv_merge_blend(src, MaskToLaneMask(k, w), fn(a, b, imm8));        \
  }
#define TV_MASKZ2I_VIA_MASK(op, w)                                           \
  TROVEC_API __m128i _mm_maskz_##op(TV_KMASK_##w k, __m128i a, __m128i b, int imm8) { \
    return _mm_mask_##op(tv_zero128(), k, a, b, imm8);                       \
  }

/* 32-bit lane i = a[(imm >> 2i) & 3]: the immediate's row of picks. */
static inline uint8x16_t tv_pick_words(__m128i a, int imm8) {
  return vqtbl1q_u8(tv_q_u8(a), vld1q_u8(g_shuffle_picks[(uint8_t)imm8].words));
}
/* 64-bit lane i = a[(imm >> i) & 1]. */
static inline uint8x16_t tv_pick_doubles(__m128i a, int imm8) {
  __m128i idx = {.__u64 = {(uint64_t)imm8 & 1, (uint64_t)imm8 >> 1 & 1}};
  return tv_permute1(idx, a, 8);
}
TV_MASK1I(TV_EXPORTED, _mm_mask_permute_ps, 32, tv_pick_words)
TV_MASKZ1I(TV_EXPORTED, _mm_maskz_permute_ps, 32, tv_pick_words)
TV_MASK1I(TV_EXPORTED, _mm_mask_permute_pd, 64, tv_pick_doubles)
TV_MASKZ1I(TV_EXPORTED, _mm_maskz_permute_pd, 64, tv_pick_doubles)
TV_MASK1I(TV_EXPORTED, _mm_mask_shuffle_epi32, 32, tv_pick_words)
TV_MASKZ1I_VIA_MASK(shuffle_epi32, 32)
TV_MASK1I(TV_EXPORTED, _mm_mask_shufflehi_epi16, 16, _mm_shufflehi_epi16)
TV_MASKZ1I_VIA_MASK(shufflehi_epi16, 16)
TV_MASK1I(TV_EXPORTED, _mm_mask_shufflelo_epi16, 16, _mm_shufflelo_epi16)
TV_MASKZ1I_VIA_MASK(shufflelo_epi16, 16)
TV_MASK2I(TV_EXPORTED, _mm_mask_shuffle_ps, 32, _mm_shuffle_ps)
TV_MASKZ2I_VIA_MASK(shuffle_ps, 32)
TV_MASK2I(TV_EXPORTED, _mm_mask_shuffle_pd, 64, _mm_shuffle_pd)
TV_MASKZ2I_VIA_MASK(shuffle_pd, 64)

/* alignr: the byte form takes the export's lanes (offsets of 32 and
 * above give zeros); the 32-bit form reads the four lanes from lane
 * imm & 3 of the string b (lanes 0-3), a (lanes 4-7). */
static inline uint8x16_t tv_align_words(__m128i a, __m128i b, int imm8) {
  return tv_bytes_from(a, b, ((unsigned)imm8 & 3) * 4);
}
TV_MASK2I(TV_NEON_TWIN, _mm_mask_alignr_epi8, 8, _mm_alignr_epi8)
TV_MASK2I(TV_NEON_TWIN, _mm_mask_alignr_epi32, 32, tv_align_words)
