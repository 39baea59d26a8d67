// 512-bit integer division (both libraries): against exact arithmetic over
// random and edge operands with non-zero divisors, and the library's own
// results where x86 has no instruction and leaves division undefined: a
// zero divisor gives 0, the minimum divided by -1 gives the minimum, in
// every lane width and in both halves of the value. The same for the
// remainders and for the NEON quotients no library exports, which take
// each lane from the narrower export of the same operation: its values
// for a zero divisor (the 8- and 16-bit quotients through single
// precision) and for the minimum by -1.
#include <gtest/gtest.h>

#include <random>

#include "unit_support.h"

// Hidden NEON quotients (the static archive has them).
extern "C" {
#define TV_NEON_DIV(sfx) __m512i _mm512_div_##sfx##_neon(__m512i a, __m512i b);
TV_NEON_DIV(epi8) TV_NEON_DIV(epu8) TV_NEON_DIV(epi16) TV_NEON_DIV(epu16)
TV_NEON_DIV(epi32) TV_NEON_DIV(epu32) TV_NEON_DIV(epi64) TV_NEON_DIV(epu64)
__m512i _mm512_mask_div_epi32_neon(__m512i src, __mmask16 k, __m512i a, __m512i b);
__m512i _mm512_mask_div_epu32_neon(__m512i src, __mmask16 k, __m512i a, __m512i b);
}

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
        SetBits(a, f.bits, i, Edgy(rng, f.bits));
        SetBits(b, f.bits, i, y ? y : 3);
      }
      const __m512i q = f.fn(a, b);
      for (int i = 0; i < lanes; i++)
        ASSERT_EQ(GetBits(q, f.bits, i), Exact(f, GetBits(a, f.bits, i), GetBits(b, f.bits, i)))
            << f.name << " lane " << i << ": " << GetBits(a, f.bits, i) << " / " << GetBits(b, f.bits, i);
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
      SetBits(a, f.bits, i, i % 3 == 0 ? 100 : min);
      SetBits(b, f.bits, i, i % 3 == 0 ? 0 : i % 3 == 1 ? Mask(f.bits) : 0);
    }
    const __m512i q = f.fn(a, b);
    for (int i = 0; i < lanes; i++) {
      const uint64_t want = i % 3 == 1 ? (f.is_signed ? min : 1) : 0;
      EXPECT_EQ(GetBits(q, f.bits, i), want) << f.name << " lane " << i;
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

// The forms whose lanes come from a narrower export, with what a zero
// divisor gives and whether the minimum by -1 gives -1 (as a remainder).
enum ByZero { kZero, kDividend, kSaturated };
struct Narrowed {
  const char *name;
  __m512i (*fn)(__m512i, __m512i);
  int bits;
  bool is_signed, remainder;
  ByZero by_zero;
  bool min_gives_minus_one;
};
const Narrowed kNarrowed[] = {
    {"_mm512_div_epi8_neon", _mm512_div_epi8_neon, 8, true, false, kSaturated, false},
    {"_mm512_div_epu8_neon", _mm512_div_epu8_neon, 8, false, false, kSaturated, false},
    {"_mm512_div_epi16_neon", _mm512_div_epi16_neon, 16, true, false, kSaturated, false},
    {"_mm512_div_epu16_neon", _mm512_div_epu16_neon, 16, false, false, kSaturated, false},
    {"_mm512_div_epi32_neon", _mm512_div_epi32_neon, 32, true, false, kZero, false},
    {"_mm512_div_epu32_neon", _mm512_div_epu32_neon, 32, false, false, kZero, false},
    {"_mm512_div_epi64_neon", _mm512_div_epi64_neon, 64, true, false, kZero, false},
    {"_mm512_div_epu64_neon", _mm512_div_epu64_neon, 64, false, false, kZero, false},
    {"_mm512_rem_epi8", _mm512_rem_epi8, 8, true, true, kDividend, false},
    {"_mm512_rem_epu8", _mm512_rem_epu8, 8, false, true, kDividend, false},
    {"_mm512_rem_epi16", _mm512_rem_epi16, 16, true, true, kDividend, false},
    {"_mm512_rem_epu16", _mm512_rem_epu16, 16, false, true, kDividend, false},
    {"_mm512_rem_epi32", _mm512_rem_epi32, 32, true, true, kDividend, true},
    {"_mm512_rem_epu32", _mm512_rem_epu32, 32, false, true, kDividend, false},
    {"_mm512_rem_epi64", _mm512_rem_epi64, 64, true, true, kDividend, false},
    {"_mm512_rem_epu64", _mm512_rem_epu64, 64, false, true, kDividend, false},
};

TEST(Div512, NarrowedFormsAreExactForNonZeroDivisors) {
  std::mt19937_64 rng(51);
  for (const auto &f : kNarrowed) {
    const int lanes = 512 / f.bits;
    const uint64_t min = 1ull << (f.bits - 1);
    for (int round = 0; round < 200; round++) {
      __m512i a, b;
      for (int i = 0; i < lanes; i++) {
        uint64_t y = Edgy(rng, f.bits) & Mask(f.bits);
        SetBits(a, f.bits, i, Edgy(rng, f.bits));
        SetBits(b, f.bits, i, y ? y : 3);
      }
      const __m512i r = f.fn(a, b);
      for (int i = 0; i < lanes; i++) {
        const uint64_t x = GetBits(a, f.bits, i) & Mask(f.bits), y = GetBits(b, f.bits, i);
        if (f.min_gives_minus_one && x == min && y == Mask(f.bits)) continue;
        ASSERT_EQ(GetBits(r, f.bits, i), ExactDivision(x, y, f.bits, f.is_signed, f.remainder))
            << f.name << " lane " << i << ": " << x << " / " << y;
      }
    }
  }
}

// Dividends over a zero divisor and the minimum over -1, spread over every
// lane position of both halves.
TEST(Div512, NarrowedFormsZeroDivisorsAndMinimumByMinusOne) {
  for (const auto &f : kNarrowed) {
    const int lanes = 512 / f.bits;
    const uint64_t mask = Mask(f.bits), min = 1ull << (f.bits - 1);
    __m512i a, b;
    SetDivisionEdges(a, b, f.bits);
    const __m512i r = f.fn(a, b);
    for (int i = 0; i < lanes; i++) {
      const uint64_t x = GetBits(a, f.bits, i), y = GetBits(b, f.bits, i);
      uint64_t want;
      if (y == 0 && f.by_zero == kDividend) {
        want = x;
      } else if (y == 0 && f.by_zero == kSaturated) {
        // The single-precision quotient saturated to 32 bits, narrowed.
        const int64_t s = f.is_signed ? LaneSigned(x, f.bits) : int64_t(x != 0);
        want = (s > 0 ? (f.is_signed ? 0x7FFFFFFFull : 0xFFFFFFFFull) : s < 0 ? 0x80000000ull : 0) & mask;
      } else if (y == 0) {
        want = 0;
      } else if (f.min_gives_minus_one && f.is_signed && x == min && y == mask) {
        want = mask;
      } else {
        want = ExactDivision(x, y, f.bits, f.is_signed, f.remainder);
      }
      EXPECT_EQ(GetBits(r, f.bits, i), want) << f.name << " lane " << i << ": " << x << " / " << y;
    }
  }
}

// The masked NEON quotients and the masked remainders select per lane; a
// zero divisor in an unselected lane leaves src's.
TEST(Div512, NarrowedMaskedFormsKeepSourceLanes) {
  using Masked = __m512i (*)(__m512i, __mmask16, __m512i, __m512i);
  const struct {
    const char *name;
    Masked fn;
    bool is_signed, remainder;
  } forms[] = {{"_mm512_mask_div_epi32_neon", _mm512_mask_div_epi32_neon, true, false},
               {"_mm512_mask_div_epu32_neon", _mm512_mask_div_epu32_neon, false, false},
               {"_mm512_mask_rem_epi32", _mm512_mask_rem_epi32, true, true},
               {"_mm512_mask_rem_epu32", _mm512_mask_rem_epu32, false, true}};
  __m512i src, a, b;
  for (int i = 0; i < 16; i++) {
    src.__u32[i] = 0xA5A50000u + unsigned(i);
    a.__i32[i] = -1000003 * (i + 1);
    b.__i32[i] = i % 3 ? 7 * i - 40 : 0;
  }
  for (const auto &f : forms) {
    for (const __mmask16 k : {__mmask16(0), __mmask16(0x00F0), __mmask16(0xFF00), __mmask16(0xFFFF)}) {
      const __m512i r = f.fn(src, k, a, b);
      for (int i = 0; i < 16; i++) {
        const uint32_t x = a.__u32[i], y = b.__u32[i];
        uint64_t want = src.__u32[i];
        if (k >> i & 1)
          want = y ? ExactDivision(x, y, 32, f.is_signed, f.remainder) : f.remainder ? x : 0;
        EXPECT_EQ(r.__u32[i], want) << f.name << " k " << k << " lane " << i;
      }
    }
  }
}

}  // namespace
