// Swizzle codes with no pattern (9 and above, as unsigned): the plain
// swizzles give zero, the masked ones the masked copy (never a call past
// their table); permute4f128 ignores immediate bits above 7 and the
// masks their bits above the lane count.
#include <gtest/gtest.h>

#include <cstring>

#include "unit_support.h"

namespace {

template <typename T>
T Iota(int lane_bytes, int base) {
  T v;
  for (int i = 0; i < 64 / lane_bytes; i++) {
    const uint64_t x = uint64_t(base + i);
    std::memcpy(v.__u8 + lane_bytes * i, &x, lane_bytes);
  }
  return v;
}
template <typename T>
T Merge(const T &src, uint64_t k, const T &v, int lane_bytes) {
  T r = src;
  for (int i = 0; i < 64 / lane_bytes; i++)
    if (k >> i & 1) std::memcpy(r.__u8 + lane_bytes * i, v.__u8 + lane_bytes * i, lane_bytes);
  return r;
}
bool Same(const void *a, const void *b) { return std::memcmp(a, b, 64) == 0; }

// Includes INT_MIN, -1 and -9, which become very large as unsigned.
const int kOutside[] = {9, 15, 16, 255, 256, 0x7FFFFFFF, int(0x80000000u), -1, -9};

}  // namespace

TEST(Swizzle512Test, CodesWithoutAPatternGiveZeroOrTheMaskedCopy) {
  const __m512i v = Iota<__m512i>(4, 1), src = Iota<__m512i>(4, 100);
  const __m512i v64 = Iota<__m512i>(8, 1), src64 = Iota<__m512i>(8, 100);
  const __m512i zero = _mm512_setzero_si512();
  for (int code : kOutside) {
    for (uint64_t k : {0x0ull, 0xFFFFull, 0x5A3Cull, 0xFF00ull}) {
      __m512i r = _mm512_swizzle_epi32(v, code);
      EXPECT_TRUE(Same(&r, &zero)) << code;
      r = _mm512_swizzle_epi64(v64, code);
      EXPECT_TRUE(Same(&r, &zero)) << code;
      __m512 f = _mm512_swizzle_ps(v, code);
      EXPECT_TRUE(Same(&f, &zero)) << code;
      __m512d d = _mm512_swizzle_pd(v64, code);
      EXPECT_TRUE(Same(&d, &zero)) << code;
      // For 64-bit lanes only k & 0xFF counts: 0xFF00 becomes an empty mask, so w64 equals src64,
      // and 0x5A3C becomes 0x3C.
      const __m512i w32 = Merge(src, k & 0xFFFF, v, 4), w64 = Merge(src64, k & 0xFF, v64, 8);
      r = _mm512_mask_swizzle_epi32(src, __mmask16(k), v, code);
      EXPECT_TRUE(Same(&r, &w32)) << code << " k " << k;
      f = _mm512_mask_swizzle_ps(src, __mmask16(k), v, code);
      EXPECT_TRUE(Same(&f, &w32)) << code << " k " << k;
      r = _mm512_mask_swizzle_epi64(src64, __mmask8(k), v64, code);
      EXPECT_TRUE(Same(&r, &w64)) << code << " k " << k;
      d = _mm512_mask_swizzle_pd(src64, __mmask8(k), v64, code);
      EXPECT_TRUE(Same(&d, &w64)) << code << " k " << k;
    }
  }
}

TEST(Swizzle512Test, PatternsOnLaneNumbers) {
  const __m512i v = Iota<__m512i>(4, 0), v64 = Iota<__m512i>(8, 0);
  const struct {
    int code;
    uint32_t first8[8];
  } kRows[] = {{1, {1, 0, 3, 2, 5, 4, 7, 6}}, {2, {2, 3, 0, 1, 6, 7, 4, 5}},
               {5, {2, 2, 2, 2, 6, 6, 6, 6}}, {7, {1, 2, 0, 3, 5, 6, 4, 7}},
               {0, {0, 1, 2, 3, 4, 5, 6, 7}}, {8, {0, 1, 2, 3, 4, 5, 6, 7}}};
  for (const auto &row : kRows) {
    const __m512i r = _mm512_swizzle_epi32(v, row.code);
    for (int i = 0; i < 8; i++) EXPECT_EQ(r.__u32[i], row.first8[i]) << row.code << " lane " << i;
  }
  // 64-bit lanes swizzle each 256-bit half as one group.
  const __m512i r2 = _mm512_swizzle_epi64(v64, 2), r3 = _mm512_swizzle_epi64(v64, 3);
  // Code 2 swaps pairs of 64-bit lanes within each half; code 3 broadcasts lane 0 of each half.
  const uint64_t want2[8] = {2, 3, 0, 1, 6, 7, 4, 5}, want3[8] = {0, 0, 0, 0, 4, 4, 4, 4};
  for (int i = 0; i < 8; i++) {
    EXPECT_EQ(r2.__u64[i], want2[i]);
    EXPECT_EQ(r3.__u64[i], want3[i]);
  }
}

TEST(Swizzle512Test, Permute4f128ImmediateBitsAbove7AreIgnored) {
  const __m512i a = Iota<__m512i>(4, 0), src = Iota<__m512i>(4, 50);
  // Every seventh immediate in 0..255 (37 values), combined with bits 8, 8–14 and 31, must give
  // the same result plainly and under mask 0x00F0.
  for (int imm = 0; imm < 256; imm += 7) {
    for (int high : {0x100, 0x7F00, int(0x80000000u)}) {
      __m512i want = _mm512_permute4f128_epi32(a, imm), got = _mm512_permute4f128_epi32(a, imm | high);
      EXPECT_TRUE(Same(&want, &got)) << imm;
      want = _mm512_mask_permute4f128_epi32(src, 0x00F0, a, imm);
      got = _mm512_mask_permute4f128_epi32(src, 0x00F0, a, imm | high);
      EXPECT_TRUE(Same(&want, &got)) << imm;
    }
  }
  // 0x1B holds the fields 3, 2, 1, 0, which reverses the four 128-bit blocks: lane 0 gets 12 and
  // lane 15 gets 3.
  const __m512i rev = _mm512_permute4f128_epi32(a, 0x1B);
  for (int i = 0; i < 16; i++) EXPECT_EQ(rev.__u32[i], uint32_t((3 - i / 4) * 4 + i % 4));
}
