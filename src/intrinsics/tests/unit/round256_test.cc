// Rounding arguments of _mm256_round_ps/pd that select no direction on x86
// (4 to 7, 12 and above, negative) round in the caller's FPCR direction,
// and FPCR is never changed.
#include <gtest/gtest.h>

#include "unit_support.h"

namespace {

// Per FPCR.RMode (nearest, up, down, zero): 2.5 and -2.5 rounded.
constexpr float kPlus[4] = {2, 3, 2, 2};
constexpr float kMinus[4] = {-2, -2, -3, -2};

TEST(Round256Test, UndirectedArgumentsFollowTheCurrentMode) {
  const uint64_t saved = ReadFpcr();
  __m256 a;
  __m256d d;
  for (int i = 0; i < 8; i++) a.__f32[i] = i & 1 ? -2.5f : 2.5f;
  for (int i = 0; i < 4; i++) d.__f64[i] = i & 1 ? -2.5 : 2.5;
  for (uint64_t mode = 0; mode < 4; mode++) {
    const uint64_t fpcr = (saved & ~(3ull << 22)) | mode << 22;
    for (int r : {4, 5, 6, 7, 12, 13, 14, 15, 16, 24, 255, -1, -8, -2147483647 - 1}) {
      WriteFpcr(fpcr);
      __m256 f = _mm256_round_ps(a, r);
      __m256d g = _mm256_round_pd(d, r);
      EXPECT_EQ(ReadFpcr(), fpcr);
      WriteFpcr(saved);
      for (int i = 0; i < 8; i++) EXPECT_EQ(f.__f32[i], i & 1 ? kMinus[mode] : kPlus[mode]) << r;
      for (int i = 0; i < 4; i++) EXPECT_EQ(g.__f64[i], i & 1 ? kMinus[mode] : kPlus[mode]) << r;
    }
  }
}

}  // namespace
