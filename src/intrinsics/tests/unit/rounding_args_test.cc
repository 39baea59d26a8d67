// Rounding arguments x86 rejects (0-3, 5-7, 12 and above, negative) are
// decoded by each unit's own rule, and FPCR comes back unchanged on every
// path:
//   masked scalar forms (table): only 8 to 11 select a direction;
//   unmasked scalar forms and SVE scalef (bits 0 to 2): 0 to 3 select
//   nearest, down, up, toward zero, 4 to 7 keep the caller's direction.
#include <gtest/gtest.h>

#include "unit_support.h"

// Both forms of the scalef round twin (hidden; the static archive has them).
extern "C" __m128 _mm_scalef_round_ss_sve(__m128 a, __m128 b, int rounding);
extern "C" __m128 _mm_scalef_round_ss_neon(__m128 a, __m128 b, int rounding);

namespace {

enum Dir { kNearest, kDown, kUp, kZero };
// FPCR.RMode of each direction.
constexpr uint64_t kRMode[4] = {0, 2, 1, 3};

// 1 - 2^-30 as a float product: 1 - 2^-30 lies between 1 - 2^-24 and 1.
float MulF(float, Dir d) { return d == kUp || d == kNearest ? 1.0f : 1.0f - 0x1p-24f; }

Dir TableRule(int r, Dir current) {
  unsigned i = unsigned(r) - 8u;
  return i <= 3 ? Dir(i) : current;
}
Dir LowBitsRule(int r, Dir current) { return (r & 4) ? current : Dir(r & 3); }

template <typename Fn>
void ForEveryArgument(Fn check) {
  const uint64_t saved = ReadFpcr();
  for (Dir current : {kNearest, kDown, kUp, kZero}) {
    const uint64_t fpcr = (saved & ~(3ull << 22)) | kRMode[current] << 22;
    for (int r : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 19, 255, -1, -5, -8}) {
      WriteFpcr(fpcr);
      check(r, current);
      EXPECT_EQ(ReadFpcr(), fpcr) << r;
      WriteFpcr(saved);
    }
  }
}

TEST(RoundingArgsTest, EachUnitDecodesItsOwnWay) {
  // (1 + 2^-15) * (1 - 2^-15) = 1 - 2^-30: rounds to 1 or to 1 - 2^-24.
  const __m128 a = _mm_set_ps(7, 7, 7, 1.0f + 0x1p-15f), b = _mm_set_ps(7, 7, 7, 1.0f - 0x1p-15f);
  ForEveryArgument([&](int r, Dir current) {
    EXPECT_EQ(_mm_mask_mul_round_ss(a, 1, a, b, r).__f32[0], MulF(0, TableRule(r, current))) << r;
    EXPECT_EQ(_mm_mul_round_ss(a, b, r).__f32[0], MulF(0, LowBitsRule(r, current))) << r;
  });
}

TEST(RoundingArgsTest, ScalefRoundFormsDecodeByUnit) {
  // 3 * 2^127 overflows: infinity when rounding to nearest or up, the
  // largest float toward zero or down.
  const __m128 a = _mm_set_ps(1, 1, 1, 3.0f), b = _mm_set_ps(1, 1, 1, 127.0f);
  auto expected = [](Dir d) { return d == kNearest || d == kUp ? __builtin_inff() : 0x1.fffffep127f; };
  ForEveryArgument([&](int r, Dir current) {
    // NEON masked form: table rule.
    EXPECT_EQ(_mm_mask_scalef_round_ss(a, 1, a, b, r).__f32[0], expected(TableRule(r, current))) << r;
    // The twins of the unmasked form: SVE by bits 0 to 2, NEON by table.
    EXPECT_EQ(_mm_scalef_round_ss_sve(a, b, r).__f32[0], expected(LowBitsRule(r, current))) << r;
    EXPECT_EQ(_mm_scalef_round_ss_neon(a, b, r).__f32[0], expected(TableRule(r, current))) << r;
  });
}

}  // namespace
