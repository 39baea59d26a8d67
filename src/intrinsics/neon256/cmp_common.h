/* Shapes of the 256-bit forms that produce a mask (compares, bit tests,
 * classification, sign-bit gathers): each half gives the bits of its own
 * lanes, joined as lo | hi << (lanes per half). */
#ifndef TV_NEON256_CMP_COMMON_H
#define TV_NEON256_CMP_COMMON_H

#include "tv_neon256.h"

/* The 256-bit mask type of a lane width, and its lane bits. */
#define TV_K256_8 __mmask32
#define TV_K256_16 __mmask16
#define TV_K256_32 __mmask8
#define TV_K256_64 __mmask8
#define TV_LANES256(w) ((w) == 8 ? 0xFFFFFFFFu : (w) == 16 ? 0xFFFFu : (w) == 32 ? 0xFFu : 0xFu)

/* The two halves' masks joined; each keeps only its own lane bits (a
 * 128-bit callee may return bits above them in its mask type). `w` is
 * always a constant, so this folds to a shift and an OR. */
static inline uint32_t tv_join256(unsigned lo, unsigned hi, int w) {
  const unsigned n = 128 / w;
  const uint32_t half = n == 16 ? 0xFFFFu : (1u << n) - 1;
  return (lo & half) | (hi & half) << n;
}

/* A 128-bit call on both halves of a (and b), joined. */
#define TV_JOIN1(fn, w, a, ...) tv_join256(fn(TV_HALF(a, 0), ##__VA_ARGS__), fn(TV_HALF(a, 1), ##__VA_ARGS__), (w))
#define TV_JOIN2(fn, w, a, b, ...)                                           \
  tv_join256(fn(TV_HALF(a, 0), TV_HALF(b, 0), ##__VA_ARGS__),                \
             fn(TV_HALF(a, 1), TV_HALF(b, 1), ##__VA_ARGS__), (w))

/* A lane mask per half (a NEON expression q of h), turned into bits;
 * the two halves written out, so that nothing goes through the stack. */
#define TV_BITS256(w, h, q)                                                  \
  ({                                                                         \
    unsigned tv_b0_, tv_b1_;                                                 \
    {                                                                        \
      const int h = 0;                                                       \
      tv_b0_ = LaneMaskToMask(TV_AS_U8(q), (w));                             \
    }                                                                        \
    {                                                                        \
      const int h = 1;                                                       \
      tv_b1_ = LaneMaskToMask(TV_AS_U8(q), (w));                             \
    }                                                                        \
    tv_join256(tv_b0_, tv_b1_, (w));                                         \
  })

/* Half h of a 256-bit operand as NEON lanes of one view (a vector cast,
 * no instruction). */
#define TV_HQ(v, h, view) ((TV_HQT_##view)TV_HALFQ(v, h))
#define TV_HQT_u8 uint8x16_t
#define TV_HQT_s8 int8x16_t
#define TV_HQT_u16 uint16x8_t
#define TV_HQT_s16 int16x8_t
#define TV_HQT_u32 uint32x4_t
#define TV_HQT_s32 int32x4_t
#define TV_HQT_u64 uint64x2_t
#define TV_HQT_s64 int64x2_t
#define TV_HQT_f32 float32x4_t
#define TV_HQT_f64 float64x2_t

#endif
