// 256-bit short-vector math and exponentials: every wrapper is its 128-bit
// function on each half, the exponentials are the C library per lane, the
// degree functions are exact at multiples of 90, and sincos writes its 32
// bytes of cosines and nothing else.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "unit_support.h"

namespace {

// Special values and values of many magnitudes, both signs, 8 per vector.
std::vector<double> Inputs() {
  // The 24 fixed entries are signed zeros, infinities, a NaN, small integers, tiny and huge
  // magnitudes, 710 and -745 (past where the double exponential overflows and underflows) and
  // whole-degree angles. With the 64 random values below the list holds 88 entries.
  std::vector<double> v = {0.0, -0.0, INFINITY, -INFINITY, NAN,    1.0,   -1.0,  0.5,
                           2.0, 3.0,  -2.5,     2.5,       1e-20,  -1e-10, 89.0, 710.,
                           -745., 1e300, 180.0, 270.0,     0.999,  -0.7,  45.0,  1e-300};
  // The seed is fixed, so every run sees the same inputs and any failure reproduces.
  std::mt19937_64 rng(49);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  // ldexp scales a value in [-1, 1) by 2^-30 to 2^30 with no rounding, so the random inputs span
  // about 18 decades.
  for (int i = 0; i < 64; i++) v.push_back(std::ldexp(unit(rng), exponent(rng)));
  return v;
}

// Fills the four double lanes from x[0..3]. Callers pass windows of eight, so the same pointer
// also feeds Ps.
__m256d Pd(const double *x) {
  __m256d v;
  for (int i = 0; i < 4; i++) v.__f64[i] = x[i];
  return v;
}
// Fills eight float lanes from x[0..7], rounding each double to float. 1e300 becomes infinity and
// 1e-300 becomes zero.
__m256 Ps(const double *x) {
  __m256 v;
  for (int i = 0; i < 8; i++) v.__f32[i] = float(x[i]);
  return v;
}
// Copies the 16 bytes of half h (0 is the low half, 1 the high half) into a 128-bit vector. Double
// and float wrappers both pass through it byte for byte.
__m128 Half(const __m256 &v, int h) { return FromBytes<__m128>(v.__u8 + 16 * h); }

// W1 makes a table row from a bare function name: its string for failure messages, the 256-bit
// function and the 128-bit function of the same name.
#define W1(n) {#n, _mm256_##n, _mm_##n}
// A 256-bit double function paired with its 128-bit counterpart. The test applies half to each
// half of the input and compares the bytes with what wide returns.
struct UnaryPd {
  const char *name;
  __m256d (*wide)(__m256d);
  __m128d (*half)(__m128d);
};
struct UnaryPs {
  const char *name;
  __m256 (*wide)(__m256);
  __m128 (*half)(__m128);
};
// The exponentials are listed here too: this test covers them half by half, and the next test
// covers them per lane against the C library.
const UnaryPd kUnaryPd[] = {
    W1(acos_pd),  W1(acosh_pd),      W1(asin_pd),       W1(asinh_pd),      W1(atan_pd),
    W1(atanh_pd), W1(cbrt_pd),       W1(invcbrt_pd),    W1(invsqrt_pd),    W1(cos_pd),
    W1(cosh_pd),  W1(sin_pd),        W1(sinh_pd),       W1(tan_pd),        W1(tanh_pd),
    W1(cosd_pd),  W1(sind_pd),       W1(tand_pd),       W1(erf_pd),        W1(erfc_pd),
    W1(erfinv_pd), W1(cdfnorm_pd),   W1(log_pd),        W1(log10_pd),      W1(log2_pd),
    W1(log1p_pd), W1(trunc_pd),      W1(svml_ceil_pd),  W1(svml_floor_pd), W1(svml_round_pd),
    W1(svml_sqrt_pd), W1(exp_pd),    W1(exp10_pd),      W1(exp2_pd),       W1(expm1_pd)};
// The complex forms clog, csqrt and cexp are compared byte for byte per half, like the rest.
const UnaryPs kUnaryPs[] = {
    W1(acos_ps),  W1(acosh_ps),      W1(asin_ps),       W1(asinh_ps),      W1(atan_ps),
    W1(atanh_ps), W1(cbrt_ps),       W1(invcbrt_ps),    W1(invsqrt_ps),    W1(cos_ps),
    W1(cosh_ps),  W1(sin_ps),        W1(sinh_ps),       W1(tan_ps),        W1(tanh_ps),
    W1(cosd_ps),  W1(sind_ps),       W1(tand_ps),       W1(erf_ps),        W1(erfc_ps),
    W1(erfinv_ps), W1(cdfnorm_ps),   W1(log_ps),        W1(log10_ps),      W1(log2_ps),
    W1(log1p_ps), W1(trunc_ps),      W1(svml_ceil_ps),  W1(svml_floor_ps), W1(svml_round_ps),
    W1(svml_sqrt_ps), W1(erfcinv_ps), W1(cdfnorminv_ps), W1(exp2_ps),      W1(exp10_ps),
    W1(clog_ps),  W1(csqrt_ps),      W1(cexp_ps),       W1(exp_ps),        W1(expm1_ps)};
struct BinaryPd {
  const char *name;
  __m256d (*wide)(__m256d, __m256d);
  __m128d (*half)(__m128d, __m128d);
};
struct BinaryPs {
  const char *name;
  __m256 (*wide)(__m256, __m256);
  __m128 (*half)(__m128, __m128);
};
// For binary functions the second operand comes from a different window of the inputs.
const BinaryPd kBinaryPd[] = {W1(atan2_pd), W1(pow_pd), W1(hypot_pd)};
const BinaryPs kBinaryPs[] = {W1(atan2_ps), W1(pow_ps), W1(hypot_ps)};
#undef W1

// Half h of the wide result, bit for bit, is the 128-bit function of half h.
template <typename Wide>
void ExpectHalves(const char *name, const Wide &got, const __m128 (&want)[2], size_t at) {
  // memcmp compares bits, so NaN payloads and the sign of zero must match too. ASSERT returns from
  // this helper at the first bad half.
  for (int h = 0; h < 2; h++)
    ASSERT_EQ(std::memcmp(got.__u8 + 16 * h, want[h].__u8, 16), 0) << name << " half " << h << " of inputs at " << at;
}

// Each test reads the floating-point control register before it runs and expects the same value
// afterwards, so no wrapper may leave that register changed.
class Svml256Test : public ::testing::Test {
 protected:
  void SetUp() override { fpcr_ = ReadFpcr(); }
  void TearDown() override { EXPECT_EQ(ReadFpcr(), fpcr_); }
  uint64_t fpcr_;
};

}  // namespace

TEST_F(Svml256Test, EachHalfIsThe128BitFunction) {
  const std::vector<double> in = Inputs();
  // Windows start at every third input and overlap. With 88 inputs, i runs 0, 3, ..., 78, giving
  // 27 windows.
  for (size_t i = 0; i + 8 <= in.size(); i += 3) {
    // j stays within 0..79, so in[j..j+7] exists. For example, i = 3 gives (21 + 5) % 80 = 26.
    const size_t j = (i * 7 + 5) % (in.size() - 8);  // the second operand
    const __m256d a = Pd(&in[i]), b = Pd(&in[j]);
    // These are the same windows rounded to float, so the float tables also meet float overflow
    // and underflow.
    const __m256 fa = Ps(&in[i]), fb = Ps(&in[j]);
    for (const auto &f : kUnaryPd) {
      const __m128 want[2] = {f.half(Half(a, 0)), f.half(Half(a, 1))};
      ExpectHalves(f.name, f.wide(a), want, i);
    }
    for (const auto &f : kUnaryPs) {
      const __m128 want[2] = {f.half(Half(fa, 0)), f.half(Half(fa, 1))};
      ExpectHalves(f.name, f.wide(fa), want, i);
    }
    for (const auto &f : kBinaryPd) {
      const __m128 want[2] = {f.half(Half(a, 0), Half(b, 0)), f.half(Half(a, 1), Half(b, 1))};
      ExpectHalves(f.name, f.wide(a, b), want, i);
    }
    for (const auto &f : kBinaryPs) {
      const __m128 want[2] = {f.half(Half(fa, 0), Half(fb, 0)), f.half(Half(fa, 1), Half(fb, 1))};
      ExpectHalves(f.name, f.wide(fa, fb), want, i);
    }
  }
}

TEST_F(Svml256Test, ExponentialsAreTheLibraryPerLane) {
  // Each exponential comes with its 256-bit double and float forms and a double reference; a null
  // float form is skipped.
  struct Exp {
    const char *name;
    __m256d (*pd)(__m256d);
    __m256 (*ps)(__m256);
    double (*ref)(double);
  };
  // exp2 and exp10 have no float entry here, so their float forms are covered only half by half in
  // the test above.
  const Exp kExp[] = {
      {"exp", _mm256_exp_pd, _mm256_exp_ps, [](double x) { return std::exp(x); }},
      {"exp2", _mm256_exp2_pd, nullptr, [](double x) { return std::pow(2.0, x); }},
      {"exp10", _mm256_exp10_pd, nullptr, [](double x) { return std::pow(10.0, x); }},
      {"expm1", _mm256_expm1_pd, _mm256_expm1_ps, [](double x) { return std::expm1(x); }},
  };
  // A NaN result matches any NaN; every other result must match bit for bit, signed zero included.
  // The auto parameters let one lambda compare both doubles and floats.
  auto same = [](auto want, auto got) {
    return std::isnan(want) ? std::isnan(got) : std::memcmp(&want, &got, sizeof want) == 0;
  };
  const std::vector<double> in = Inputs();
  for (const auto &f : kExp) {
    // The step is 4 and the window is 8: the double form reads lanes i..i+3 and the float form
    // reads i..i+7.
    for (size_t i = 0; i + 8 <= in.size(); i += 4) {
      const __m256d d = f.pd(Pd(&in[i]));
      for (int l = 0; l < 4; l++)
        EXPECT_TRUE(same(f.ref(in[i + l]), d.__f64[l])) << f.name << "_pd(" << in[i + l] << ") = " << d.__f64[l];
      if (!f.ps) continue;
      const __m256 s = f.ps(Ps(&in[i]));
      for (int l = 0; l < 8; l++) {
        // x is the input as the float lane holds it. The reference widens it exactly, computes in
        // double and rounds once to float.
        const float x = float(in[i + l]);
        EXPECT_TRUE(same(float(f.ref(double(x))), s.__f32[l])) << f.name << "_ps(" << x << ") = " << s.__f32[l];
      }
    }
  }
  // expm1 keeps tiny arguments, where exp(x) - 1 is 0; exp_ps overflows
  // only when the double result is rounded to float.
  const double tiny[4] = {1e-20, -1e-300, 0.0, -INFINITY};
  // 1e-20 and -1e-300 must come back unchanged, 0 must give +0, and -infinity must give exactly
  // -1.
  const __m256d e = _mm256_expm1_pd(Pd(tiny));
  EXPECT_EQ(e.__f64[0], 1e-20);
  EXPECT_EQ(e.__f64[1], -1e-300);
  EXPECT_TRUE(e.__f64[2] == 0 && !std::signbit(e.__f64[2]));
  EXPECT_EQ(e.__f64[3], -1.0);
  // Ps reads eight values, so the array has eight. 88.8 is above ln(FLT_MAX) ≈ 88.72, so its
  // exponential is finite in double but infinite once rounded to float. -1e-30 is a normal float,
  // which expm1 must return unchanged.
  const double small[8] = {1e-10, 88.8, 0, 0, 0, 0, 0, -1e-30};
  const __m256 s = _mm256_expm1_ps(Ps(small));
  // The expected value starts from 1e-10 as a float, since that is what the lane holds, not from
  // the double 1e-10.
  EXPECT_EQ(s.__f32[0], float(std::expm1(double(1e-10f))));
  EXPECT_EQ(s.__f32[7], -1e-30f);
  EXPECT_EQ(_mm256_exp_ps(Ps(small)).__f32[1], INFINITY);
}

// sin and cos of n * 90 degrees are exact: 0 (the sine's with the sign
// of x, the cosine's +0) and +-1, for large n too.
TEST_F(Svml256Test, DegreesExactAtMultiplesOf90) {
  // These are the sines at 0, 90, 180 and 270 degrees, indexed by |n| mod 4. The cosine uses the
  // next index, because cos x = sin(x + 90).
  const double kSin[4] = {0, 1, 0, -1};
  // n0 = 0 covers small angles. 2^32 and -2^45 give large multiples, where a reduction of x that
  // is not exact would leave a nonzero remainder.
  for (double n0 : {0.0, 0x1p32, -0x1p45}) {
    for (int k = -9; k <= 9; k++) {
      const double n = n0 + k, x = 90 * n;  // exact
      // m comes from |n| and the sine is odd. For example, n = -3 gives m = 3, sin_want = -(-1) =
      // 1 and cos_want = kSin[0] = 0, matching sin(-270) = 1 and cos(-270) = 0.
      const int m = int(std::fmod(std::fabs(n), 4));
      // For negative n with m of 0 or 2, sin_want is -0.0, the zero with the sign of x that the
      // signbit check below requires.
      const double sin_want = n < 0 ? -kSin[m] : kSin[m], cos_want = kSin[(m + 1) % 4];
      // Only the first four lanes go into the double vector; all eight go into the float one.
      const double xs[8] = {x, x, x, x, x, x, x, x};
      const __m256d s = _mm256_sind_pd(Pd(xs)), c = _mm256_cosd_pd(Pd(xs));
      for (int l = 0; l < 4; l++) {
        EXPECT_EQ(s.__f64[l], sin_want) << "sind " << x;
        EXPECT_EQ(c.__f64[l], cos_want) << "cosd " << x;
        EXPECT_EQ(std::signbit(s.__f64[l]), std::signbit(sin_want)) << "sind " << x;
        // A zero cosine must be +0, and EXPECT_EQ alone would also accept -0.
        EXPECT_FALSE(cos_want == 0 && std::signbit(c.__f64[l])) << "cosd " << x;
      }
      if (n0 != 0) continue;  // 90 n is a float only for small n
      const __m256 sf = _mm256_sind_ps(Ps(xs)), cf = _mm256_cosd_ps(Ps(xs));
      for (int l = 0; l < 8; l++) {
        EXPECT_EQ(sf.__f32[l], float(sin_want)) << "sind_ps " << x;
        EXPECT_EQ(cf.__f32[l], float(cos_want)) << "cosd_ps " << x;
      }
    }
  }
  // Elsewhere within about a unit of the sine and cosine of x degrees.
  std::mt19937_64 rng(90);
  // Degree arguments are up to 1e6 in size with both signs; extra lanes hold x/7 and the tiny
  // 1e-5.
  std::uniform_real_distribution<double> deg(-1e6, 1e6);
  for (int i = 0; i < 200; i++) {
    const double x = deg(rng), xs[8] = {x, -x, x / 7, 1e-5, 0, 0, 0, 0};
    const __m256d s = _mm256_sind_pd(Pd(xs)), c = _mm256_cosd_pd(Pd(xs));
    for (int l = 0; l < 4; l++) {
      // fmodl reduces modulo 360 exactly, so only the conversion to radians rounds, and it rounds
      // in long double before sinl and cosl are taken.
      const long double r = fmodl(xs[l], 360.0L) * 3.14159265358979323846264338327950288L / 180.0L;
      EXPECT_NEAR(s.__f64[l], double(sinl(r)), 4e-16) << xs[l];
      EXPECT_NEAR(c.__f64[l], double(cosl(r)), 4e-16) << xs[l];
    }
  }
  // NaN and both infinities must give NaN from both functions. -0 must give a sine of -0 and a
  // cosine of exactly 1.
  const double special[8] = {NAN, INFINITY, -INFINITY, -0.0, 0, 0, 0, 0};
  const __m256d s = _mm256_sind_pd(Pd(special)), c = _mm256_cosd_pd(Pd(special));
  for (int l = 0; l < 3; l++) EXPECT_TRUE(std::isnan(s.__f64[l]) && std::isnan(c.__f64[l])) << l;
  EXPECT_TRUE(s.__f64[3] == 0 && std::signbit(s.__f64[3]));
  EXPECT_EQ(c.__f64[3], 1.0);
}

// The cosines go to exactly the 32 bytes at the pointer, which needs no
// more than the element's alignment; the sines are returned.
TEST_F(Svml256Test, SincosWritesExactly32Bytes) {
  // Lanes 0..3 feed the double form and all eight feed the float form.
  const double x[8] = {0, M_PI / 2, M_PI, 3 * M_PI / 2, -1, 100, 1e-3, 7};
  // Offsets 8, 16 and 24 from a 32-aligned buffer give p the alignment of a double, and of a
  // float, but never 32-byte alignment.
  for (size_t offset : {8u, 16u, 24u}) {
    // 96 bytes leaves at least 40 canary bytes past the 32 written at offset 24.
    alignas(32) unsigned char buf[96];
    std::memset(buf, 0xA5, sizeof buf);
    __m256d *p = reinterpret_cast<__m256d *>(buf + offset);
    const __m256d s = _mm256_sincos_pd(p, Pd(x));
    for (int l = 0; l < 4; l++) {
      EXPECT_EQ(s.__f64[l], std::sin(x[l]));
      EXPECT_EQ(FromBytes<double>(buf + offset + 8 * l), std::cos(x[l]));
    }
    // Writing the canary back over the 32 written bytes means the scan below flags any other byte
    // that changed.
    std::memset(buf + offset, 0xA5, 32);
    for (unsigned char b : buf) ASSERT_EQ(b, 0xA5) << "pd, offset " << offset;

    // The float form uses the same buffer and offsets; its eight floats fill the same 32 bytes.
    __m256 *q = reinterpret_cast<__m256 *>(buf + offset);
    const __m256 sf = _mm256_sincos_ps(q, Ps(x));
    for (int l = 0; l < 8; l++) {
      const float xf = float(x[l]);
      EXPECT_EQ(sf.__f32[l], float(std::sin(double(xf))));
      EXPECT_EQ(FromBytes<float>(buf + offset + 4 * l), float(std::cos(double(xf))));
    }
    std::memset(buf + offset, 0xA5, 32);
    for (unsigned char b : buf) ASSERT_EQ(b, 0xA5) << "ps, offset " << offset;
  }
}
