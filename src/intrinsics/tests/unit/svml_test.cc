// Short-vector math against the platform's C math library, called per lane
// here in the test (the functions promise exactly that result), plus the
// special values and accuracy of the functions with their own algorithms.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <complex>
#include <random>
#include <vector>

#include "svml_reference_values.h"
#include "unit_support.h"

namespace {

using UnaryPd = __m128d (*)(__m128d);
using UnaryPs = __m128 (*)(__m128);
using BinaryPd = __m128d (*)(__m128d, __m128d);
using BinaryPs = __m128 (*)(__m128, __m128);

bool SameValue(double want, double got) {
  if (std::isnan(want)) return std::isnan(got);
  return std::memcmp(&want, &got, sizeof want) == 0;
}
bool SameValue(float want, float got) {
  if (std::isnan(want)) return std::isnan(got);
  return std::memcmp(&want, &got, sizeof want) == 0;
}
// Distance in units in the last place between two finite floats.
int64_t UlpsF(float a, float b) {
  // Maps the sign-magnitude pattern onto one increasing integer line: a negative pattern x becomes
  // INT32_MIN - x, so -0.0f (INT32_MIN) lands on 0 like +0.0f and the smallest negative subnormal
  // on -1. The difference is taken in int64_t; 1.0f and the next float up give 1.
  int32_t x = FromBytes<int32_t>(&a), y = FromBytes<int32_t>(&b);
  if (x < 0) x = INT32_MIN - x;
  if (y < 0) y = INT32_MIN - y;
  return std::llabs(int64_t(x) - int64_t(y));
}
int64_t UlpsD(double a, double b) {
  // The same mapping in 64 bits: -0.0 maps to 0, and adjacent doubles differ by 1.
  int64_t x = FromBytes<int64_t>(&a), y = FromBytes<int64_t>(&b);
  if (x < 0) x = INT64_MIN - x;
  if (y < 0) y = INT64_MIN - y;
  return std::llabs(x - y);
}

// Special values and values of many magnitudes, both signs.
std::vector<double> Inputs() {
  // The 27 fixed values cover signed zeros, both infinities, NaN, a subnormal (4e-320), tiny and
  // huge magnitudes, 710 and -745 at the edges of exp's double range, and whole degree-like
  // values.
  std::vector<double> v = {0.0,  -0.0, INFINITY, -INFINITY, NAN,   1.0,    -1.0,  0.5,   -0.5,
                           2.0,  3.0,  10.0,     0.7,       0.999, 1e-300, 4e-320, 1e-20, -1e-20,
                           89.0, 710., -745.,    1e300,     -1e300, 180.0, 360.0, 45.0,  0.25};
  // A fixed seed gives the same 287 values on every run, so a failing input reproduces.
  std::mt19937_64 rng(42);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-40, 40);
  // These 200 values are a value in [-1, 1) scaled by 2^-40 to 2^40; the next 60 stay in [-1, 1).
  for (int i = 0; i < 200; i++) v.push_back(std::ldexp(unit(rng), exponent(rng)));
  for (int i = 0; i < 60; i++) v.push_back(unit(rng));
  return v;
}

// Set by SetUp before each test; the lanewise test and TearDown compare against it, and the
// control-word test restores it after each mode.
uint64_t g_fpcr;  // what FPCR held before the calls

// One function in both widths, with a double reference; the float form is held to that reference
// evaluated on the float input and rounded to float.
struct Unary {
  const char *name;
  UnaryPd pd;
  UnaryPs ps;
  double (*ref)(double);
};
// A captureless lambda converts to the plain function pointer in ref and selects the double
// overload of each overloaded std function.
#define LIBM(fn) [](double x) { return fn(x); }
// exp2, exp10, invcbrt and invsqrt use composed references (pow, 1/cbrt, 1/sqrt), so their results
// must equal those compositions bit for bit.
const Unary kUnary[] = {
    {"sin", _mm_sin_pd, _mm_sin_ps, LIBM(std::sin)},
    {"cos", _mm_cos_pd, _mm_cos_ps, LIBM(std::cos)},
    {"tan", _mm_tan_pd, _mm_tan_ps, LIBM(std::tan)},
    {"asin", _mm_asin_pd, _mm_asin_ps, LIBM(std::asin)},
    {"acos", _mm_acos_pd, _mm_acos_ps, LIBM(std::acos)},
    {"atan", _mm_atan_pd, _mm_atan_ps, LIBM(std::atan)},
    {"sinh", _mm_sinh_pd, _mm_sinh_ps, LIBM(std::sinh)},
    {"cosh", _mm_cosh_pd, _mm_cosh_ps, LIBM(std::cosh)},
    {"tanh", _mm_tanh_pd, _mm_tanh_ps, LIBM(std::tanh)},
    {"asinh", _mm_asinh_pd, _mm_asinh_ps, LIBM(std::asinh)},
    {"acosh", _mm_acosh_pd, _mm_acosh_ps, LIBM(std::acosh)},
    {"atanh", _mm_atanh_pd, _mm_atanh_ps, LIBM(std::atanh)},
    {"exp", _mm_exp_pd, _mm_exp_ps, LIBM(std::exp)},
    {"exp2", _mm_exp2_pd, _mm_exp2_ps, [](double x) { return std::pow(2.0, x); }},
    {"exp10", _mm_exp10_pd, _mm_exp10_ps, [](double x) { return std::pow(10.0, x); }},
    {"expm1", _mm_expm1_pd, _mm_expm1_ps, LIBM(std::expm1)},
    {"log", _mm_log_pd, _mm_log_ps, LIBM(std::log)},
    {"log10", _mm_log10_pd, _mm_log10_ps, LIBM(std::log10)},
    {"log2", _mm_log2_pd, _mm_log2_ps, LIBM(std::log2)},
    {"log1p", _mm_log1p_pd, _mm_log1p_ps, LIBM(std::log1p)},
    {"cbrt", _mm_cbrt_pd, _mm_cbrt_ps, LIBM(std::cbrt)},
    {"invcbrt", _mm_invcbrt_pd, _mm_invcbrt_ps, [](double x) { return 1.0 / std::cbrt(x); }},
    {"invsqrt", _mm_invsqrt_pd, _mm_invsqrt_ps, [](double x) { return 1.0 / std::sqrt(x); }},
    {"erf", _mm_erf_pd, _mm_erf_ps, LIBM(std::erf)},
    {"erfc", _mm_erfc_pd, _mm_erfc_ps, LIBM(std::erfc)},
};

struct Binary {
  const char *name;
  BinaryPd pd;
  BinaryPs ps;
  double (*ref)(double, double);
};
const Binary kBinary[] = {
    {"atan2", _mm_atan2_pd, _mm_atan2_ps, [](double a, double b) { return std::atan2(a, b); }},
    {"pow", _mm_pow_pd, _mm_pow_ps, [](double a, double b) { return std::pow(a, b); }},
};

// Writes the lanes directly: lane 0 holds a, lane 1 holds b.
__m128d Pd(double a, double b) {
  __m128d v;
  v.__f64[0] = a, v.__f64[1] = b;
  return v;
}
// Lane 0 holds a through lane 3 holds d.
__m128 Ps(float a, float b, float c, float d) {
  __m128 v;
  v.__f32[0] = a, v.__f32[1] = b, v.__f32[2] = c, v.__f32[3] = d;
  return v;
}

// TearDown fails any test that ends with FPCR different from what SetUp read.
class SvmlTest : public ::testing::Test {
 protected:
  void SetUp() override { g_fpcr = ReadFpcr(); }
  void TearDown() override { EXPECT_EQ(ReadFpcr(), g_fpcr); }
};

}  // namespace

TEST_F(SvmlTest, LanewiseFunctionsEqualTheLibraryPerLane) {
  const std::vector<double> in = Inputs();
  for (const auto &f : kUnary) {
    // Stepping by 2 puts input i in lane 0 and then, at i - 2 + 1, in lane 1; i + 4 <= size keeps
    // the four float reads in range, so with 287 inputs i stops at 282.
    for (size_t i = 0; i + 4 <= in.size(); i += 2) {
      __m128d d = f.pd(Pd(in[i], in[i + 1]));
      // Checked after every double call, before its lanes, so a function that changes the control
      // word fails at its first input.
      ASSERT_EQ(ReadFpcr(), g_fpcr) << f.name;
      for (int l = 0; l < 2; l++)
        ASSERT_TRUE(SameValue(f.ref(in[i + l]), d.__f64[l])) << f.name << "_pd(" << in[i + l] << ") = " << d.__f64[l];
      // The float lanes take four consecutive inputs rounded to float, and the reference gets
      // those rounded values widened back to double.
      float x[4] = {float(in[i]), float(in[i + 1]), float(in[i + 2]), float(in[i + 3])};
      __m128 s = f.ps(Ps(x[0], x[1], x[2], x[3]));
      for (int l = 0; l < 4; l++)
        ASSERT_TRUE(SameValue(float(f.ref(double(x[l]))), s.__f32[l])) << f.name << "_ps(" << x[l] << ") = " << s.__f32[l];
    }
  }
  for (const auto &f : kBinary) {
    for (size_t i = 0; i + 4 <= in.size(); i += 2) {
      // The second operand steps by 37, so each first pair meets 8 second pairs (j = 0, 37, …,
      // 259).
      for (size_t j = 0; j + 4 <= in.size(); j += 37) {
        __m128d d = f.pd(Pd(in[i], in[i + 1]), Pd(in[j], in[j + 1]));
        for (int l = 0; l < 2; l++)
          ASSERT_TRUE(SameValue(f.ref(in[i + l], in[j + l]), d.__f64[l])) << f.name << " " << in[i + l] << " " << in[j + l];
        float x[4] = {float(in[i]), float(in[i + 1]), float(in[i + 2]), float(in[i + 3])};
        float y[4] = {float(in[j]), float(in[j + 1]), float(in[j + 2]), float(in[j + 3])};
        __m128 s = f.ps(Ps(x[0], x[1], x[2], x[3]), Ps(y[0], y[1], y[2], y[3]));
        for (int l = 0; l < 4; l++)
          ASSERT_TRUE(SameValue(float(f.ref(x[l], y[l])), s.__f32[l])) << f.name << " " << x[l] << " " << y[l];
      }
    }
  }
}

TEST_F(SvmlTest, AccurateNearZeroAndInTheTails) {
  // The library's expm1, log1p and log2, not exp - 1, log(1 + x) or
  // log(x) / ln 2, and the normal distribution's lower tail survives.
  EXPECT_EQ(_mm_expm1_pd(Pd(1e-20, 0)).__f64[0], 1e-20);
  // For 1e-20 the exact expm1 and log1p differ from x by about x²/2, far below half an ulp, so a
  // correctly rounded result is x itself.
  EXPECT_EQ(_mm_log1p_pd(Pd(1e-20, 0)).__f64[0], 1e-20);
  EXPECT_EQ(_mm_log1p_ps(Ps(1e-10f, 0, 0, 0)).__f32[0], 1e-10f);
  // log2 of exact powers of two must come out as exact integers, checked on lanes 0 and 2 and on a
  // tiny normal double (2^-1000 → -1000).
  EXPECT_EQ(_mm_log2_ps(Ps(8, 1, 0.125f, 1024)).__f32[0], 3.0f);
  EXPECT_EQ(_mm_log2_ps(Ps(8, 1, 0.125f, 1024)).__f32[2], -3.0f);
  EXPECT_EQ(_mm_log2_pd(Pd(1, 0x1p-1000)).__f64[0], 0.0);
  EXPECT_EQ(_mm_log2_pd(Pd(1, 0x1p-1000)).__f64[1], -1000.0);
  EXPECT_EQ(_mm_exp2_ps(Ps(3, 0, 0, 0)).__f32[0], 8.0f);
  const struct {
    double x, want;
  } normal[] = {{0, 0.5}, {-10, 7.6198530241605269e-24}, {1.96, 0.97500210485177952}, {-1, 0.15865525393145705}};
  for (const auto &c : normal) {
    double got = _mm_cdfnorm_pd(Pd(c.x, 0)).__f64[0];
    // The tolerance is relative to the expected value: for x = -10 it is about 7.6e-38, so the
    // deep lower tail must keep 14 significant digits in double and 6 in float.
    EXPECT_NEAR(got, c.want, c.want * 1e-14) << c.x;
    EXPECT_NEAR(_mm_cdfnorm_ps(Ps(float(c.x), 0, 0, 0)).__f32[0], c.want, c.want * 1e-6) << c.x;
  }
}

TEST_F(SvmlTest, DegreeFunctions) {
  // Odd multiples of 90 degrees give exact infinities with the sign of the tangent's limit: 450 ≡
  // 90 gives +inf, 270 gives -inf.
  __m128d t = _mm_tand_pd(Pd(90, -90));
  EXPECT_EQ(t.__f64[0], INFINITY);
  EXPECT_EQ(t.__f64[1], -INFINITY);
  t = _mm_tand_pd(Pd(450, 270));
  EXPECT_EQ(t.__f64[0], INFINITY);
  EXPECT_EQ(t.__f64[1], -INFINITY);
  t = _mm_tand_pd(Pd(180, -180));
  // tand(180) must be +0, with the sign bit clear; the -180 lane is not checked.
  EXPECT_TRUE(t.__f64[0] == 0 && !std::signbit(t.__f64[0]));
  t = _mm_tand_pd(Pd(45, 135));
  // 45 and 135 degrees must match the double tangent of the rounded pi/4, not 1.0.
  EXPECT_EQ(t.__f64[0], std::tan(3.141592653589793 / 4));
  EXPECT_EQ(t.__f64[1], -std::tan(3.141592653589793 / 4));
  __m128 tf = _mm_tand_ps(Ps(NAN, 90, 45, -270));
  EXPECT_TRUE(std::isnan(tf.__f32[0]));
  EXPECT_EQ(tf.__f32[1], INFINITY);
  EXPECT_EQ(tf.__f32[2], std::tan(0.25f * 3.1415927f));
  // -270 ≡ 90 modulo 360, so the float form also gives +inf.
  EXPECT_EQ(tf.__f32[3], INFINITY);
  // Elsewhere within a few units of the exact tangent of x degrees.
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> deg(-2000, 2000);
  for (int i = 0; i < 200; i++) {
    double x = deg(rng);
    // The reference reduces x modulo the 180-degree period with fmodl, which is exact, and
    // converts to radians in long double; the float check reduces float(x), the same input the
    // float call sees.
    long double exact = tanl(fmodl(x, 180.0L) * 3.14159265358979323846264338327950288L / 180.0L);
    EXPECT_LE(UlpsD(_mm_tand_pd(Pd(x, 0)).__f64[0], double(exact)), 4) << x;
    EXPECT_LE(UlpsF(_mm_tand_ps(Ps(float(x), 0, 0, 0)).__f32[0], float(tanl(fmodl(float(x), 180.0L) * 3.14159265358979323846264338327950288L / 180.0L))), 4) << x;
  }
  EXPECT_EQ(_mm_sind_pd(Pd(180, -90)).__f64[0], 0.0);
  EXPECT_EQ(_mm_sind_pd(Pd(180, -90)).__f64[1], -1.0);
  // EXPECT_EQ compares with ==, so -0.0 would also pass for cosd(90).
  EXPECT_EQ(_mm_cosd_pd(Pd(90, -270)).__f64[0], 0.0);
  EXPECT_EQ(_mm_cosd_ps(Ps(90, 180, 0, 0)).__f32[1], -1.0f);
  EXPECT_EQ(_mm_cosd_pd(Pd(360, 0)).__f64[0], 1.0);
  // Adding two full turns (750 degrees) must give the bit-identical result of 30 degrees.
  EXPECT_EQ(_mm_sind_pd(Pd(30 + 720, 0)).__f64[0], _mm_sind_pd(Pd(30, 0)).__f64[0]);
  EXPECT_NEAR(_mm_sind_ps(Ps(30, 0, 0, 0)).__f32[0], 0.5f, 1e-7f);
  EXPECT_NEAR(_mm_cosd_ps(Ps(60, 0, 0, 0)).__f32[0], 0.5f, 1e-7f);
}

TEST_F(SvmlTest, InverseErrorFunctions) {
  // erfinv of ±1 is ±infinity; 1.5 lies outside [-1, 1] and must give exactly the NaN pattern
  // checked here, in both widths.
  __m128d e = _mm_erfinv_pd(Pd(1, -1));
  EXPECT_EQ(e.__f64[0], INFINITY);
  EXPECT_EQ(e.__f64[1], -INFINITY);
  e = _mm_erfinv_pd(Pd(1.5, 0));
  EXPECT_EQ(e.__u64[0], 0xFFF8000000000000ull);
  EXPECT_EQ(e.__f64[1], 0.0);
  EXPECT_EQ(_mm_erfinv_ps(Ps(-1.5f, 0, 0, 0)).__u32[0], 0xFFC00000u);
  EXPECT_TRUE(std::isnan(_mm_erfinv_pd(Pd(NAN, 0)).__f64[0]));
  // Both first guesses (0.7 central, 0.70001 tail) and everything between.
  std::vector<double> xs = {0.7, -0.7, 0.70001, 0.99999, -0.999999999, 1e-10, 0.3};
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> unit(-1, 1);
  for (int i = 0; i < 200; i++) xs.push_back(unit(rng));
  for (double x : xs) {
    double r = _mm_erfinv_pd(Pd(x, 0)).__f64[0];
    // Checked by applying the double erf to the result: the residual may be at most 4e-16 +
    // 2e-16·|x|.
    EXPECT_NEAR(std::erf(r), x, 4e-16 + std::fabs(x) * 2e-16) << x;
    float rf = _mm_erfinv_ps(Ps(float(x), 0, 0, 0)).__f32[0];
    // The float form must equal the double form run on the same float input and then rounded, bit
    // for bit.
    EXPECT_EQ(rf, float(_mm_erfinv_pd(Pd(double(float(x)), 0)).__f64[0])) << x;
  }

  // erfcinv's domain is [0, 2]: 0 gives +inf, 1 gives 0, 2 gives -inf, and a negative input, 2.5
  // or NaN gives NaN.
  __m128 c = _mm_erfcinv_ps(Ps(0, 1, 2, -0.5f));
  EXPECT_EQ(c.__f32[0], INFINITY);
  EXPECT_EQ(c.__f32[1], 0.0f);
  EXPECT_EQ(c.__f32[2], -INFINITY);
  EXPECT_TRUE(std::isnan(c.__f32[3]));
  c = _mm_erfcinv_ps(Ps(2.5f, NAN, 0.002f, 1.999f));
  EXPECT_TRUE(std::isnan(c.__f32[0]));
  EXPECT_TRUE(std::isnan(c.__f32[1]));
  std::vector<float> ps = {0.002f, 0.0021875f, 1.998125f, 1e-30f, 1.9999999f, 0.5f, 1.5f};
  std::uniform_real_distribution<float> two(0, 2);
  for (int i = 0; i < 200; i++) ps.push_back(two(rng));
  for (float x : ps) {
    float r = _mm_erfcinv_ps(Ps(x, 0, 0, 0)).__f32[0];
    // erfc(r) = x; above 1 compare the small side, 2 - x = erfc(-r).
    double back = x <= 1 ? std::erfc(double(r)) : std::erfc(-double(r));
    // Above 1 the tolerance is measured on the small side, using erfc(-r) = 2 - erfc(r): for x =
    // 1.999 the target is about 0.001, not 1.999.
    double target = x <= 1 ? x : 2 - double(x);
    EXPECT_NEAR(back, target, target * 1e-5) << x;
  }

  // cdfnorminv: 0.5 gives +0, 0 gives -inf, 1 gives +inf, and 2 lies outside [0, 1] and gives NaN.
  __m128 n = _mm_cdfnorminv_ps(Ps(0.5f, 0, 1, 2));
  EXPECT_TRUE(n.__f32[0] == 0 && !std::signbit(n.__f32[0]));
  EXPECT_EQ(n.__f32[1], -INFINITY);
  EXPECT_EQ(n.__f32[2], INFINITY);
  EXPECT_TRUE(std::isnan(n.__f32[3]));
  for (float p : {0.001f, 0.025f, 0.3f, 0.8f, 0.975f, 0.9999f}) {
    float q = _mm_cdfnorminv_ps(Ps(p, 0, 0, 0)).__f32[0];
    // Φ(q) = erfc(-q/√2)/2 must return p to a relative 1e-5.
    EXPECT_NEAR(0.5 * std::erfc(-double(q) / std::sqrt(2.0)), p, p * 1e-5) << p;
  }
}

// Every form of erfinv and cdfnorm on a table of correctly rounded values,
// lane i against entry i: the 128-bit export two (four) lanes at a time,
// the 256-bit one on four (eight), the 512-bit one and its merge-masked
// form with every lane selected on eight (sixteen).
template <typename Lane, typename Ref, size_t N, typename V128, typename V256, typename V512,
          typename K>
void ExpectWithinFourUlps(const char *name, const Ref (&table)[N], V128 (*f128)(V128),
                          V256 (*f256)(V256), V512 (*f512)(V512), V512 (*fmask)(V512, K, V512)) {
  // 8 lanes per block for double and 16 for float; the table is walked one full 512-bit block at a
  // time.
  constexpr size_t kLanes = sizeof(V512) / sizeof(Lane);
  const char *const kForms[] = {"128-bit", "256-bit", "512-bit", "masked 512-bit"};
  for (size_t base = 0; base < N; base += kLanes) {
    V512 in, results[4];
    for (size_t i = 0; i < kLanes; i++)
      std::memcpy(in.__u8 + i * sizeof(Lane), &table[(base + i) % N].x, sizeof(Lane));
    for (int q = 0; q < 4; q++) {
      // The 128-bit form runs on each 16-byte quarter and the 256-bit form on each half, with
      // results stored at the same offsets, so lane i of every results[form] comes from input lane
      // i.
      const V128 r = f128(FromBytes<V128>(in.__u8 + 16 * q));
      std::memcpy(results[0].__u8 + 16 * q, &r, 16);
    }
    for (int h = 0; h < 2; h++) {
      const V256 r = f256(FromBytes<V256>(in.__u8 + 32 * h));
      std::memcpy(results[1].__u8 + 32 * h, &r, 32);
    }
    results[2] = f512(in);
    // With an all-ones mask, truncated by K to its width, and src equal to the input, every lane
    // is computed, so the masked form must match the others.
    results[3] = fmask(in, K(~0ull), in);
    for (size_t i = 0; i < kLanes && base + i < N; i++) {
      const Ref &c = table[base + i];
      const Lane x = FromBytes<Lane>(&c.x), want = FromBytes<Lane>(&c.want);
      for (int form = 0; form < 4; form++) {
        const Lane got = FromBytes<Lane>(results[form].__u8 + i * sizeof(Lane));
        const int64_t ulps =
            sizeof(Lane) == 8 ? UlpsD(double(got), double(want)) : UlpsF(float(got), float(want));
        EXPECT_LE(ulps, 4) << name << " " << kForms[form] << " of " << std::hexfloat << x << " = "
                           << got << ", want " << want;
      }
    }
  }
}

// Near |x| = 1 erf(r) - x cancels, in the lower tail of cdfnorm the
// rounding of x / sqrt 2 is magnified by erfc's slope; both stay within 4
// ulp there, the subnormal results of cdfnorm too.
TEST_F(SvmlTest, InverseErrorAndNormalDistributionWithinFourUlps) {
  ExpectWithinFourUlps<double>("erfinv_pd", kErfinvPd, _mm_erfinv_pd, _mm256_erfinv_pd,
                               _mm512_erfinv_pd, _mm512_mask_erfinv_pd);
  ExpectWithinFourUlps<float>("erfinv_ps", kErfinvPs, _mm_erfinv_ps, _mm256_erfinv_ps,
                              _mm512_erfinv_ps, _mm512_mask_erfinv_ps);
  ExpectWithinFourUlps<double>("cdfnorm_pd", kCdfnormPd, _mm_cdfnorm_pd, _mm256_cdfnorm_pd,
                               _mm512_cdfnorm_pd, _mm512_mask_cdfnorm_pd);
  ExpectWithinFourUlps<float>("cdfnorm_ps", kCdfnormPs, _mm_cdfnorm_ps, _mm256_cdfnorm_ps,
                              _mm512_cdfnorm_ps, _mm512_mask_cdfnorm_ps);
}

TEST_F(SvmlTest, HypotenuseWithoutIntermediateOverflow) {
  __m128d h = _mm_hypot_pd(Pd(1e300, 3e-320), Pd(1e300, 4e-320));
  // Squaring 1e300 would overflow and squaring 3e-320 would underflow, yet √2·1e300 and the
  // subnormal 5e-320 must come out exactly.
  EXPECT_EQ(h.__f64[0], 1.4142135623730951e300);
  EXPECT_EQ(h.__f64[1], 5e-320);
  EXPECT_EQ(_mm_hypot_ps(Ps(3, 0, 0, 0), Ps(4, 0, 0, 0)).__f32[0], 5.0f);
  // √2·3e38 ≈ 4.24e38 exceeds FLT_MAX (about 3.40e38), so infinity is the correct result here.
  EXPECT_EQ(_mm_hypot_ps(Ps(3e38f, 0, 0, 0), Ps(3e38f, 0, 0, 0)).__f32[0], INFINITY);
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> unit(-1, 1);
  std::uniform_int_distribution<int> exponent(-1000, 1000);
  for (int i = 0; i < 300; i++) {
    // a spans 2^±1000 while b stays within about 2^±125, pairing very different magnitudes; the
    // result must be within 1 ulp of std::hypot.
    double a = std::ldexp(unit(rng), exponent(rng)), b = std::ldexp(unit(rng), exponent(rng) / 8);
    EXPECT_LE(UlpsD(_mm_hypot_pd(Pd(a, 0), Pd(b, 0)).__f64[0], std::hypot(a, b)), 1) << a << " " << b;
    // (1e20)² overflows float but not double, so the float form must equal the double hypot
    // rounded to float.
    float fa = float(unit(rng) * 1e20), fb = float(unit(rng) * 1e18);
    EXPECT_EQ(_mm_hypot_ps(Ps(fa, 0, 0, 0), Ps(fb, 0, 0, 0)).__f32[0], float(std::hypot(double(fa), double(fb))));
  }
}

TEST_F(SvmlTest, ComplexFunctions) {
  // Each complex value occupies a lane pair (re, im), two per __m128; csqrt(-4 + 0i) is 2i.
  __m128 r = _mm_csqrt_ps(Ps(-4, 0, -4, -0.0f));
  EXPECT_EQ(r.__f32[0], 0.0f);
  EXPECT_EQ(r.__f32[1], 2.0f);
  EXPECT_EQ(r.__f32[2], 0.0f);
  EXPECT_EQ(r.__f32[3], 2.0f);
  // √(3 + 4i) = 2 + i and √(3 - 4i) = 2 - i; lane 2 of the second pair is not checked.
  r = _mm_csqrt_ps(Ps(3, 4, 3, -4));
  EXPECT_EQ(r.__f32[0], 2.0f);
  EXPECT_EQ(r.__f32[1], 1.0f);
  EXPECT_EQ(r.__f32[3], -1.0f);
  r = _mm_cexp_ps(Ps(0, 0, 1, 0));
  EXPECT_EQ(r.__f32[0], 1.0f);
  EXPECT_EQ(r.__f32[1], 0.0f);
  EXPECT_EQ(r.__f32[2], float(M_E));
  r = _mm_clog_ps(Ps(1, 0, -1, 0));
  EXPECT_EQ(r.__f32[0], 0.0f);
  EXPECT_EQ(r.__f32[1], 0.0f);
  EXPECT_EQ(r.__f32[2], 0.0f);
  EXPECT_EQ(r.__f32[3], float(M_PI));
  // Where one part is far smaller than the other, m = |z| rounds to the
  // larger part and m - |x| cancels: the smaller part is still the
  // correctly rounded one, in the 128-bit and the 256-bit form.
  for (const RefComplex &c : kCsqrtPs) {
    // Table entries are raw float bits; the same complex value fills every lane pair, and both
    // widths are compared bit for bit with the expected bits.
    const float x = FromBytes<float>(&c.re), y = FromBytes<float>(&c.im);
    __m256 in;
    for (int i = 0; i < 8; i += 2) in.__f32[i] = x, in.__f32[i + 1] = y;
    const __m128 narrow = _mm_csqrt_ps(Ps(x, y, x, y));
    const __m256 wide = _mm256_csqrt_ps(in);
    // Even lanes must hold want_re and odd lanes want_im.
    auto expect = [&](const char *form, const uint32_t *lanes, int n) {
      for (int i = 0; i < n; i += 2) {
        EXPECT_EQ(lanes[i], c.want_re) << form << std::hexfloat << "(" << x << ", " << y << ")";
        EXPECT_EQ(lanes[i + 1], c.want_im) << form << std::hexfloat << "(" << x << ", " << y << ")";
      }
    };
    expect("_mm_csqrt_ps", narrow.__u32, 4);
    expect("_mm256_csqrt_ps", wide.__u32, 8);
  }
  // Elsewhere within one unit of the double-precision complex functions.
  std::mt19937_64 rng(5);
  std::uniform_real_distribution<float> v(-20, 20);
  for (int i = 0; i < 200; i++) {
    // Parts range over [-20, 20], so e^20 ≈ 4.85e8 keeps cexp within float range; only the first
    // lane pair is compared, to within 1 ulp.
    float x = v(rng), y = v(rng);
    std::complex<double> z(x, y);
    const struct {
      const char *name;
      __m128 got;
      std::complex<double> want;
    } cases[] = {{"csqrt", _mm_csqrt_ps(Ps(x, y, 0, 0)), std::sqrt(z)},
                 {"cexp", _mm_cexp_ps(Ps(x, y, 0, 0)), std::exp(z)},
                 {"clog", _mm_clog_ps(Ps(x, y, 0, 0)), std::log(z)}};
    for (const auto &c : cases) {
      EXPECT_LE(UlpsF(c.got.__f32[0], float(c.want.real())), 1) << c.name << " " << x << " " << y;
      EXPECT_LE(UlpsF(c.got.__f32[1], float(c.want.imag())), 1) << c.name << " " << x << " " << y;
    }
  }
}

TEST_F(SvmlTest, RoundingRootsAndSineCosine) {
  // Halfway cases round away from zero: 2.5 to 3 and -0.5 to -1.
  EXPECT_EQ(_mm_svml_round_pd(Pd(2.5, -0.5)).__f64[0], 3.0);
  EXPECT_EQ(_mm_svml_round_pd(Pd(2.5, -0.5)).__f64[1], -1.0);
  EXPECT_EQ(_mm_svml_round_ps(Ps(-2.5f, 0.49999997f, 1e30f, NAN)).__f32[0], -3.0f);
  // 0.49999997f is the largest float below 0.5 and must round to 0; adding 0.5 in float would give
  // exactly 1.0.
  EXPECT_EQ(_mm_svml_round_ps(Ps(-2.5f, 0.49999997f, 1e30f, NAN)).__f32[1], 0.0f);
  EXPECT_EQ(_mm_svml_floor_ps(Ps(-0.5f, 1.5f, 0, 0)).__f32[0], -1.0f);
  EXPECT_EQ(_mm_svml_floor_pd(Pd(-0.5, 1.5)).__f64[1], 1.0);
  __m128d c = _mm_svml_ceil_pd(Pd(-0.5, 1.25));
  // ceil(-0.5) is -0.0, so the sign bit must be set; comparing with == alone would also accept +0.
  EXPECT_TRUE(c.__f64[0] == 0 && std::signbit(c.__f64[0]));
  EXPECT_EQ(c.__f64[1], 2.0);
  EXPECT_EQ(_mm_svml_sqrt_pd(Pd(2, -1)).__f64[0], std::sqrt(2.0));
  EXPECT_TRUE(std::isnan(_mm_svml_sqrt_pd(Pd(2, -1)).__f64[1]));
  __m128 cf = _mm_svml_ceil_ps(Ps(-0.5f, 1.25f, 2, -7.5f));
  EXPECT_TRUE(cf.__f32[0] == 0 && std::signbit(cf.__f32[0]));
  EXPECT_EQ(cf.__f32[1], 2.0f);
  EXPECT_EQ(cf.__f32[3], -7.0f);
  EXPECT_EQ(_mm_svml_sqrt_ps(Ps(2, 0, 0, 0)).__f32[0], std::sqrt(2.0f));

  __m128 cosines;
  // Sines are returned and cosines are written through the pointer; each lane must equal the
  // double sin or cos rounded to float, including at 100.
  __m128 sines = _mm_sincos_ps(&cosines, Ps(0, 1, -2, 100));
  const float in[4] = {0, 1, -2, 100};
  for (int i = 0; i < 4; i++) {
    EXPECT_EQ(sines.__f32[i], float(std::sin(double(in[i]))));
    EXPECT_EQ(cosines.__f32[i], float(std::cos(double(in[i]))));
  }
  __m128d cosd;
  __m128d sind = _mm_sincos_pd(&cosd, Pd(0.5, 1e10));
  // At 1e10 the double form must match the library bit for bit.
  EXPECT_EQ(sind.__f64[1], std::sin(1e10));
  EXPECT_EQ(cosd.__f64[1], std::cos(1e10));
}

// Whatever the caller's control word holds, every function leaves it so.
TEST_F(SvmlTest, ControlWordSurvivesEveryFunction) {
  const __m128d d = Pd(0.3, -2.5);
  const __m128 s = Ps(0.3f, -2.5f, 1.5f, 0.01f);
  // Each mode ORs a value into bits 22–23, and the last also sets bit 24.
  for (uint64_t mode : {1ull << 22, 2ull << 22, 3ull << 22, (1ull << 24) | (2ull << 22)}) {
    const uint64_t fpcr = g_fpcr | mode;
    WriteFpcr(fpcr);
    __m128d cd;
    __m128 cs;
    // Results are discarded; only the control word after the calls is checked.
    for (const auto &f : kUnary) f.pd(d), f.ps(s);
    for (const auto &f : kBinary) f.pd(d, d), f.ps(s, s);
    for (UnaryPd f : {_mm_cdfnorm_pd, _mm_sind_pd, _mm_cosd_pd, _mm_tand_pd, _mm_erfinv_pd,
                      _mm_svml_ceil_pd, _mm_svml_floor_pd, _mm_svml_round_pd, _mm_svml_sqrt_pd})
      f(d);
    for (UnaryPs f : {_mm_cdfnorm_ps, _mm_sind_ps, _mm_cosd_ps, _mm_tand_ps, _mm_erfinv_ps,
                      _mm_erfcinv_ps, _mm_cdfnorminv_ps, _mm_csqrt_ps, _mm_cexp_ps, _mm_clog_ps,
                      _mm_svml_ceil_ps, _mm_svml_floor_ps, _mm_svml_round_ps, _mm_svml_sqrt_ps})
      f(s);
    _mm_hypot_pd(d, d), _mm_hypot_ps(s, s);
    _mm_sincos_pd(&cd, d), _mm_sincos_ps(&cs, s);
    // The control word is read before it is restored, and the expectation comes after the restore,
    // so later modes and TearDown run from the original state even when this check fails.
    const uint64_t after = ReadFpcr();
    WriteFpcr(g_fpcr);
    EXPECT_EQ(after, fpcr) << std::hex << mode;
  }
}
