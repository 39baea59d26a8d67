// 512-bit integer division (both libraries): against exact arithmetic over
// random and edge operands with non-zero divisors, and the library's own
// results where x86 has no instruction and leaves division undefined: a
// zero divisor gives 0, the minimum divided by -1 gives the minimum, in
// every lane width and in both halves of the value.
#include <gtest/gtest.h>

#include <random>

#include "unit_support.h"

namespace {

struct Div512 {
  const char *name;
  __m512i (*fn)(__m512i, __m512i);
  int bits;
  bool is_signed;
};
const Div512 kForms[] = {
    {"_mm512_div_epi8", _mm512_div_epi8, 8, true},    {"_mm512_div_epu8", _mm512_div_epu8, 8, false},
    {"_mm512_div_epi16", _mm512_div_epi16, 16, true}, {"_mm512_div_epu16", _mm512_div_epu16, 16, false},
    {"_mm512_div_epi32", _mm512_div_epi32, 32, true}, {"_mm512_div_epu32", _mm512_div_epu32, 32, false},
    {"_mm512_div_epi64", _mm512_div_epi64, 64, true}, {"_mm512_div_epu64", _mm512_div_epu64, 64, false},
};

uint64_t Mask(int bits) { return LaneMask(bits); }
uint64_t Get(const __m512i &v, int bits, int i) {
  uint64_t x = 0;
  std::memcpy(&x, v.__u8 + i * bits / 8, bits / 8);
  return x;
}
void Set(__m512i &v, int bits, int i, uint64_t x) { std::memcpy(v.__u8 + i * bits / 8, &x, bits / 8); }
uint64_t Exact(const Div512 &f, uint64_t a, uint64_t b) { return ExactDivision(a, b, f.bits, f.is_signed); }
uint64_t Edgy(std::mt19937_64 &rng, int bits) {
  const uint64_t top = 1ull << (bits - 1);
  switch (rng() % 8) {
    case 0: return 1;
    case 1: return ~0ull;
    case 2: return top;
    case 3: return top - 1;
    case 4: return rng() >> (rng() % 64);
    default: return rng();
  }
}

TEST(Div512, NonZeroDivisorsGiveTheExactQuotient) {
  std::mt19937_64 rng(33);
  for (const auto &f : kForms) {
    const int lanes = 512 / f.bits;
    for (int round = 0; round < 200; round++) {
      __m512i a, b;
      for (int i = 0; i < lanes; i++) {
        uint64_t y = Edgy(rng, f.bits) & Mask(f.bits);
        Set(a, f.bits, i, Edgy(rng, f.bits));
        Set(b, f.bits, i, y ? y : 3);
      }
      const __m512i q = f.fn(a, b);
      for (int i = 0; i < lanes; i++)
        ASSERT_EQ(Get(q, f.bits, i), Exact(f, Get(a, f.bits, i), Get(b, f.bits, i)))
            << f.name << " lane " << i << ": " << Get(a, f.bits, i) << " / " << Get(b, f.bits, i);
    }
  }
}

// Zero divisors and the minimum by -1 in alternating lanes of both halves.
TEST(Div512, ZeroDivisorGivesZeroAndMinimumByMinusOneGivesTheMinimum) {
  for (const auto &f : kForms) {
    const int lanes = 512 / f.bits;
    const uint64_t min = f.is_signed ? 1ull << (f.bits - 1) : Mask(f.bits);
    __m512i a, b;
    for (int i = 0; i < lanes; i++) {
      Set(a, f.bits, i, i % 3 == 0 ? 100 : min);
      Set(b, f.bits, i, i % 3 == 0 ? 0 : i % 3 == 1 ? Mask(f.bits) : 0);
    }
    const __m512i q = f.fn(a, b);
    for (int i = 0; i < lanes; i++) {
      const uint64_t want = i % 3 == 1 ? (f.is_signed ? min : 1) : 0;
      EXPECT_EQ(Get(q, f.bits, i), want) << f.name << " lane " << i;
    }
  }
}

// The write-masked forms divide only where they select: a zero divisor in
// an unselected lane leaves src's lane.
TEST(Div512, MaskedFormsKeepSourceLanes) {
  __m512i src, a, b;
  for (int i = 0; i < 16; i++) {
    src.__u32[i] = 0xA5A50000u + unsigned(i);
    a.__i32[i] = i & 1 ? -7 : INT32_MIN;
    b.__i32[i] = i & 1 ? 2 : (i & 2 ? -1 : 0);
  }
  const __mmask16 k = 0x0F0F;
  const __m512i s = _mm512_mask_div_epi32(src, k, a, b), u = _mm512_mask_div_epu32(src, k, a, b);
  for (int i = 0; i < 16; i++) {
    if (!(k >> i & 1)) {
      EXPECT_EQ(s.__u32[i], src.__u32[i]) << i;
      EXPECT_EQ(u.__u32[i], src.__u32[i]) << i;
      continue;
    }
    EXPECT_EQ(s.__i32[i], i & 1 ? -3 : (i & 2 ? INT32_MIN : 0)) << i;
    EXPECT_EQ(u.__u32[i], i & 1 ? uint32_t(-7) / 2 : (i & 2 ? 0 : 0)) << i;
  }
}

}  // namespace
