// Results of the unmasked 128-bit families for inputs x86 cannot express
// or leaves undefined: rounding controls the x86 compilers reject, shift
// counts at or above the lane width and negative ones, immediates and lane
// indices beyond their field, and the comi/ucomi NaN cases (x86's
// published definition; GCC's header returns raw flags there).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "unit_support.h"

extern "C" {
__m128i _mm_dpbusd_epi32_neon(__m128i src, __m128i a, __m128i b);
__m128i _mm_lzcnt_epi64_neon(__m128i a);
}

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Restores the caller's FPCR whatever a test sets.
class Neon128Rules : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = ReadFpcr(); }
  void TearDown() override { WriteFpcr(saved_); }
  uint64_t saved_ = 0;
};

bool Same(const __m128i &a, const __m128i &b) { return std::memcmp(&a, &b, 16) == 0; }

TEST_F(Neon128Rules, ShiftCountsBeyondTheLaneGiveZeroOrSignFill) {
  const __m128i a = _mm_set_epi32(-5, 0x40000000, 7, -0x7fffffff);
  const __m128i zero = _mm_setzero_si128();
  const __m128i signs = _mm_set_epi32(-1, 0, 0, -1);
  const int counts[] = {32, 33, 200, -1, -32, std::numeric_limits<int>::min()};
  for (int n : counts) {
    EXPECT_TRUE(Same(_mm_slli_epi32(a, n), zero)) << n;
    EXPECT_TRUE(Same(_mm_srli_epi32(a, n), zero)) << n;
    EXPECT_TRUE(Same(_mm_srai_epi32(a, n), signs)) << n;
  }
  for (int n : {64, 65, -1}) EXPECT_TRUE(Same(_mm_slli_epi64(a, n), zero)) << n;
  EXPECT_TRUE(Same(_mm_srli_epi16(a, 16), zero));
  // Count vectors: the whole low 64 bits count, the high 64 bits never.
  EXPECT_TRUE(Same(_mm_sll_epi64(a, _mm_set_epi64x(0, 64)), zero));
  EXPECT_TRUE(Same(_mm_sll_epi64(a, _mm_set_epi64x(-1, 3)), _mm_slli_epi64(a, 3)));
  EXPECT_TRUE(Same(_mm_srl_epi32(a, _mm_set_epi64x(0, 1LL << 32)), zero));
  EXPECT_TRUE(Same(_mm_sra_epi16(a, _mm_set_epi64x(0, -1)), _mm_srai_epi16(a, 15)));
  // Per-lane counts, unsigned.
  const __m128i v = _mm_sllv_epi32(_mm_set1_epi32(1), _mm_set_epi32(-1, 32, 31, 0));
  EXPECT_TRUE(Same(v, _mm_set_epi32(0, 0, INT32_MIN, 1)));
  EXPECT_TRUE(Same(_mm_srlv_epi16(_mm_set1_epi16(-1), _mm_set_epi16(-1, 16, 15, 0, 1, 2, 17, 3)),
                   _mm_set_epi16(0, 0, 1, -1, 0x7fff, 0x3fff, 0, 0x1fff)));
}

TEST_F(Neon128Rules, ImmediatesAreCutToTheirField) {
  const __m128i a = _mm_setr_epi8(-1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, -128);
  const __m128i b = _mm_set1_epi8(0x55);
  EXPECT_EQ(_mm_extract_epi8(a, 16), 255);
  EXPECT_EQ(_mm_extract_epi8(a, 17), 1);
  EXPECT_EQ(_mm_extract_epi16(a, 9), 0x0302);
  EXPECT_EQ(_mm_extract_epi32(a, -1), _mm_extract_epi32(a, 3));
  EXPECT_EQ(_mm_extract_epi64(a, 5), _mm_extract_epi64(a, 1));
  EXPECT_EQ(_mm_extract_ps(_mm_castsi128_ps(a), 6), _mm_extract_epi32(a, 2));
  EXPECT_TRUE(Same(_mm_insert_epi8(a, 0x1ff, 17), _mm_insert_epi8(a, 0xff, 1)));
  EXPECT_TRUE(Same(_mm_insert_epi16(a, 9, 9), _mm_insert_epi16(a, 9, 1)));
  EXPECT_TRUE(Same(_mm_insert_epi32(a, 9, 7), _mm_insert_epi32(a, 9, 3)));
  EXPECT_TRUE(Same(_mm_insert_epi64(a, 9, 2), _mm_insert_epi64(a, 9, 0)));
  EXPECT_TRUE(Same(_mm_blend_epi16(a, b, 0x1A5), _mm_blend_epi16(a, b, 0xA5)));
  EXPECT_TRUE(Same(_mm_shuffle_epi32(a, 0x100 | 0x1b), _mm_shuffle_epi32(a, 0x1b)));
  EXPECT_TRUE(Same(_mm_alignr_epi32(a, b, 5), _mm_alignr_epi32(a, b, 1)));
  EXPECT_TRUE(Same(_mm_alignr_epi64(a, b, 3), _mm_alignr_epi64(a, b, 1)));
  const __m128 f = _mm_setr_ps(1, 2, 3, 4), g = _mm_setr_ps(1, kNaN, 0, 4);
  EXPECT_TRUE(Same(_mm_castps_si128(_mm_cmp_ps(f, g, 33)), _mm_castps_si128(_mm_cmp_ps(f, g, 1))));
  EXPECT_TRUE(Same(_mm_castps_si128(_mm_dp_ps(f, g, 0x171)), _mm_castps_si128(_mm_dp_ps(f, g, 0x71))));
  EXPECT_EQ(_mm_comi_round_ss(g, g, 36, 8), _mm_comi_round_ss(g, g, 4, 8));
}

TEST_F(Neon128Rules, ByteCountsBeyondTheVectorGiveZero) {
  const __m128i a = _mm_setr_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15);
  const __m128i b = _mm_set1_epi8(-1);
  const __m128i zero = _mm_setzero_si128();
  for (int n : {16, 32, 200, 256, -1, -16}) {
    EXPECT_TRUE(Same(_mm_slli_si128(a, n), zero)) << n;
    EXPECT_TRUE(Same(_mm_srli_si128(a, n), zero)) << n;
    EXPECT_TRUE(Same(_mm_bsrli_si128(a, n), zero)) << n;
  }
  for (int n : {32, 33, 256, 1000, -1, std::numeric_limits<int>::min()})
    EXPECT_TRUE(Same(_mm_alignr_epi8(a, b, n), zero)) << n;
  EXPECT_TRUE(Same(_mm_alignr_epi8(a, b, 20), _mm_srli_si128(a, 4)));
}

// Arithmetic controls outside 8 to 11 (and _mm_round_ps controls outside
// 0 to 3 and 8 to 11) round in the current direction, which the test sets
// to up: 1 + 2^-60 then gives the next double above 1.
TEST_F(Neon128Rules, UnacceptedRoundingControlsUseTheCurrentDirection) {
  _MM_SET_ROUNDING_MODE(_MM_ROUND_UP);
  const uint64_t fpcr = ReadFpcr();
  const __m128d one = _mm_set_sd(1.0), tiny = _mm_set_sd(0x1p-60);
  for (int r : {0, 1, 3, 4, 5, 7, 12, 15, 16, 255, -1}) {
    EXPECT_EQ(_mm_cvtsd_f64(_mm_add_round_sd(one, tiny, r)), std::nextafter(1.0, 2.0)) << r;
    EXPECT_EQ(ReadFpcr(), fpcr) << r;
  }
  EXPECT_EQ(_mm_cvtsd_f64(_mm_add_round_sd(one, tiny, 9)), 1.0);
  EXPECT_EQ(_mm_cvtss_f32(_mm_div_round_ss(_mm_set_ss(1), _mm_set_ss(3), 11)),
            std::nextafter(1.0f / 3.0f, 0.0f));
  EXPECT_EQ(_mm_cvtss_f32(_mm_cvt_roundi32_ss(_mm_setzero_ps(), 16777217, 2)), 16777218.0f);
  for (int r : {12, 13, 15, 16, 100, -1})
    EXPECT_EQ(_mm_cvtss_f32(_mm_round_ps(_mm_set1_ps(2.5f), r)), 3.0f) << r;
  EXPECT_EQ(_mm_cvtss_f32(_mm_round_ps(_mm_set1_ps(2.5f), 8)), 2.0f);
  // Half precision: bit 2 or a value beyond a byte means the current one.
  EXPECT_EQ(_cvtss_sh(1.00048828125f, 256), 0x3C01);
  EXPECT_EQ(_cvtss_sh(1.00048828125f, -1), 0x3C01);
  EXPECT_EQ(_cvtss_sh(1.00048828125f, 3), 0x3C00);
  EXPECT_EQ(ReadFpcr(), fpcr);
}

// Conversion controls other than 4 and 8 to 11 give 0 for every input.
TEST_F(Neon128Rules, UnacceptedConversionControlsGiveZero) {
  const __m128d d = _mm_set_sd(-7.5);
  const __m128 f = _mm_set_ss(12.5f);
  for (int r : {0, 3, 5, 7, 12, 255, -1}) {
    EXPECT_EQ(_mm_cvt_roundsd_i32(d, r), 0) << r;
    EXPECT_EQ(_mm_cvt_roundsd_i64(d, r), 0) << r;
    EXPECT_EQ(_mm_cvt_roundsd_u32(d, r), 0u) << r;
    EXPECT_EQ(_mm_cvt_roundss_u64(f, r), 0u) << r;
    EXPECT_EQ(_mm_cvt_roundss_si32(f, r), 0) << r;
  }
}

TEST_F(Neon128Rules, UnsignedConversionEdges) {
  const struct {
    double x;
    int r;
    unsigned want;
  } cases[] = {{-0.4, 8, 0},           {-0.6, 8, 0xFFFFFFFF}, {-1.0, 10, 0xFFFFFFFF},
               {-1.0, 11, 0xFFFFFFFF}, {-0.9, 11, 0},         {4294967295.6, 8, 0xFFFFFFFF},
               {4294967294.4, 8, 0xFFFFFFFE}, {kNaN, 9, 0xFFFFFFFF}, {-0.5, 9, 0xFFFFFFFF}};
  for (const auto &c : cases)
    EXPECT_EQ(_mm_cvt_roundsd_u32(_mm_set_sd(c.x), c.r), c.want) << c.x << " " << c.r;
  EXPECT_EQ(_mm_cvt_roundsd_u64(_mm_set_sd(0x1p64), 8), ~0ull);
}

// x86's published definition: eq, lt, le, gt, ge are false for NaN, neq
// is true.
TEST_F(Neon128Rules, ScalarComparesOfNaN) {
  const __m128 n = _mm_set1_ps(NAN), one = _mm_set1_ps(1.0f);
  const __m128d nd = _mm_set1_pd(kNaN), oned = _mm_set1_pd(1.0);
  const int ss[] = {_mm_comieq_ss(n, one), _mm_comilt_ss(n, one), _mm_comile_ss(one, n),
                    _mm_comigt_ss(n, one), _mm_comige_ss(one, n), _mm_ucomieq_ss(n, n),
                    _mm_ucomilt_ss(one, n), _mm_ucomile_ss(n, n), _mm_ucomigt_ss(one, n),
                    _mm_ucomige_ss(n, one)};
  for (int r : ss) EXPECT_EQ(r, 0);
  const int sd[] = {_mm_comieq_sd(nd, oned), _mm_comilt_sd(nd, oned), _mm_comile_sd(oned, nd),
                    _mm_comigt_sd(nd, oned), _mm_comige_sd(oned, nd), _mm_ucomieq_sd(nd, nd),
                    _mm_ucomilt_sd(oned, nd), _mm_ucomile_sd(nd, nd), _mm_ucomigt_sd(oned, nd),
                    _mm_ucomige_sd(nd, oned)};
  for (int r : sd) EXPECT_EQ(r, 0);
  EXPECT_EQ(_mm_comineq_ss(n, one), 1);
  EXPECT_EQ(_mm_ucomineq_ss(n, n), 1);
  EXPECT_EQ(_mm_comineq_sd(nd, oned), 1);
  EXPECT_EQ(_mm_ucomineq_sd(oned, nd), 1);
  EXPECT_EQ(_mm_comige_sd(oned, oned), 1);
}

// The NEON twins behind the plain names: libtrovec512 exports them, and
// libtrovec until the SVE forms exist; both compute the same.
TEST_F(Neon128Rules, NeonTwinsAgreeWithThePlainNames) {
  const __m128i src = _mm_set_epi32(0x7FFFFFF0, -1, 0, INT32_MIN);
  const __m128i a = _mm_set1_epi8(-1), b = _mm_set_epi8(127, 127, 127, 127, -128, -128, -128, -128,
                                                         1, 2, 3, 4, 0, 0, 0, 0);
  EXPECT_TRUE(Same(_mm_dpbusd_epi32(src, a, b), _mm_dpbusd_epi32_neon(src, a, b)));
  const __m128i sat = _mm_dpbusds_epi32(src, a, b);
  EXPECT_EQ(sat.__i32[3], INT32_MAX);
  EXPECT_EQ(_mm_dpbusd_epi32(src, a, b).__i32[3], static_cast<int32_t>(0x7FFFFFF0u + 4 * 32385u));
  const __m128i z = _mm_set_epi64x(0x0000000100000001LL, 0);
  EXPECT_TRUE(Same(_mm_lzcnt_epi64_neon(z), _mm_set_epi64x(31, 64)));
  EXPECT_TRUE(Same(_mm_lzcnt_epi64(z), _mm_set_epi64x(31, 64)));
}

}  // namespace

// Control 4 converts in the current direction: under each rounding mode it
// gives what the explicit control of that direction gives, also through
// _mm_cvtss_si64 (-2.7 becomes -2 toward zero and -3 to nearest).
TEST_F(Neon128Rules, CurrentDirectionConversionsFollowTheRoundingMode) {
  const struct {
    unsigned mode;
    int control;
  } modes[] = {{_MM_ROUND_NEAREST, 8}, {_MM_ROUND_DOWN, 9}, {_MM_ROUND_UP, 10},
               {_MM_ROUND_TOWARD_ZERO, 11}};
  for (const auto &m : modes) {
    _MM_SET_ROUNDING_MODE(m.mode);
    for (double x : {-2.7, -2.5, 2.5, 3.5, 0.4, -0.4, 1e300, kNaN}) {
      const __m128d d = _mm_set_sd(x);
      EXPECT_EQ(_mm_cvt_roundsd_i64(d, 4), _mm_cvt_roundsd_i64(d, m.control)) << x;
      EXPECT_EQ(_mm_cvt_roundsd_i32(d, 4), _mm_cvt_roundsd_i32(d, m.control)) << x;
      EXPECT_EQ(_mm_cvt_roundsd_u32(d, 4), _mm_cvt_roundsd_u32(d, m.control)) << x;
      EXPECT_EQ(_mm_cvt_roundsd_u64(d, 4), _mm_cvt_roundsd_u64(d, m.control)) << x;
      EXPECT_EQ(_mm_cvtss_si64(_mm_set_ss((float)x)),
                _mm_cvt_roundsd_i64(_mm_set_sd((float)x), m.control)) << x;
    }
  }
  _MM_SET_ROUNDING_MODE(_MM_ROUND_TOWARD_ZERO);
  EXPECT_EQ(_mm_cvtss_si64(_mm_set_ss(-2.7f)), -2);
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  EXPECT_EQ(_mm_cvtss_si64(_mm_set_ss(-2.7f)), -3);
}
