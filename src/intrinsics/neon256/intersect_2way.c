/* Two-way intersection masks of 256-bit vectors: bit i of *k1 is set when
 * element i of a equals (bit for bit) some element of b, bit j of *k2 when
 * element j of b equals some element of a. Each element is broadcast and
 * compared with the other vector's two halves; no SVE form exists, so
 * both libraries export these.
 *
 * *k2 is cleared, *k1 written and *k2's bits then ORed in, each pointer
 * written as one byte: with both pointers at one byte it ends holding
 * both masks ORed. */
#include "tv_neon256.h"

#define TV_INTERSECT(name, n, u, width)                                      \
  TV_NEON256_ONLY(void, name, (__m256i a, __m256i b, __mmask8 *k1, __mmask8 *k2)) { \
    const int half = (n) / 2;                                                \
    uint8x16_t in_b0 = vdupq_n_u8(0), in_b1 = in_b0, in_a0 = in_b0, in_a1 = in_b0; \
    uint8x16_t a0 = TV_HALFQ(a, 0), a1 = TV_HALFQ(a, 1), b0 = TV_HALFQ(b, 0), b1 = TV_HALFQ(b, 1); \
    for (int i = 0; i < (n); i++) {                                          \
      uint8x16_t x = TV_AS_U8(vdupq_n_u##u(a.__u##u[i])), y = TV_AS_U8(vdupq_n_u##u(b.__u##u[i])); \
      /* element i of b against a (k1), element i of a against b (k2) */     \
      in_b0 = vorrq_u8(in_b0, TV_AS_U8(vceqq_u##u(vreinterpretq_u##u##_u8(a0), vreinterpretq_u##u##_u8(y)))); \
      in_b1 = vorrq_u8(in_b1, TV_AS_U8(vceqq_u##u(vreinterpretq_u##u##_u8(a1), vreinterpretq_u##u##_u8(y)))); \
      in_a0 = vorrq_u8(in_a0, TV_AS_U8(vceqq_u##u(vreinterpretq_u##u##_u8(b0), vreinterpretq_u##u##_u8(x)))); \
      in_a1 = vorrq_u8(in_a1, TV_AS_U8(vceqq_u##u(vreinterpretq_u##u##_u8(b1), vreinterpretq_u##u##_u8(x)))); \
    }                                                                        \
    unsigned m1 = LaneMaskToMask(in_b0, width) | LaneMaskToMask(in_b1, width) << half; \
    unsigned m2 = LaneMaskToMask(in_a0, width) | LaneMaskToMask(in_a1, width) << half; \
    *k2 = 0;                                                                 \
    *k1 = (__mmask8)m1;                                                      \
    *k2 |= (__mmask8)m2;                                                     \
  }
TV_INTERSECT(_mm256_2intersect_epi32, 8, 32, 32)
TV_INTERSECT(_mm256_2intersect_epi64, 4, 64, 64)
