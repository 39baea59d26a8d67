// The byte alignments read their offset unsigned and cap it at 32: every
// offset outside 0 to 255 (negative ones included) shifts everything out,
// exactly as 32 does, in both libraries and in the NEON form of the
// unmasked one (libtrovec512's export). The element alignments read only
// the bits that count their elements, so any offset names a shift.
//
// The two-way intersections with both mask pointers at one byte: each
// pointer is written as one byte, *k2 cleared first and its bits ORed in
// last, so the byte ends holding both masks ORed (x86 leaves the result
// undefined).
#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>

#include "unit_support.h"

extern "C" __m256i _mm256_alignr_epi8_neon(__m256i a, __m256i b, int imm);
extern "C" __m256i _mm256_alignr_epi32_neon(__m256i a, __m256i b, int imm);
extern "C" __m256i _mm256_alignr_epi64_neon(__m256i a, __m256i b, int imm);

TEST(Neon256Early, AlignOffsetsBeyondTheByteGiveZeros) {
  __m256i src, a, b;
  for (int i = 0; i < 32; i++) {
    src.__u8[i] = static_cast<unsigned char>(0xC0 + i);
    a.__u8[i] = static_cast<unsigned char>(i + 1);
    b.__u8[i] = static_cast<unsigned char>(0x81 + i);
  }
  const __m256i at32 = _mm256_mask_alignr_epi8(src, 0x80000001u, a, b, 32);
  for (int imm : {-1, -32, 256, 0x120, 1 << 30, INT32_MIN}) {
    const __m256i m = _mm256_mask_alignr_epi8(src, 0x80000001u, a, b, imm);
    const __m256i z = _mm256_maskz_alignr_epi8(0xFFFFFFFFu, a, b, imm);
    EXPECT_EQ(std::memcmp(&m, &at32, 32), 0) << "imm " << imm;
    for (int i = 0; i < 32; i++) {
      EXPECT_EQ(m.__u8[i], (i == 0 || i == 31) ? 0 : src.__u8[i]) << "imm " << imm << " byte " << i;
      EXPECT_EQ(z.__u8[i], 0) << "imm " << imm << " byte " << i;
    }
  }
}

TEST(Neon256Early, UnmaskedAlignOffsetsBeyondTheByteGiveZeros) {
  __m256i a, b;
  for (int i = 0; i < 32; i++) {
    a.__u8[i] = static_cast<unsigned char>(i + 1);
    b.__u8[i] = static_cast<unsigned char>(0x81 + i);
  }
  for (int imm : {33, 48, 255, 256, 256 + 16, INT_MAX, -1, -16, INT_MIN}) {
    const __m256i r = _mm256_alignr_epi8_neon(a, b, imm);
    for (int i = 0; i < 32; i++) EXPECT_EQ(r.__u8[i], 0) << "imm " << imm << " byte " << i;
  }
}

TEST(Neon256Early, ElementAlignOffsetsKeepTheirLowBits) {
  __m256i a, b;
  for (int i = 0; i < 8; i++) {
    a.__u32[i] = 0xA0 + i;
    b.__u32[i] = 0xB0 + i;
  }
  // Element i of the result is element (imm AND 7) + i (dwords) or
  // (imm AND 3) + i (qwords) of b followed by a.
  for (int imm : {256 + 3, 0x7FFFFFF9, -1, -5, INT_MIN}) {
    using Fn = __m256i (*)(__m256i, __m256i, int);
    for (Fn f : {&_mm256_alignr_epi32, &_mm256_alignr_epi32_neon}) {
      const __m256i r = f(a, b, imm);
      for (int i = 0; i < 8; i++) {
        const int j = (imm & 7) + i;
        EXPECT_EQ(r.__u32[i], j < 8 ? b.__u32[j] : a.__u32[j - 8]) << "epi32 imm " << imm << " lane " << i;
      }
    }
    for (Fn f : {&_mm256_alignr_epi64, &_mm256_alignr_epi64_neon}) {
      const __m256i r = f(a, b, imm);
      for (int i = 0; i < 4; i++) {
        const int j = (imm & 3) + i;
        EXPECT_EQ(r.__u64[i], j < 4 ? b.__u64[j] : a.__u64[j - 4]) << "epi64 imm " << imm << " lane " << i;
      }
    }
  }
}

namespace {

__m256i Lanes32(std::initializer_list<uint32_t> v) {
  __m256i r;
  int i = 0;
  for (uint32_t x : v) r.__u32[i++] = x;
  return r;
}
__m256i Lanes64(std::initializer_list<uint64_t> v) {
  __m256i r;
  int i = 0;
  for (uint64_t x : v) r.__u64[i++] = x;
  return r;
}

TEST(Neon256Intersect, AliasedMaskPointersReceiveBothMasks) {
  struct Case {
    void (*fn)(__m256i, __m256i, __mmask8 *, __mmask8 *);
    __m256i a, b;
    __mmask8 k1, k2;
  } cases[] = {
      {_mm256_2intersect_epi32, Lanes32({5, 5, 1, 2, 3, 4, 6, 7}), Lanes32({9, 9, 9, 5, 9, 9, 9, 9}), 0x03, 0x08},
      {_mm256_2intersect_epi32, Lanes32({1, 2, 3, 4, 5, 6, 7, 8}), Lanes32({8, 7, 6, 5, 4, 3, 2, 1}), 0xFF, 0xFF},
      {_mm256_2intersect_epi64, Lanes64({1, 1ull << 32, 3, 4}), Lanes64({1ull << 32, 0, 1, 9}), 0x03, 0x05},
      {_mm256_2intersect_epi64, Lanes64({1, 2, 3, 4}), Lanes64({5, 6, 7, 8}), 0x00, 0x00},
  };
  for (const Case &c : cases) {
    __mmask8 k1 = 0xA5, k2 = 0x5A;
    c.fn(c.a, c.b, &k1, &k2);
    EXPECT_EQ(k1, c.k1);
    EXPECT_EQ(k2, c.k2);
    __mmask8 k = 0xFF;
    c.fn(c.a, c.b, &k, &k);
    EXPECT_EQ(k, c.k1 | c.k2);
  }
}

}  // namespace
