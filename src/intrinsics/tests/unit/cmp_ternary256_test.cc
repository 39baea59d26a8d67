// Arguments of the 256-bit compares and ternary logic that x86 rejects:
// integer predicates above 7 or negative, half-precision predicates above
// 31 and truth tables above 255 or negative are read through their low
// bits (& 7, & 31, & 0xFF), plain and write-masked.
#include <gtest/gtest.h>

#include <climits>

#include "unit_support.h"

namespace {

const int kWide[] = {8, 9, 10, 11, 12, 13, 14, 15, 16, 23, 255, 256 + 5, -1, -2, -3, -4,
                     -5, -6, -7, -8, INT_MIN, INT_MAX};

// Lanes drawn from few values (so that every relation occurs) and masks
// with bits above the lane count.
template <typename V>
V FewValues(unsigned seed) {
  V v;
  for (int i = 0; i < 32; i++) v.__u8[i] = uint8_t((seed * 7 + i * 13) % 3 == 0 ? 0x80 : (i * 29 + seed) % 3);
  return v;
}
const uint32_t kMasks[] = {0, 0xFFFFFFFFu, 0x80000001u, 0x5A3C96E1u};

#if TROVEC_EXPECTED_VL == 32  // names libtrovec512 does not export yet
#define CHECK_INT_PREDICATE(T)                                                   \
  for (unsigned s = 0; s < 4; s++) {                                             \
    __m256i a = FewValues<__m256i>(s), b = FewValues<__m256i>(s + 5);            \
    for (int p : kWide) {                                                        \
      EXPECT_EQ(_mm256_cmp_##T##_mask(a, b, p), _mm256_cmp_##T##_mask(a, b, p & 7)) << #T << " " << p; \
      for (uint32_t k : kMasks)                                                  \
        EXPECT_EQ(_mm256_mask_cmp_##T##_mask(k, a, b, p), _mm256_mask_cmp_##T##_mask(k, a, b, p & 7)) \
            << #T << " " << p << " " << k;                                       \
    }                                                                            \
  }

TEST(Cmp256Test, IntegerPredicatesReadTheLowThreeBits) {
  CHECK_INT_PREDICATE(epi8)
  CHECK_INT_PREDICATE(epi16)
  CHECK_INT_PREDICATE(epi32)
  CHECK_INT_PREDICATE(epi64)
  CHECK_INT_PREDICATE(epu8)
  CHECK_INT_PREDICATE(epu16)
  CHECK_INT_PREDICATE(epu32)
  CHECK_INT_PREDICATE(epu64)
}

// The low-bit results themselves are held to x86 by the harness; these are
// the fixed rows of FALSE and TRUE.
TEST(Cmp256Test, FalseAndTrueRowsAreConstantMasks) {
  __m256i a = FewValues<__m256i>(1), b = FewValues<__m256i>(2);
  for (int p : {3, 11, -5, 7, 15, -1}) {
    const bool t = (p & 7) == 7;
    EXPECT_EQ(_mm256_cmp_epi8_mask(a, b, p), t ? 0xFFFFFFFFu : 0u) << p;
    EXPECT_EQ(_mm256_cmp_epu16_mask(a, b, p), t ? 0xFFFFu : 0u) << p;
    EXPECT_EQ(_mm256_cmp_epi32_mask(a, b, p), t ? 0xFFu : 0u) << p;
    EXPECT_EQ(_mm256_cmp_epu64_mask(a, b, p), t ? 0xFu : 0u) << p;
    EXPECT_EQ(_mm256_mask_cmp_epi8_mask(0x80000001u, a, b, p), t ? 0x80000001u : 0u) << p;
    EXPECT_EQ(_mm256_mask_cmp_epi64_mask(0xF6, a, b, p), t ? 0x6u : 0u) << p;
  }
}

#define CHECK_TERNARY(call_wide, call_low)                                       \
  {                                                                              \
    __m256i w = call_wide, l = call_low;                                         \
    EXPECT_EQ(std::memcmp(&w, &l, 32), 0) << #call_wide << " " << imm;           \
  }
TEST(Ternary256Test, TruthTablesReadTheLowEightBits) {
  __m256i a = FewValues<__m256i>(3), b = FewValues<__m256i>(4), c = FewValues<__m256i>(9);
  for (int imm : {0x1F0, 0x100, 0x1FF, 0x7FFFFF96, -1, -0x100 + 0xCA, INT_MIN}) {
    for (uint32_t k32 : kMasks) {
      __mmask8 k = __mmask8(k32);
      CHECK_TERNARY(_mm256_ternarylogic_epi32(a, b, c, imm), _mm256_ternarylogic_epi32(a, b, c, imm & 0xFF))
      CHECK_TERNARY(_mm256_ternarylogic_epi64(a, b, c, imm), _mm256_ternarylogic_epi64(a, b, c, imm & 0xFF))
      CHECK_TERNARY(_mm256_mask_ternarylogic_epi32(a, k, b, c, imm),
                    _mm256_mask_ternarylogic_epi32(a, k, b, c, imm & 0xFF))
      CHECK_TERNARY(_mm256_mask_ternarylogic_epi64(a, k, b, c, imm),
                    _mm256_mask_ternarylogic_epi64(a, k, b, c, imm & 0xFF))
      CHECK_TERNARY(_mm256_maskz_ternarylogic_epi32(k, a, b, c, imm),
                    _mm256_maskz_ternarylogic_epi32(k, a, b, c, imm & 0xFF))
      CHECK_TERNARY(_mm256_maskz_ternarylogic_epi64(k, a, b, c, imm),
                    _mm256_maskz_ternarylogic_epi64(k, a, b, c, imm & 0xFF))
    }
  }
}
#endif

// Both builds export the half-precision compares.
TEST(Cmp256Test, HalfPrecisionPredicatesAbove31ReadTheLowFiveBits) {
  __m256h a, b;
  // Lanes of every relation: NaN, signed zeros, infinities, equal values.
  const uint16_t x[16] = {0x3C00, 0x8000, 0x7C00, 0x7E00, 0x4000, 0xFC00, 0x0001, 0x3C00,
                          0x7D00, 0xBC00, 0x0000, 0x7BFF, 0x4400, 0x8001, 0xFE00, 0x3800};
  const uint16_t y[16] = {0x4000, 0x0000, 0x7C00, 0x3C00, 0x3C00, 0x7C00, 0x0001, 0x7E00,
                          0x7D00, 0xC000, 0x8000, 0x7C00, 0x4400, 0x0001, 0x3C00, 0x3400};
  std::memcpy(&a, x, 32);
  std::memcpy(&b, y, 32);
  for (int imm : {32, 33, 43, 47, 63, 64 + 17, 255, 0x100 + 14, INT_MAX, -1, -17, INT_MIN}) {
    EXPECT_EQ(_mm256_cmp_ph_mask(a, b, imm), _mm256_cmp_ph_mask(a, b, imm & 31)) << imm;
    for (uint32_t k : kMasks)
      EXPECT_EQ(_mm256_mask_cmp_ph_mask(__mmask16(k), a, b, imm),
                _mm256_mask_cmp_ph_mask(__mmask16(k), a, b, imm & 31)) << imm << " " << k;
  }
}

}  // namespace
