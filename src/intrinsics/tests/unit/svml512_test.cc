// 512-bit short-vector math: the wrappers are their 256-bit function on
// each half or 128-bit function on each quarter, the per-lane forms are
// the C library per lane (float lanes widened exactly, rounded once),
// masked per-lane forms never call the library for a clear lane, and the
// sincos forms write all 64 bytes of cosines and nothing else.
#include <gtest/gtest.h>

#include <cerrno>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "unit_support.h"

namespace {

// The first 24 entries match the 256-bit test. Eight more add ±90, ±1.5 and other values, and with
// the 64 random values below the list holds 96 entries.
std::vector<double> Inputs() {
  std::vector<double> v = {0.0,  -0.0, INFINITY, -INFINITY, NAN,   1.0,   -1.0, 0.5,
                           2.0,  3.0,  -2.5,     2.5,       1e-20, -1e-10, 89.0, 710.,
                           -745., 1e300, 180.0,  270.0,     0.999, -0.7,   45.0, 1e-300,
                           90.0, -90.0, 1.5,     -1.5,      0.3,   8.0,    1e-5, -30.0};
  // The seed is fixed, so every run sees the same inputs and a failure reproduces.
  std::mt19937_64 rng(512);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  std::uniform_int_distribution<int> exponent(-30, 30);
  for (int i = 0; i < 64; i++) v.push_back(std::ldexp(unit(rng), exponent(rng)));
  return v;
}

__m512d Pd(const double *x) {
  __m512d v;
  for (int i = 0; i < 8; i++) v.__f64[i] = x[i];
  return v;
}
// Fills sixteen float lanes from x[0..15], each rounded to float, so callers must pass at least 16
// values.
__m512 Ps(const double *x) {
  __m512 v;
  for (int i = 0; i < 16; i++) v.__f32[i] = float(x[i]);
  return v;
}
// Reads part i, of sizeof(P) bytes, from v. For a 32-byte P, i is 0 or 1; for a 16-byte P, i runs
// from 0 to 3.
template <typename P>
P Part(const __m512 &v, int i) {
  return FromBytes<P>(v.__u8 + sizeof(P) * i);
}
// Compares two whole 64-byte vectors bit for bit, so NaN payloads and signed zeros count.
bool Same(const void *a, const void *b) { return std::memcmp(a, b, 64) == 0; }

// The masked result: lane i of `all` where bit i of k is set, of src else.
template <int kBytes>
__m512 Merge(const __m512 &src, uint64_t k, const __m512 &all) {
  __m512 r = src;
  for (int i = 0; i < 64 / kBytes; i++)
    if (k >> i & 1) std::memcpy(r.__u8 + kBytes * i, all.__u8 + kBytes * i, kBytes);
  return r;
}
// The masks are none, all, a mixed pattern, the low and high nibbles, the upper byte of 16 and the
// two end lanes. Converted to __mmask8 only the low byte remains, so 0xFF00 selects no double lane
// and 0x5A3C acts as 0x3C.
const uint64_t kMasks[] = {0, ~0ull, 0x5A3C, 0x0F, 0xF0, 0xFF00, 0x8001};

// Each wrapper: its name, the 512-bit plain and masked forms, and the
// narrower function (256-bit per half or 128-bit per quarter).
#define H1(n, s, T, H, K) {#n "_" #s, _mm512_##n##_##s, _mm512_mask_##n##_##s, _mm256_##n##_##s}
#define Q1(n, s, T, H, K) {#n "_" #s, _mm512_##n##_##s, _mm512_mask_##n##_##s, _mm_##n##_##s}
template <typename T, typename P, typename K>
struct Unary {
  const char *name;
  T (*wide)(T);
  T (*masked)(T, K, T);  // null: the masked form is a per-lane one
  P (*part)(P);
};
template <typename T, typename P, typename K>
struct Binary {
  const char *name;
  T (*wide)(T, T);
  T (*masked)(T, K, T, T);
  P (*part)(P, P);
};
#define BOTH_H(n) H1(n, pd, , , ), H1(n, ps, , , )
// The acos and acosh rows have no masked entry here. Their masked forms are checked lane by lane
// against the library in PerLaneFormsAreTheLibrary.
const Unary<__m512d, __m256d, __mmask8> kHalvesPd[] = {
    H1(asin, pd, , , ),   H1(asinh, pd, , , ),  H1(atan, pd, , , ),  H1(atanh, pd, , , ),
    H1(cbrt, pd, , , ),   H1(cdfnorm, pd, , , ), H1(cosd, pd, , , ), H1(cosh, pd, , , ),
    H1(erfinv, pd, , , ), H1(invsqrt, pd, , , ), H1(sind, pd, , , ), H1(sinh, pd, , , ),
    H1(tan, pd, , , ),    H1(tand, pd, , , ),   H1(tanh, pd, , , ),  H1(svml_round, pd, , , ),
    {"acos_pd", _mm512_acos_pd, nullptr, _mm256_acos_pd},
    {"acosh_pd", _mm512_acosh_pd, nullptr, _mm256_acosh_pd}};
const Unary<__m512, __m256, __mmask16> kHalvesPs[] = {
    H1(asin, ps, , , ),   H1(asinh, ps, , , ),  H1(atan, ps, , , ),  H1(atanh, ps, , , ),
    H1(cbrt, ps, , , ),   H1(cdfnorm, ps, , , ), H1(cosd, ps, , , ), H1(cosh, ps, , , ),
    H1(erfinv, ps, , , ), H1(invsqrt, ps, , , ), H1(sind, ps, , , ), H1(sinh, ps, , , ),
    H1(tan, ps, , , ),    H1(tand, ps, , , ),   H1(tanh, ps, , , ),  H1(cdfnorminv, ps, , , ),
    H1(erfcinv, ps, , , ),
    {"acos_ps", _mm512_acos_ps, nullptr, _mm256_acos_ps},
    {"acosh_ps", _mm512_acosh_ps, nullptr, _mm256_acosh_ps}};
const Binary<__m512d, __m256d, __mmask8> kHalvesPd2[] = {H1(atan2, pd, , , ), H1(hypot, pd, , , ),
                                                          H1(pow, pd, , , )};
const Binary<__m512, __m256, __mmask16> kHalvesPs2[] = {H1(atan2, ps, , , ), H1(hypot, ps, , , ),
                                                         H1(pow, ps, , , )};
// These wrappers are checked quarter by quarter against the 128-bit functions.
const Unary<__m512d, __m128d, __mmask8> kQuartersPd[] = {
    Q1(erf, pd, , , ), Q1(erfc, pd, , , ), Q1(log, pd, , , ),
    Q1(log10, pd, , , ), Q1(log1p, pd, , , ), Q1(log2, pd, , , )};
// exp2_ps is checked here per quarter with no masked entry; its masked form is checked against the
// library instead.
const Unary<__m512, __m128, __mmask16> kQuartersPs[] = {
    Q1(erf, ps, , , ),   Q1(erfc, ps, , , ),  Q1(log, ps, , , ),
    Q1(log10, ps, , , ), Q1(log1p, ps, , , ), Q1(log2, ps, , , ),
    {"exp2_ps", _mm512_exp2_ps, nullptr, _mm_exp2_ps}};
#undef H1
#undef Q1
#undef BOTH_H

// Part i of the wide result is the narrow function of part i; the masked
// form is that result merged with src under every mask shape.
template <int kLane, typename T, typename P, typename K>
void CheckUnary(const Unary<T, P, K> &f, const T &a, const T &src) {
  // want is assembled from the narrow results: 2 parts for 32-byte P, 4 parts for 16-byte P.
  T want;
  for (int i = 0; i < int(64 / sizeof(P)); i++) {
    const P r = f.part(Part<P>(a, i));
    std::memcpy(want.__u8 + sizeof(P) * i, &r, sizeof(P));
  }
  const T got = f.wide(a);
  ASSERT_TRUE(Same(&got, &want)) << f.name;
  if (!f.masked) return;
  for (uint64_t k : kMasks) {
    // The argument order is (src, mask, a). K(k) cuts the mask to the type's width before the
    // reference merge.
    const T m = f.masked(src, K(k), a), w = Merge<kLane>(src, K(k), want);
    ASSERT_TRUE(Same(&m, &w)) << "mask_" << f.name << " k=" << std::hex << k;
  }
}
template <int kLane, typename T, typename P, typename K>
void CheckBinary(const Binary<T, P, K> &f, const T &a, const T &b, const T &src) {
  T want;
  for (int i = 0; i < int(64 / sizeof(P)); i++) {
    const P r = f.part(Part<P>(a, i), Part<P>(b, i));
    std::memcpy(want.__u8 + sizeof(P) * i, &r, sizeof(P));
  }
  const T got = f.wide(a, b);
  ASSERT_TRUE(Same(&got, &want)) << f.name;
  for (uint64_t k : kMasks) {
    const T m = f.masked(src, K(k), a, b), w = Merge<kLane>(src, K(k), want);
    ASSERT_TRUE(Same(&m, &w)) << "mask_" << f.name << " k=" << std::hex << k;
  }
}

// A NaN matches any NaN; everything else must match bit for bit, so +0 and -0 differ.
bool SameValue(double want, double got) {
  return std::isnan(want) ? std::isnan(got) : std::memcmp(&want, &got, 8) == 0;
}
bool SameValue(float want, float got) {
  return std::isnan(want) ? std::isnan(got) : std::memcmp(&want, &got, 4) == 0;
}

// Each test expects the floating-point control register to hold the same value after it as before.
class Svml512Test : public ::testing::Test {
 protected:
  void SetUp() override { fpcr_ = ReadFpcr(); }
  void TearDown() override { EXPECT_EQ(ReadFpcr(), fpcr_); }
  uint64_t fpcr_;
};

}  // namespace

TEST_F(Svml512Test, EachPartIsTheNarrowerFunction) {
  const std::vector<double> in = Inputs();
  // i steps by 5: with 96 inputs it runs 0, 5, ..., 80, giving 17 windows of 16.
  for (size_t i = 0; i + 16 <= in.size(); i += 5) {
    // j and s stay below 80, so windows of 16 starting at them exist. For example, i = 5 gives j =
    // 38 and s = 26.
    const size_t j = (i * 7 + 3) % (in.size() - 16), s = (i * 3 + 11) % (in.size() - 16);
    // src comes from a third window, so masked-off lanes hold values that differ from a and b.
    const __m512d a = Pd(&in[i]), b = Pd(&in[j]), src = Pd(&in[s]);
    const __m512 fa = Ps(&in[i]), fb = Ps(&in[j]), fsrc = Ps(&in[s]);
    // The template argument is Merge's lane width in bytes: 8 for double, 4 for float.
    for (const auto &f : kHalvesPd) CheckUnary<8>(f, a, src);
    for (const auto &f : kQuartersPd) CheckUnary<8>(f, a, src);
    for (const auto &f : kHalvesPs) CheckUnary<4>(f, fa, fsrc);
    for (const auto &f : kQuartersPs) CheckUnary<4>(f, fa, fsrc);
    for (const auto &f : kHalvesPd2) CheckBinary<8>(f, a, b, src);
    for (const auto &f : kHalvesPs2) CheckBinary<4>(f, fa, fb, fsrc);
  }
}

TEST_F(Svml512Test, PerLaneFormsAreTheLibrary) {
  // A per-lane function with plain and masked forms at both widths plus a double reference; null
  // plain forms are skipped.
  struct Fn {
    const char *name;
    __m512d (*pd)(__m512d);
    __m512 (*ps)(__m512);
    __m512d (*mask_pd)(__m512d, __mmask8, __m512d);
    __m512 (*mask_ps)(__m512, __mmask16, __m512);
    double (*ref)(double);
  };
  // exp2 has no plain float form here because it is checked per quarter above. acos and acosh have
  // only masked forms here; their plain forms are checked per half.
  const Fn kFns[] = {
      {"exp", _mm512_exp_pd, _mm512_exp_ps, _mm512_mask_exp_pd, _mm512_mask_exp_ps,
       [](double x) { return std::exp(x); }},
      {"exp2", _mm512_exp2_pd, nullptr, _mm512_mask_exp2_pd, _mm512_mask_exp2_ps,
       [](double x) { return std::pow(2.0, x); }},
      {"exp10", _mm512_exp10_pd, _mm512_exp10_ps, _mm512_mask_exp10_pd, _mm512_mask_exp10_ps,
       [](double x) { return std::pow(10.0, x); }},
      {"expm1", _mm512_expm1_pd, _mm512_expm1_ps, _mm512_mask_expm1_pd, _mm512_mask_expm1_ps,
       [](double x) { return std::expm1(x); }},
      {"sin", _mm512_sin_pd, _mm512_sin_ps, _mm512_mask_sin_pd, _mm512_mask_sin_ps,
       [](double x) { return std::sin(x); }},
      {"cos", _mm512_cos_pd, _mm512_cos_ps, _mm512_mask_cos_pd, _mm512_mask_cos_ps,
       [](double x) { return std::cos(x); }},
      {"acos", nullptr, nullptr, _mm512_mask_acos_pd, _mm512_mask_acos_ps,
       [](double x) { return std::acos(x); }},
      {"acosh", nullptr, nullptr, _mm512_mask_acosh_pd, _mm512_mask_acosh_ps,
       [](double x) { return std::acosh(x); }},
  };
  const std::vector<double> in = Inputs();
  // Clear lanes must come back holding src's 7 unchanged.
  const double src_pd[8] = {7, 7, 7, 7, 7, 7, 7, 7};
  const __m512d src = Pd(src_pd);
  const __m512 fsrc = _mm512_set1_ps(7.0f);
  for (const Fn &f : kFns) {
    for (size_t i = 0; i + 16 <= in.size(); i += 4) {
      const __m512d a = Pd(&in[i]);
      const __m512 fa = Ps(&in[i]);
      // The masks change with i, so each window sees a different mix. For example, i = 4 gives k8
      // = 0x96 ^ 4 = 0x92 and k16 = 0xA5C3 ^ 148 = 0xA557.
      const __mmask8 k8 = __mmask8(0x96 ^ i);
      const __mmask16 k16 = __mmask16(0xA5C3 ^ (i * 37));
      // With no plain form, plain is only a placeholder, and the guarded check below never reads
      // it.
      const __m512d plain = f.pd ? f.pd(a) : a, masked = f.mask_pd(src, k8, a);
      for (int l = 0; l < 8; l++) {
        const double want = f.ref(in[i + l]);
        if (f.pd) EXPECT_TRUE(SameValue(want, plain.__f64[l])) << f.name << "_pd(" << in[i + l] << ")";
        EXPECT_TRUE(SameValue(k8 >> l & 1 ? want : 7.0, masked.__f64[l])) << "mask_" << f.name << "_pd";
      }
      const __m512 fplain = f.ps ? f.ps(fa) : fa, fmasked = f.mask_ps(fsrc, k16, fa);
      for (int l = 0; l < 16; l++) {
        // The reference starts from the float lane, widened exactly, computes in double and rounds
        // once to float.
        const float want = float(f.ref(double(fa.__f32[l])));
        if (f.ps) EXPECT_TRUE(SameValue(want, fplain.__f32[l])) << f.name << "_ps(" << fa.__f32[l] << ")";
        EXPECT_TRUE(SameValue(k16 >> l & 1 ? want : 7.0f, fmasked.__f32[l])) << "mask_" << f.name << "_ps";
      }
    }
  }
  // expm1 keeps tiny arguments where exp(x) - 1 is 0; exp_ps overflows only
  // when the double result is rounded to float.
  const double edge[8] = {1e-20, -INFINITY, 0.0, 89.0, 0, 0, 0, 0};
  const __m512d e = _mm512_expm1_pd(Pd(edge));
  EXPECT_EQ(e.__f64[0], 1e-20);
  EXPECT_EQ(e.__f64[1], -1.0);
  // Ps reads 16 values, so the eight edge values are copied into a zero-filled array of sixteen.
  double sixteen[16] = {};
  std::memcpy(sixteen, edge, sizeof edge);
  EXPECT_EQ(_mm512_exp_ps(Ps(sixteen)).__f32[3], INFINITY);
}

// A clear lane never reaches the library: a signalling NaN there raises
// nothing and acos(2) leaves errno alone, while the same lanes selected do.
TEST_F(Svml512Test, ClearLanesCallNothing) {
  // Each case holds a masked function at both widths and an argument that lies inside the
  // function's domain, used for every lane except the first two.
  struct Case {
    const char *name;
    __m512d (*pd)(__m512d, __mmask8, __m512d);
    __m512 (*ps)(__m512, __mmask16, __m512);
    double inside;  // a selected lane's argument, inside the domain
  };
  const Case kCases[] = {{"exp", _mm512_mask_exp_pd, _mm512_mask_exp_ps, 0.5},
                         {"exp2", _mm512_mask_exp2_pd, _mm512_mask_exp2_ps, 0.5},
                         {"exp10", _mm512_mask_exp10_pd, _mm512_mask_exp10_ps, 0.5},
                         {"expm1", _mm512_mask_expm1_pd, _mm512_mask_expm1_ps, 0.5},
                         {"acos", _mm512_mask_acos_pd, _mm512_mask_acos_ps, 0.5},
                         {"acosh", _mm512_mask_acosh_pd, _mm512_mask_acosh_ps, 1.5}};
  const __m512d src = _mm512_setzero_pd();
  for (const Case &c : kCases) {
    // Lane 0 a signalling NaN, lane 1 outside every domain here (acos of
    // 2 is invalid), both clear.
    __m512d a = _mm512_set1_pd(c.inside);
    __m512 fa = _mm512_set1_ps(float(c.inside));
    a.__f64[0] = std::numeric_limits<double>::signaling_NaN();
    fa.__f32[0] = std::numeric_limits<float>::signaling_NaN();
    // Names starting with 'a' get a value outside the domain: 2 for acos (inside is 0.5) and -2
    // for acosh (inside is 1.5). The exponentials get 1e6, which overflows each of them.
    a.__f64[1] = c.name[0] == 'a' ? 2.0 * (c.inside > 1 ? -1 : 1) : 1e6;
    fa.__f32[1] = float(a.__f64[1]);
    // errno and the exception flags are cleared just before the masked calls, so anything raised
    // comes from those calls.
    errno = 0;
    std::feclearexcept(FE_ALL_EXCEPT);
    // 0xFC and 0xFFFC clear only lanes 0 and 1; every other lane holds an argument inside the
    // domain.
    const __m512d r = c.pd(src, 0xFC, a);
    const __m512 fr = c.ps(_mm512_setzero_ps(), 0xFFFC, fa);
    EXPECT_FALSE(std::fetestexcept(FE_INVALID)) << c.name;
    EXPECT_EQ(errno, 0) << c.name;
    // The clear lanes hold src's zero.
    EXPECT_EQ(r.__f64[0], 0.0);
    EXPECT_EQ(fr.__f32[1], 0.0f);
    // Selected, the signalling NaN does raise invalid.
    std::feclearexcept(FE_ALL_EXCEPT);
    // Mask 0x01 selects only the signalling NaN lane, so invalid must now be raised.
    EXPECT_TRUE(std::isnan(c.pd(src, 0x01, a).__f64[0]));
    EXPECT_TRUE(std::fetestexcept(FE_INVALID)) << c.name;
    std::feclearexcept(FE_ALL_EXCEPT);
  }
  // errno is reset to 0 after the selected calls above.
  errno = 0;
}

TEST_F(Svml512Test, SincosWritesItsCosinesOnly) {
  const std::vector<double> in = Inputs();
  // 192 bytes aligned to 64 leaves room for a 64-byte store at offset 61 or 64, with canary bytes
  // on both sides.
  alignas(64) unsigned char buf[64 * 3];
  // i steps by 8: with 96 inputs, windows start at 0 through 80.
  for (size_t i = 0; i + 16 <= in.size(); i += 8) {
    const __m512d a = Pd(&in[i]);
    const __m512 fa = Ps(&in[i]);
    // Cosines at an odd offset, canaries on either side.
    std::memset(buf, 0xA5, sizeof buf);
    // Offset 61 fits no element's alignment, so bytes 61 to 124 must hold the eight cosines, read
    // back with memcpy.
    const __m512d s = _mm512_sincos_pd(reinterpret_cast<__m512d *>(buf + 61), a);
    for (int l = 0; l < 8; l++) {
      double c;
      std::memcpy(&c, buf + 61 + 8 * l, 8);
      EXPECT_TRUE(SameValue(std::sin(in[i + l]), s.__f64[l]));
      EXPECT_TRUE(SameValue(std::cos(in[i + l]), c));
    }
    // These are the bytes just before and just after the 64 written.
    EXPECT_EQ(buf[60], 0xA5);
    EXPECT_EQ(buf[125], 0xA5);
    std::memset(buf, 0xA5, sizeof buf);
    // The float form goes at offset 64, so its 16 cosines fill bytes 64 to 127.
    const __m512 fs = _mm512_sincos_ps(reinterpret_cast<__m512 *>(buf + 64), fa);
    for (int l = 0; l < 16; l++) {
      float c;
      std::memcpy(&c, buf + 64 + 4 * l, 4);
      EXPECT_TRUE(SameValue(float(std::sin(double(fa.__f32[l]))), fs.__f32[l]));
      EXPECT_TRUE(SameValue(float(std::cos(double(fa.__f32[l]))), c));
    }
    EXPECT_EQ(buf[63], 0xA5);
    EXPECT_EQ(buf[128], 0xA5);
    // Masked: every cosine lane written, cos_src's where k is clear.
    const double sv[8] = {1, 2, 3, 4, 5, 6, 7, 8}, cv[8] = {-1, -2, -3, -4, -5, -6, -7, -8};
    for (uint64_t k : kMasks) {
      std::memset(buf, 0xA5, sizeof buf);
      // The argument order is cosine pointer, sine source, cosine source, mask, input.
      const __m512d ms = _mm512_mask_sincos_pd(reinterpret_cast<__m512d *>(buf + 64), Pd(sv), Pd(cv),
                                               __mmask8(k), a);
      for (int l = 0; l < 8; l++) {
        double c;
        std::memcpy(&c, buf + 64 + 8 * l, 8);
        const bool on = k >> l & 1;
        EXPECT_TRUE(SameValue(on ? std::sin(in[i + l]) : sv[l], ms.__f64[l]));
        EXPECT_TRUE(SameValue(on ? std::cos(in[i + l]) : cv[l], c));
      }
      EXPECT_EQ(buf[63], 0xA5);
      EXPECT_EQ(buf[128], 0xA5);
      // The float sources hold one value in every lane.
      const __m512 fsv = _mm512_set1_ps(2.0f), fcv = _mm512_set1_ps(-2.0f);
      const __m512 mfs = _mm512_mask_sincos_ps(reinterpret_cast<__m512 *>(buf + 64), fsv, fcv,
                                               __mmask16(k), fa);
      for (int l = 0; l < 16; l++) {
        float c;
        std::memcpy(&c, buf + 64 + 4 * l, 4);
        const bool on = k >> l & 1;
        const double x = double(fa.__f32[l]);
        EXPECT_TRUE(SameValue(on ? float(std::sin(x)) : 2.0f, mfs.__f32[l]));
        EXPECT_TRUE(SameValue(on ? float(std::cos(x)) : -2.0f, c));
      }
    }
  }
}

// a * 2^b in double, rounded to float once.
TEST_F(Svml512Test, ScaleRoundsOnce) {
  // The rows cover exact scaling, overflow to a signed infinity, an INT_MIN exponent giving a
  // signed zero, and the smallest subnormal. They also cover 1.5 * 2^-149, halfway between 2^-149
  // and 2^-148, which ties to even as 2^-148.
  struct Row {
    float a;
    int b;
    float want;
  };
  const Row kRows[] = {{0x1p-100f, 150, 0x1p50f}, {1.0f, 200, INFINITY}, {1.0f, INT_MIN, 0.0f},
                       {-3.0f, INT_MIN, -0.0f},   {0x1p100f, -249, 0x1p-149f},
                       {1.5f, -149, 0x1p-148f},   {-1.0f, 128, -INFINITY}, {3.0f, 2, 12.0f}};
  // Lanes 8 to 15 of a and b stay zero and are masked off by 0x00FF, so they must keep src's 9.
  __m512 a = _mm512_setzero_ps(), src = _mm512_set1_ps(9.0f);
  __m512i b = _mm512_setzero_si512();
  for (int i = 0; i < 8; i++) a.__f32[i] = kRows[i].a, b.__i32[i] = kRows[i].b;
  const __m512 r = _mm512_mask_scale_ps(src, 0x00FF, a, b);
  for (int i = 0; i < 8; i++) {
    EXPECT_TRUE(SameValue(kRows[i].want, r.__f32[i])) << i << ": " << r.__f32[i];
    EXPECT_EQ(std::signbit(kRows[i].want), std::signbit(r.__f32[i])) << i;
  }
  for (int i = 8; i < 16; i++) EXPECT_EQ(r.__f32[i], 9.0f);
}
