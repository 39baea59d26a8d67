// Vector division and remainder against exact integer arithmetic, and the
// fixed results the library gives where x86 leaves division undefined
// (zero divisors, the most negative value divided by -1).
#include <gtest/gtest.h>

#include <random>

#include "unit_support.h"

namespace {

using Binary = __m128i (*)(__m128i, __m128i);

// One row per function under test. bits and is_signed say how lanes are read and written,
// remainder selects quotient or remainder in the exact reference, and min_saturates marks the
// forms whose minimum / -1 lane is kept out of the random test.
struct DivFunction {
  const char *name;
  Binary fn;
  int bits;
  bool is_signed;
  bool remainder;
  bool min_saturates;  // the minimum by -1 gives the saturated quotient 2^31 - 1
};

// The combined idivrem/udivrem functions return the quotient and store the remainder.
// DivremQuotient and DivremRemainder adapt them to the two-operand Binary shape so they fit the
// same table.
const DivFunction kFunctions[] = {
    {"_mm_div_epi8", _mm_div_epi8, 8, true, false, false},
    {"_mm_div_epu8", _mm_div_epu8, 8, false, false, false},
    {"_mm_div_epi16", _mm_div_epi16, 16, true, false, false},
    {"_mm_div_epu16", _mm_div_epu16, 16, false, false, false},
    {"_mm_div_epi32", _mm_div_epi32, 32, true, false, false},
    {"_mm_idiv_epi32", _mm_idiv_epi32, 32, true, false, false},
    {"_mm_div_epu32", _mm_div_epu32, 32, false, false, false},
    {"_mm_udiv_epi32", _mm_udiv_epi32, 32, false, false, false},
    {"_mm_div_epi64", _mm_div_epi64, 64, true, false, false},
    {"_mm_div_epu64", _mm_div_epu64, 64, false, false, false},
    {"_mm_rem_epi8", _mm_rem_epi8, 8, true, true, false},
    {"_mm_rem_epu8", _mm_rem_epu8, 8, false, true, false},
    {"_mm_rem_epi16", _mm_rem_epi16, 16, true, true, false},
    {"_mm_rem_epu16", _mm_rem_epu16, 16, false, true, false},
    {"_mm_rem_epi32", _mm_rem_epi32, 32, true, true, true},
    {"_mm_rem_epu32", _mm_rem_epu32, 32, false, true, false},
    {"_mm_urem_epi32", _mm_urem_epi32, 32, false, true, false},
    {"_mm_irem_epi32", _mm_irem_epi32, 32, true, true, false},
    {"_mm_rem_epi64", _mm_rem_epi64, 64, true, true, false},
    {"_mm_rem_epu64", _mm_rem_epu64, 64, false, true, false},
    {"_mm_idivrem_epi32 quotient", DivremQuotient<__m128i, _mm_idivrem_epi32>, 32, true, false, true},
    {"_mm_idivrem_epi32 remainder", DivremRemainder<__m128i, _mm_idivrem_epi32>, 32, true, true, true},
    {"_mm_udivrem_epi32 quotient", DivremQuotient<__m128i, _mm_udivrem_epi32>, 32, false, false, false},
    {"_mm_udivrem_epi32 remainder", DivremRemainder<__m128i, _mm_udivrem_epi32>, 32, false, true, false},
};

// Lanes of 8 to 32 bits are sign- or zero-extended to int64. 64-bit lanes are returned as raw bits
// whatever is_signed says, so an unsigned lane above 2^63 comes back negative. Exact sees the same
// bits either way through its uint64_t casts.
int64_t GetLane(const __m128i &v, int bits, bool is_signed, int i) {
  switch (bits) {
    case 8: return is_signed ? int64_t(v.__i8[i]) : int64_t(v.__u8[i]);
    case 16: return is_signed ? int64_t(v.__i16[i]) : int64_t(v.__u16[i]);
    case 32: return is_signed ? int64_t(v.__i32[i]) : int64_t(v.__u32[i]);
    default: return int64_t(v.__u64[i]);
  }
}
// x is truncated to the lane width. A random 64-bit value written to a 16-bit lane keeps only its
// low 16 bits.
void SetLane(__m128i &v, int bits, int i, uint64_t x) {
  switch (bits) {
    case 8: v.__u8[i] = uint8_t(x); break;
    case 16: v.__u16[i] = uint16_t(x); break;
    case 32: v.__u32[i] = uint32_t(x); break;
    default: v.__u64[i] = x; break;
  }
}

// Both operands go to ExactDivision as 64-bit bit patterns, with the width, signedness and
// quotient/remainder choice taken from the row.
uint64_t Exact(const DivFunction &f, int64_t a, int64_t b) {
  return ExactDivision(uint64_t(a), uint64_t(b), f.bits, f.is_signed, f.remainder);
}

// Random lanes with the edges mixed in: 1, -1, the minimum and maximum,
// values next to 2^24 (where single precision stops holding every
// integer), and any magnitude.
uint64_t RandomLane(std::mt19937_64 &rng, int bits) {
  // r % 12 picks the kind of value: cases 0-5 each come up about once in 12 draws, and the rest
  // are plain random.
  uint64_t r = rng();
  // top is 2^(bits-1), the lane's sign bit, which is the most negative value when the lane is read
  // as signed.
  uint64_t top = bits == 64 ? 1ull << 63 : 1ull << (bits - 1);
  switch (r % 12) {
    case 0: return 1;
    // All ones, which is -1 at every lane width once SetLane truncates it.
    case 1: return ~0ull;
    case 2: return top;
    // The signed maximum or one of the three values just below it.
    case 3: return top - 1 - rng() % 4;
    // A value from 2^24 - 4 to 2^24 + 3. For lanes narrower than 32 bits, truncation turns it into
    // some other value.
    case 4: return (1ull << 24) + rng() % 8 - 4;
    // A random value shifted right by 0-63 bits spreads the magnitudes. Setting bit 0 keeps the
    // result odd, so it is never zero.
    case 5: return (rng() >> (rng() % 64)) | 1;
    default: return rng();
  }
}

// 16, 8, 4 or 2 lanes for 8-, 16-, 32- and 64-bit elements.
int Lanes(int bits) { return 128 / bits; }

}  // namespace

// Every non-zero divisor under every rounding direction (the 8- and
// 16-bit quotients go through single precision, whose rounded quotient of
// such operands never crosses an integer).
TEST(IntDivTest, NonZeroDivisorsMatchExactArithmetic) {
  // A fixed seed makes every failure reproducible.
  std::mt19937_64 rng(0x5EED);
  // This clears the RMode field (bits 22-23), which leaves the current FPCR set to round to
  // nearest. Each direction is OR-ed back into that field.
  const uint64_t nearest = ReadFpcr() & ~(3ull << 22);
  for (uint64_t direction = 0; direction < 4; direction++) {
    for (const auto &f : kFunctions) {
      const uint64_t fpcr = nearest | direction << 22;
      // mask covers the lane's bits, and min is the lane's most negative bit pattern; for 16 bits
      // these are 0xFFFF and 0x8000.
      const uint64_t mask = LaneMask(f.bits), min = 1ull << (f.bits - 1);
      for (int round = 0; round < 400; round++) {
        __m128i a, b;
        for (int i = 0; i < Lanes(f.bits); i++) {
          uint64_t x = RandomLane(rng, f.bits), y = RandomLane(rng, f.bits);
          // A divisor that is zero after truncation to the lane is replaced by 3, because zero
          // divisors have their own test below.
          if ((y & mask) == 0) y = 3;
          // the library's own value, tested below
          if (f.min_saturates && (x & mask) == min && (y & mask) == mask) y = 3;
          SetLane(a, f.bits, i, x);
          SetLane(b, f.bits, i, y);
        }
        // FPCR is set only around the call and restored before any ASSERT. A failing ASSERT
        // returns from the test, and restoring first keeps a non-nearest mode from reaching the
        // comparisons or later tests.
        WriteFpcr(fpcr);
        __m128i got = f.fn(a, b);
        // Reading FPCR right after the call checks that the function leaves the rounding mode
        // exactly as it found it.
        const uint64_t after = ReadFpcr();
        WriteFpcr(nearest);
        ASSERT_EQ(after, fpcr) << f.name;
        for (int i = 0; i < Lanes(f.bits); i++) {
          int64_t x = GetLane(a, f.bits, f.is_signed, i), y = GetLane(b, f.bits, f.is_signed, i);
          // The result lane is read without sign extension, matching the unsigned value that Exact
          // returns.
          uint64_t have = uint64_t(GetLane(got, f.bits, false, i));
          ASSERT_EQ(have, Exact(f, x, y)) << f.name << " lane " << i << ": " << x << " / " << y
                                          << " direction " << direction;
        }
      }
    }
  }
}

// Lane 0 gives these results. Signed 8- and 16-bit division gives -1 for a positive dividend and 0
// otherwise. Unsigned 8- and 16-bit division gives all ones, for example 200 / 0 giving 255. Every
// remainder gives the dividend, and the 32- and 64-bit quotients shown give 0.
TEST(IntDivTest, ZeroDivisorsGiveFixedResults) {
  // Lane 0 of every case divides by zero.
  const struct {
    Binary fn;
    int bits;
    int64_t a, want;
  } cases[] = {
      {_mm_div_epi16, 16, 5, -1},          {_mm_div_epi16, 16, -5, 0},
      {_mm_div_epi16, 16, 0, 0},           {_mm_div_epi8, 8, 100, -1},
      {_mm_div_epi8, 8, -100, 0},          {_mm_div_epu8, 8, 200, 255},
      {_mm_div_epu16, 16, 1, 65535},       {_mm_rem_epu16, 16, 65535, 65535},
      {_mm_rem_epi16, 16, -9, -9},         {_mm_rem_epi8, 8, -7, -7},
      {_mm_rem_epu8, 8, 250, 250},         {_mm_idiv_epi32, 32, 5, 0},
      {_mm_div_epi32, 32, 5, 0},           {_mm_irem_epi32, 32, 5, 5},
      {_mm_div_epu32, 32, 9, 0},           {_mm_rem_epi32, 32, -12, -12},
      {_mm_rem_epu32, 32, 12, 12},         {_mm_urem_epi32, 32, 0x80000000ll, 0x80000000ll},
      {_mm_div_epi64, 64, 5, 0},           {_mm_div_epu64, 64, -1, 0},
      {_mm_rem_epi64, 64, -77, -77},       {_mm_rem_epu64, 64, -2, -2},
  };
  for (const auto &c : cases) {
    __m128i a, b;
    // The other lanes divide 1 by 1, so only lane 0 has a zero divisor.
    for (int i = 0; i < Lanes(c.bits); i++) SetLane(a, c.bits, i, 1), SetLane(b, c.bits, i, 1);
    SetLane(a, c.bits, 0, uint64_t(c.a));
    SetLane(b, c.bits, 0, 0);
    __m128i r = c.fn(a, b);
    // want is written as int64 and must be cut to the lane width to compare; -1 at 16 bits becomes
    // 0xFFFF.
    uint64_t mask = c.bits == 64 ? ~0ull : (1ull << c.bits) - 1;
    EXPECT_EQ(uint64_t(GetLane(r, c.bits, false, 0)), uint64_t(c.want) & mask)
        << "bits " << c.bits << " a " << c.a;
  }
}

TEST(IntDivTest, CombinedFormsStoreRemainders) {
  __m128i a, b, rem;
  a.__i32[0] = 7, a.__i32[1] = -7, a.__i32[2] = INT32_MIN, a.__i32[3] = 100;
  b.__i32[0] = 0, b.__i32[1] = 0, b.__i32[2] = -1, b.__i32[3] = -7;
  // The quotient is returned, and the remainder of each lane is stored through &rem.
  __m128i q = _mm_idivrem_epi32(&rem, a, b);
  // The most negative value divided by -1 gives the saturated quotient
  // 2^31 - 1 and so remainder -1.
  const int32_t want_q[] = {0x7FFFFFFF, INT32_MIN, 0x7FFFFFFF, -14};
  const int32_t want_r[] = {7, -7, -1, 2};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(q.__i32[i], want_q[i]) << i;
    EXPECT_EQ(rem.__i32[i], want_r[i]) << i;
  }
  // Only lanes 0 and 1 are set for the unsigned call. Lanes 2 and 3 keep the signed inputs and are
  // not checked.
  a.__u32[0] = 7, b.__u32[0] = 0;
  a.__u32[1] = 0xFFFFFFFF, b.__u32[1] = 0x10;
  q = _mm_udivrem_epi32(&rem, a, b);
  EXPECT_EQ(q.__u32[0], 0u);
  EXPECT_EQ(rem.__u32[0], 7u);
  // 0xFFFFFFFF / 16 is 0x0FFFFFFF, with 0xF left over.
  EXPECT_EQ(q.__u32[1], 0x0FFFFFFFu);
  EXPECT_EQ(rem.__u32[1], 0xFu);
}

TEST(IntDivTest, OverflowAndRoundedOperands) {
  __m128i a, b;
  // The most negative value divided by -1 stays itself, remainder 0.
  for (int i = 0; i < 8; i++) a.__i16[i] = INT16_MIN, b.__i16[i] = -1;
  // At 8, 16 and 64 bits, and for the _mm_idiv/_mm_irem 32-bit forms, the minimum divided by -1
  // wraps back to the minimum with remainder 0. Only _mm_rem_epi32 differs.
  EXPECT_EQ(_mm_div_epi16(a, b).__i16[3], INT16_MIN);
  EXPECT_EQ(_mm_rem_epi16(a, b).__i16[3], 0);
  for (int i = 0; i < 16; i++) a.__i8[i] = INT8_MIN, b.__i8[i] = -1;
  EXPECT_EQ(_mm_div_epi8(a, b).__i8[15], INT8_MIN);
  EXPECT_EQ(_mm_rem_epi8(a, b).__i8[15], 0);
  for (int i = 0; i < 4; i++) a.__i32[i] = INT32_MIN, b.__i32[i] = -1;
  EXPECT_EQ(_mm_idiv_epi32(a, b).__i32[2], INT32_MIN);
  EXPECT_EQ(_mm_irem_epi32(a, b).__i32[2], 0);
  EXPECT_EQ(_mm_rem_epi32(a, b).__i32[2], -1);  // saturated quotient 2^31 - 1
  for (int i = 0; i < 2; i++) a.__i64[i] = INT64_MIN, b.__i64[i] = -1;
  EXPECT_EQ(_mm_div_epi64(a, b).__i64[1], INT64_MIN);
  EXPECT_EQ(_mm_rem_epi64(a, b).__i64[1], 0);
  // Beyond 2^24, where single precision no longer holds every integer.
  for (int i = 0; i < 4; i++) a.__i32[i] = 16777217, b.__i32[i] = 1;
  // 16777217 is 2^24 + 1, which single precision cannot represent; the exact remainder by 1 is
  // still 0.
  EXPECT_EQ(_mm_rem_epi32(a, b).__i32[0], 0);
  EXPECT_EQ(_mm_irem_epi32(a, b).__i32[0], 0);
  // 33554431 is 2^25 - 1 = 3 * 11184810 + 1, so the quotient is 11184810 and the remainder is 1.
  for (int i = 0; i < 4; i++) a.__i32[i] = 33554431, b.__i32[i] = 3;
  EXPECT_EQ(_mm_urem_epi32(a, b).__u32[1], 1u);
  EXPECT_EQ(_mm_rem_epu32(a, b).__u32[2], 1u);
  __m128i rem;
  EXPECT_EQ(_mm_idivrem_epi32(&rem, a, b).__i32[3], 11184810);
  EXPECT_EQ(rem.__i32[3], 1);
  // Small signed cases of both kinds.
  for (int i = 0; i < 8; i++) a.__i16[i] = 7, b.__i16[i] = -2;
  // Division truncates toward zero, so 7 / -2 gives -3, not -4.
  EXPECT_EQ(_mm_div_epi16(a, b).__i16[0], -3);
  for (int i = 0; i < 16; i++) a.__i8[i] = -7, b.__i8[i] = 2;
  // The remainder takes the dividend's sign: -7 = 2 * -3 - 1 gives -1.
  EXPECT_EQ(_mm_rem_epi8(a, b).__i8[0], -1);
}
