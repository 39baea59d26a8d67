/* Forms that are masking alone: masked bitwise logic, mov, blend, the
 * scalar moves, and the sign bits of each lane as a mask. */
#include "mask_common.h"

TV_LANE_OP2(tv_and, u8, vandq_u8)
TV_LANE_OP2(tv_or, u8, vorrq_u8)
TV_LANE_OP2(tv_xor, u8, veorq_u8)
/* (NOT a) AND b: the first operand is the inverted one. */
static inline uint8x16_t tv_andnot(__m128i a, __m128i b) {
  return vbicq_u8(tv_q_u8(b), tv_q_u8(a));
}

/* and, andnot: the NEON twins of the SVE forms, where one exists (the
 * merge forms of epi64 and pd live with the further masked forms). */
TV_MASK_PAIR2(TV_NEON_TWIN, and_epi32, 32, tv_and)
TV_MASK_PAIR2(TV_NEON_TWIN, and_ps, 32, tv_and)
TV_MASKZ2(TV_NEON_TWIN, _mm_maskz_and_epi64, 64, tv_and)
TV_MASKZ2(TV_NEON_TWIN, _mm_maskz_and_pd, 64, tv_and)
TV_MASK_PAIR2(TV_NEON_TWIN, andnot_epi32, 32, tv_andnot)
TV_MASKZ2(TV_NEON_TWIN, _mm_maskz_andnot_epi64, 64, tv_andnot)
/* The floating-point andnot forms take their lanes from the exports. */
TV_MASK_PAIR2(TV_NEON_TWIN, andnot_ps, 32, _mm_andnot_ps)
TV_MASK_PAIR2(TV_NEON_TWIN, andnot_pd, 64, _mm_andnot_pd)

#define TV_OR_XOR(t, w)                                                      \
  TV_MASK_PAIR2(TV_EXPORTED, or_##t, w, tv_or)                               \
  TV_MASK_PAIR2(TV_EXPORTED, xor_##t, w, tv_xor)
TV_OR_XOR(epi32, 32)
TV_OR_XOR(epi64, 64)
TV_OR_XOR(ps, 32)
TV_OR_XOR(pd, 64)

/* mov: a where selected; blend(k, a, b): b where selected, else a. */
static inline uint8x16_t tv_self(__m128i a) { return tv_q_u8(a); }
#define TV_MOV(t, w) TV_MASK_PAIR1(TV_EXPORTED, mov_##t, w, tv_self)
TV_MOV(epi8, 8)
TV_MOV(epi16, 16)
TV_MOV(epi32, 32)
TV_MOV(epi64, 64)
TV_MOV(ps, 32)
TV_MOV(pd, 64)
#define TV_BLEND(t, w)                                                       \
  TV_NEON_TWIN(__m128i, _mm_mask_blend_##t, (TV_KMASK_##w k, __m128i a, __m128i b)) { \
    return tv_merge_blend(a, MaskToLaneMask(k, w), b);                       \
  }
TV_BLEND(epi8, 8)
TV_BLEND(epi16, 16)
TV_BLEND(epi32, 32)
TV_BLEND(ps, 32)
TV_BLEND(pd, 64)

/* Scalar moves: lane 0 is b's if mask bit 0 is set, else src's (or 0);
 * the upper lanes are always a's. */
#define TV_MOVE_SCALAR(s, w)                                                 \
  static inline __m128i move_##s(uint8x16_t src, __mmask8 k, __m128i a, __m128i b) { \
    uint8x16_t low = (uint8x16_t)vsetq_lane_u##w((uint##w##_t)-1, vdupq_n_u##w(0), 0); \
    uint8x16_t lane0 = vbslq_u8(MaskToLaneMask(k & 1, w), tv_q_u8(b), src); \
    return tv_m128_u8(vbslq_u8(low, lane0, tv_q_u8(a)));                     \
  }                                                                          \
  TROVEC_API __m128i _mm_mask_move_##s(__m128i src, __mmask8 k, __m128i a, __m128i b) { \
    return move_##s(tv_q_u8(src), k, a, b);                                  \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_move_##s(__mmask8 k, __m128i a, __m128i b) {  \
    return move_##s(vdupq_n_u8(0), k, a, b);                                 \
  }
TV_MOVE_SCALAR(ss, 32)
TV_MOVE_SCALAR(sd, 64)

/* Bit i is the sign bit of lane i. */
#define TV_MOVEPI_MASK(w, kt)                                                \
  TROVEC_API kt _mm_movepi##w##_mask(__m128i a) {                            \
    return (kt)LaneMaskToMask((uint8x16_t)vcltzq_s##w(tv_q_s##w(a)), w); \
  }
TV_MOVEPI_MASK(8, __mmask16)
TV_MOVEPI_MASK(16, __mmask8)
TV_MOVEPI_MASK(32, __mmask8)
TV_MOVEPI_MASK(64, __mmask8)
