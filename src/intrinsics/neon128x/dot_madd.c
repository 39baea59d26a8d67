/* Word dot products, the 52-bit multiply-adds and the pairwise
 * intersection. */
#include "ext_common.h"

/* The eight exact 32-bit products of the signed words, low and high. */
static inline void word_products(__m128i a, __m128i b, int32x4_t *lo, int32x4_t *hi) {
  int16x8_t x = tv_q_s16(a), y = tv_q_s16(b);
  *lo = vmull_s16(vget_low_s16(x), vget_low_s16(y));
  *hi = vmull_high_s16(x, y);
}

/* Sum of each pair of products plus src, wrapping at 32 bits. */
TROVEC_API __m128i _mm_dpwssd_epi32(__m128i src, __m128i a, __m128i b) {
  int32x4_t lo, hi;
  word_products(a, b, &lo, &hi);
  return tv_m128_s32(vaddq_s32(tv_q_s32(src), vpaddq_s32(lo, hi)));
}

/* The same sum taken exactly in 64 bits, saturated to 32. */
TROVEC_API __m128i _mm_dpwssds_epi32(__m128i src, __m128i a, __m128i b) {
  int32x4_t lo, hi;
  word_products(a, b, &lo, &hi);
  int32x4_t s = tv_q_s32(src);
  int64x2_t sum_lo = vaddw_s32(vpaddlq_s32(lo), vget_low_s32(s));
  int64x2_t sum_hi = vaddw_high_s32(vpaddlq_s32(hi), s);
  return tv_m128_s32(vcombine_s32(vqmovn_s64(sum_lo), vqmovn_s64(sum_hi)));
}

/* a + the low or high 52 bits of the 104-bit product of the low 52 bits
 * of b and c, per 64-bit lane, wrapping at 64 bits. */
#define TV_MADD52(name, part)                                                \
  TROVEC_API __m128i name(__m128i a, __m128i b, __m128i c) {                 \
    const uint64_t m = (1ull << 52) - 1;                                     \
    __m128i r;                                                               \
    for (int i = 0; i < 2; i++) {                                            \
      unsigned __int128 p = (unsigned __int128)(b.__u64[i] & m) * (c.__u64[i] & m); \
      r.__u64[i] = a.__u64[i] + part;                                        \
    }                                                                        \
    return r;                                                                \
  }
TV_MADD52(_mm_madd52lo_epu64, ((uint64_t)p & m))
TV_MADD52(_mm_madd52hi_epu64, (uint64_t)(p >> 52))

/* Bit i of *k1: a lane i occurs in b; bit j of *k2: b lane j occurs in a.
 * Both bytes are cleared (k2 first) and then ORed into, so aliased
 * pointers receive both masks. */
#define TV_INTERSECT(name, lanes, field)                                     \
  TROVEC_API void name(__m128i a, __m128i b, __mmask8 *k1, __mmask8 *k2) {   \
    unsigned m1 = 0, m2 = 0;                                                 \
    for (int i = 0; i < lanes; i++)                                          \
      for (int j = 0; j < lanes; j++) {                                      \
        unsigned eq = a.field[i] == b.field[j];                              \
        m1 |= eq << i;                                                       \
        m2 |= eq << j;                                                       \
      }                                                                      \
    *k2 = 0;                                                                 \
    *k1 = (__mmask8)m1;                                                      \
    *k2 |= (__mmask8)m2;                                                     \
  }
TV_INTERSECT(_mm_2intersect_epi64, 2, __u64)

/* Four lanes: b's lanes broadcast in turn; lane j's compare gives bit j of
 * k2 when any lane matched and ORs into the matches of a for k1. */
TROVEC_API void _mm_2intersect_epi32(__m128i a, __m128i b, __mmask8 *k1, __mmask8 *k2) {
  uint32x4_t x = tv_q_u32(a), y = tv_q_u32(b);
  uint32x4_t eq0 = vceqq_u32(x, vdupq_laneq_u32(y, 0)), eq1 = vceqq_u32(x, vdupq_laneq_u32(y, 1));
  uint32x4_t eq2 = vceqq_u32(x, vdupq_laneq_u32(y, 2)), eq3 = vceqq_u32(x, vdupq_laneq_u32(y, 3));
  uint32x4_t any = vorrq_u32(vorrq_u32(eq0, eq1), vorrq_u32(eq2, eq3));
  /* lane j of hit: whether b lane j matched any lane of a */
  uint32x4_t hit = vpmaxq_u32(vpmaxq_u32(eq0, eq1), vpmaxq_u32(eq2, eq3));
  uint32x4_t bits = vld1q_u32(g_mask_epi32);
  unsigned m1 = vaddvq_u32(vandq_u32(any, bits)), m2 = vaddvq_u32(vandq_u32(hit, bits));
  *k2 = 0;
  *k1 = (__mmask8)m1;
  *k2 |= (__mmask8)m2;
}
