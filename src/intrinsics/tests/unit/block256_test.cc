// The two-way intersections with both mask pointers at one byte: each
// pointer is written as one byte, *k2 cleared first and its bits ORed in
// last, so the byte ends holding both masks ORed (x86 leaves the result
// undefined).
#include <gtest/gtest.h>

#include "unit_support.h"

namespace {

__m256i Lanes32(std::initializer_list<uint32_t> v) {
  __m256i r;
  int i = 0;
  for (uint32_t x : v) r.__u32[i++] = x;
  return r;
}
__m256i Lanes64(std::initializer_list<uint64_t> v) {
  __m256i r;
  int i = 0;
  for (uint64_t x : v) r.__u64[i++] = x;
  return r;
}

TEST(Block256IntersectTest, AliasedMaskPointersReceiveBothMasks) {
  struct Case {
    void (*fn)(__m256i, __m256i, __mmask8 *, __mmask8 *);
    __m256i a, b;
    __mmask8 k1, k2;
  } cases[] = {
      {_mm256_2intersect_epi32, Lanes32({5, 5, 1, 2, 3, 4, 6, 7}), Lanes32({9, 9, 9, 5, 9, 9, 9, 9}), 0x03, 0x08},
      {_mm256_2intersect_epi32, Lanes32({1, 2, 3, 4, 5, 6, 7, 8}), Lanes32({8, 7, 6, 5, 4, 3, 2, 1}), 0xFF, 0xFF},
      {_mm256_2intersect_epi64, Lanes64({1, 1ull << 32, 3, 4}), Lanes64({1ull << 32, 0, 1, 9}), 0x03, 0x05},
      {_mm256_2intersect_epi64, Lanes64({1, 2, 3, 4}), Lanes64({5, 6, 7, 8}), 0x00, 0x00},
  };
  for (const Case &c : cases) {
    __mmask8 k1 = 0xA5, k2 = 0x5A;
    c.fn(c.a, c.b, &k1, &k2);
    EXPECT_EQ(k1, c.k1);
    EXPECT_EQ(k2, c.k2);
    __mmask8 k = 0xFF;
    c.fn(c.a, c.b, &k, &k);
    EXPECT_EQ(k, c.k1 | c.k2);
  }
}

}  // namespace
