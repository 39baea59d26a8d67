// rsqrt_ph and rsqrt_sh give 1/sqrt(a) rounded once, in the caller's
// direction (FPCR), at every width: each test runs every one of the 65,536
// half patterns under each of the four directions. x86 only bounds its
// approximation; the library gives the correctly rounded value.
//
// The reference trusts no rounding: for a positive half a and v >= 0,
// 1/sqrt(a) >= v exactly when a * v * v <= 1, and where v is a half value
// or the midpoint of two (at most 12 significant bits) that product has at
// most 35 and is exact in double. A binary search over the positive halves
// finds the largest v with a * v * v <= 1, the result rounded down; one
// more exact comparison gives each other direction.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "unit_support.h"

namespace {

enum Direction { kNearest, kDown, kUp, kTowardZero };
constexpr const char *kDirectionName[4] = {"nearest", "down", "up", "toward zero"};
constexpr int kInputs = 65536;
// Expected result "a quiet NaN" (any sign and payload).
constexpr uint32_t kAnyNaN = 0x10000;

double PositiveHalf(uint16_t h) {
  const int e = h >> 10, m = h & 0x3FF;
  return e ? std::ldexp(m | 0x400, e - 25) : std::ldexp(m, -24);
}

uint32_t Expected(uint16_t h, Direction d) {
  if ((h & 0x7C00) == 0x7C00 && (h & 0x3FF)) return kAnyNaN;
  if (h == 0x0000) return 0x7C00;  // +0: +infinity
  if (h == 0x8000) return 0xFC00;  // -0: -infinity
  if (h & 0x8000) return kAnyNaN;  // negative
  if (h == 0x7C00) return 0x0000;  // +infinity: +0
  const double a = PositiveHalf(h);
  uint16_t low = 0, high = 0x7C00;  // a * low^2 <= 1 < a * high^2
  while (high - low > 1) {
    const uint16_t mid = static_cast<uint16_t>((low + high) / 2);
    const double v = PositiveHalf(mid);
    if (a * v * v <= 1)
      low = mid;
    else
      high = mid;
  }
  const double v = PositiveHalf(low);
  if (a * v * v == 1 || d == kDown || d == kTowardZero) return low;
  if (d == kUp) return low + 1u;
  const double midpoint = (v + PositiveHalf(low + 1)) / 2;
  const double p = a * midpoint * midpoint;
  EXPECT_NE(p, 1) << "a tie for " << std::hex << h;  // impossible: 1/a would be an odd square
  return p < 1 ? low + 1u : low;
}

// Expected results of every input under each direction, computed once.
const std::vector<uint32_t> &Reference(Direction d) {
  static std::vector<uint32_t> table[4];
  if (table[d].empty())
    for (int h = 0; h < kInputs; h++) table[d].push_back(Expected(static_cast<uint16_t>(h), d));
  return table[d];
}

// A form run over every input: writes out[h] for each input pattern h and
// counts the lanes it should have left alone but changed.
using Sweep = std::function<void(std::vector<uint16_t> &out, int &disturbed)>;
struct Form {
  const char *name;
  Sweep sweep;
};

void ExpectCorrectlyRounded(const std::vector<Form> &forms) {
  for (int d = 0; d < 4; d++) {
    const std::vector<uint32_t> &want = Reference(static_cast<Direction>(d));
    for (const Form &form : forms) {
      std::vector<uint16_t> got(kInputs);
      int disturbed = 0;
      {
        Fpcr rounding(WithDirection(ReadFpcr(), d));
        form.sweep(got, disturbed);
      }
      EXPECT_EQ(disturbed, 0) << form.name << " under " << kDirectionName[d];
      int wrong = 0;
      for (int h = 0; h < kInputs; h++) {
        const bool quiet_nan = (got[h] & 0x7E00) == 0x7E00;
        if (want[h] == kAnyNaN ? quiet_nan : got[h] == want[h]) continue;
        if (wrong++ < 4)
          ADD_FAILURE() << form.name << " under " << kDirectionName[d] << ": input " << std::hex << h
                        << " gave " << got[h] << ", want " << want[h];
      }
      EXPECT_EQ(wrong, 0) << form.name << " under " << kDirectionName[d];
    }
  }
}

// Every input in lanes of `lanes` half values, lane i of block b holding
// pattern b * lanes + i.
template <typename V>
V Block(int first, int lanes) {
  V v{};
  for (int i = 0; i < lanes; i++) v.__u16[i] = static_cast<uint16_t>(first + i);
  return v;
}

TEST(HalfRsqrtTest, EveryInput128) {
  ExpectCorrectlyRounded({
      {"_mm_rsqrt_ph",
       [](std::vector<uint16_t> &out, int &) {
         for (int h = 0; h < kInputs; h += 8) {
           const __m128h r = _mm_rsqrt_ph(Block<__m128h>(h, 8));
           for (int i = 0; i < 8; i++) out[h + i] = r.__u16[i];
         }
       }},
      {"_mm_rsqrt_sh (lanes 1-7 from a)",
       [](std::vector<uint16_t> &out, int &disturbed) {
         const __m128h a = Block<__m128h>(0x7D01, 8);  // signalling NaNs among them
         for (int h = 0; h < kInputs; h++) {
           __m128h b = Block<__m128h>(0x3C00, 8);
           b.__u16[0] = static_cast<uint16_t>(h);
           const __m128h r = _mm_rsqrt_sh(a, b);
           out[h] = r.__u16[0];
           for (int i = 1; i < 8; i++) disturbed += r.__u16[i] != a.__u16[i];
         }
       }},
  });
}

TEST(HalfRsqrtTest, EveryInput256) {
  ExpectCorrectlyRounded({
      {"_mm256_rsqrt_ph",
       [](std::vector<uint16_t> &out, int &) {
         for (int h = 0; h < kInputs; h += 16) {
           const __m256h r = _mm256_rsqrt_ph(Block<__m256h>(h, 16));
           for (int i = 0; i < 16; i++) out[h + i] = r.__u16[i];
         }
       }},
      // Lanes selected by k from the merge form, the others from the zero
      // form under ~k; each form must leave its unselected lanes as src
      // (signalling NaNs) or zero.
      {"_mm256_mask_rsqrt_ph (k) and _mm256_maskz_rsqrt_ph (~k)",
       [](std::vector<uint16_t> &out, int &disturbed) {
         const __m256h src = Block<__m256h>(0x7D01, 16);
         for (int h = 0; h < kInputs; h += 16) {
           const __mmask16 k = static_cast<__mmask16>(0x6C93 ^ h * 0x9E37);
           const __m256h a = Block<__m256h>(h, 16);
           const __m256h merged = _mm256_mask_rsqrt_ph(src, k, a);
           const __m256h zeroed = _mm256_maskz_rsqrt_ph(static_cast<__mmask16>(~k), a);
           for (int i = 0; i < 16; i++) {
             const bool selected = k >> i & 1;
             out[h + i] = selected ? merged.__u16[i] : zeroed.__u16[i];
             disturbed += selected ? zeroed.__u16[i] != 0 : merged.__u16[i] != src.__u16[i];
           }
         }
       }},
  });
}

TEST(HalfRsqrtTest, EveryInput512) {
  ExpectCorrectlyRounded({
      {"_mm512_rsqrt_ph",
       [](std::vector<uint16_t> &out, int &) {
         for (int h = 0; h < kInputs; h += 32) {
           const __m512h r = _mm512_rsqrt_ph(Block<__m512h>(h, 32));
           for (int i = 0; i < 32; i++) out[h + i] = r.__u16[i];
         }
       }},
  });
}

// The documented values, and results the directions tell apart.
TEST(HalfRsqrtTest, NamedValues) {
  struct Case {
    uint16_t a;
    Direction d;
    uint16_t want;
  };
  const Case cases[] = {
      {0x4400, kNearest, 0x3800},  // 4.0: 0.5
      {0x4400, kUp, 0x3800},       // exact in every direction
      {0x7612, kNearest, 0x1E7E},  // 24864: two roundings gave 0x1E7F
      {0x0023, kNearest, 0x6169},  // 35 * 2^-24: two roundings gave 0x6168
      {0x0023, kDown, 0x6168},
      {0x0023, kTowardZero, 0x6168},
      {0x7612, kUp, 0x1E7F},
      {0x3E00, kDown, 0x3A88},  // 1.5: 0.81649...
      {0x3E00, kUp, 0x3A89},
      // Exact values just below 0x5604 and just above 0x5712, where
      // single precision's quotient, rounded down (up), lands.
      {0x0713, kDown, 0x5603},
      {0x051F, kUp, 0x5713},
      {0x0000, kDown, 0x7C00},  // +0: +infinity in every direction
      {0x8000, kUp, 0xFC00},    // -0: -infinity
      {0x7C00, kDown, 0x0000},  // +infinity: +0
  };
  for (const Case &c : cases) {
    uint16_t got;
    {
      Fpcr rounding(WithDirection(ReadFpcr(), c.d));
      got = _mm_rsqrt_ph(Block<__m128h>(c.a, 1)).__u16[0];
    }
    EXPECT_EQ(got, c.want) << std::hex << c.a << " under " << kDirectionName[c.d];
    EXPECT_EQ(Expected(c.a, c.d), c.want) << std::hex << c.a << " (reference)";
  }
}

}  // namespace
