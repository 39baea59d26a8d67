// Hidden twins are reachable from the static archive (never from the
// shared library), and an exported name is the same entry as the twin its
// build exports: the SVE form in libtrovec, the NEON form in libtrovec512.
#include <gtest/gtest.h>

#include "unit_support.h"

extern "C" __m256i _mm256_setzero_si256_sve(void);
extern "C" __m256i _mm256_setzero_si256_neon(void);

TEST(TwinTest, ExportedNameIsTheTwinsEntry) {
#if TROVEC_EXPECTED_VL == 64
  const void *twin = reinterpret_cast<void *>(&_mm256_setzero_si256_neon);
#else
  const void *twin = reinterpret_cast<void *>(&_mm256_setzero_si256_sve);
#endif
  EXPECT_EQ(reinterpret_cast<void *>(&_mm256_setzero_si256), twin);
  for (auto *fn : {&_mm256_setzero_si256_sve, &_mm256_setzero_si256_neon}) {
    __m256i r;
    std::memset(&r, 0xFF, sizeof r);
    r = fn();
    for (int i = 0; i < 32; i++) EXPECT_EQ(r.__u8[i], 0);
  }
}
