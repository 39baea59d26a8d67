// 256-bit integer division and remainder (both libraries): against exact
// arithmetic over random and edge operands with non-zero divisors, and the
// library's own results where x86 has no instruction and leaves division
// undefined (zero divisors, the minimum divided by -1). The plain 8- and
// 16-bit quotients differ there by design: libtrovec's forms give 0 for a
// zero divisor, libtrovec512's (through single precision) the saturated
// quotient narrowed to the lane.
#include <gtest/gtest.h>

#include <random>

#include "unit_support.h"

namespace {

using Binary = __m256i (*)(__m256i, __m256i);

// What a zero divisor gives: 0, the dividend, or the quotient saturated to
// 32 bits by the dividend's sign (all ones for unsigned lanes), narrowed.
enum ByZero { kZero, kDividend, kSaturated };

struct Form {
  const char *name;
  Binary fn;
  int bits;
  bool is_signed;
  bool remainder;
  ByZero by_zero, by_zero_512;  // libtrovec's and libtrovec512's
  bool min_saturates;           // the minimum by -1 gives 2^31 - 1, remainder -1
};
const Form kForms[] = {
    {"_mm256_div_epi8", _mm256_div_epi8, 8, true, false, kZero, kSaturated, false},
    {"_mm256_div_epu8", _mm256_div_epu8, 8, false, false, kZero, kSaturated, false},
    {"_mm256_div_epi16", _mm256_div_epi16, 16, true, false, kZero, kSaturated, false},
    {"_mm256_div_epu16", _mm256_div_epu16, 16, false, false, kZero, kSaturated, false},
    {"_mm256_div_epi32", _mm256_div_epi32, 32, true, false, kZero, kZero, false},
    {"_mm256_div_epu32", _mm256_div_epu32, 32, false, false, kZero, kZero, false},
    {"_mm256_div_epi64", _mm256_div_epi64, 64, true, false, kZero, kZero, false},
    {"_mm256_div_epu64", _mm256_div_epu64, 64, false, false, kZero, kZero, false},
    {"_mm256_idiv_epi32", _mm256_idiv_epi32, 32, true, false, kZero, kZero, false},
    {"_mm256_udiv_epi32", _mm256_udiv_epi32, 32, false, false, kZero, kZero, false},
    {"_mm256_rem_epi8", _mm256_rem_epi8, 8, true, true, kDividend, kDividend, false},
    {"_mm256_rem_epu8", _mm256_rem_epu8, 8, false, true, kDividend, kDividend, false},
    {"_mm256_rem_epi16", _mm256_rem_epi16, 16, true, true, kDividend, kDividend, false},
    {"_mm256_rem_epu16", _mm256_rem_epu16, 16, false, true, kDividend, kDividend, false},
    {"_mm256_rem_epi32", _mm256_rem_epi32, 32, true, true, kDividend, kDividend, true},
    {"_mm256_rem_epu32", _mm256_rem_epu32, 32, false, true, kDividend, kDividend, false},
    {"_mm256_rem_epi64", _mm256_rem_epi64, 64, true, true, kDividend, kDividend, false},
    {"_mm256_rem_epu64", _mm256_rem_epu64, 64, false, true, kDividend, kDividend, false},
    {"_mm256_irem_epi32", _mm256_irem_epi32, 32, true, true, kDividend, kDividend, false},
    {"_mm256_urem_epi32", _mm256_urem_epi32, 32, false, true, kDividend, kDividend, false},
    {"_mm256_idivrem_epi32 quotient", DivremQuotient<__m256i, _mm256_idivrem_epi32>, 32, true, false, kSaturated, kSaturated, true},
    {"_mm256_idivrem_epi32 remainder", DivremRemainder<__m256i, _mm256_idivrem_epi32>, 32, true, true, kDividend, kDividend, true},
    {"_mm256_udivrem_epi32 quotient", DivremQuotient<__m256i, _mm256_udivrem_epi32>, 32, false, false, kZero, kZero, false},
    {"_mm256_udivrem_epi32 remainder", DivremRemainder<__m256i, _mm256_udivrem_epi32>, 32, false, true, kDividend, kDividend, false},
};


// Random lanes with the edges mixed in: 1, -1, the minimum and maximum,
// values next to 2^24 (single precision's last exact integers), 2^31 and
// 2^32, and any magnitude.
uint64_t Edgy(std::mt19937_64 &rng, int bits) {
  const uint64_t top = 1ull << (bits - 1), near = rng() % 8;
  switch (rng() % 10) {
    case 0: return 1;
    case 1: return ~0ull;
    case 2: return top;
    case 3: return top - 1 - near;
    case 4: return (1ull << 24) + near - 4;
    case 5: return (1ull << 31) + near - 4;
    case 6: return (1ull << 32) - 1 - near;
    case 7: return rng() >> (rng() % 64);
    default: return rng();
  }
}

TEST(Div256, NonZeroDivisorsGiveTheExactResult) {
  std::mt19937_64 rng(25);
  for (const auto &f : kForms) {
    const int lanes = 256 / f.bits;
    const uint64_t mask = LaneMask(f.bits), min = 1ull << (f.bits - 1);
    for (int round = 0; round < 300; round++) {
      __m256i a, b;
      for (int i = 0; i < lanes; i++) {
        uint64_t x = Edgy(rng, f.bits) & mask, y = Edgy(rng, f.bits) & mask;
        if (y == 0 || (f.min_saturates && x == min && y == mask)) y = 3;
        SetBits(a, f.bits, i, x);
        SetBits(b, f.bits, i, y);
      }
      const __m256i r = f.fn(a, b);
      for (int i = 0; i < lanes; i++)
        ASSERT_EQ(GetBits(r, f.bits, i), ExactDivision(GetBits(a, f.bits, i), GetBits(b, f.bits, i), f.bits, f.is_signed,
                                                   f.remainder))
            << f.name << " lane " << i << ": " << GetBits(a, f.bits, i) << " / " << GetBits(b, f.bits, i);
    }
  }
}

uint64_t ByZeroResult(const Form &f, uint64_t a) {
  switch (Is512Build() ? f.by_zero_512 : f.by_zero) {
    case kZero: return 0;
    case kDividend: return a;
    default: {
      const int64_t x = f.is_signed ? LaneSigned(a, f.bits) : int64_t(a != 0);
      const uint64_t sat = !f.is_signed ? 0xFFFFFFFFull : 0x7FFFFFFFull;
      return (x > 0 ? sat : x < 0 ? 0x80000000ull : 0) & LaneMask(f.bits);
    }
  }
}

// Rows of dividends over a zero divisor, and the minimum over -1, each
// lane of the vector carrying one row, so every lane position of both
// halves is covered; lanes between them divide normally.
TEST(Div256, ZeroDivisorsAndMinimumByMinusOne) {
  for (const auto &f : kForms) {
    const int lanes = 256 / f.bits;
    const uint64_t mask = LaneMask(f.bits), min = 1ull << (f.bits - 1);
    __m256i a, b;
    SetDivisionEdges(a, b, f.bits);
    const __m256i r = f.fn(a, b);
    for (int i = 0; i < lanes; i++) {
      const uint64_t x = GetBits(a, f.bits, i), y = GetBits(b, f.bits, i);
      uint64_t want;
      if (y == 0)
        want = ByZeroResult(f, x);
      else if (f.is_signed && y == mask && f.min_saturates)
        want = f.remainder ? mask : 0x7FFFFFFF;
      else
        want = ExactDivision(x, y, f.bits, f.is_signed, f.remainder);
      EXPECT_EQ(GetBits(r, f.bits, i), want) << f.name << " lane " << i << ": " << x << " / " << y;
    }
  }
}

// The combined forms write their remainders to exactly the 32 bytes at
// mem_addr, which need not be aligned, and return the quotients.
TEST(Div256, CombinedFormsStoreExactlyThirtyTwoBytes) {
  GuardedPage page;
  __m256i a, b;
  for (int i = 0; i < 8; i++) a.__i32[i] = -1000 * (i + 1) - 7, b.__i32[i] = i + 2;
  for (int form = 0; form < 2; form++) {
    unsigned char *p = page.Edge(33);
    std::memset(p, 0x5A, 33);
    __m256i q = form ? _mm256_udivrem_epi32(reinterpret_cast<__m256i *>(p + 1), a, b)
                     : _mm256_idivrem_epi32(reinterpret_cast<__m256i *>(p + 1), a, b);
    EXPECT_EQ(p[0], 0x5A) << form;
    for (int i = 0; i < 8; i++) {
      int32_t r;
      std::memcpy(&r, p + 1 + 4 * i, 4);
      const bool s = form == 0;
      EXPECT_EQ(uint32_t(q.__i32[i]), uint32_t(ExactDivision(a.__u32[i], b.__u32[i], 32, s))) << form << " " << i;
      EXPECT_EQ(uint32_t(r), uint32_t(ExactDivision(a.__u32[i], b.__u32[i], 32, s, true))) << form << " " << i;
    }
  }
}

}  // namespace
