// What the 256-bit NEON forms define where x86 compiles only some
// arguments: an insert's lane index is read modulo the lane count (the
// half from bit 3 or 4, higher bits ignored), and only the low 16 or 8
// bits of the value are stored. Both libraries export the inserts.
#include <gtest/gtest.h>

#include "unit_support.h"

namespace {

__m256i Pattern() {
  __m256i v;
  for (int i = 0; i < 32; i++) v.__u8[i] = static_cast<unsigned char>(0xA0 + i);
  return v;
}

struct InsertRow {
  int index, lane;  // the index passed, the lane it names
};

TEST(Neon256Rules, InsertIndexIsReadModuloTheLaneCount) {
  const InsertRow rows16[] = {{0, 0}, {7, 7}, {8, 8}, {15, 15}, {16, 0}, {-1, 15}, {24, 8}, {0x7FFFFFF9, 9}};
  for (const auto &row : rows16) {
    const __m256i r = _mm256_insert_epi16(Pattern(), 0x12345, row.index);
    for (int i = 0; i < 16; i++)
      EXPECT_EQ(r.__u16[i], i == row.lane ? 0x2345 : Pattern().__u16[i]) << "index " << row.index << " lane " << i;
  }
  const InsertRow rows8[] = {{0, 0}, {15, 15}, {16, 16}, {31, 31}, {32, 0}, {-1, 31}, {48, 16}, {-17, 15}};
  for (const auto &row : rows8) {
    const __m256i r = _mm256_insert_epi8(Pattern(), 0x1FF, row.index);
    for (int i = 0; i < 32; i++)
      EXPECT_EQ(r.__u8[i], i == row.lane ? 0xFF : Pattern().__u8[i]) << "index " << row.index << " lane " << i;
  }
}

}  // namespace
