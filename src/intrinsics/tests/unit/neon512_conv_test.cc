// The 512-bit NEON conversions where x86 defines nothing or the library
// decides (both builds; hidden NEON forms called directly):
// - float to integer: rounding arguments other than 4 and 8 to 11 convert
//   no lane, so ordinary lanes give 0 and lanes beyond the range keep a
//   fixed value (libtrovec's SVE forms of the masked names truncate
//   instead: sve512_shift_conv_test.cc); FPCR is never written;
// - to floating point: arguments outside 8 to 11 keep the direction;
// - float to half: a control that is no byte keeps the direction;
// - masked narrowing stores write only the selected elements.
// FPCR is the caller's after every call, flush-to-zero and a direction
// preset included.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

#include "unit_support.h"

// Hidden NEON forms (the static archives have them).
extern "C" {
// Each rounding argument is a plain int, so the tests can pass values the x86 compilers reject at
// compile time.
__m512i _mm512_cvt_roundps_epu32_neon(__m512 a, int rounding);
__m512i _mm512_cvt_roundpd_epu64_neon(__m512d a, int rounding);
__m256i _mm512_cvt_roundpd_epi32_neon(__m512d a, int rounding);
__m256i _mm512_cvt_roundpd_epu32_neon(__m512d a, int rounding);
__m512i _mm512_cvt_roundps_epu64_neon(__m256 a, int rounding);
__m512i _mm512_mask_cvt_roundps_epi32_neon(__m512i src, __mmask16 k, __m512 a, int rounding);
__m256i _mm512_maskz_cvt_roundpd_epu32_neon(__mmask8 k, __m512d a, int rounding);
__m256 _mm512_cvt_roundepi64_ps_neon(__m512i a, int rounding);
__m256 _mm512_cvt_roundepu64_ps_neon(__m512i a, int rounding);
__m512d _mm512_cvt_roundepi64_pd_neon(__m512i a, int rounding);
__m512 _mm512_cvt_roundpd_pslo_neon(__m512d a, int rounding);
__m256 _mm512_cvtepi64_ps_neon(__m512i a);
__m256i _mm512_cvt_roundps_ph_neon(__m512 a, int rounding);
__m256i _mm512_maskz_cvt_roundps_ph_neon(__mmask16 k, __m512 a, int rounding);
// Each mask type has one bit per source lane (__mmask32 for thirty-two 16-bit lanes, __mmask8 for
// eight 64-bit lanes), and the destination is an unaligned void pointer.
void _mm512_mask_cvtepi16_storeu_epi8_neon(void *p, __mmask32 k, __m512i a);
void _mm512_mask_cvtepi32_storeu_epi16_neon(void *p, __mmask16 k, __m512i a);
void _mm512_mask_cvtepi32_storeu_epi8_neon(void *p, __mmask16 k, __m512i a);
void _mm512_mask_cvtepi64_storeu_epi32_neon(void *p, __mmask8 k, __m512i a);
void _mm512_mask_cvtepi64_storeu_epi16_neon(void *p, __mmask8 k, __m512i a);
void _mm512_mask_cvtepi64_storeu_epi8_neon(void *p, __mmask8 k, __m512i a);
}

namespace {

constexpr double kNaN = __builtin_nan(""), kInf = __builtin_inf();
// A 64-bit lane of all ones; kAll32 below is the 32-bit counterpart, which Lanes reads as
// 0x00000000FFFFFFFF.
constexpr uint64_t kAll = ~0ull;

// One kernel: its eight (or sixteen, repeated) inputs and the lanes an
// argument naming no direction gives, as 64-bit values of the lane width.
struct Row {
  const char *name;
  // Lanes splits the result by this width, and it sets how many entries the returned vector has.
  int width;  // bits of a result lane
  // Ps repeats these eight inputs across sixteen float lanes, so lane 9 converts in[1].
  double in[8];
  // The test compares result lane i with invalid[i % 8], matching the repetition in Ps.
  uint64_t invalid[8];
  std::function<std::vector<uint64_t>(const double *, int)> run;
};

// Splits any vector into sizeof v * 8 / width lanes, each copied into a zeroed 64-bit value: a
// __m256i at width 32 gives 8 entries whose upper 32 bits stay zero.
template <typename T>
std::vector<uint64_t> Lanes(const T &v, int width) {
  std::vector<uint64_t> out;
  for (size_t i = 0; i < sizeof v * 8 / width; i++) {
    uint64_t x = 0;
    std::memcpy(&x, reinterpret_cast<const char *>(&v) + i * width / 8, width / 8);
    out.push_back(x);
  }
  return out;
}
// Float lanes are rounded from the doubles, so 9.3e18 becomes the nearest float, while 0x1p31 and
// 3.0 stay exact.
__m512 Ps(const double *in) {
  __m512 a;
  for (int i = 0; i < 16; i++) a.__f32[i] = static_cast<float>(in[i % 8]);
  return a;
}
// Eight float lanes, for the forms that widen a __m256 to 64-bit results.
__m256 Ps8(const double *in) {
  __m256 a;
  for (int i = 0; i < 8; i++) a.__f32[i] = static_cast<float>(in[i]);
  return a;
}
__m512d Pd(const double *in) {
  __m512d a;
  for (int i = 0; i < 8; i++) a.__f64[i] = in[i];
  return a;
}

// In the first row, 3e9, +inf and 2^31 list kAll32 for an argument naming no direction, while
// -3e9, -inf, NaN and the ordinary 2.9 and -0.4 list 0.
const uint64_t kMin32 = 0x80000000u, kAll32 = 0xFFFFFFFFu;
// The masked rows pass all-ones masks so every lane is converted; a lane the form left unwritten
// would show the 0x5A fill instead of the listed value.
const Row kRows[] = {
    {"_mm512_cvt_roundps_epi32", 32, {2.9, -0.4, 3e9, -3e9, kNaN, kInf, -kInf, 0x1p31},
     {0, 0, kAll32, 0, 0, kAll32, 0, kAll32},
     [](const double *in, int r) { return Lanes(_mm512_cvt_roundps_epi32(Ps(in), r), 32); }},
    {"_mm512_mask_cvt_roundps_epi32_neon (all lanes)", 32, {2.9, -0.4, 3e9, -3e9, kNaN, kInf, -kInf, 0x1p31},
     {0, 0, kAll32, 0, 0, kAll32, 0, kAll32},
     [](const double *in, int r) {
       __m512i src;
       std::memset(&src, 0x5A, 64);
       return Lanes(_mm512_mask_cvt_roundps_epi32_neon(src, 0xFFFF, Ps(in), r), 32);
     }},
    {"_mm512_cvt_roundpd_epi64", 64, {2.9, 9.3e18, -1e19, kNaN, kInf, -kInf, 0x1p63, -5.0},
     {0, kAll, 0, 0, kAll, 0, kAll, 0},
     [](const double *in, int r) { return Lanes(_mm512_cvt_roundpd_epi64(Pd(in), r), 64); }},
    {"_mm512_cvt_roundps_epi64", 64, {2.9, 9.3e18, -1e19, kNaN, kInf, -kInf, 0x1p63, -5.0},
     {0, kAll, 0, 0, kAll, 0, kAll, 0},
     [](const double *in, int r) { return Lanes(_mm512_cvt_roundps_epi64(Ps8(in), r), 64); }},
    {"_mm512_cvt_roundps_epu32_neon", 32, {-5.0, 5e9, 0x1p32, kNaN, kInf, -kInf, 3.0, -0.5},
     {0, kAll32, 0, 0, kAll32, 0, 0, 0},
     [](const double *in, int r) { return Lanes(_mm512_cvt_roundps_epu32_neon(Ps(in), r), 32); }},
    {"_mm512_cvt_roundpd_epu64_neon", 64, {-5.0, 2e19, 0x1p64, kNaN, kInf, -kInf, 3.0, 1e19},
     {0, kAll, kAll, 0, kAll, 0, 0, 0},
     [](const double *in, int r) { return Lanes(_mm512_cvt_roundpd_epu64_neon(Pd(in), r), 64); }},
    {"_mm512_cvt_roundps_epu64_neon", 64, {-5.0, 2e19, 0x1p64, kNaN, kInf, -kInf, 3.0, 1e19},
     {0, kAll, kAll, 0, kAll, 0, 0, 0},
     [](const double *in, int r) { return Lanes(_mm512_cvt_roundps_epu64_neon(Ps8(in), r), 64); }},
    {"_mm512_cvt_roundpd_epi32_neon", 32, {2.9, 0x1p31, -0x1p31 - 1, kNaN, kInf, -kInf, -0x1p31, 2147483647.5},
     {0, kMin32, kMin32, 0, kMin32, kMin32, 0, 0},
     [](const double *in, int r) { return Lanes(_mm512_cvt_roundpd_epi32_neon(Pd(in), r), 32); }},
    {"_mm512_cvt_roundpd_epu32_neon", 32, {-5.0, 0x1p32, 4294967295.5, kNaN, kInf, -kInf, 3.0, 5e9},
     {0, kAll32, 0, 0, kAll32, 0, 0, kAll32},
     [](const double *in, int r) { return Lanes(_mm512_cvt_roundpd_epu32_neon(Pd(in), r), 32); }},
    {"_mm512_maskz_cvt_roundpd_epu32_neon (all lanes)", 32, {-5.0, 0x1p32, 4294967295.5, kNaN, kInf, -kInf, 3.0, 5e9},
     {0, kAll32, 0, 0, kAll32, 0, 0, kAll32},
     [](const double *in, int r) { return Lanes(_mm512_maskz_cvt_roundpd_epu32_neon(0xFF, Pd(in), r), 32); }},
};

// Neither 4 nor 8 to 11, with -1 and INT32_MIN testing that the argument is not only masked to a
// few low bits.
constexpr int kOtherArguments[] = {0, 1, 2, 3, 5, 6, 7, 12, 15, 16, -1, INT32_MIN};

// Replaces FPCR bits 22-23 (RMode) with rmode: rmode 3 on an FPCR of 0 gives 0xC00000.
uint64_t WithRmode(uint64_t fpcr, int rmode) {
  return (fpcr & ~(3ull << 22)) | static_cast<uint64_t>(rmode) << 22;
}

TEST(Neon512ConvTest, ArgumentsNamingNoDirectionConvertNoLane) {
  // Read once, so the final check covers every row and argument together.
  const uint64_t saved = ReadFpcr();
  for (const Row &row : kRows) {
    for (int r : kOtherArguments) {
      const std::vector<uint64_t> v = row.run(row.in, r);
      for (size_t i = 0; i < v.size(); i++)
        EXPECT_EQ(v[i], row.invalid[i % 8]) << row.name << " r " << r << " lane " << i;
    }
  }
  EXPECT_EQ(ReadFpcr(), saved);
}

// The unsigned boundaries x86 draws per direction, and the rounded-value
// tests of the double-to-32-bit kernels (x86's results).
TEST(Neon512ConvTest, RangeIsTestedOnTheRoundedValue) {
  // x is the input, r the control; epu32 and epi32 are what the unsigned and signed
  // double-to-32-bit kernels must give.
  struct Case {
    double x;
    int r;
    uint32_t epu32, epi32;
  } const cases[] = {
      {-0.5, 8, 0, 0},                       {-0.51, 8, kAll32, 0xFFFFFFFFu},
      {-1e-30, 9, kAll32, 0xFFFFFFFFu},      {-0.0, 9, 0, 0},
      {-0.99, 10, 0, 0},                     {-1.0, 11, kAll32, 0xFFFFFFFFu},
      {4294967295.5, 8, kAll32, kMin32},     {4294967295.2, 10, kAll32, kMin32},
      {4294967295.7, 11, 0xFFFFFFFFu, kMin32}, {2147483647.5, 8, 0x80000000u, kMin32},
      {2147483647.5, 11, 0x7FFFFFFFu, 0x7FFFFFFFu}, {2147483647.3, 8, 0x7FFFFFFFu, 0x7FFFFFFFu},
      {-2147483648.5, 10, kAll32, kMin32},   {-2147483648.4, 8, kAll32, kMin32},
      {kNaN, 8, kAll32, kMin32},
  };
  for (const Case &c : cases) {
    // All lanes hold the same input, so any lane may be checked; lanes 5 and 2 are checked.
    const double in[8] = {c.x, c.x, c.x, c.x, c.x, c.x, c.x, c.x};
    const __m256i u = _mm512_cvt_roundpd_epu32_neon(Pd(in), c.r);
    const __m256i s = _mm512_cvt_roundpd_epi32_neon(Pd(in), c.r);
    EXPECT_EQ(u.__u32[5], c.epu32) << c.x << " r " << c.r;
    EXPECT_EQ(s.__u32[2], c.epi32) << c.x << " r " << c.r;
  }
}

TEST(Neon512ConvTest, FpcrIsTheCallersAfterEveryArgument) {
  const uint64_t saved = ReadFpcr();
  const double in[8] = {1.9, -1.9, 2.5, -2.5, 0x1p31, kNaN, -0.5, 1e-310};
  for (int rmode = 0; rmode < 4; rmode++) {
    // Bit 24 is set as well as the RMode field, so the check also covers flush-to-zero being kept.
    const uint64_t preset = WithRmode(saved, rmode) | 1ull << 24;  // FZ
    for (int r = -1; r <= 16; r++) {
      for (const Row &row : kRows) {
        WriteFpcr(preset);
        (void)row.run(in, r);
        const uint64_t after = ReadFpcr();
        // The caller's FPCR comes back before the ASSERT, so a failure that returns early never
        // leaves the preset in place.
        WriteFpcr(saved);
        ASSERT_EQ(after, preset) << row.name << " r " << r;
      }
    }
    // 4 follows the preset direction: toward zero 1.9 -> 1, -1.9 -> -1.
    WriteFpcr(preset);
    const __m512i v = _mm512_cvt_roundpd_epi64(Pd(in), 4);
    WriteFpcr(saved);
    // Indexed by FPCR.RMode (nearest, up, down, zero) for inputs 1.9 and -1.9: up gives 2 and -1,
    // down gives 1 and -2.
    const int64_t want[4][2] = {{2, -2}, {2, -1}, {1, -2}, {1, -1}};
    EXPECT_EQ(static_cast<int64_t>(v.__u64[0]), want[rmode][0]) << rmode;
    EXPECT_EQ(static_cast<int64_t>(v.__u64[1]), want[rmode][1]) << rmode;
  }
}

// Integer and double conversions to floating point under arguments that
// name no direction: the caller's direction, as 4 gives.
TEST(Neon512ConvTest, FloatingArgumentsOutside8To11KeepTheDirection) {
  __m512i a;
  // 2^60 + 2^36 + 1 lies just above halfway between two floats (float spacing there is 2^37), and
  // odd lanes add 2, so no lane converts exactly and the directions disagree.
  for (int i = 0; i < 8; i++) a.__u64[i] = (1ull << 60) + (1ull << 36) + 1 + (i & 1 ? 2 : 0);
  __m512i w;
  // Odd values above 2^24, where floats are 2 apart, so each lies exactly halfway.
  for (int i = 0; i < 16; i++) w.__u32[i] = 16777217u + 2 * i;
  __m512d d;
  // 2^-24 is half the float spacing at 1; odd lanes add 2^-30 to land above halfway.
  for (int i = 0; i < 8; i++) d.__f64[i] = 1 + 0x1p-24 + (i & 1 ? 0x1p-30 : 0);
  // Eight forms, some called by their NEON name and some by the plain name, all producing lane
  // vectors comparable across arguments.
  const std::vector<std::function<std::vector<uint64_t>(int)>> forms = {
      [&](int r) { return Lanes(_mm512_cvt_roundepi64_ps_neon(a, r), 32); },
      [&](int r) { return Lanes(_mm512_cvt_roundepu64_ps_neon(a, r), 32); },
      [&](int r) { return Lanes(_mm512_mask_cvt_roundepi64_ps(_mm256_setzero_ps(), 0xFF, a, r), 32); },
      [&](int r) { return Lanes(_mm512_cvt_roundepi64_pd_neon(a, r), 64); },
      [&](int r) { return Lanes(_mm512_cvt_roundepi32_ps(w, r), 32); },
      [&](int r) { return Lanes(_mm512_maskz_cvt_roundepu32_ps(0xFFFF, w, r), 32); },
      [&](int r) { return Lanes(_mm512_cvt_roundpd_ps(d, r), 32); },
      [&](int r) { return Lanes(_mm512_cvt_roundpd_pslo_neon(d, r), 32); },
  };
  const uint64_t saved = ReadFpcr();
  for (int rmode = 0; rmode < 4; rmode++) {
    const uint64_t preset = WithRmode(saved, rmode) | 1ull << 24;
    for (size_t f = 0; f < forms.size(); f++) {
      WriteFpcr(preset);
      const std::vector<uint64_t> current = forms[f](4);
      for (int r : kOtherArguments) EXPECT_EQ(forms[f](r), current) << "form " << f << " r " << r;
      // Down and up must differ, which shows the inputs are inexact, so agreement with argument 4
      // really tests the direction.
      const bool differ = forms[f](9) != forms[f](10);
      // Read before restoring, and checked only after the caller's FPCR is back.
      const uint64_t after = ReadFpcr();
      WriteFpcr(saved);
      EXPECT_TRUE(differ) << "form " << f;
      EXPECT_EQ(after, preset) << "form " << f;
    }
  }
}

// 64-bit integers to float round once: 2^60 + 2^36 + 1 is just above the
// halfway point between two floats, so nearest goes up (rounding to
// double first would land on the halfway point and then go down to even).
TEST(Neon512ConvTest, SixtyFourBitIntegersToFloatRoundOnce) {
  __m512i a;
  for (int i = 0; i < 8; i++) a.__u64[i] = (1ull << 60) + (1ull << 36) + 1;
  const uint32_t up = 0x5D800001u;  // 0x1.000002p+60
  for (const __m256 &v : {_mm512_cvt_roundepi64_ps_neon(a, 8), _mm512_cvt_roundepu64_ps_neon(a, 8),
                          _mm512_maskz_cvt_roundepi64_ps(0xFF, a, 8), _mm512_cvtepi64_ps_neon(a)})
    for (int i = 0; i < 8; i++) EXPECT_EQ(v.__u32[i], up) << i;
}

// The half-precision control as a byte: bit 2 keeps the caller's
// direction, bits 0-1 choose one; a value that is no byte keeps it too.
TEST(Neon512ConvTest, HalfControlsBeyondAByteKeepTheDirection) {
  __m512 a;
  // Alternating signs give each direction a distinct pair of results in the half table.
  for (int i = 0; i < 16; i++) a.__f32[i] = i & 1 ? -1.000732421875f : 1.000732421875f;
  // 1 + 3 * 2^-12 and its negation per FPCR.RMode (nearest, up, down, zero).
  const uint16_t half[4][2] = {{0x3C01, 0xBC01}, {0x3C01, 0xBC00}, {0x3C00, 0xBC01}, {0x3C00, 0xBC00}};
  // Maps the x86 control's low two bits (nearest, down, up, zero) to the FPCR.RMode value of that
  // direction.
  const int rmode_of[4] = {0, 2, 1, 3};  // x86 direction -> FPCR.RMode
  const uint64_t saved = ReadFpcr();
  __m256i src;
  std::memset(&src, 0x5A, 32);
  for (int rmode = 0; rmode < 4; rmode++) {
    for (int c : {-1, -8, -252, 256, 257, 259, 0x7FFFFFFF, INT32_MIN, 0, 1, 2, 3, 4, 255, 251}) {
      const bool byte = c >= 0 && c <= 255;
      // 259 is no byte, so the FPCR direction applies despite low bits 3; 251 is a byte with bit 2
      // clear and low bits 3, so toward zero applies under every FPCR mode; 255 has bit 2 set and
      // keeps the FPCR direction.
      const int dir = !byte || (c & 4) ? rmode : rmode_of[c & 3];
      WriteFpcr(WithRmode(saved, rmode));
      // All masks are full, so every one of the sixteen lanes of each of the four forms is
      // checked.
      const __m256i r[4] = {_mm512_cvt_roundps_ph_neon(a, c), _mm512_mask_cvt_roundps_ph(src, 0xFFFF, a, c),
                            _mm512_maskz_cvtps_ph(0xFFFF, a, c), _mm512_maskz_cvt_roundps_ph_neon(0xFFFF, a, c)};
      const uint64_t after = ReadFpcr();
      WriteFpcr(saved);
      ASSERT_EQ(after, WithRmode(saved, rmode));
      for (int f = 0; f < 4; f++)
        for (int i = 0; i < 16; i++)
          ASSERT_EQ(r[f].__u16[i], half[dir][i & 1]) << "form " << f << " control " << c << " rmode " << rmode;
    }
  }
}

// Masked narrowing stores write the selected elements and nothing else,
// right up to a guard page on either side.
struct NarrowStore {
  const char *name;
  // Wraps the typed store so every row takes the mask as uint64_t.
  void (*store)(void *, uint64_t, __m512i);
  // lanes counts source lanes; bytes is the size of one stored element.
  unsigned lanes, bytes;
  uint64_t (*element)(int64_t);  // the stored value of a source lane
};
template <int Bits>
int64_t Lane(const __m512i &a, unsigned i) {
  // Each source lane is sign-extended from its width, so the saturating rows see negative values.
  if (Bits == 16) return static_cast<int16_t>(a.__u16[i]);
  if (Bits == 32) return static_cast<int32_t>(a.__u32[i]);
  return static_cast<int64_t>(a.__u64[i]);
}
// Returns the value unchanged; the check keeps only the stored element's bytes, which gives
// truncation.
uint64_t Trunc(int64_t x) { return static_cast<uint64_t>(x); }
template <int To>
uint64_t Signed(int64_t x) {
  // Clamps to the To-bit signed range: for To 8, a 16-bit lane 0x8000 (-32768) becomes -128,
  // stored as 0x80.
  const int64_t hi = (1ll << (To - 1)) - 1, lo = -hi - 1;
  return static_cast<uint64_t>(x < lo ? lo : x > hi ? hi : x);
}
#define STORE_ROW(name, kt, lanes, bytes, element)                                                   \
  {#name, [](void *p, uint64_t k, __m512i a) { name(p, static_cast<kt>(k), a); }, lanes, bytes, element}
// Six truncating NEON forms and six saturating forms under their plain names, over each
// source-to-destination width pair.
const NarrowStore kStores[] = {
    STORE_ROW(_mm512_mask_cvtepi16_storeu_epi8_neon, __mmask32, 32, 1, Trunc),
    STORE_ROW(_mm512_mask_cvtepi32_storeu_epi16_neon, __mmask16, 16, 2, Trunc),
    STORE_ROW(_mm512_mask_cvtepi32_storeu_epi8_neon, __mmask16, 16, 1, Trunc),
    STORE_ROW(_mm512_mask_cvtepi64_storeu_epi32_neon, __mmask8, 8, 4, Trunc),
    STORE_ROW(_mm512_mask_cvtepi64_storeu_epi16_neon, __mmask8, 8, 2, Trunc),
    STORE_ROW(_mm512_mask_cvtepi64_storeu_epi8_neon, __mmask8, 8, 1, Trunc),
    STORE_ROW(_mm512_mask_cvtsepi16_storeu_epi8, __mmask32, 32, 1, Signed<8>),
    STORE_ROW(_mm512_mask_cvtsepi32_storeu_epi16, __mmask16, 16, 2, Signed<16>),
    STORE_ROW(_mm512_mask_cvtsepi32_storeu_epi8, __mmask16, 16, 1, Signed<8>),
    STORE_ROW(_mm512_mask_cvtsepi64_storeu_epi32, __mmask8, 8, 4, Signed<32>),
    STORE_ROW(_mm512_mask_cvtsepi64_storeu_epi16, __mmask8, 8, 2, Signed<16>),
    STORE_ROW(_mm512_mask_cvtsepi64_storeu_epi8, __mmask8, 8, 1, Signed<8>),
};

TEST(Neon512ConvTest, NarrowingStoresWriteOnlyTheSelectedElements) {
  GuardedPage page;
  __m512i a;
  // A fixed xor-shift-multiply sequence, the same every run, gives lanes with mixed bits.
  uint64_t x = 0x9E3779B97F4A7C15ull;
  for (int i = 0; i < 8; i++) {
    x ^= x >> 29;
    x *= 0xBF58476D1CE4E5B9ull;
    a.__u64[i] = x ^ (x >> 32);
  }
  a.__u64[1] = 0xFFFFFFFF80000000ull;  // -2^31, and 16-bit lanes 0x8000, 0xFFFF
  // 2^31 - 1, the signed 32-bit maximum; as 16-bit lanes it reads 0xFFFF and 0x7FFF.
  a.__u64[2] = 0x000000007FFFFFFFull;
  for (const NarrowStore &s : kStores) {
    // One bit per source lane: eight lanes give 0xFF.
    const uint64_t all = s.lanes == 64 ? ~0ull : (1ull << s.lanes) - 1;
    // Lowest lane only, all, alternating, top lane only, lower half, upper half, and lanes 0 and
    // 7; none is zero, because ctz and clz below have no defined result for 0.
    const std::vector<uint64_t> masks = {1, all, all & 0xA5A5A5A5u, uint64_t{1} << (s.lanes - 1),
                                         all >> (s.lanes / 2), all << (s.lanes / 2) & all, 0x81};
    for (uint64_t k : masks) {
      // Lowest and highest selected lane, used to place the store against either end of the page.
      const unsigned lo = __builtin_ctzll(k), hi = 63 - __builtin_clzll(k);
      // The second base puts the lowest selected element's first byte at Front, so writing any
      // lower element would touch memory before the page.
      for (unsigned char *base : {page.Edge((hi + 1) * s.bytes), page.Front() - lo * s.bytes}) {
        std::memset(page.Front(), 0xA5, page.Size());
        s.store(base, k, a);
        const long at = base - page.Front();
        for (long i = 0; i < static_cast<long>(page.Size()); i++) {
          // Byte offset from the store base and the element it falls in; bytes before the base get
          // lane -1.
          const long rel = i - at, lane = rel >= 0 ? rel / s.bytes : -1;
          const bool selected = lane >= 0 && lane < static_cast<long>(s.lanes) && (k >> lane & 1);
          int64_t v = 0;
          if (selected) {
            const unsigned from = 512 / s.lanes;
            v = from == 16 ? Lane<16>(a, lane) : from == 32 ? Lane<32>(a, lane) : Lane<64>(a, lane);
          }
          // Byte rel % bytes of the element, lowest byte first: with 2-byte elements, rel 5 is
          // element 2, bits 8-15.
          const unsigned char want = selected ? static_cast<unsigned char>(s.element(v) >> (8 * (rel % s.bytes))) : 0xA5;
          ASSERT_EQ(page.Front()[i], want) << s.name << " k=" << std::hex << k << std::dec << " byte " << rel;
        }
      }
    }
    // With a zero mask nothing may be written, even at bases that place the whole store outside
    // the page.
    std::memset(page.Front(), 0xA5, page.Size());
    s.store(page.Edge(0), 0, a);
    s.store(page.Front() - 64, 0, a);
    for (size_t i = 0; i < page.Size(); i++) ASSERT_EQ(page.Front()[i], 0xA5) << s.name;
  }
}

}  // namespace
