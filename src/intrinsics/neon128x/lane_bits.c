/* Per-lane bit counts, 64-bit minimum and maximum, OR under its AVX-512
 * names and mask bits to lane masks. */
#include "ext_common.h"

TROVEC_API __m128i _mm_lzcnt_epi32(__m128i a) { return tv_m128_u32(vclzq_u32(tv_q_u32(a))); }

/* Byte counts widened by pairwise additions, one per doubling. */
TROVEC_API __m128i _mm_popcnt_epi8(__m128i a) { return tv_m128_u8(vcntq_u8(tv_q_u8(a))); }
TROVEC_API __m128i _mm_popcnt_epi16(__m128i a) {
  return tv_m128_u16(vpaddlq_u8(vcntq_u8(tv_q_u8(a))));
}
TROVEC_API __m128i _mm_popcnt_epi32(__m128i a) {
  return tv_m128_u32(vpaddlq_u16(vpaddlq_u8(vcntq_u8(tv_q_u8(a)))));
}
TROVEC_API __m128i _mm_popcnt_epi64(__m128i a) {
  return tv_m128_u64(vpaddlq_u32(vpaddlq_u16(vpaddlq_u8(vcntq_u8(tv_q_u8(a))))));
}

/* b where the relation picks it, else a (equal lanes are the same value). */
#define TV_MINMAX64(name, view, rel)                                         \
  TROVEC_API __m128i name(__m128i a, __m128i b) {                            \
    return tv_m128_##view(                                                   \
        vbslq_##view(rel(tv_q_##view(b), tv_q_##view(a)), tv_q_##view(b), tv_q_##view(a))); \
  }
TV_MINMAX64(_mm_max_epi64, s64, vcgtq_s64)
TV_MINMAX64(_mm_max_epu64, u64, vcgtq_u64)
TV_MINMAX64(_mm_min_epi64, s64, vcltq_s64)
TV_MINMAX64(_mm_min_epu64, u64, vcltq_u64)

TROVEC_API __m128i _mm_or_epi32(__m128i a, __m128i b) {
  return tv_m128_u32(vorrq_u32(tv_q_u32(a), tv_q_u32(b)));
}
TROVEC_API __m128i _mm_or_epi64(__m128i a, __m128i b) {
  return tv_m128_u64(vorrq_u64(tv_q_u64(a), tv_q_u64(b)));
}

/* Lane i is all ones when bit i of k is set: the broadcast mask tested
 * against the lane-bit table (byte lanes test the low byte of k in lanes
 * 0-7 and the high byte in 8-15). */
TROVEC_API __m128i _mm_movm_epi8(__mmask16 k) {
  uint8x16_t bits = vcombine_u8(vdup_n_u8((uint8_t)k), vdup_n_u8((uint8_t)(k >> 8)));
  return tv_m128_u8(vtstq_u8(bits, vld1q_u8(g_mask_epi8)));
}
#define TV_MOVM(w)                                                           \
  TROVEC_API __m128i _mm_movm_epi##w(__mmask8 k) {                           \
    return tv_m128_u##w(vtstq_u##w(vdupq_n_u##w(k), vld1q_u##w(g_mask_epi##w))); \
  }
TV_MOVM(16)
TV_MOVM(32)
TV_MOVM(64)
