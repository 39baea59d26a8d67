// Arguments of the 256-bit compares and ternary logic that x86 rejects:
// integer predicates above 7 or negative, floating-point and
// half-precision predicates above 31 and truth tables above 255 or
// negative are read through their low bits (& 7, & 31, & 0xFF), plain and
// write-masked. And the sign-bit flag test under its NEON name.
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

// Lanes of every relation: NaNs (quiet, signalling, negative), signed
// zeros, infinities, denormals, equal values.
void FpOperands(__m256 *fa, __m256 *fb, __m256d *da, __m256d *db) {
  const uint32_t x[8] = {0x3F800000, 0x80000000, 0x7F800000, 0x7FC00000,
                         0x7FA00000, 0xFF800000, 0x00000001, 0xFFC00001};
  const uint32_t y[8] = {0x40000000, 0x00000000, 0x7F800000, 0x3F800000,
                         0x7FA00000, 0x7F800000, 0x80000001, 0x3F800000};
  const uint64_t u[4] = {0x3FF0000000000000, 0x7FF8000000000000, 0x8000000000000000, 0xFFF0000000000000};
  const uint64_t v[4] = {0x3FF0000000000000, 0x3FF0000000000000, 0x0000000000000000, 0x7FF4000000000000};
  std::memcpy(fa, x, 32);
  std::memcpy(fb, y, 32);
  std::memcpy(da, u, 32);
  std::memcpy(db, v, 32);
}

TEST(Cmp256Test, FloatingPointPredicatesAbove31ReadTheLowFiveBits) {
  __m256 fa, fb;
  __m256d da, db;
  FpOperands(&fa, &fb, &da, &db);
  for (int imm : {32, 35, 43, 47, 63, 64 + 17, 255, 0x100 + 12, INT_MAX, -1, -17, INT_MIN}) {
    __m256 w = _mm256_cmp_ps(fa, fb, imm), l = _mm256_cmp_ps(fa, fb, imm & 31);
    EXPECT_EQ(std::memcmp(&w, &l, 32), 0) << imm;
    __m256d x = _mm256_cmp_pd(da, db, imm), y = _mm256_cmp_pd(da, db, imm & 31);
    EXPECT_EQ(std::memcmp(&x, &y, 32), 0) << imm;
    EXPECT_EQ(_mm256_cmp_ps_mask(fa, fb, imm), _mm256_cmp_ps_mask(fa, fb, imm & 31)) << imm;
    EXPECT_EQ(_mm256_cmp_pd_mask(da, db, imm), _mm256_cmp_pd_mask(da, db, imm & 31)) << imm;
    for (uint32_t k : kMasks) {
      EXPECT_EQ(_mm256_mask_cmp_ps_mask(__mmask8(k), fa, fb, imm),
                _mm256_mask_cmp_ps_mask(__mmask8(k), fa, fb, imm & 31)) << imm << " " << k;
      EXPECT_EQ(_mm256_mask_cmp_pd_mask(__mmask8(k), da, db, imm),
                _mm256_mask_cmp_pd_mask(__mmask8(k), da, db, imm & 31)) << imm << " " << k;
    }
  }
}

// Both builds export _mm256_testnzc_pd_neon; it answers as the plain name
// (in libtrovec the SVE form) on sign bits alone.
TEST(Test256Test, TestnzcPdNeonAgreesWithThePlainName) {
  const uint64_t s = 0x8000000000000000u, n = 0x7FF8000000000000u;  // sign, NaN without sign
  const uint64_t rows[][2][4] = {
      {{s, 0, 0, 0}, {s, s, 0, 0}},  // ZF = 0, CF = 0: 1
      {{s, s, 0, 0}, {s, 0, 0, 0}},  // CF = 1
      {{0, 0, 0, 0}, {n, n, n, n}},  // no sign bit in b: ZF = CF = 1
      {{0, 0, 0, s}, {0, 0, s, s}},  // the high half alone decides
      {{n, 0, 0, 0}, {s | 1, 0, 0, 0}},
  };
  for (const auto &r : rows) {
    __m256d a, b;
    std::memcpy(&a, r[0], 32);
    std::memcpy(&b, r[1], 32);
    EXPECT_EQ(_mm256_testnzc_pd_neon(a, b), _mm256_testnzc_pd(a, b));
    EXPECT_EQ(_mm256_testnzc_pd_neon(a, b), !_mm256_testz_pd(a, b) && !_mm256_testc_pd(a, b));
  }
}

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
