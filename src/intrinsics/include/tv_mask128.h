/* Write masks on 128-bit NEON vectors.
 *
 * A write mask holds one bit per lane (bit i governs lane i); a lane mask
 * is a 128-bit value whose lanes are all ones where selected and all
 * zeros elsewhere. It exists only inside one call. Masked forms turn the
 * mask into a lane mask once, compute, and blend bitwise, so a kept lane
 * (a NaN included) comes back with its bits unchanged.
 *
 * `width` is the lane width in bits (8, 16, 32, 64); every caller passes a
 * constant, so the switch folds away. */
#ifndef TV_MASK128_H
#define TV_MASK128_H

#include "tv_neon.h"
#include "tv_tables.h"

/* Lane i all ones iff bit i of k is set. Byte lanes read 16 mask bits
 * (the low mask byte governs bytes 0 to 7, the high byte 8 to 15); the
 * other widths read the low 8, and bits at or above the lane count never
 * reach a lane because the lane-bit table has no such bit. */
static inline uint8x16_t MaskToLaneMask(unsigned k, int width) {
  switch (width) {
    case 8:
      return vtstq_u8(vcombine_u8(vdup_n_u8((uint8_t)k), vdup_n_u8((uint8_t)(k >> 8))),
                      vld1q_u8(g_mask_epi8));
    case 16:
      return vreinterpretq_u8_u16(
          vtstq_u16(vdupq_n_u16((uint16_t)(k & 0xFF)), vld1q_u16(g_mask_epi16)));
    case 32:
      return vreinterpretq_u8_u32(vtstq_u32(vdupq_n_u32(k & 0xFF), vld1q_u32(g_mask_epi32)));
    default:
      return vreinterpretq_u8_u64(
          vtstq_u64(vdupq_n_u64(k & 0xFF), vld1q_u64(g_mask_epi64)));
  }
}

/* Bit i set iff lane i of the lane mask m (all ones or all zeros in each
 * lane) is all ones; no bit at or above the lane count. */
static inline unsigned LaneMaskToMask(uint8x16_t m, int width) {
  switch (width) {
    case 8: {
      uint8x16_t w = vandq_u8(m, vld1q_u8(g_mask_epi8));
      return vaddv_u8(vget_low_u8(w)) | (unsigned)vaddv_u8(vget_high_u8(w)) << 8;
    }
    case 16:
      return vaddvq_u16(vandq_u16(vreinterpretq_u16_u8(m), vld1q_u16(g_mask_epi16)));
    case 32:
      return vaddvq_u32(vandq_u32(vreinterpretq_u32_u8(m), vld1q_u32(g_mask_epi32)));
    default:
      return (unsigned)vaddvq_u64(vandq_u64(vreinterpretq_u64_u8(m), vld1q_u64(g_mask_epi64)));
  }
}

/* Any 128-bit value as byte lanes: an __m128i (moved in from its register
 * pair) or a NEON vector of any lane type (a plain reinterpretation), so a
 * shape can take either without a round trip through the pair. */
#define TV_DEFINE_AS_U8(suffix, qtype, dtype)                                \
  static inline uint8x16_t tv_as_u8_##suffix(qtype v) { return (uint8x16_t)v; }
TV_NEON_VIEWS(TV_DEFINE_AS_U8)
#undef TV_DEFINE_AS_U8
static inline uint8x16_t tv_as_u8_m128(__m128i v) { return tv_q_u8(v); }
#define TV_AS_U8(v)                                                          \
  _Generic((v), __m128i: tv_as_u8_m128, uint8x16_t: tv_as_u8_u8,            \
           int8x16_t: tv_as_u8_s8, uint16x8_t: tv_as_u8_u16,                 \
           int16x8_t: tv_as_u8_s16, uint32x4_t: tv_as_u8_u32,                \
           int32x4_t: tv_as_u8_s32, uint64x2_t: tv_as_u8_u64,                \
           int64x2_t: tv_as_u8_s64, float32x4_t: tv_as_u8_f32,               \
           float64x2_t: tv_as_u8_f64)(v)

/* The blends of a computed value r (an __m128i or a NEON vector) under
 * lane mask m. They work on the bits, so they serve integer and
 * floating-point lanes alike (the vector types share one layout). */
static inline __m128i tv_merge_blend_u8(__m128i src, uint8x16_t m, uint8x16_t r) {
  return tv_m128_u8(vbslq_u8(m, r, tv_q_u8(src)));
}
static inline __m128i tv_zero_blend_u8(uint8x16_t m, uint8x16_t r) {
  return tv_m128_u8(vandq_u8(m, r));
}
#define tv_merge_blend(src, m, r) tv_merge_blend_u8((src), (m), TV_AS_U8(r))
#define tv_zero_blend(m, r) tv_zero_blend_u8((m), TV_AS_U8(r))
static inline __m128i tv_zero128(void) { return tv_m128_u8(vdupq_n_u8(0)); }

#endif
