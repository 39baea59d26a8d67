// The 256-bit floating-point forms' own rules: arguments outside x86's
// enumerations and immediates above their fields, the exponent and
// reciprocal ranges, the mended corner cases, and FPCR unchanged on
// every path.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "unit_support.h"

namespace {

constexpr uint64_t kRMode = 3ull << 22, kFz = 1ull << 24;

template <typename V, typename L>
V Splat(L x) {
  V v;
  for (size_t i = 0; i < sizeof v / sizeof x; i++) std::memcpy(v.__u8 + i * sizeof x, &x, sizeof x);
  return v;
}
template <typename V>
bool Same(const V &a, const V &b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
uint32_t Bits(float f) { return FromBytes<uint32_t>(&f); }
uint64_t Bits(double d) { return FromBytes<uint64_t>(&d); }

// Runs `body` under each caller rounding mode (and flush-to-zero when
// asked) and checks FPCR is what the caller set.
template <typename F>
void UnderEachMode(F body, bool with_fz = false) {
  const uint64_t saved = ReadFpcr();
  for (uint64_t fz : {uint64_t{0}, kFz}) {
    if (fz && !with_fz) continue;
    for (uint64_t mode = 0; mode < 4; mode++) {
      const uint64_t fpcr = (saved & ~(kRMode | kFz)) | mode << 22 | fz;
      WriteFpcr(fpcr);
      body(mode);
      const uint64_t after = ReadFpcr();
      WriteFpcr(saved);
      EXPECT_EQ(after, fpcr) << "mode " << mode << " fz " << (fz != 0);
    }
  }
}

// range reads imm bits 0-3 only; the dot product imm8 bits 0-7.
TEST(Fp256RulesTest, HighImmediateBitsAreIgnored) {
  __m256 a, b;
  for (int i = 0; i < 8; i++) a.__f32[i] = i - 3.5f, b.__f32[i] = 2.0f - i;
  for (int imm = 0; imm < 16; imm++)
    for (int extra : {0x10, 0xF0, 0x700, -0x100})
      EXPECT_TRUE(Same(_mm256_range_ps(a, b, imm | extra), _mm256_range_ps(a, b, imm)));
  EXPECT_TRUE(Same(_mm256_dp_ps(a, b, 0x1FF), _mm256_dp_ps(a, b, 0xFF)));
  EXPECT_TRUE(Same(_mm256_dp_ps(a, b, -0x100 | 0x3A), _mm256_dp_ps(a, b, 0x3A)));
}

// All -0.0 products sum to -0.0, as on x86, in the selected lanes.
TEST(Fp256RulesTest, DotProductKeepsNegativeZero) {
  UnderEachMode([](uint64_t) {
    __m256 r = _mm256_dp_ps(Splat<__m256>(-0.0f), Splat<__m256>(1.0f), 0xF5);
    for (int i = 0; i < 8; i++) EXPECT_EQ(Bits(r.__f32[i]), i % 4 == 0 || i % 4 == 2 ? 0x80000000u : 0u);
  });
}

// range_ps on equal magnitudes, signed zeros and a single NaN, for every
// control, as x86 silicon gives them: a quiet NaN yields the other
// operand, a signalling one itself made quiet; ties go to the negative
// operand for the minima and the positive one for the maxima. Each form
// keeps src (or 0) in the lanes its mask leaves out.
struct RangeRow {
  uint32_t a, b;
  bool nan;  // a NaN under every control
  uint32_t r[16];
};
constexpr RangeRow kRange[] = {
    {0xC0400000, 0x40400000, false, {0xC0400000, 0xC0400000, 0xC0400000, 0xC0400000, 0xC0400000, 0x40400000,
                              0xC0400000, 0x40400000, 0x40400000, 0x40400000, 0x40400000, 0x40400000,
                              0xC0400000, 0xC0400000, 0xC0400000, 0xC0400000}},
    {0x40400000, 0xC0400000, false, {0x40400000, 0x40400000, 0x40400000, 0x40400000, 0xC0400000, 0x40400000,
                              0xC0400000, 0x40400000, 0x40400000, 0x40400000, 0x40400000, 0x40400000,
                              0xC0400000, 0xC0400000, 0xC0400000, 0xC0400000}},
    {0x00000000, 0x80000000, false, {0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x80000000, 0x00000000,
                              0x80000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000,
                              0x80000000, 0x80000000, 0x80000000, 0x80000000}},
    {0x80000000, 0x00000000, false, {0x80000000, 0x80000000, 0x80000000, 0x80000000, 0x80000000, 0x00000000,
                              0x80000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000, 0x00000000,
                              0x80000000, 0x80000000, 0x80000000, 0x80000000}},
    {0x3F800000, 0x7FC00000, false, {0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000,
                              0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000,
                              0xBF800000, 0xBF800000, 0xBF800000, 0xBF800000}},
    {0x7FC00000, 0x3F800000, false, {0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000,
                              0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000,
                              0xBF800000, 0xBF800000, 0xBF800000, 0xBF800000}},
    {0xBF800000, 0xFFC00000, false, {0xBF800000, 0xBF800000, 0xBF800000, 0xBF800000, 0xBF800000, 0xBF800000,
                              0xBF800000, 0xBF800000, 0x3F800000, 0x3F800000, 0x3F800000, 0x3F800000,
                              0xBF800000, 0xBF800000, 0xBF800000, 0xBF800000}},
    {0x3F800000, 0x7FA00000, true, {}},  // a signalling NaN
    {0x7FA00000, 0xBF800000, true, {}},
};
TEST(Fp256RulesTest, RangeSpecialCases) {
  const uint32_t seven = Bits(7.0f);
  for (const RangeRow &row : kRange) {
    const __m256 a = Splat<__m256>(row.a), b = Splat<__m256>(row.b), src = Splat<__m256>(7.0f);
    for (int imm = 0; imm < 16; imm++) {
      const __m256 r[3] = {_mm256_range_ps(a, b, imm), _mm256_mask_range_ps(src, 0x5A, a, b, imm),
                           _mm256_maskz_range_ps(0xA5, a, b, imm)};
      const unsigned masks[3] = {0xFF, 0x5A, 0xA5};
      const uint32_t kept[3] = {0, seven, 0};
      for (int f = 0; f < 3; f++)
        for (int i = 0; i < 8; i++) {
          if (!(masks[f] >> i & 1))
            EXPECT_EQ(Bits(r[f].__f32[i]), kept[f]) << f << " lane " << i;
          else if (row.nan)
            EXPECT_TRUE(std::isnan(r[f].__f32[i])) << std::hex << row.a << " " << row.b << " imm " << imm;
          else
            EXPECT_EQ(Bits(r[f].__f32[i]), row.r[imm]) << std::hex << row.a << " " << row.b << " imm " << imm;
        }
    }
  }
}

// Every fused form rounds once: with a*b just above c, the exact
// difference survives (a separately rounded product would lose it). Each
// lane is compared with the C library's fused operation, under every
// caller direction; masked lanes keep a, c or 0, and a pd mask's bits 4-7
// reach no lane.
template <typename V, typename L>
void CheckFused(L x, L y, __mmask8 k, int lanes) {
  UnderEachMode([&](uint64_t) {
    const V a = Splat<V>(x), b = Splat<V>(x), c = Splat<V>(y);
    using Op = V (*)(V, V, V);
    using Mask = V (*)(V, __mmask8, V, V);
    using Mask3 = V (*)(V, V, V, __mmask8);
    using MaskZ = V (*)(__mmask8, V, V, V);
    struct Form {
      Op plain;
      Mask mask;
      Mask3 mask3;
      MaskZ maskz;
      int even, odd;  // sign of the product, then of c, per lane parity: +1 or -1
      int even_c, odd_c;
    };
    Form forms[6];
    if constexpr (sizeof(L) == 4) {
      forms[0] = {_mm256_fmadd_ps, _mm256_mask_fmadd_ps, _mm256_mask3_fmadd_ps, _mm256_maskz_fmadd_ps, 1, 1, 1, 1};
      forms[1] = {_mm256_fmsub_ps, _mm256_mask_fmsub_ps, _mm256_mask3_fmsub_ps, _mm256_maskz_fmsub_ps, 1, 1, -1, -1};
      forms[2] = {_mm256_fnmadd_ps, _mm256_mask_fnmadd_ps, _mm256_mask3_fnmadd_ps, _mm256_maskz_fnmadd_ps, -1, -1, 1, 1};
      forms[3] = {_mm256_fnmsub_ps, _mm256_mask_fnmsub_ps, _mm256_mask3_fnmsub_ps, _mm256_maskz_fnmsub_ps, -1, -1, -1, -1};
      forms[4] = {_mm256_fmaddsub_ps, _mm256_mask_fmaddsub_ps, _mm256_mask3_fmaddsub_ps, _mm256_maskz_fmaddsub_ps, 1, 1, -1, 1};
      forms[5] = {_mm256_fmsubadd_ps, _mm256_mask_fmsubadd_ps, _mm256_mask3_fmsubadd_ps, _mm256_maskz_fmsubadd_ps, 1, 1, 1, -1};
    } else {
      forms[0] = {_mm256_fmadd_pd, _mm256_mask_fmadd_pd, _mm256_mask3_fmadd_pd, _mm256_maskz_fmadd_pd, 1, 1, 1, 1};
      forms[1] = {_mm256_fmsub_pd, _mm256_mask_fmsub_pd, _mm256_mask3_fmsub_pd, _mm256_maskz_fmsub_pd, 1, 1, -1, -1};
      forms[2] = {_mm256_fnmadd_pd, _mm256_mask_fnmadd_pd, _mm256_mask3_fnmadd_pd, _mm256_maskz_fnmadd_pd, -1, -1, 1, 1};
      forms[3] = {_mm256_fnmsub_pd, _mm256_mask_fnmsub_pd, _mm256_mask3_fnmsub_pd, _mm256_maskz_fnmsub_pd, -1, -1, -1, -1};
      forms[4] = {_mm256_fmaddsub_pd, _mm256_mask_fmaddsub_pd, _mm256_mask3_fmaddsub_pd, _mm256_maskz_fmaddsub_pd, 1, 1, -1, 1};
      forms[5] = {_mm256_fmsubadd_pd, _mm256_mask_fmsubadd_pd, _mm256_mask3_fmsubadd_pd, _mm256_maskz_fmsubadd_pd, 1, 1, 1, -1};
    }
    for (int f = 0; f < 6; f++) {
      const Form &o = forms[f];
      const V r[4] = {o.plain(a, b, c), o.mask(a, k, b, c), o.mask3(a, b, c, k), o.maskz(k, a, b, c)};
      for (int i = 0; i < lanes; i++) {
        const L p = i & 1 ? L(o.odd) * x : L(o.even) * x;
        const L want = std::fma(p, x, i & 1 ? L(o.odd_c) * y : L(o.even_c) * y);
        const bool on = k >> i & 1;
        const L got[4] = {FromBytes<L>(r[0].__u8 + i * sizeof(L)), FromBytes<L>(r[1].__u8 + i * sizeof(L)),
                          FromBytes<L>(r[2].__u8 + i * sizeof(L)), FromBytes<L>(r[3].__u8 + i * sizeof(L))};
        const L keep[4] = {want, on ? want : x, on ? want : y, on ? want : L(0)};
        for (int m = 0; m < 4; m++)
          EXPECT_EQ(Bits(got[m]), Bits(keep[m])) << "form " << f << " kind " << m << " lane " << i;
      }
    }
  });
}
TEST(Fp256RulesTest, FusedFormsRoundOnce) {
  CheckFused<__m256, float>(1.0f + 0x1p-12f, 1.0f + 0x1p-11f, 0x5A, 8);
  CheckFused<__m256, float>(1.0f + 0x1p-12f, -(1.0f + 0x1p-11f), 0xFF, 8);
  CheckFused<__m256d, double>(1.0 + 0x1p-27, 1.0 + 0x1p-26, 0xF6, 4);
  CheckFused<__m256d, double>(1.0 + 0x1p-27, -(1.0 + 0x1p-26), 0x0F, 4);
}

// Roundscale and reduce read imm bits 0-2 and 4-7 only.
TEST(Fp256RulesTest, RoundscaleAndReduceIgnoreBitThreeAndHighBits) {
  __m256 a = Splat<__m256>(1.3f);
  a.__f32[1] = -2.75f, a.__f32[2] = 1e-3f, a.__f32[3] = -7.0f;
  __m256d d = Splat<__m256d>(-2.6875);
  __m256h h = Splat<__m256h>(uint16_t{0x3D33});  // 1.3
  for (int imm : {0x00, 0x13, 0x24, 0x31, 0xF2, 0x57}) {
    for (int extra : {0x08, 0x100, 0x7FFFFF00, -0x100, static_cast<int>(0x80000008u)}) {
      const int wide = imm | extra;
      UnderEachMode([&](uint64_t) {
        EXPECT_TRUE(Same(_mm256_roundscale_ps(a, wide), _mm256_roundscale_ps(a, imm))) << wide;
        EXPECT_TRUE(Same(_mm256_reduce_ps(a, wide), _mm256_reduce_ps(a, imm))) << wide;
        EXPECT_TRUE(Same(_mm256_maskz_roundscale_pd(0x5, d, wide), _mm256_maskz_roundscale_pd(0x5, d, imm)));
        EXPECT_TRUE(Same(_mm256_mask_reduce_pd(d, 0xA, d, wide), _mm256_mask_reduce_pd(d, 0xA, d, imm)));
        EXPECT_TRUE(Same(_mm256_roundscale_ph(h, wide), _mm256_roundscale_ph(h, imm)));
        EXPECT_TRUE(Same(_mm256_reduce_ph(h, wide), _mm256_reduce_ph(h, imm)));
      });
    }
  }
}

// Values at or above 2^(p-1) are already integral: roundscale keeps them
// and reduce gives zero, whatever the caller's direction (scaling such a
// value toward zero would stop at the largest finite value, not overflow).
TEST(Fp256RulesTest, HugeValuesAreIntegralInEveryDirection) {
  const __m256 a = Splat<__m256>(3e38f);
  const __m256d d = Splat<__m256d>(-1.5e308);
  const __m256h h = Splat<__m256h>(uint16_t{0x63D2});  // 1001 = 1000 + 1: 2^M * 1001 overflows a half
  for (int imm : {0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0x11, 0x83}) {
    UnderEachMode([&](uint64_t mode) {
      const bool down = (imm & 7) == 1 || ((imm & 4) && mode == 2);
      __m256 r = _mm256_roundscale_ps(a, imm), z = _mm256_reduce_ps(a, imm);
      __m256d q = _mm256_maskz_roundscale_pd(0xF, d, imm), y = _mm256_maskz_reduce_pd(0xF, d, imm);
      __m256h g = _mm256_roundscale_ph(h, imm);
      for (int i = 0; i < 8; i++) {
        EXPECT_EQ(r.__f32[i], 3e38f) << imm;
        EXPECT_EQ(Bits(z.__f32[i]), down ? 0x80000000u : 0u) << imm << " mode " << mode;
      }
      for (int i = 0; i < 4; i++) {
        EXPECT_EQ(q.__f64[i], -1.5e308) << imm;
        EXPECT_EQ(Bits(y.__f64[i]), down ? 0x8000000000000000ull : 0ull) << imm;
      }
      for (int i = 0; i < 16; i++) EXPECT_EQ(g.__u16[i], 0x63D2) << imm;
    });
  }
  // An infinity reduces to +0.0 for every selector.
  __m256 inf = Splat<__m256>(-INFINITY);
  for (int imm : {0, 1, 0x11, 0xF5}) EXPECT_TRUE(Same(_mm256_reduce_ps(inf, imm), Splat<__m256>(0.0f)));
}

// getmant outside x86's enumerations. libtrovec's SVE forms: intervals
// above 3 keep the normalised exponent, sign controls above 2 act as 0; a
// denormal's exponent field becomes bias - 1 - k. libtrovec512's NEON
// forms decode the arguments as the 128-bit export each half calls.
TEST(Fp256RulesTest, GetmantOutsideTheEnumerations) {
  struct Row {
    double in;
    int interv, sc;
    double out;
  } rows[] = {{-12.0, 4, 0, -12.0}, {-12.0, 7, 1, 12.0},  {-12.0, -1, 3, -12.0}, {12.0, 0, 3, 1.5},
              {-12.0, 0, 7, -1.5},  {-12.0, 2, -1, -0.75}, {0.375, 5, 0, 0.375}, {-0.0, 4, 3, -1.0}};
  UnderEachMode([&](uint64_t) {
    for (const Row &row : rows) {
      const float in_f = static_cast<float>(row.in);
      double want = row.out;
      float want_f = static_cast<float>(row.out);
      if (Is512Build()) {
        want = _mm_getmant_pd(_mm_set1_pd(row.in), static_cast<_MM_MANTISSA_NORM_ENUM>(row.interv),
                              static_cast<_MM_MANTISSA_SIGN_ENUM>(row.sc)).__f64[1];
        want_f = _mm_getmant_ps(_mm_set1_ps(in_f), static_cast<_MM_MANTISSA_NORM_ENUM>(row.interv),
                                static_cast<_MM_MANTISSA_SIGN_ENUM>(row.sc)).__f32[3];
      }
      __m256d r = _mm256_getmant_pd(Splat<__m256d>(row.in), row.interv, row.sc);
      EXPECT_EQ(Bits(r.__f64[3]), Bits(want)) << row.in << " " << row.interv << " " << row.sc;
      __m256 s = _mm256_maskz_getmant_ps(0xFF, Splat<__m256>(in_f), row.interv, row.sc);
      EXPECT_EQ(Bits(s.__f32[7]), Bits(want_f));
    }
    // 2^-149 (k = 22): exponent field 126 - 22 with interval 9 (SVE).
    if (!Is512Build()) {
      __m256 t = _mm256_maskz_getmant_ps(0xFF, Splat<__m256>(uint32_t{1}), 9, 0);
      EXPECT_EQ(Bits(t.__f32[0]), uint32_t{104} << 23);
    }
    __m256h u = _mm256_getmant_ph(Splat<__m256h>(uint16_t{0x0001}), 8, 5);
    EXPECT_EQ(u.__u16[0], uint16_t{(14 - 9) << 10});
  }, true);
}

// Fix-up classifies a denormal b as zero while FPCR.FZ is set and passes
// it on as a zero of its sign; the other rows do not depend on FZ.
TEST(Fp256RulesTest, FixupReadsDenormalsAsZeroUnderFlushToZero) {
  struct Row {
    uint32_t b, c, clear, set;
  } rows[] = {
      {0x3F800000, 0x0000C000, 0x42B40000, 0x42B40000},  // +1.0 -> 90.0
      {0xC0A00000, 0x03000000, 0xFFC00000, 0xFFC00000},  // negative -> indefinite
      {0x80000000, 0x00000600, 0xFF800000, 0xFF800000},  // -0.0 -> -inf by its sign
      {0x00000005, 0x10000100, 0x00000005, 0x00000000},  // denormal: b, or +0.0
      {0x80000005, 0x06000600, 0xFF800000, 0xFF800000},  // negative denormal: -inf either way
      {0x80000005, 0x01000100, 0x80000005, 0x80000000},
  };
  struct Row64 {
    uint64_t b, c, clear, set;
  } rows64[] = {
      {0x3FF0000000000000, 0x0000D000, 0x3FF921FB54442D18, 0x3FF921FB54442D18},  // +1.0 -> pi/2
      {0x8000000000000000, 0x00000600, 0xFFF0000000000000, 0xFFF0000000000000},
      {0x0000000000000005, 0x10000100, 0x0000000000000005, 0x0000000000000000},
      {0x8000000000000005, 0x0F000E00, 0xFFEFFFFFFFFFFFFF, 0x7FEFFFFFFFFFFFFF},
  };
  const uint64_t saved = ReadFpcr();
  for (uint64_t fz : {uint64_t{0}, kFz}) {
    const uint64_t fpcr = (saved & ~kFz) | fz;
    for (const Row &row : rows) {
      WriteFpcr(fpcr);
      __m256 r = _mm256_fixupimm_ps(Splat<__m256>(7.0f), Splat<__m256>(row.b), Splat<__m256i>(row.c), 0);
      EXPECT_EQ(ReadFpcr(), fpcr);
      WriteFpcr(saved);
      EXPECT_EQ(Bits(r.__f32[0]), fz ? row.set : row.clear) << std::hex << row.b << " fz " << fz;
    }
    for (const Row64 &row : rows64) {
      WriteFpcr(fpcr);
      __m256d q = _mm256_maskz_fixupimm_pd(0xF, Splat<__m256d>(7.0), Splat<__m256d>(row.b),
                                           Splat<__m256i>(row.c), 0xFF);
      EXPECT_EQ(ReadFpcr(), fpcr);
      WriteFpcr(saved);
      EXPECT_EQ(Bits(q.__f64[3]), fz ? row.set : row.clear) << std::hex << row.b << " fz " << fz;
    }
  }
}

// fpclass reads imm bits 0-7 only.
TEST(Fp256RulesTest, FpclassIgnoresHighImmediateBits) {
  __m256 a;
  for (int i = 0; i < 8; i++) a.__f32[i] = i - 3.5f;
  for (int imm : {0x01, 0x40, 0x81, 0xFF})
    EXPECT_EQ(_mm256_fpclass_ps_mask(a, imm | 0x300), _mm256_fpclass_ps_mask(a, imm));
}

// getexp is floor(log2 |x|) on both sides of every power of two.
TEST(Fp256RulesTest, GetexpAtEveryPowerOfTwo) {
  UnderEachMode([](uint64_t) {
    for (int k = -1074; k <= 1023; k++) {
      __m256d x;
      x.__f64[0] = std::ldexp(1.0, k);
      x.__f64[1] = std::nextafter(x.__f64[0], 0.0);
      x.__f64[2] = -x.__f64[0];
      x.__f64[3] = std::nextafter(x.__f64[0], INFINITY);
      __m256d e = _mm256_getexp_pd(x);
      EXPECT_EQ(e.__f64[0], k);
      if (k > -1074) EXPECT_EQ(e.__f64[1], k - 1) << k;
      EXPECT_EQ(e.__f64[2], k);
      if (k > -1074) EXPECT_EQ(e.__f64[3], k);
    }
    for (int k = -149; k <= 127; k++) {
      __m256 x = Splat<__m256>(std::ldexp(1.0f, k));
      x.__f32[1] = std::nextafter(x.__f32[0], 0.0f);
      __m256 e = _mm256_mask_getexp_ps(x, 0xFF, x);
      EXPECT_EQ(e.__f32[0], k);
      if (k > -149) EXPECT_EQ(e.__f32[1], k - 1) << k;
    }
    for (int k = -24; k <= 15; k++) {
      uint16_t p = k >= -14 ? static_cast<uint16_t>((k + 15) << 10) : static_cast<uint16_t>(1u << (k + 24));
      __m256h x = Splat<__m256h>(p);
      x.__u16[1] = static_cast<uint16_t>(p - 1);
      __m256h e = _mm256_getexp_ph(x);
      __m256 wide = _mm256_maskz_getexp_ps(0xFF, Splat<__m256>(static_cast<float>(k)));
      (void)wide;
      EXPECT_EQ(e.__u16[0], _mm256_getexp_ph(Splat<__m256h>(p)).__u16[0]);
      __fp16 got;
      std::memcpy(&got, &e.__u16[0], 2);
      EXPECT_EQ(static_cast<float>(got), k);
      std::memcpy(&got, &e.__u16[1], 2);
      if (k > -24) EXPECT_EQ(static_cast<float>(got), k - 1) << k;
    }
  });
}

// rcp14 is within 2^-14 of 1/x over the whole range; where 1/x is
// subnormal, within that or the subnormal's own spacing.
TEST(Fp256RulesTest, Rcp14WithinBoundOverTheWholeRange) {
  for (int e = -149; e <= 127; e++) {
    __m256 x;
    for (int i = 0; i < 8; i++) x.__f32[i] = std::ldexp(1.0f + i / 8.0f + 1.0f / 1024, e) * (i & 1 ? -1 : 1);
    __m256 r = _mm256_maskz_rcp14_ps(0xFF, x);
    for (int i = 0; i < 8; i++) {
      double exact = 1.0 / x.__f32[i];
      double bound = std::fmax(std::fabs(exact) * 0x1p-14, 0x1p-149);
      if (std::fabs(exact) >= 0x1p128) EXPECT_TRUE(std::isinf(r.__f32[i])) << x.__f32[i];
      else EXPECT_LE(std::fabs(r.__f32[i] - exact), bound) << x.__f32[i];
    }
  }
  for (int e = -1074; e <= 1023; e += 3) {
    __m256d x;
    for (int i = 0; i < 4; i++) x.__f64[i] = std::ldexp(1.0 + i / 4.0 + 1.0 / 4096, e) * (i & 1 ? -1 : 1);
    __m256d r = _mm256_mask_rcp14_pd(x, 0xF, x);
    for (int i = 0; i < 4; i++) {
      long double exact = 1.0L / x.__f64[i];
      long double bound = std::fmax(std::fabs(exact) * 0x1p-14L, 0x1p-1074L);
      if (std::fabs(exact) >= 0x1p1024L) EXPECT_TRUE(std::isinf(r.__f64[i])) << x.__f64[i];
      else EXPECT_LE(std::fabs(r.__f64[i] - exact), bound) << x.__f64[i];
    }
  }
  __m256 s;
  const float special[8] = {0.0f, -0.0f, INFINITY, -INFINITY, 0x1p-140f, -0x1p-140f, 2.0f, 1.0f};
  std::memcpy(&s, special, 32);
  __m256 r = _mm256_maskz_rcp14_ps(0xFF, s);
  EXPECT_EQ(r.__f32[0], INFINITY);
  EXPECT_EQ(r.__f32[1], -INFINITY);
  EXPECT_EQ(Bits(r.__f32[2]), 0u);
  EXPECT_EQ(Bits(r.__f32[3]), 0x80000000u);
  EXPECT_EQ(r.__f32[4], INFINITY);
  EXPECT_EQ(r.__f32[5], -INFINITY);
  EXPECT_NEAR(r.__f32[6], 0.5f, 0.5f * 0x1p-14f);
  EXPECT_TRUE(Same(_mm256_maskz_rcp14_pd(0xF0, Splat<__m256d>(3.0)), Splat<__m256d>(0.0)));
}


// Masked dot products select on the final result: src, or +0.0.
TEST(Fp256RulesTest, MaskedBf16DotKeepsSrcOrZero) {
  __m256 src = Splat<__m256>(1.0f);
  __m256bh ones = Splat<__m256bh>(uint16_t{0x3F80});
  UnderEachMode([&](uint64_t) {
    __m256 r = _mm256_dpbf16_ps(src, ones, ones);
    __m256 m = _mm256_mask_dpbf16_ps(src, 0x5A, ones, ones);
    __m256 z = _mm256_maskz_dpbf16_ps(0, src, ones, ones);
    for (int i = 0; i < 8; i++) {
      EXPECT_EQ(r.__f32[i], 3.0f);
      EXPECT_EQ(m.__f32[i], (0x5A >> i & 1) ? 3.0f : 1.0f);
      EXPECT_EQ(Bits(z.__f32[i]), 0u);
    }
  }, true);
}

// The masked class test never reports a lane its mask leaves out.
TEST(Fp256RulesTest, MaskedFpclassStaysInsideItsMask) {
  __m256h a = Splat<__m256h>(uint16_t{0xFC00});
  a.__u16[3] = 0x7E00;
  EXPECT_EQ(_mm256_fpclass_ph_mask(a, 0x10), 0xFFF7);
  EXPECT_EQ(_mm256_mask_fpclass_ph_mask(0x00FF, a, 0x10), 0x00F7);
  EXPECT_EQ(_mm256_fpclass_ph_mask(a, 0x40), 0);  // -inf is not a negative finite value
}

}  // namespace
