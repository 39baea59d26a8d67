// The shared tables and decodings every family relies on.
#include <gtest/gtest.h>

#include "unit_support.h"
extern "C" {
#include "tv_tables.h"
extern const FunListEntry g_FunListCmpPh[32];
}

TEST(TablesTest, LaneBitsHoldOneBitPerLane) {
  for (int i = 0; i < 16; i++) EXPECT_EQ(g_mask_epi8[i], 1u << (i % 8));
  for (int i = 0; i < 8; i++) EXPECT_EQ(g_mask_epi16[i], 1u << i);
  for (int i = 0; i < 4; i++) EXPECT_EQ(g_mask_epi32[i], 1u << i);
  for (int i = 0; i < 2; i++) EXPECT_EQ(g_mask_epi64[i], 1u << i);
}

// Rows p and p + 16 of the half-precision compare table hold the same
// kernel (the predicates differ only in signalling); the 16 kernels differ.
TEST(TablesTest, HalfCompareRowsRepeatAfterSixteen) {
  for (int p = 0; p < 32; p++) EXPECT_EQ(g_FunListCmpPh[p].key, uint64_t(p));
  for (int p = 0; p < 16; p++) {
    EXPECT_EQ(g_FunListCmpPh[p + 16].fn, g_FunListCmpPh[p].fn) << p;
    for (int q = 0; q < p; q++) EXPECT_NE(g_FunListCmpPh[q].fn, g_FunListCmpPh[p].fn) << p;
  }
}

TEST(TablesTest, SwizzleCodesOutsideTheTableTakeThePlainCopy) {
  for (int code = 0; code <= 8; code++) EXPECT_EQ(TV_SWIZZLE_ROW(code), unsigned(code));
  for (int code : {9, 15, 255, -1, 1 << 30}) EXPECT_EQ(TV_SWIZZLE_ROW(code), 0u) << code;
}

TEST(TablesTest, TableDecodingSelectsDirectionsOnlyFor8To11) {
  const uint64_t fpcr = 0x03000000;  // FZ and DN set, RMode nearest
  const struct {
    int r;
    uint64_t rmode;
  } selected[] = {{8, 0}, {9, 2}, {10, 1}, {11, 3}};
  for (const auto &c : selected) {
    uint64_t v = tv_fpcr_for_rounding(fpcr | (3u << 22), c.r);
    EXPECT_EQ((v >> 22) & 3, c.rmode) << c.r;
    EXPECT_EQ(v & ~(3ull << 22), fpcr) << c.r;
  }
  for (int r : {0, 3, 4, 7, 12, 255, -1})
    EXPECT_EQ(tv_fpcr_for_rounding(fpcr | (1u << 22), r), fpcr | (1u << 22)) << r;
}

// Every row of the shuffle-control table against the control's fields:
// 32-bit lane i takes lane (c >> 2i) & 3, byte by byte; the 16-bit picks do
// the same within the low and the high 64-bit half.
TEST(TablesTest, ShufflePicksFollowTheControlFields) {
  for (int c = 0; c < 256; c++) {
    const TvShufflePicks &row = g_shuffle_picks[c];
    for (int i = 0; i < 4; i++) {
      const int field = (c >> (2 * i)) & 3;
      for (int k = 0; k < 4; k++) EXPECT_EQ(row.words[4 * i + k], 4 * field + k) << c;
      for (int k = 0; k < 2; k++) {
        EXPECT_EQ(row.halves[2 * i + k], 2 * field + k) << c;
        EXPECT_EQ(row.halves_hi[2 * i + k], 8 + 2 * field + k) << c;
      }
    }
  }
}
