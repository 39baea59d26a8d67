// Mask functions beyond x86's immediate range: shift counts are read as
// their low 8 bits, and every mask argument in its own width.
#include <gtest/gtest.h>

#include "unit_support.h"

TEST(MaskTest, ShiftCountsUseTheirLowByte) {
  EXPECT_EQ(_kshiftli_mask16(0x8001, 15), 0x8000);
  EXPECT_EQ(_kshiftli_mask16(0x8001, 16), 0);
  EXPECT_EQ(_kshiftri_mask8(0xFF, 8), 0);
  EXPECT_EQ(_kshiftli_mask16(0x0001, 0x101), 0x0002);
  EXPECT_EQ(_kshiftri_mask64(0x8000000000000000ull, 0x13F), 1u);
  EXPECT_EQ(_kshiftli_mask32(1, 0x120), 0u);
}

TEST(MaskTest, ArgumentsAreReadInTheirWidth) {
  // Callers that pass wider integers get the low bits only.
  auto knot8 = reinterpret_cast<unsigned (*)(unsigned)>(&_knot_mask8);
  EXPECT_EQ(knot8(0x100) & 0xFF, 0xFFu);
  EXPECT_EQ(_knot_mask8(0), 0xFF);
  EXPECT_EQ(_kadd_mask8(0xFF, 1), 0);
  unsigned char flag = 9;
  EXPECT_EQ(_kortest_mask8_u8(0xF0, 0x0F, &flag), 0);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(_kortest_mask8_u8(0, 0, &flag), 1);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(_ktest_mask16_u8(0x00FF, 0xFF00, &flag), 1);
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(_mm512_kextract_64(0x1111222233334444ll, 0), 0x1111);
  EXPECT_EQ(_mm512_kextract_64(0x1111222233334444ll, 7), 0x4444);
}
