// The masked byte alignment reads its offset unsigned and caps it at 32:
// every offset outside 0 to 255 (negative ones included) shifts everything
// out, exactly as 32 does, in both libraries.
#include <gtest/gtest.h>

#include "unit_support.h"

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
