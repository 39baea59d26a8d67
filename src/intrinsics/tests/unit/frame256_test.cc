// The 256-bit SVE frame: every MaskToPredicate form gives the same
// predicate, and every PredicateToMask form the same mask, for every mask
// and lane width (byte lanes: every value of each 16-bit half under
// random other halves); the rounding save and restore.
#include <gtest/gtest.h>

#include <random>

#include "unit_support.h"

extern "C" {
int tv_probe256_to_predicate(uint32_t k, int width, int form, unsigned char lanes[32]);
uint32_t tv_probe256_to_mask(const unsigned char lanes[32], int width, char form);
uint64_t tv_probe256_rounding(int rounding, uint64_t *restored);
}

namespace {

struct Width {
  int width;
  int lanes;
  std::vector<int> to_predicate;  // MaskToPredicate forms for this width
  std::vector<char> to_mask;      // PredicateToMask forms
};

const Width kWidths[] = {
    {8, 32, {1, 3}, {'c', 'd'}},
    {16, 16, {2, 3}, {'a', 'b'}},
    {32, 8, {2, 3}, {'a', 'b'}},
    {64, 4, {2, 3}, {'a', 'b'}},
};

void CheckMask(const Width &w, uint32_t k) {
  const int lane_bytes = w.width / 8;
  const uint32_t lane_bits = w.lanes == 32 ? ~0u : (1u << w.lanes) - 1;
  for (int form : w.to_predicate) {
    unsigned char lanes[32];
    ASSERT_TRUE(tv_probe256_to_predicate(k, w.width, form, lanes))
        << "form " << form << " leaves the 32 bytes, width " << w.width << ", k " << std::hex << k;
    for (int b = 0; b < 32; b++) {
      const unsigned char want = (k >> (b / lane_bytes) & 1) ? 0xFF : 0;
      ASSERT_EQ(lanes[b], want) << "form " << form << ", width " << w.width << ", k " << std::hex
                                << k << ", byte " << std::dec << b;
    }
    for (char back : w.to_mask)
      ASSERT_EQ(tv_probe256_to_mask(lanes, w.width, back), k & lane_bits)
          << "form " << back << ", width " << w.width << ", k " << std::hex << k;
  }
}

TEST(Frame256, MaskConversionFormsAgreeForEveryMaskAndWidth) {
  std::mt19937 random(25);
  for (const Width &w : kWidths) {
    if (w.width == 8) {
      for (uint32_t half = 0; half <= 0xFFFF; half++) {
        const uint32_t other = random() & 0xFFFF;
        CheckMask(w, half | other << 16);
        CheckMask(w, other | half << 16);
        if (HasFatalFailure()) return;
      }
      continue;
    }
    // Every mask the type holds; the bits above the lane count must vanish.
    const uint32_t last = w.width == 16 ? 0xFFFF : 0xFF;
    for (uint32_t k = 0; k <= last; k++) {
      CheckMask(w, k);
      if (HasFatalFailure()) return;
    }
  }
}

TEST(Frame256, RoundingArgumentsSetTheModeAndRestoreFpcr) {
  const uint64_t saved = ReadFpcr();
  // FPCR.RMode for x86 directions nearest, down, up, toward zero.
  const uint64_t rmode[4] = {0, 2, 1, 3};
  for (uint64_t caller : {saved, saved | uint64_t{3} << 22, saved | uint64_t{1} << 24}) {
    WriteFpcr(caller);
    for (int r = -9; r < 16; r++) {
      uint64_t restored = 0;
      const uint64_t inside = tv_probe256_rounding(r, &restored);
      const uint64_t want = (r & 4) ? caller : (caller & ~(3ull << 22)) | rmode[r & 3] << 22;
      EXPECT_EQ(inside, want) << "rounding " << r;
      EXPECT_EQ(restored, caller) << "rounding " << r;
    }
  }
  WriteFpcr(saved);
}

}  // namespace
