// 256-bit integer division (libtrovec only until the NEON forms): against
// exact arithmetic over random and edge operands with non-zero divisors,
// and the library's own results where x86 leaves division undefined:
// a zero divisor gives 0, the minimum divided by -1 gives the minimum.
#include <gtest/gtest.h>

#include <random>

#include "unit_support.h"

#if TROVEC_EXPECTED_VL == 32
namespace {

struct Div256 {
  const char *name;
  __m256i (*fn)(__m256i, __m256i);
  int bits;
  bool is_signed;
};
const Div256 kForms[] = {
    {"_mm256_div_epi8", _mm256_div_epi8, 8, true},    {"_mm256_div_epu8", _mm256_div_epu8, 8, false},
    {"_mm256_div_epi16", _mm256_div_epi16, 16, true}, {"_mm256_div_epu16", _mm256_div_epu16, 16, false},
    {"_mm256_div_epi32", _mm256_div_epi32, 32, true}, {"_mm256_div_epu32", _mm256_div_epu32, 32, false},
    {"_mm256_div_epi64", _mm256_div_epi64, 64, true}, {"_mm256_div_epu64", _mm256_div_epu64, 64, false},
};

int64_t Get(const __m256i &v, const Div256 &f, int i) {
  switch (f.bits) {
    case 8: return f.is_signed ? int64_t(v.__i8[i]) : int64_t(v.__u8[i]);
    case 16: return f.is_signed ? int64_t(v.__i16[i]) : int64_t(v.__u16[i]);
    case 32: return f.is_signed ? int64_t(v.__i32[i]) : int64_t(v.__u32[i]);
    default: return int64_t(v.__u64[i]);
  }
}
void Set(__m256i &v, int bits, int i, uint64_t x) {
  switch (bits) {
    case 8: v.__u8[i] = uint8_t(x); break;
    case 16: v.__u16[i] = uint16_t(x); break;
    case 32: v.__u32[i] = uint32_t(x); break;
    default: v.__u64[i] = x; break;
  }
}
uint64_t Mask(int bits) { return bits == 64 ? ~0ull : (1ull << bits) - 1; }
// Exact truncating quotient, wrapped to the lane.
uint64_t Exact(const Div256 &f, int64_t a, int64_t b) {
  __int128 x = f.is_signed ? __int128(a) : __int128(uint64_t(a) & Mask(f.bits));
  __int128 y = f.is_signed ? __int128(b) : __int128(uint64_t(b) & Mask(f.bits));
  return uint64_t(x / y) & Mask(f.bits);
}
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

TEST(Div256, NonZeroDivisorsGiveTheExactQuotient) {
  std::mt19937_64 rng(25);
  for (const auto &f : kForms) {
    const int lanes = 256 / f.bits;
    for (int round = 0; round < 300; round++) {
      __m256i a, b;
      for (int i = 0; i < lanes; i++) {
        uint64_t y = Edgy(rng, f.bits);
        if ((y & Mask(f.bits)) == 0) y = 3;
        Set(a, f.bits, i, Edgy(rng, f.bits));
        Set(b, f.bits, i, y);
      }
      const __m256i q = f.fn(a, b);
      for (int i = 0; i < lanes; i++)
        ASSERT_EQ(uint64_t(Get(q, f, i)) & Mask(f.bits), Exact(f, Get(a, f, i), Get(b, f, i)))
            << f.name << " lane " << i << ": " << Get(a, f, i) << " / " << Get(b, f, i);
    }
  }
}

// Rows: dividend, divisor, quotient, as lane bit patterns (the minimum of
// the lane width is 1 << (bits - 1)); every lane of the vector carries the
// row, so each lane position is covered.
TEST(Div256, ZeroDivisorsAndMinimumByMinusOne) {
  for (const auto &f : kForms) {
    const uint64_t min = 1ull << (f.bits - 1), all = Mask(f.bits);
    const struct {
      uint64_t a, b, q;
    } rows[] = {
        {7, 0, 0}, {all, 0, 0}, {min, 0, 0}, {0, 0, 0},
        {min, all, f.is_signed ? min : 0},  // signed: MIN / -1 wraps to MIN
        {all, all, 1},
    };
    for (const auto &row : rows) {
      __m256i a, b;
      for (int i = 0; i < 256 / f.bits; i++) {
        Set(a, f.bits, i, row.a);
        Set(b, f.bits, i, row.b);
      }
      const __m256i q = f.fn(a, b);
      for (int i = 0; i < 256 / f.bits; i++)
        ASSERT_EQ(uint64_t(Get(q, f, i)) & all, row.q) << f.name << " " << row.a << " / " << row.b;
    }
  }
}

}  // namespace
#endif
