/* 512-bit bit tests to a mask, mask-to-vector and sign-bit conversions,
 * and the broadcasts. A test sets bit i where lane i of a AND b is
 * non-zero (test) or zero (testn). The movm forms make lane i all ones
 * where bit i of k is set; the movepi forms gather each lane's top bit.
 * movm_epi8/epi32 and the movepi forms have no SVE form (both builds
 * export them); libtrovec512 exports movm_epi16/epi64 (libtrovec its SVE
 * forms); the tests, broadcasts, zero vector and moveldup stand beside
 * the exported SVE forms. Masks are only ever read as integers of their
 * own type. */
#include "mask_bits512.h"

/* Tests inline: one CMTST per quarter. */
#define TEST_BITS(w) TV_BITS512(w, q, vtstq_u##w(TV_QV(a, q, u##w), TV_QV(b, q, u##w)))
#define TEST_MASK_INLINE(w)                                                  \
  TV_NEON512_NEITHER(TV_K512_##w, _mm512_mask_test_epi##w##_mask, (TV_K512_##w k, __m512i a, __m512i b)) { \
    return k & (TV_K512_##w)TEST_BITS(w);                                    \
  }
TEST_MASK_INLINE(8)
TEST_MASK_INLINE(32)
TEST_MASK_INLINE(64)

/* Tests through the 256-bit export on each half. */
#define HALVES_BITS(op, w) TV_JOIN512_2(_mm256_##op##_epi##w##_mask, w, __m256i, a, b)
TV_NEON512_NEITHER(__mmask32, _mm512_test_epi16_mask, (__m512i a, __m512i b)) {
  return (__mmask32)HALVES_BITS(test, 16);
}
TV_NEON512_NEITHER(__mmask32, _mm512_mask_test_epi16_mask, (__mmask32 k, __m512i a, __m512i b)) {
  return k & (__mmask32)HALVES_BITS(test, 16);
}
/* testn per half; its masked form ANDs k with the exported testn. */
#define TESTN(w)                                                             \
  TV_NEON512_NEITHER(TV_K512_##w, _mm512_testn_epi##w##_mask, (__m512i a, __m512i b)) { \
    return (TV_K512_##w)HALVES_BITS(testn, w);                               \
  }                                                                          \
  TV_NEON512_NEITHER(TV_K512_##w, _mm512_mask_testn_epi##w##_mask, (TV_K512_##w k, __m512i a, __m512i b)) { \
    return k & _mm512_testn_epi##w##_mask(a, b);                             \
  }
TESTN(8)
TESTN(16)
TESTN(32)
TESTN(64)

/* Mask to vector: each quarter's lane mask from its part of k. */
#define MOVM(F, w)                                                           \
  F(__m512i, _mm512_movm_epi##w, (TV_K512_##w k)) {                          \
    TV_RETURN_QUARTERSQ(__m512i, q, tv_lanemask512(k, w, q));                \
  }
MOVM(TV_NEON512_BOTH, 8)
MOVM(TV_NEON512_BOTH, 32)
MOVM(TV_NEON512, 16)
MOVM(TV_NEON512, 64)

/* Sign bits inline: a negative lane's compare with zero is all ones.
 * (Two 256-bit calls would cost more than x86's one instruction.) */
#define MOVEPI(w)                                                            \
  TV_NEON512_BOTH(TV_K512_##w, _mm512_movepi##w##_mask, (__m512i a)) {       \
    return (TV_K512_##w)TV_BITS512(w, q, vcltzq_s##w(TV_QV(a, q, s##w)));    \
  }
MOVEPI(8)
MOVEPI(16)
/* Wider lanes: their top bytes (dwords) or top halfwords (qwords) drawn
 * together in lane order first, so one gather serves all four quarters. */
TV_NEON512_BOTH(__mmask16, _mm512_movepi32_mask, (__m512i a)) {
  uint16x8_t lo = vuzp2q_u16(TV_QV(a, 0, u16), TV_QV(a, 1, u16));
  uint16x8_t hi = vuzp2q_u16(TV_QV(a, 2, u16), TV_QV(a, 3, u16));
  uint8x16_t top = vuzp2q_u8(vreinterpretq_u8_u16(lo), vreinterpretq_u8_u16(hi));
  return (__mmask16)LaneMaskToMask(vcltzq_s8(vreinterpretq_s8_u8(top)), 8);
}
TV_NEON512_BOTH(__mmask8, _mm512_movepi64_mask, (__m512i a)) {
  uint32x4_t lo = vuzp2q_u32(TV_QV(a, 0, u32), TV_QV(a, 1, u32));
  uint32x4_t hi = vuzp2q_u32(TV_QV(a, 2, u32), TV_QV(a, 3, u32));
  uint16x8_t top = vuzp2q_u16(vreinterpretq_u16_u32(lo), vreinterpretq_u16_u32(hi));
  return (__mmask8)LaneMaskToMask(vreinterpretq_u8_u16(vcltzq_s16(vreinterpretq_s16_u16(top))), 16);
}

/* Broadcasts: one register, stored to the four quarters; values move as
 * bits (a NaN keeps its payload). */
#define SET1(T, name, at, dup)                                               \
  TV_NEON512_NEITHER(T, name, (at a)) {                                      \
    uint8x16_t v = TV_AS_U8(dup(a));                                         \
    TV_RETURN_QUARTERSQ(T, q, v);                                            \
  }
SET1(__m512i, _mm512_set1_epi8, char, vdupq_n_s8)
SET1(__m512i, _mm512_set1_epi32, int, vdupq_n_s32)
SET1(__m512i, _mm512_set1_epi64, long long, vdupq_n_s64)
SET1(__m512, _mm512_set1_ps, float, vdupq_n_f32)
SET1(__m512d, _mm512_set1_pd, double, vdupq_n_f64)

TV_NEON512_NEITHER(__m512, _mm512_setzero, (void)) { return _mm512_setzero_ps(); }

/* A 64-byte copy (no x86 name: a hidden helper of the unit). */
TV_HIDDEN __m512i _mm512_copy_si512_neon(__m512i a);
TV_HIDDEN __m512i _mm512_copy_si512_neon(__m512i a) { TV_RETURN_QUARTERSQ(__m512i, q, TV_QUARTERQ(a, q)); }

/* Lanes 2j and 2j + 1 both take lane 2j. */
TV_NEON512_NEITHER(__m512, _mm512_moveldup_ps, (__m512 a)) {
  TV_RETURN_QUARTERSQ(__m512, q, vtrn1q_u32(TV_QV(a, q, u32), TV_QV(a, q, u32)));
}
