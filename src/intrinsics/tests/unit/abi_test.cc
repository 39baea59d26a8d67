// The travel rules of the vector types, checked by calling exported
// functions through pointers typed with plain integers: if the header's
// types travelled differently, the values would land in other registers.
#include <gtest/gtest.h>

#include "unit_support.h"

static_assert(sizeof(__m64) == 8 && alignof(__m64) == 8, "__m64");
static_assert(sizeof(__m128i) == 16 && alignof(__m128i) == 16, "__m128i");
static_assert(sizeof(__m128) == 16 && sizeof(__m128d) == 16 && sizeof(__m128h) == 16, "__m128");
static_assert(sizeof(__m256i) == 32 && sizeof(__m512i) == 64, "wide");
static_assert(sizeof(__mmask8) == 1 && sizeof(__mmask64) == 8, "masks");

TEST(AbiTest, M64TravelsInOneGeneralRegister) {
  auto add = reinterpret_cast<uint64_t (*)(uint64_t, uint64_t)>(&_mm_add_pi8);
  EXPECT_EQ(add(0x01FF7F8000000102ull, 0x0101010101010101ull), 0x0200808101010203ull);
}

TEST(AbiTest, M128ResultComesBackInARegisterPair) {
  auto set = reinterpret_cast<unsigned __int128 (*)(long long, long long)>(&_mm_set_epi64x);
  unsigned __int128 r = set(0x1111111122222222ll, 0x3333333344444444ll);
  EXPECT_EQ(static_cast<uint64_t>(r), 0x3333333344444444ull);
  EXPECT_EQ(static_cast<uint64_t>(r >> 64), 0x1111111122222222ull);
}

// A 256-bit argument travels as one pointer (x0); the 128-bit argument
// after it starts at the even register x2, leaving x1 unused; the 256-bit
// result is written through the buffer the caller passes in x8.
struct Wide {
  uint64_t q[4];
};
TEST(AbiTest, M128AfterOddRegisterStartsAtEvenRegisterAndWideResultUsesBuffer) {
  auto insert = reinterpret_cast<Wide (*)(const Wide *, uint64_t, uint64_t, uint64_t, int)>(
      &_mm256_insertf128_si256);
  const Wide a = {{1, 2, 3, 4}};
  Wide r = insert(&a, 0xDEAD, 0xAAAA, 0xBBBB, 1);
  EXPECT_EQ(r.q[0], 1u);
  EXPECT_EQ(r.q[1], 2u);
  EXPECT_EQ(r.q[2], 0xAAAAu);
  EXPECT_EQ(r.q[3], 0xBBBBu);
}

TEST(AbiTest, M128ArgumentsTravelInPairsAfterAPointer) {
  // _mm_mask_store_ss(p, k, a): p x0, k x1, a x2:x3.
  auto store = reinterpret_cast<void (*)(float *, unsigned, uint64_t, uint64_t)>(&_mm_mask_store_ss);
  float out = 0;
  store(&out, 1, 0x40490FDBull, 0);
  EXPECT_EQ(FromBytes<uint32_t>(&out), 0x40490FDBu);
}
