// Signalling NaNs in the half-precision and bfloat16 forms, which the
// x86 reference host need not be able to run (the single and double forms are held
// to x86 by family nan_quiet): a form that computes returns a NaN operand
// quiet, as x86 does; maximum and minimum return the second operand as
// it is, and the conjugates and bfloat16 widenings copy bits.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "unit_support.h"

namespace {

// kS has all exponent bits set, fraction 0x100 and the quiet bit 0x200 clear, so IsSignalling16
// holds for it; kNS is a negative signalling NaN with fraction 1, kQ sets only the quiet bit, and
// kOne is 1.0.
constexpr uint16_t kS = 0x7D00, kNS = 0xFC01, kQ = 0x7E00, kOne = 0x3C00;

// Eight lanes of a, b and c, repeated over wider values: a signalling NaN
// in a, in b, in both, in c, against numbers, zeros, infinities and quiet
// NaNs (0x7C01 and 0x7D92 are the smallest payload and a random one).
constexpr uint16_t kA[8] = {0x7C01, 0x3E00, kS, 0x0000, 0x7C00, kQ, 0x7D92, 0xC000};
// Lanes 2 to 5 meet b's kS with a's kS, zero, infinity 0x7C00 and quiet NaN; lane 1 puts the
// negative signalling NaN in b against a number.
constexpr uint16_t kB[8] = {kOne, kNS, kS, kS, kS, kS, kQ, 0x3800};
// Only lane 7 has its sole signalling NaN in c (a and b hold numbers there), so it is the lane
// that checks that fused forms quieten the third operand.
constexpr uint16_t kC[8] = {kOne, 0x4000, kS, kOne, 0xBC00, 0x3800, 0x3400, kNS};

// The exponent field must be all ones with a nonzero fraction; 0x7C00 alone is infinity and fails
// the fraction test.
bool IsNaN16(uint16_t h) { return (h & 0x7C00) == 0x7C00 && (h & 0x3FF); }
// The top fraction bit 0x200 is the quiet bit: clear means signalling, set means quiet.
bool IsSignalling16(uint16_t h) { return IsNaN16(h) && !(h & 0x200); }
bool IsQuiet16(uint16_t h) { return IsNaN16(h) && (h & 0x200); }

// Works for any vector with __u16 lanes: sizeof v / 2 gives 8, 16 or 32 lanes, and the eight-entry
// pattern repeats across them.
template <class V>
V Lanes(const uint16_t (&pattern)[8], int rotate = 0) {
  V v;
  // rotate shifts which entry each lane gets: with rotate 3, lane 0 takes pattern[3] and lane 1
  // takes pattern[4].
  for (size_t i = 0; i < sizeof v / 2; i++) v.__u16[i] = pattern[(i + rotate) % 8];
  return v;
}

// The flags are combined with | into Form::uses.
enum Operands : unsigned { kUsesA = 1, kUsesB = 2, kUsesC = 4 };
template <class V>
struct Form {
  const char *name;
  unsigned uses;  // the operands lane i of the result is computed from
  bool scalar;    // lane 0 only (the others are copied from a)
  // Each f receives all three vectors; a form ignores those it does not use.
  std::function<V(V, V, V)> f;
};

// Every checked lane whose operands hold a signalling NaN is a quiet NaN.
// Scalar forms see each lane of the pattern in lane 0 in turn.
template <class V>
void ExpectQuiet(const std::vector<Form<V>> &forms) {
  constexpr int n = sizeof(V) / 2;
  for (const Form<V> &form : forms)
    for (int r = 0; r < (form.scalar ? 8 : 1); r++) {
      V a = Lanes<V>(kA, r), b = Lanes<V>(kB, r), c = Lanes<V>(kC, r);
      V got = form.f(a, b, c);
      // Scalar forms check lane 0 only, since the upper lanes are copies of a.
      for (int i = 0; i < (form.scalar ? 1 : n); i++) {
        // Only the operands named in uses count: sqrt_sh uses only b, so a signalling NaN in a's
        // lane 0 does not oblige it to return a quiet NaN.
        bool snan = (form.uses & kUsesA && IsSignalling16(a.__u16[i])) ||
                    (form.uses & kUsesB && IsSignalling16(b.__u16[i])) ||
                    (form.uses & kUsesC && IsSignalling16(c.__u16[i]));
        // Lanes with no signalling operand are not checked, whatever the result holds.
        if (snan)
          EXPECT_TRUE(IsQuiet16(got.__u16[i]))
              << form.name << " lane " << (form.scalar ? r : i) << ": " << std::hex << got.__u16[i];
      }
    }
}

TEST(NanQuietTest, Half128FormsReturnQuietNaNs) {
  using F = Form<__m128h>;
  // Each form's uses lists exactly the operands its lambda passes on to the intrinsic.
  ExpectQuiet<__m128h>({
      F{"add_ph", kUsesA | kUsesB, false, [](__m128h a, __m128h b, __m128h) { return _mm_add_ph(a, b); }},
      F{"mul_ph", kUsesA | kUsesB, false, [](__m128h a, __m128h b, __m128h) { return _mm_mul_ph(a, b); }},
      F{"div_ph", kUsesA | kUsesB, false, [](__m128h a, __m128h b, __m128h) { return _mm_div_ph(a, b); }},
      F{"sqrt_ph", kUsesA, false, [](__m128h a, __m128h, __m128h) { return _mm_sqrt_ph(a); }},
      F{"rcp_ph", kUsesA, false, [](__m128h a, __m128h, __m128h) { return _mm_rcp_ph(a); }},
      F{"rsqrt_ph", kUsesA, false, [](__m128h a, __m128h, __m128h) { return _mm_rsqrt_ph(a); }},
      F{"fmadd_ph", kUsesA | kUsesB | kUsesC, false,
        [](__m128h a, __m128h b, __m128h c) { return _mm_fmadd_ph(a, b, c); }},
      F{"scalef_ph", kUsesA | kUsesB, false, [](__m128h a, __m128h b, __m128h) { return _mm_scalef_ph(a, b); }},
      F{"getexp_ph", kUsesA, false, [](__m128h a, __m128h, __m128h) { return _mm_getexp_ph(a); }},
      F{"getmant_ph", kUsesA, false,
        [](__m128h a, __m128h, __m128h) { return _mm_getmant_ph(a, _MM_MANT_NORM_p75_1p5, _MM_MANT_SIGN_nan); }},
      F{"roundscale_ph", kUsesA, false, [](__m128h a, __m128h, __m128h) { return _mm_roundscale_ph(a, 0x12); }},
      F{"reduce_ph", kUsesA, false, [](__m128h a, __m128h, __m128h) { return _mm_reduce_ph(a, 0x21); }},
      F{"mul_pch", kUsesA | kUsesB, false, [](__m128h a, __m128h b, __m128h) { return _mm_mul_pch(a, b); }},
  });
}

TEST(NanQuietTest, HalfScalarFormsReturnQuietNaNs) {
  using F = Form<__m128h>;
  // For sqrt, rcp, getexp, getmant, roundscale and reduce, lane 0 of the result is computed from b
  // alone, so uses is kUsesB; add, scalef and fmadd combine a with b (and c).
  ExpectQuiet<__m128h>({
      F{"add_sh", kUsesA | kUsesB, true, [](__m128h a, __m128h b, __m128h) { return _mm_add_sh(a, b); }},
      F{"fmadd_sh", kUsesA | kUsesB | kUsesC, true,
        [](__m128h a, __m128h b, __m128h c) { return _mm_fmadd_sh(a, b, c); }},
      F{"sqrt_sh", kUsesB, true, [](__m128h a, __m128h b, __m128h) { return _mm_sqrt_sh(a, b); }},
      F{"rcp_sh", kUsesB, true, [](__m128h a, __m128h b, __m128h) { return _mm_rcp_sh(a, b); }},
      F{"scalef_sh", kUsesA | kUsesB, true, [](__m128h a, __m128h b, __m128h) { return _mm_scalef_sh(a, b); }},
      F{"scalef_round_sh", kUsesA | kUsesB, true,
        [](__m128h a, __m128h b, __m128h) { return _mm_scalef_round_sh(a, b, 9); }},
      F{"getexp_sh", kUsesB, true, [](__m128h a, __m128h b, __m128h) { return _mm_getexp_sh(a, b); }},
      F{"getmant_sh", kUsesB, true,
        [](__m128h a, __m128h b, __m128h) { return _mm_getmant_sh(a, b, _MM_MANT_NORM_1_2, _MM_MANT_SIGN_src); }},
      F{"roundscale_sh", kUsesB, true,
        [](__m128h a, __m128h b, __m128h) { return _mm_roundscale_sh(a, b, 0x33); }},
      F{"reduce_sh", kUsesB, true, [](__m128h a, __m128h b, __m128h) { return _mm_reduce_sh(a, b, 0x10); }},
  });
}

TEST(NanQuietTest, Half256FormsReturnQuietNaNs) {
  using F = Form<__m256h>;
  // The 16-bit mask 0xFFFF enables all 16 lanes of maskz_scalef_ph, so every lane is computed
  // rather than zeroed.
  ExpectQuiet<__m256h>({
      F{"add_ph", kUsesA | kUsesB, false, [](__m256h a, __m256h b, __m256h) { return _mm256_add_ph(a, b); }},
      F{"fmadd_ph", kUsesA | kUsesB | kUsesC, false,
        [](__m256h a, __m256h b, __m256h c) { return _mm256_fmadd_ph(a, b, c); }},
      F{"sqrt_ph", kUsesA, false, [](__m256h a, __m256h, __m256h) { return _mm256_sqrt_ph(a); }},
      F{"scalef_ph", kUsesA | kUsesB, false,
        [](__m256h a, __m256h b, __m256h) { return _mm256_scalef_ph(a, b); }},
      F{"maskz_scalef_ph", kUsesA | kUsesB, false,
        [](__m256h a, __m256h b, __m256h) { return _mm256_maskz_scalef_ph(0xFFFF, a, b); }},
      F{"getexp_ph", kUsesA, false, [](__m256h a, __m256h, __m256h) { return _mm256_getexp_ph(a); }},
      F{"getmant_ph", kUsesA, false,
        [](__m256h a, __m256h, __m256h) { return _mm256_getmant_ph(a, _MM_MANT_NORM_p5_1, _MM_MANT_SIGN_zero); }},
      F{"roundscale_ph", kUsesA, false,
        [](__m256h a, __m256h, __m256h) { return _mm256_roundscale_ph(a, 0x24); }},
      F{"reduce_ph", kUsesA, false, [](__m256h a, __m256h, __m256h) { return _mm256_reduce_ph(a, 0x31); }},
  });
}

TEST(NanQuietTest, Half512FormsReturnQuietNaNs) {
  using F = Form<__m512h>;
  // The 32 lanes hold the pattern four times, and no rotation is needed.
  ExpectQuiet<__m512h>({
      F{"add_ph", kUsesA | kUsesB, false, [](__m512h a, __m512h b, __m512h) { return _mm512_add_ph(a, b); }},
      F{"fmadd_ph", kUsesA | kUsesB | kUsesC, false,
        [](__m512h a, __m512h b, __m512h c) { return _mm512_fmadd_ph(a, b, c); }},
      F{"sqrt_ph", kUsesA, false, [](__m512h a, __m512h, __m512h) { return _mm512_sqrt_ph(a); }},
      F{"scalef_ph", kUsesA | kUsesB, false,
        [](__m512h a, __m512h b, __m512h) { return _mm512_scalef_ph(a, b); }},
      F{"scalef_round_ph", kUsesA | kUsesB, false,
        [](__m512h a, __m512h b, __m512h) { return _mm512_scalef_round_ph(a, b, 8); }},
      F{"getexp_ph", kUsesA, false, [](__m512h a, __m512h, __m512h) { return _mm512_getexp_ph(a); }},
      F{"getmant_ph", kUsesA, false,
        [](__m512h a, __m512h, __m512h) { return _mm512_getmant_ph(a, _MM_MANT_NORM_1_2, _MM_MANT_SIGN_src); }},
      F{"roundscale_ph", kUsesA, false,
        [](__m512h a, __m512h, __m512h) { return _mm512_roundscale_ph(a, 0x11); }},
      F{"reduce_ph", kUsesA, false, [](__m512h a, __m512h, __m512h) { return _mm512_reduce_ph(a, 0x20); }},
  });
}

// memcpy reads the two raw bytes without converting the value, so the NaN bits are seen as stored.
uint16_t Bits(__trovec_f16 h) {
  uint16_t b;
  memcpy(&b, &h, 2);
  return b;
}

// A sum or product with a signalling NaN in any one lane is a quiet NaN.
TEST(NanQuietTest, HalfSumAndProductReductionsReturnQuietNaNs) {
  // i is the lane holding the single kS; all other lanes hold 1.0, so any quiet NaN in a sum or
  // product must come from that lane.
  for (int i = 0; i < 32; i++) {
    __m512h v;
    for (int j = 0; j < 32; j++) v.__u16[j] = j == i ? kS : kOne;
    // __quarter holds 128 bits (eight lanes), so v256 takes lanes 0-15 and v128 lanes 0-7.
    __m256h v256 = {{v.__quarter[0], v.__quarter[1]}};
    __m128h v128 = {v.__quarter[0]};
    EXPECT_TRUE(IsQuiet16(Bits(_mm512_reduce_add_ph(v)))) << "512 add, lane " << i;
    EXPECT_TRUE(IsQuiet16(Bits(_mm512_reduce_mul_ph(v)))) << "512 mul, lane " << i;
    // A narrower vector is checked only when i lies inside it; otherwise it holds no NaN at all.
    if (i < 16) {
      EXPECT_TRUE(IsQuiet16(Bits(_mm256_reduce_add_ph(v256)))) << "256 add, lane " << i;
      EXPECT_TRUE(IsQuiet16(Bits(_mm256_reduce_mul_ph(v256)))) << "256 mul, lane " << i;
    }
    if (i < 8) {
      EXPECT_TRUE(IsQuiet16(Bits(_mm_reduce_add_ph(v128)))) << "128 add, lane " << i;
      EXPECT_TRUE(IsQuiet16(Bits(_mm_reduce_mul_ph(v128)))) << "128 mul, lane " << i;
    }
  }
}

// Each test needs the exponent all ones and the quiet bit set: bit 22 for float, bit 51 for
// double, 0x40 for bfloat16; the quiet bit alone already makes the fraction nonzero.
bool IsQuiet32(uint32_t x) { return (x & 0x7F800000) == 0x7F800000 && (x & 0x400000); }
bool IsQuiet64(uint64_t x) { return (x & 0x7FF0000000000000) == 0x7FF0000000000000 && (x & (1ull << 51)); }
bool IsQuietBf16(uint16_t x) { return (x & 0x7F80) == 0x7F80 && (x & 0x40); }

// Conversions from and to half precision and to bfloat16: each signalling
// NaN lane converts to a quiet NaN.
TEST(NanQuietTest, HalfAndBfloat16ConversionsReturnQuietNaNs) {
  // Lanes 0, 2, 3, 4 and 6 are signalling (0x7D92 has fraction 0x192, quiet bit clear), matching
  // s_h.
  const __m128h h = Lanes<__m128h>({kS, kOne, kNS, 0x7C01, kS, 0x4000, 0x7D92, kQ});
  // Four floats, lane 0 in the low bits: a signalling NaN, 1.0, a negative signalling NaN and the
  // smallest-payload one; s_f marks them.
  const __m128 f = {{(unsigned __int128)0x7FA00001u | (unsigned __int128)0x3F800000u << 32 |
                     (unsigned __int128)0xFF800123u << 64 | (unsigned __int128)0x7F800001u << 96}};
  // Both doubles have bit 51 clear and a nonzero fraction, so both are signalling.
  const __m128d d = {{(unsigned __int128)0x7FF4000000000001ull | (unsigned __int128)0xFFF0000000000001ull << 64}};
  const bool s_h[8] = {true, false, true, true, true, false, true, false};
  const bool s_f[4] = {true, false, true, true};

  // Shifting h right by 8 bytes brings lanes 4-7 down to 0-3, so lane i is found in wide[i / 4] at
  // lane i % 4.
  __m128 wide[2] = {_mm_cvtxph_ps(h), _mm_cvtxph_ps(_mm_castsi128_ph(_mm_srli_si128(_mm_castph_si128(h), 8)))};
  for (int i = 0; i < 8; i++)
    if (s_h[i]) EXPECT_TRUE(IsQuiet32(wide[i / 4].__u32[i % 4])) << "cvtxph_ps lane " << i;
  // Only lanes 0 and 1 are converted; lane 0 holds kS, and lane 1 (1.0) is skipped by s_h.
  __m128d pd = _mm_cvtph_pd(h);
  for (int i = 0; i < 2; i++)
    if (s_h[i]) EXPECT_TRUE(IsQuiet64(pd.__u64[i])) << "cvtph_pd lane " << i;
  // The converted value is lane 0 of h, which is kS.
  EXPECT_TRUE(IsQuiet32(_mm_cvtsh_ss(f, h).__u32[0])) << "cvtsh_ss";

  __m128h narrow = _mm_cvtxps_ph(f);
  for (int i = 0; i < 4; i++)
    if (s_f[i]) EXPECT_TRUE(IsQuiet16(narrow.__u16[i])) << "cvtxps_ph lane " << i;
  // Lane 0 of f and of d is signalling in both scalar narrowings.
  EXPECT_TRUE(IsQuiet16(_mm_cvtss_sh(h, f).__u16[0])) << "cvtss_sh";
  EXPECT_TRUE(IsQuiet16(_mm_cvtsd_sh(h, d).__u16[0])) << "cvtsd_sh";
  // Lane 1 of the result comes from d's second double.
  EXPECT_TRUE(IsQuiet16(_mm_cvtpd_ph(d).__u16[1])) << "cvtpd_ph";

  // Both halves of the two-source form come from f, so lanes i and i + 4 both correspond to f's
  // lane i.
  __m128bh bf = _mm_cvtneps_pbh(f), bf2 = _mm_cvtne2ps_pbh(f, f);
  for (int i = 0; i < 4; i++)
    if (s_f[i]) {
      EXPECT_TRUE(IsQuietBf16(bf.__u16[i])) << "cvtneps_pbh lane " << i;
      EXPECT_TRUE(IsQuietBf16(bf2.__u16[i])) << "cvtne2ps_pbh lane " << i;
      EXPECT_TRUE(IsQuietBf16(bf2.__u16[i + 4])) << "cvtne2ps_pbh lane " << i + 4;
    }
  // A signalling bfloat16 NaN in a dot product gives a quiet sum.
  __m128bh one_snan = _mm_cvtne2ps_pbh(_mm_set1_ps(1.0f), _mm_set1_ps(1.0f));
  // 0x7F81 has all exponent bits set, fraction 1 and the quiet bit 0x40 clear.
  one_snan.__u16[2] = 0x7F81;
  // Float lane 1 sums the products of bfloat16 lanes 2 and 3, so it is the lane that meets the
  // signalling NaN.
  __m128 dot = _mm_dpbf16_ps(_mm_setzero_ps(), one_snan, _mm_cvtne2ps_pbh(_mm_set1_ps(2.0f), _mm_set1_ps(2.0f)));
  EXPECT_TRUE(IsQuiet32(dot.__u32[1])) << "dpbf16_ps";
}

// x86's exceptions: maximum and minimum return b as it is wherever a
// NaN meets them, the conjugate flips one sign bit, a widening from
// bfloat16 shifts the bits.
TEST(NanQuietTest, CopyingFormsKeepSignallingNaNs) {
  const __m512h a = Lanes<__m512h>(kA), b = Lanes<__m512h>(kB);
  const __m256h a256 = {{a.__quarter[0], a.__quarter[1]}}, b256 = {{b.__quarter[0], b.__quarter[1]}};
  const __m128h a128 = {a.__quarter[0]}, b128 = {b.__quarter[0]};
  const __m512h max512 = _mm512_max_ph(a, b), min512 = _mm512_min_ph(a, b);
  const __m256h max256 = _mm256_max_ph(a256, b256), min256 = _mm256_min_ph(a256, b256);
  const __m128h max128 = _mm_max_ph(a128, b128), min128 = _mm_min_ph(a128, b128);
  for (int i = 0; i < 32; i++) {
    // Wherever either operand is NaN the result must equal b bit for bit: in lane 0, a is 0x7C01
    // and b is 1.0, so the result must be 1.0, and a signalling b stays signalling.
    if (!IsNaN16(a.__u16[i]) && !IsNaN16(b.__u16[i])) continue;
    EXPECT_EQ(max512.__u16[i], b.__u16[i]) << "512 max lane " << i;
    EXPECT_EQ(min512.__u16[i], b.__u16[i]) << "512 min lane " << i;
    if (i < 16) EXPECT_EQ(max256.__u16[i], b.__u16[i]) << "256 max lane " << i;
    if (i < 16) EXPECT_EQ(min256.__u16[i], b.__u16[i]) << "256 min lane " << i;
    if (i < 8) EXPECT_EQ(max128.__u16[i], b.__u16[i]) << "128 max lane " << i;
    if (i < 8) EXPECT_EQ(min128.__u16[i], b.__u16[i]) << "128 min lane " << i;
  }
  // As in ExpectQuiet, rotation puts each pattern entry in lane 0 for the scalar forms.
  for (int r = 0; r < 8; r++) {
    __m128h x = Lanes<__m128h>(kA, r), y = Lanes<__m128h>(kB, r);
    if (!IsNaN16(x.__u16[0]) && !IsNaN16(y.__u16[0])) continue;
    EXPECT_EQ(_mm_max_sh(x, y).__u16[0], y.__u16[0]) << "max_sh, pattern lane " << r;
    EXPECT_EQ(_mm_min_round_sh(x, y, 8).__u16[0], y.__u16[0]) << "min_round_sh, pattern lane " << r;
  }

  const __m512h conj512 = _mm512_conj_pch(b);
  const __m256h conj256 = _mm256_conj_pch(b256);
  const __m128h conj128 = _mm_conj_pch(b128);
  for (int i = 0; i < 32; i++) {
    // Only odd lanes flip their sign; lane 1's 0xFC01 becomes 0x7C01, which is still signalling,
    // not quietened.
    uint16_t want = b.__u16[i] ^ (i & 1 ? 0x8000 : 0);
    EXPECT_EQ(conj512.__u16[i], want) << "512 conj lane " << i;
    if (i < 16) EXPECT_EQ(conj256.__u16[i], want) << "256 conj lane " << i;
    if (i < 8) EXPECT_EQ(conj128.__u16[i], want) << "128 conj lane " << i;
  }

  __m128bh snans{};
  // 0xFF90 is negative, has all exponent bits set and fraction 0x10 with the quiet bit clear.
  snans.__u16[0] = 0x7F81, snans.__u16[1] = 0xFF90;
  const __m128 widened = _mm_cvtpbh_ps(snans);
  // The widening moves the 16 bits into the top of the 32-bit lane and leaves the quiet bit
  // 0x400000 clear.
  EXPECT_EQ(widened.__u32[0], 0x7F810000u);
  EXPECT_EQ(widened.__u32[1], 0xFF900000u);
}

}  // namespace
