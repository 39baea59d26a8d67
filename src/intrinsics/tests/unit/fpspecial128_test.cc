// The library's own rules of the floating-point special operations where
// x86 has no reference: operands outside x86's encodings (getmant
// intervals above 3 and sign controls above 2, range, round-scale and
// reduce immediates with bits x86 cannot encode), and the platform log2
// that getexp relies on. FPCR comes back unchanged on every path.
#include <gtest/gtest.h>

#include <cmath>

#include "unit_support.h"

namespace {

uint64_t Bits(double d) {
  uint64_t b;
  std::memcpy(&b, &d, 8);
  return b;
}
uint32_t Bits(float f) {
  uint32_t b;
  std::memcpy(&b, &f, 4);
  return b;
}

constexpr uint64_t kRModeDown = 2ull << 22;
constexpr uint64_t kFz = 1ull << 24;

// Every caller state a call must hand back: each direction, flush-to-zero
// clear and set.
template <typename Fn>
void UnderEveryFpcr(Fn body) {
  const uint64_t saved = ReadFpcr();
  for (uint64_t rmode = 0; rmode < 4; rmode++) {
    for (uint64_t fz : {uint64_t{0}, kFz}) {
      const uint64_t fpcr = (saved & ~(3ull << 22) & ~kFz) | rmode << 22 | fz;
      WriteFpcr(fpcr);
      body();
      EXPECT_EQ(ReadFpcr(), fpcr);
      WriteFpcr(saved);
    }
  }
}

// getexp takes floor(log2 |x|) with log2 rounding toward minus infinity:
// the platform's log2 must give k exactly at 2^k and, for the value just
// below, something whose floor is k - 1 (float lanes also narrow the
// logarithm in that direction).
TEST(FpSpecial128Test, Log2UnderRoundDownFloorsAtEveryPowerOfTwo) {
  double (*volatile log2_fn)(double) = std::log2;
  const uint64_t saved = ReadFpcr();
  WriteFpcr((saved & ~(3ull << 22)) | kRModeDown);
  int wrong_at = 0, wrong_below = 0, wrong_float = 0;
  for (int k = -1074; k <= 1023; k++) {
    const double p = std::ldexp(1.0, k);
    if (log2_fn(p) != k) wrong_at = k;
    if (k > -1074 && std::floor(log2_fn(std::nextafter(p, 0.0))) != k - 1) wrong_below = k;
    if (k > -149 && k < 128) {
      volatile float below = std::nextafter(std::ldexp(1.0f, k), 0.0f);
      volatile float narrowed = static_cast<float>(log2_fn(below));
      if (std::floor(narrowed) != k - 1) wrong_float = k;
    }
  }
  WriteFpcr(saved);
  EXPECT_EQ(wrong_at, 0);
  EXPECT_EQ(wrong_below, 0);
  EXPECT_EQ(wrong_float, 0);
  // The intrinsics agree, whatever the caller's direction.
  UnderEveryFpcr([] {
    EXPECT_EQ(_mm_getexp_pd(_mm_set_pd(0x1p-1074, std::nextafter(0x1p1000, 0.0))).__f64[0], 999.0);
    EXPECT_EQ(_mm_getexp_ps(_mm_set1_ps(std::nextafter(0x1p-100f, 0.0f))).__f32[3], -101.0f);
  });
}

// getmant outside x86's enumerations: the interval is read from its low
// two bits; a sign control other than 1 (clear) and 2 (NaN for negative
// sources) keeps the source's sign.
TEST(FpSpecial128Test, GetmantOutsideTheEnumerations) {
  struct Row {
    int interv, sc;
    double x, want;
  } const rows[] = {
      {4, 0, 12.0, 1.5},   {5, 0, 12.0, 0.75},  {6, 0, 12.0, 0.75},    {7, 0, 10.0, 1.25},
      {7, 0, 12.0, 0.75},  {-4, 0, 12.0, 1.5},  {0, 3, -12.0, -1.5},   {0, 3, -INFINITY, -1.0},
      {2, 3, -0.0, -1.0},  {1, 7, -12.0, -0.75}, {0, -1, -12.0, -1.5}, {3, 6, -10.0, -1.25},
      {9, 5, 12.0, 0.75},  {0, 0x101, -3.0, -1.5},
  };
  UnderEveryFpcr([&] {
    for (const Row &r : rows) {
      auto interv = static_cast<_MM_MANTISSA_NORM_ENUM>(r.interv);
      auto sc = static_cast<_MM_MANTISSA_SIGN_ENUM>(r.sc);
      const __m128d x = _mm_set1_pd(r.x);
      const __m128 xf = _mm_set1_ps(static_cast<float>(r.x));
      EXPECT_EQ(Bits(_mm_getmant_pd(x, interv, sc).__f64[1]), Bits(r.want)) << r.interv << " " << r.sc;
      EXPECT_EQ(Bits(_mm_getmant_ps(xf, interv, sc).__f32[2]), Bits(static_cast<float>(r.want)));
      EXPECT_EQ(Bits(_mm_maskz_getmant_round_sd(1, x, x, interv, sc, 8).__f64[0]), Bits(r.want));
      EXPECT_EQ(Bits(_mm_mask_getmant_ss(xf, 1, xf, xf, interv, sc).__f32[0]),
                Bits(static_cast<float>(r.want)));
    }
  });
}

// Immediates with bits x86 cannot encode: range reads bits 3-0, round-scale
// and reduce bits 7-4 and 2-0 (bit 3 suppresses an exception that is never
// reported); fix-up never reads its immediate.
TEST(FpSpecial128Test, ImmediateBitsOutsideTheFieldsAreIgnored) {
  const __m128d a = _mm_set_pd(-3.0, 2.0), b = _mm_set_pd(2.0, -0.0);
  const __m128 af = _mm_set_ps(-3.0f, 2.5f, -0.0f, 7.0f), bf = _mm_set_ps(2.0f, -2.5f, 0.0f, -7.0f);
  const __m128d x = _mm_set_pd(1.3, -2.75);
  const __m128 xf = _mm_set_ps(1.3f, -2.75f, 1e30f, -0.3f);
  const __m128i table = _mm_set1_epi32(0x12345678);
  UnderEveryFpcr([&] {
    for (int imm : {0x10, 0x1F7, 0x1A, 0x7FFFFFF5, -1, -16}) {
      const int field = imm & 15;
      EXPECT_EQ(_mm_range_pd(a, b, imm).__u64[0], _mm_range_pd(a, b, field).__u64[0]) << imm;
      EXPECT_EQ(_mm_range_pd(a, b, imm).__u64[1], _mm_range_pd(a, b, field).__u64[1]) << imm;
      for (int i = 0; i < 4; i++)
        EXPECT_EQ(_mm_range_ps(af, bf, imm).__u32[i], _mm_range_ps(af, bf, field).__u32[i]) << imm;
      EXPECT_EQ(_mm_mask_range_round_ss(af, 1, af, bf, imm, 8).__u32[0],
                _mm_range_round_ss(af, bf, field, 8).__u32[0]);
      EXPECT_EQ(_mm_maskz_range_sd(1, a, b, imm).__u64[0], _mm_range_round_sd(a, b, field, 4).__u64[0]);
    }
    for (int imm : {0x118, 0x2FC, 0x7F000035, -0x7F, 0x4C}) {
      const int field = imm & 0xF7;
      for (int i = 0; i < 2; i++) {
        EXPECT_EQ(_mm_roundscale_pd(x, imm).__u64[i], _mm_roundscale_pd(x, field).__u64[i]) << imm;
        EXPECT_EQ(_mm_reduce_pd(x, imm).__u64[i], _mm_reduce_pd(x, field).__u64[i]) << imm;
      }
      for (int i = 0; i < 4; i++) {
        EXPECT_EQ(_mm_mask_roundscale_ps(af, 0xF, xf, imm).__u32[i],
                  _mm_roundscale_ps(xf, field).__u32[i]) << imm;
        EXPECT_EQ(_mm_maskz_reduce_ps(0xF, xf, imm).__u32[i], _mm_reduce_ps(xf, field).__u32[i]) << imm;
      }
      EXPECT_EQ(_mm_reduce_round_ss(af, xf, imm, 8).__u32[0], _mm_reduce_ss(af, xf, field).__u32[0]);
      EXPECT_EQ(_mm_maskz_roundscale_round_sd(1, a, x, imm, 8).__u64[0],
                _mm_roundscale_sd(a, x, field).__u64[0]);
    }
    for (int imm : {0, 0xFF, 0x1234, -1}) {
      EXPECT_EQ(_mm_fixupimm_pd(a, b, table, imm).__u64[1], _mm_fixupimm_pd(a, b, table, 0).__u64[1]);
      EXPECT_EQ(_mm_fixupimm_ss(af, bf, table, imm).__u32[0], _mm_fixupimm_ss(af, bf, table, 0).__u32[0]);
    }
  });
}

// The forms with an exception-suppression argument give the results of
// the forms without it, whatever its value (it is never read).
TEST(FpSpecial128Test, ExceptionSuppressionArgumentIsNeverRead) {
  const __m128 a = _mm_set_ps(9.0f, -8.0f, 7.0f, 6.0f), b = _mm_set_ps(1.0f, 2.0f, 3.0f, -0x1.8p-130f);
  const __m128d c = _mm_set_pd(-5.0, 4.0), d = _mm_set_pd(3.0, 0x1.9p-1060);
  const __m128i table = _mm_set1_epi32(0x76543210);
  const auto m = _MM_MANT_NORM_p5_2;
  const auto s = _MM_MANT_SIGN_zero;
  auto same_ps = [](__m128 x, __m128 y) { return std::memcmp(&x, &y, 16) == 0; };
  auto same_pd = [](__m128d x, __m128d y) { return std::memcmp(&x, &y, 16) == 0; };
  UnderEveryFpcr([&] {
    for (int sae : {0, 1, 4, 8, 12, 255, -1}) {
      EXPECT_TRUE(same_ps(_mm_getexp_round_ss(a, b, sae), _mm_getexp_ss(a, b))) << sae;
      EXPECT_TRUE(same_pd(_mm_maskz_getexp_round_sd(1, c, d, sae), _mm_maskz_getexp_sd(1, c, d)));
      EXPECT_TRUE(same_ps(_mm_getmant_round_ss(a, b, m, s, sae), _mm_getmant_ss(a, b, m, s)));
      EXPECT_TRUE(same_pd(_mm_mask_getmant_round_sd(c, 1, c, d, m, s, sae),
                          _mm_mask_getmant_sd(c, 1, c, d, m, s)));
      EXPECT_TRUE(same_ps(_mm_fixupimm_round_ss(a, b, table, 0, sae), _mm_fixupimm_ss(a, b, table, 0)));
      EXPECT_TRUE(same_pd(_mm_maskz_fixupimm_round_sd(1, c, d, table, 0, sae),
                          _mm_maskz_fixupimm_sd(1, c, d, table, 0)));
      EXPECT_TRUE(same_ps(_mm_range_round_ss(a, b, 0xB, sae), _mm_mask_range_ss(a, 1, a, b, 0xB)));
      EXPECT_TRUE(same_pd(_mm_maskz_range_round_sd(1, c, d, 0x6, sae), _mm_maskz_range_sd(1, c, d, 0x6)));
      EXPECT_TRUE(same_ps(_mm_roundscale_round_ss(a, b, 0x14, sae), _mm_roundscale_ss(a, b, 0x14)));
      EXPECT_TRUE(same_pd(_mm_mask_roundscale_round_sd(c, 1, c, d, 0x21, sae),
                          _mm_mask_roundscale_sd(c, 1, c, d, 0x21)));
      EXPECT_TRUE(same_ps(_mm_reduce_round_ss(a, b, 0x13, sae), _mm_reduce_ss(a, b, 0x13)));
      EXPECT_TRUE(same_pd(_mm_maskz_reduce_round_sd(1, c, d, 0x01, sae), _mm_maskz_reduce_sd(1, c, d, 0x01)));
    }
  });
}

}  // namespace
