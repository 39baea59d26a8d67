// Masked extensions: immediates outside x86's fields follow the library's
// reductions, and the zero-masked 32-bit conflict form is the NEON merge
// twin with an all-zero src in both builds.
#include <gtest/gtest.h>

#include "unit_support.h"

extern "C" __m128i _mm_mask_conflict_epi32_neon(__m128i src, __mmask8 k, __m128i a);

namespace {

__m128i Bytes(uint8_t seed) {
  __m128i v;
  for (int i = 0; i < 16; i++) v.__u8[i] = uint8_t(seed * 37 + i * 11);
  return v;
}
bool Same(__m128i a, __m128i b) { return std::memcmp(&a, &b, 16) == 0; }

TEST(MaskExt128Test, ImmediatesAreReducedToTheirFields) {
  __m128i s = Bytes(1), a = Bytes(2), b = Bytes(3);
  for (const auto &c : kTernaryOutOfField) {
    EXPECT_TRUE(Same(_mm_mask_ternarylogic_epi32(s, 0x5, a, b, c.imm),
                     _mm_mask_ternarylogic_epi32(s, 0x5, a, b, c.same_as)));
    EXPECT_TRUE(Same(_mm_maskz_ternarylogic_epi64(0x2, s, a, b, c.imm),
                     _mm_maskz_ternarylogic_epi64(0x2, s, a, b, c.same_as)));
  }
  for (int imm : {256 + 5, -59, 1 << 30}) {
    EXPECT_TRUE(Same(_mm_mask_rol_epi32(s, 0x7, a, imm), _mm_mask_rol_epi32(s, 0x7, a, imm & 31)));
    EXPECT_TRUE(Same(_mm_maskz_ror_epi64(0x1, a, imm), _mm_maskz_ror_epi64(0x1, a, imm & 63)));
    EXPECT_TRUE(Same(_mm_mask_dbsad_epu8(s, 0x3C, a, b, imm), _mm_mask_dbsad_epu8(s, 0x3C, a, b, imm & 0xFF)));
    EXPECT_TRUE(Same(_mm_mask_alignr_epi32(s, 0xF, a, b, imm), _mm_mask_alignr_epi32(s, 0xF, a, b, imm & 3)));
  }
  // Byte alignr: an offset of 32 or more (unsigned) shifts everything out.
  for (int imm : {32, 256, -1, 1 << 30}) {
    __m128i r = _mm_mask_alignr_epi8(s, 0x00FF, a, b, imm);
    for (int i = 0; i < 16; i++) EXPECT_EQ(r.__u8[i], i < 8 ? 0 : s.__u8[i]) << imm;
  }
}

TEST(MaskExt128Test, ZeroMaskedConflictIsTheMergeTwinWithZeroSrc) {
  __m128i a;
  for (int i = 0; i < 4; i++) a.__i32[i] = i % 2 ? 5 : 7;
  // Lanes {7, 5, 7, 5}: lane 2 repeats lane 0, lane 3 repeats lane 1.
  const int32_t conflicts[4] = {0, 0, 1, 2};
  for (unsigned k : {0x0u, 0x5u, 0xFu, 0xF0u, 0xFFu}) {
    __m128i want;
    for (int i = 0; i < 4; i++) want.__i32[i] = k >> i & 1 ? conflicts[i] : 0;
    EXPECT_TRUE(Same(_mm_maskz_conflict_epi32(__mmask8(k), a), want)) << k;
    EXPECT_TRUE(Same(_mm_mask_conflict_epi32_neon(__m128i{}, __mmask8(k), a), want)) << k;
  }
}

}  // namespace
