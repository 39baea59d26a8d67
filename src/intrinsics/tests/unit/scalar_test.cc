// Scalar results the library fixes where x86 leaves them undefined (zero
// inputs of the scans) or where only its own definition exists (bit-test
// offsets below zero, the first-interface names), plus memory exactness.
#include <gtest/gtest.h>

#include "unit_support.h"

// Each zero-input scan returns 0 and must still write its fixed index. The scan just before it
// leaves a different index (31, then 0), so a scan that left the index untouched would fail:
// forward scans give 0, the 32-bit reverse gives 31 and the 64-bit reverse gives 63.
TEST(ScalarTest, ScansOfZeroGiveFixedValues) {
  unsigned index = 99;
  EXPECT_EQ(_BitScanForward(&index, 0), 0);
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(_BitScanForward(&index, 0x80000000u), 1);
  EXPECT_EQ(index, 31u);
  EXPECT_EQ(_BitScanReverse(&index, 1), 1);
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(_BitScanReverse(&index, 0), 0);
  EXPECT_EQ(index, 31u);
  EXPECT_EQ(_BitScanForward64(&index, 0), 0);
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(_BitScanReverse64(&index, 0), 0);
  EXPECT_EQ(index, 63u);
  EXPECT_EQ(_bit_scan_forward(0), 0);
  EXPECT_EQ(_bit_scan_reverse(0), 0);
}

// Worked rows: from bit 2, the set bit 3 of 8 is one step away. From bit 4 no set bit remains, so
// the count is 32 - 4 = 28. A start of 32 or more gives the full width whatever x holds, as 64
// does for the 64-bit form.
TEST(ScalarTest, TrailingZerosFromAStartBit) {
  const struct {
    int a;
    unsigned x;
    int want;
  } cases[] = {{0, 8, 3}, {2, 8, 1}, {4, 8, 28}, {-5, 0, 32}, {31, 0, 1}, {32, 1, 32}, {100, 0, 32}};
  for (const auto &c : cases) EXPECT_EQ(_mm_tzcnti_32(c.a, c.x), c.want) << c.a << " " << c.x;
  EXPECT_EQ(_mm_tzcnti_64(64, 0x1234), 64);
  EXPECT_EQ(_mm_tzcnti_64(-1, 0), 64);
  EXPECT_EQ(_mm_tzcnti_64(60, 0), 4);
}

// The bextr2 control holds the start in its low byte and the length in the next byte, so 0x0804
// takes 8 bits from bit 4 and gives 0xBC; from bit 31 only one bit remains. bzhi reads its index
// from the low byte, so 0x104 keeps 4 bits, and rotl64 by 65 equals rotl64 by 1.
TEST(ScalarTest, FieldEdges) {
  EXPECT_EQ(_pdep_u32(0xFF, 0xF0F0), 0xF0F0u);
  EXPECT_EQ(_pext_u32(0x12345678, 0xFF00), 0x56u);
  EXPECT_EQ(_bextr2_u32(0xABCD, 0x0804), 0xBCu);
  EXPECT_EQ(_bextr2_u32(0xABCD, 0x0004), 0u);
  EXPECT_EQ(_bextr2_u32(0x80000000u, 0x081F), 1u);
  EXPECT_EQ(_bzhi_u32(0xDEADBEEF, 32), 0xDEADBEEFu);
  EXPECT_EQ(_bzhi_u32(0xDEADBEEF, 0x120), 0xDEADBEEFu);
  EXPECT_EQ(_bzhi_u32(0xDEADBEEF, 0x104), 0xFu);
  EXPECT_EQ(_rotl64(0x8000000000000001ull, 1), 3u);
  EXPECT_EQ(_rotwl(0x8001, 1), 3);
  EXPECT_EQ(_rotl64(0x8000000000000001ull, 65), 3u);
  unsigned r32;
  unsigned long long r64;
  // 5 - 5 - 1 borrows and wraps to all ones; a carry-in of 1 takes ~0 + 0 to 0 and ~0 + 7 to 7,
  // both with carry out.
  EXPECT_EQ(_subborrow_u32(1, 5, 5, &r32), 1);
  EXPECT_EQ(r32, 0xFFFFFFFFu);
  EXPECT_EQ(_addcarry_u64(1, ~0ull, 0, &r64), 1);
  EXPECT_EQ(r64, 0u);
  EXPECT_EQ(_addcarry_u64(1, ~0ull, 7, &r64), 1);
  EXPECT_EQ(r64, 7u);
}

// Offsets select words by the truncated quotient: 40 is word 1 past p, bit 8, and -33 is word -1,
// bit 31.
TEST(ScalarTest, BitTestAddressesWordsByTruncatedQuotient) {
  int words[4] = {0, 0, 0, 0};
  EXPECT_EQ(_bittestandset(words + 1, 40), 0);
  EXPECT_EQ(words[2], 1 << 8);
  EXPECT_EQ(_bittestandset(words + 1, 40), 1);
  // -1 .. -31 address the top bits of p[0]; -32 reaches the word before.
  EXPECT_EQ(_bittestandset(words + 1, -1), 0);
  EXPECT_EQ(static_cast<unsigned>(words[1]), 0x80000000u);
  EXPECT_EQ(_bittestandcomplement(words + 1, -33), 0);
  EXPECT_EQ(static_cast<unsigned>(words[0]), 0x80000000u);
  EXPECT_EQ(_bittest(words + 1, -33), 1);
  long long q[2] = {0, -1};
  EXPECT_EQ(_bittestandcomplement64(q, 31), 0);
  EXPECT_EQ(q[0], 1ll << 31);
  EXPECT_EQ(_bittestandreset64(q, 127), 1);
  EXPECT_EQ(q[1], 0x7FFFFFFFFFFFFFFFll);
}

TEST(ScalarTest, BigEndianAccessTouchesOnlyItsBytes) {
  GuardedPage page;
  unsigned char *p = page.Edge(2);
  p[0] = 0x12;
  p[1] = 0x34;
  EXPECT_EQ(_loadbe_i16(p), 0x1234);
  _storebe_i16(p, 0x5678);
  EXPECT_EQ(p[0], 0x56);
  unsigned char *q = page.Edge(8);
  _storebe_i64(q, 0x0102030405060708ll);
  EXPECT_EQ(q[0], 1);
  EXPECT_EQ(q[7], 8);
  EXPECT_EQ(_loadbe_i64(q), 0x0102030405060708ll);
}

TEST(ScalarTest, Crc32WidthsCompose) {
  unsigned bytewise = 0xFFFFFFFFu;
  // Feeding the bytes low first must match the 32-bit form on 0x12345678, so the widths compose in
  // little-endian order.
  for (unsigned char b : {0x78, 0x56, 0x34, 0x12}) bytewise = _mm_crc32_u8(bytewise, b);
  EXPECT_EQ(_mm_crc32_u32(0xFFFFFFFFu, 0x12345678u), bytewise);
  EXPECT_EQ(_mm_crc32_u8(0, 0), 0u);
}
