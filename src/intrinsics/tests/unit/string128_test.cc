// String-compare immediates beyond the x86 8-bit field (bits 7 and above
// are ignored), and the documented edges that silicon agrees with, stated
// as values.
#include <gtest/gtest.h>

#include "unit_support.h"

namespace {
__m128i Bytes(const char *s) {
  __m128i v = {};
  std::memcpy(&v, s, std::strlen(s) < 16 ? std::strlen(s) : 16);
  return v;
}
}  // namespace

TEST(StringCompareTest, HighImmediateBitsAreIgnored) {
  const __m128i a = Bytes("az"), b = Bytes("hello world, zoo");
  for (int imm = 0; imm < 128; imm++) {
    for (int high : {0x80, 0x100, 0x7F00}) {
      SCOPED_TRACE(imm | high);
      EXPECT_EQ(_mm_cmpistri(a, b, imm | high), _mm_cmpistri(a, b, imm));
      EXPECT_EQ(_mm_cmpestri(a, 2, b, -30, imm | high), _mm_cmpestri(a, 2, b, -30, imm));
      __m128i m1 = _mm_cmpestrm(a, 2, b, 12, imm | high), m2 = _mm_cmpestrm(a, 2, b, 12, imm);
      EXPECT_EQ(std::memcmp(&m1, &m2, 16), 0);
      EXPECT_EQ(_mm_cmpistra(a, b, imm | high), _mm_cmpistra(a, b, imm));
    }
  }
}

TEST(StringCompareTest, DocumentedEdges) {
  const __m128i a = Bytes("az"), b = Bytes("hello world, zoo");
  // Ranges 'a'..'z': the first lowercase letter, and the last.
  EXPECT_EQ(_mm_cmpistri(a, b, _SIDD_CMP_RANGES), 0);
  EXPECT_EQ(_mm_cmpistri(a, b, _SIDD_CMP_RANGES | _SIDD_MOST_SIGNIFICANT), 15);
  EXPECT_EQ(_mm_cmpistri(a, b, _SIDD_CMP_RANGES | _SIDD_NEGATIVE_POLARITY), 5);
  // Lengths 0 and 0.
  EXPECT_EQ(_mm_cmpestri(a, 0, b, 0, _SIDD_CMP_EQUAL_ANY), 16);
  EXPECT_EQ(_mm_cmpestrc(a, 0, b, 0, _SIDD_CMP_RANGES), 0);
  EXPECT_EQ(_mm_cmpestri(a, 0, b, 0, _SIDD_CMP_EQUAL_EACH), 0);
  EXPECT_EQ(_mm_cmpestri(a, 0, b, 0, _SIDD_CMP_EQUAL_ORDERED), 0);
  // Ordered: "wor" found at 6.
  EXPECT_EQ(_mm_cmpistri(Bytes("wor"), b, _SIDD_CMP_EQUAL_ORDERED), 6);
  // No bit set: n whatever bit 6 says.
  EXPECT_EQ(_mm_cmpistri(Bytes("Q"), b, _SIDD_MOST_SIGNIFICANT), 16);
  EXPECT_EQ(_mm_cmpistri(Bytes("Q"), b, _SIDD_UWORD_OPS), 8);
  // A zero first element of b.
  EXPECT_EQ(_mm_cmpistrz(a, Bytes(""), 0), 1);
  EXPECT_EQ(_mm_cmpistra(a, Bytes(""), 0), 0);
  // Unit mask of bytes.
  __m128i m = _mm_cmpistrm(Bytes("o"), b, _SIDD_UNIT_MASK);
  for (int i = 0; i < 16; i++) EXPECT_EQ(m.__u8[i], (i == 4 || i == 7 || i == 14 || i == 15) ? 0xFF : 0) << i;
}
