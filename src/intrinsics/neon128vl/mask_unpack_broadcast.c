/* Masked unpacks, broadcasts, set1 and the duplicating moves: one lane
 * move (zip, dup, trn) and the blend. */
#include "mask_common.h"

/* tv_<name>(a, b) = op on `view` lanes, or op(a, a) for the moves. */
#define TV_ZIP(w)                                                            \
  TV_LANE_OP2(tv_unpacklo_##w, u##w, vzip1q_u##w)                            \
  TV_LANE_OP2(tv_unpackhi_##w, u##w, vzip2q_u##w)
TV_ZIP(8)
TV_ZIP(16)
TV_ZIP(32)
TV_ZIP(64)
#define TV_MASK_UNPACK(t, w)                                                 \
  TV_MASK_PAIR2(TV_EXPORTED, unpacklo_##t, w, tv_unpacklo_##w)               \
  TV_MASK_PAIR2(TV_EXPORTED, unpackhi_##t, w, tv_unpackhi_##w)
TV_MASK_UNPACK(epi8, 8)
TV_MASK_UNPACK(epi16, 16)
TV_MASK_UNPACK(epi32, 32)
TV_MASK_UNPACK(epi64, 64)
TV_MASK_UNPACK(ps, 32)
TV_MASK_UNPACK(pd, 64)

/* Lane 0 in every lane: the NEON twins of the SVE broadcasts. */
#define TV_DUP0(w, n)                                                        \
  static inline uint##w##x##n##_t tv_dup0_##w(__m128i a) {                   \
    return vdupq_laneq_u##w(tv_q_u##w(a), 0);                                \
  }
TV_DUP0(8, 16)
TV_DUP0(16, 8)
TV_DUP0(32, 4)
TV_DUP0(64, 2)
TV_MASK_PAIR1(TV_NEON_TWIN, broadcastb_epi8, 8, tv_dup0_8)
TV_MASK_PAIR1(TV_NEON_TWIN, broadcastw_epi16, 16, tv_dup0_16)
TV_MASK1(TV_NEON_TWIN, _mm_mask_broadcastd_epi32, 32, tv_dup0_32)
TV_MASK1(TV_NEON_TWIN, _mm_mask_broadcastq_epi64, 64, tv_dup0_64)
TV_MASK1(TV_NEON_TWIN, _mm_mask_broadcastss_ps, 32, tv_dup0_32)

/* set1: the scalar truncated to the lane width in every lane. */
#define TV_MASK_SET1(w, ct)                                                  \
  TROVEC_API __m128i _mm_mask_set1_epi##w(__m128i src, TV_KMASK_##w k, ct a) { \
    return tv_merge_blend(src, MaskToLaneMask(k, w), vdupq_n_u##w((uint##w##_t)a)); \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_set1_epi##w(TV_KMASK_##w k, ct a) {           \
    return _mm_mask_set1_epi##w(tv_zero128(), k, a);                         \
  }
TV_MASK_SET1(8, char)
TV_MASK_SET1(16, short)
TV_MASK_SET1(32, int)
TV_MASK_SET1(64, long long)

/* movedup: a0 a0; movehdup: a1 a1 a3 a3; moveldup: a0 a0 a2 a2. */
static inline uint8x16_t tv_movedup(__m128i a) { return tv_unpacklo_64(a, a); }
static inline uint32x4_t tv_movehdup(__m128i a) { return vtrn2q_u32(tv_q_u32(a), tv_q_u32(a)); }
static inline uint32x4_t tv_moveldup(__m128i a) { return vtrn1q_u32(tv_q_u32(a), tv_q_u32(a)); }
TV_MASK_PAIR1(TV_EXPORTED, movedup_pd, 64, tv_movedup)
TV_MASK_PAIR1(TV_EXPORTED, movehdup_ps, 32, tv_movehdup)
TV_MASK_PAIR1(TV_EXPORTED, moveldup_ps, 32, tv_moveldup)
