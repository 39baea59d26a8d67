// Hidden twins are reachable from the static archive (never from the
// shared library), and an exported name is the same entry as its twin.
#include <gtest/gtest.h>

#include "unit_support.h"

extern "C" __m256i _mm256_setzero_si256_sve(void);

TEST(TwinTest, ExportedNameIsTheTwinsEntry) {
  EXPECT_EQ(reinterpret_cast<void *>(&_mm256_setzero_si256),
            reinterpret_cast<void *>(&_mm256_setzero_si256_sve));
  __m256i r;
  std::memset(&r, 0xFF, sizeof r);
  r = _mm256_setzero_si256_sve();
  for (int i = 0; i < 32; i++) EXPECT_EQ(r.__u8[i], 0);
}
