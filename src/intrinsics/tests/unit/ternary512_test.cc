// 512-bit ternary logic with immediates above 255, which x86 rejects: the
// table is imm & 0xFF in every form (the export each build makes, the
// NEON form, the masked forms), so 0x196 acts as 0x96 and -1 as 0xFF.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <random>

#include "unit_support.h"

// The NEON form (exported by libtrovec512 only; hidden in libtrovec).
extern "C" {
__m512i _mm512_ternarylogic_epi32_neon(__m512i a, __m512i b, __m512i c, int imm);
__m512i _mm512_ternarylogic_epi64_neon(__m512i a, __m512i b, __m512i c, int imm);
}

namespace {

struct Form {
  const char *name;
  std::function<__m512i(__m512i, __m512i, __m512i, int)> call;
};
const Form kForms[] = {
    {"_mm512_ternarylogic_epi32", _mm512_ternarylogic_epi32},
    {"_mm512_ternarylogic_epi64", _mm512_ternarylogic_epi64},
    {"_mm512_ternarylogic_epi32_neon", _mm512_ternarylogic_epi32_neon},
    {"_mm512_ternarylogic_epi64_neon", _mm512_ternarylogic_epi64_neon},
    {"_mm512_mask_ternarylogic_epi32",
     [](__m512i a, __m512i b, __m512i c, int imm) { return _mm512_mask_ternarylogic_epi32(a, 0xA5C3, b, c, imm); }},
    {"_mm512_maskz_ternarylogic_epi32",
     [](__m512i a, __m512i b, __m512i c, int imm) { return _mm512_maskz_ternarylogic_epi32(0x3C5A, a, b, c, imm); }},
    {"_mm512_mask_ternarylogic_epi64",
     [](__m512i a, __m512i b, __m512i c, int imm) { return _mm512_mask_ternarylogic_epi64(a, 0x96, b, c, imm); }},
    {"_mm512_maskz_ternarylogic_epi64",
     [](__m512i a, __m512i b, __m512i c, int imm) { return _mm512_maskz_ternarylogic_epi64(0x71, a, b, c, imm); }},
};

TEST(Ternary512Test, ImmediatesAbove255KeepTheirLowByte) {
  std::mt19937_64 rng(50);
  __m512i a, b, c;
  for (int i = 0; i < 8; i++) a.__u64[i] = rng(), b.__u64[i] = rng(), c.__u64[i] = rng();
  const int kImms[] = {0x196, 0x1F0, 0x1E8, -1, INT_MIN | 0xCC, 0x7FFFFF00};
  for (const Form &f : kForms) {
    for (int imm : kImms) {
      __m512i want = f.call(a, b, c, imm & 0xFF), got = f.call(a, b, c, imm);
      EXPECT_EQ(std::memcmp(&want, &got, 64), 0) << f.name << " imm " << imm;
    }
    // The table byte itself, on the pattern operands.
    __m512i x, y, z;
    std::memset(&x, 0xF0, 64), std::memset(&y, 0xCC, 64), std::memset(&z, 0xAA, 64);
    __m512i r = f.call(x, y, z, 0x196);
    if (std::strstr(f.name, "mask") == nullptr)
      for (int i = 0; i < 64; i++) ASSERT_EQ(r.__u8[i], 0x96) << f.name << " byte " << i;
  }
}

}  // namespace
