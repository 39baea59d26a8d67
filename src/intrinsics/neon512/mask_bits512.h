/* Masks of the 512-bit NEON forms that turn lanes into bits (compares,
 * bit tests, sign-bit gathers) and bits into lanes.
 *
 * A quarter's lane mask (all ones where the condition holds) is ANDed with
 * the lane-bit table of its width and summed: the weights are distinct
 * powers of two, so the sum is their OR. The quarters' bits are joined as
 * Q0 | Q1 << s | Q2 << 2s | Q3 << 3s (s = lanes per quarter). A 512-bit
 * form built from two 256-bit calls joins their masks with tv_join512,
 * which keeps only each half's own lane bits. */
#ifndef TV_NEON512_MASK_BITS512_H
#define TV_NEON512_MASK_BITS512_H

#include "tv_neon512.h"

/* The 512-bit mask type of a lane width, and the 256-bit one. */
#define TV_K512_8 __mmask64
#define TV_K512_16 __mmask32
#define TV_K512_32 __mmask16
#define TV_K512_64 __mmask8
#define TV_K512H_8 __mmask32
#define TV_K512H_16 __mmask16
#define TV_K512H_32 __mmask8
#define TV_K512H_64 __mmask8

/* Quarter q of a 512-bit operand as NEON lanes of one view. */
#define TV_QV(v, q, view) ((TV_QVT_##view)TV_QUARTERQ(v, q))
#define TV_QVT_u8 uint8x16_t
#define TV_QVT_s8 int8x16_t
#define TV_QVT_u16 uint16x8_t
#define TV_QVT_s16 int16x8_t
#define TV_QVT_u32 uint32x4_t
#define TV_QVT_s32 int32x4_t
#define TV_QVT_u64 uint64x2_t
#define TV_QVT_s64 int64x2_t
#define TV_QVT_f32 float32x4_t
#define TV_QVT_f64 float64x2_t

/* The four quarters' lane masks of width w as one mask. Byte lanes add
 * the bits of each group of eight lanes by pairwise additions of all four
 * quarters together: group g lands in byte g. */
static inline uint64_t tv_bits512(uint8x16_t m0, uint8x16_t m1, uint8x16_t m2, uint8x16_t m3, int w) {
  if (w == 8) {
    const uint8x16_t bit = vld1q_u8(g_mask_epi8);
    uint8x16_t s01 = vpaddq_u8(vandq_u8(m0, bit), vandq_u8(m1, bit));
    uint8x16_t s23 = vpaddq_u8(vandq_u8(m2, bit), vandq_u8(m3, bit));
    uint8x16_t s = vpaddq_u8(s01, s23);
    return vgetq_lane_u64(vreinterpretq_u64_u8(vpaddq_u8(s, s)), 0);
  }
  const unsigned s = 128 / w;
  return (uint64_t)LaneMaskToMask(m0, w) | (uint64_t)LaneMaskToMask(m1, w) << s |
         (uint64_t)LaneMaskToMask(m2, w) << 2 * s | (uint64_t)LaneMaskToMask(m3, w) << 3 * s;
}

/* A lane mask per quarter (a NEON expression x of q) as bits; the four
 * quarters written out, so that nothing goes through the stack. */
#define TV_BITS512_Q_(q, x)                                                  \
  ({                                                                         \
    const int q = tv_q_;                                                     \
    TV_AS_U8(x);                                                             \
  })
#define TV_BITS512(w, q, x)                                                  \
  ({                                                                         \
    uint8x16_t tv_m0_, tv_m1_, tv_m2_, tv_m3_;                               \
    { const int tv_q_ = 0; tv_m0_ = TV_BITS512_Q_(q, x); }                   \
    { const int tv_q_ = 1; tv_m1_ = TV_BITS512_Q_(q, x); }                   \
    { const int tv_q_ = 2; tv_m2_ = TV_BITS512_Q_(q, x); }                   \
    { const int tv_q_ = 3; tv_m3_ = TV_BITS512_Q_(q, x); }                   \
    tv_bits512(tv_m0_, tv_m1_, tv_m2_, tv_m3_, (w));                         \
  })

/* The lane bits of a 512-bit mask of width w, and the masks of the two
 * 256-bit halves joined (each keeps only its own lane bits; the callee's
 * mask type may hold more). */
#define TV_LANES512(w) ((w) == 8 ? ~0ull : (1ull << (512 / (w))) - 1)
static inline uint64_t tv_join512(uint64_t lo, uint64_t hi, int w) {
  const unsigned n = 256 / w;
  const uint64_t half = n == 32 ? 0xFFFFFFFFull : (1ull << n) - 1;
  return (lo & half) | (hi & half) << n;
}
/* A 256-bit call on both halves of a and b, joined. */
#define TV_JOIN512_2(fn, w, T, a, b, ...)                                    \
  tv_join512(fn(TV_HALF512(T, a, 0), TV_HALF512(T, b, 0), ##__VA_ARGS__),    \
             fn(TV_HALF512(T, a, 1), TV_HALF512(T, b, 1), ##__VA_ARGS__), (w))

#endif
