// The 256 256-bit ternary-logic kernels, reached through their table as
// the 256- and 512-bit forms reach them, on both builds' vector lengths:
// each follows its truth table bit by bit on the pattern operands (where
// the result is the table byte repeated) and on random ones.
#include <gtest/gtest.h>

#include <random>

#include "unit_support.h"
extern "C" {
#include "tv_ternary.h"
}

namespace {

__m256i Bytes(uint8_t v) {
  __m256i r;
  std::memset(&r, v, 32);
  return r;
}

TEST(TernaryKernelsTest, EveryTableFollowsItsTruthTable) {
  std::mt19937_64 rng(26);
  __m256i x, y, z;
  for (int i = 0; i < 4; i++) x.__u64[i] = rng(), y.__u64[i] = rng(), z.__u64[i] = rng();
  for (int k = 0; k < 256; k++) {
    ASSERT_EQ(g_FunListMM256Ternarylogic[k].key, uint64_t(k));
    TernarylogicKernel256 kernel = tv_ternary256_kernel(k);
    __m256i p = kernel(Bytes(0xF0), Bytes(0xCC), Bytes(0xAA));
    for (int i = 0; i < 32; i++) ASSERT_EQ(p.__u8[i], k) << "table " << k << " byte " << i;
    __m256i r = kernel(x, y, z);
    for (int i = 0; i < 4; i++) {
      uint64_t want = 0;
      for (int b = 0; b < 64; b++) {
        unsigned index = unsigned(x.__u64[i] >> b & 1) << 2 | unsigned(y.__u64[i] >> b & 1) << 1 |
                         unsigned(z.__u64[i] >> b & 1);
        want |= uint64_t(k >> index & 1) << b;
      }
      ASSERT_EQ(r.__u64[i], want) << "table " << k << " word " << i;
    }
  }
  // Indexing keeps the low eight bits: 0x1F0 is 0xF0 (a copy of a), -1 is 0xFF.
  EXPECT_EQ(tv_ternary256_kernel(0x1F0), tv_ternary256_kernel(0xF0));
  EXPECT_EQ(tv_ternary256_kernel(-1), tv_ternary256_kernel(0xFF));
}

}  // namespace
