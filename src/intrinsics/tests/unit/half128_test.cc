// The half-precision and bfloat16 forms' own rules, where x86 is no
// reference: rounding arguments x86 rejects (bits 0 to 2 for arithmetic
// and conversions to half, the whole argument for conversions to
// integers), getmant outside x86's enumerations, immediates above 255,
// and exactly which bytes the scalar loads and stores touch. Every path
// leaves FPCR as it found it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "unit_support.h"

namespace {

__m128h Halves(std::initializer_list<uint16_t> lanes) {
  __m128h v{};
  int i = 0;
  for (uint16_t h : lanes) v.__u16[i++] = h;
  return v;
}

TEST(Half128Test, RoundingArgumentsReadBitsZeroToTwo) {
  // Lane 0 and complex number 0 are inexact in every operation below.
  const __m128h a = Halves({0x3E01, 0xB555, 0x4321, 0x1234, 5, 6, 7, 8});
  const __m128h b = Halves({0x3555, 0x3E77, 0x2E66, 0x4001, 9, 10, 11, 12});
  const __m128h c = Halves({0x2E66, 0xC123, 0x3C01, 0x0C01, 13, 14, 15, 16});
  using Form = std::function<__m128h(int)>;
  const std::vector<std::pair<const char *, Form>> forms = {
      {"add", [&](int r) { return _mm_add_round_sh(a, b, r); }},
      {"sub", [&](int r) { return _mm_sub_round_sh(a, b, r); }},
      {"mul", [&](int r) { return _mm_mul_round_sh(a, b, r); }},
      {"div", [&](int r) { return _mm_div_round_sh(a, b, r); }},
      {"sqrt", [&](int r) { return _mm_sqrt_round_sh(a, b, r); }},
      {"fmadd", [&](int r) { return _mm_fmadd_round_sh(a, b, c, r); }},
      {"fmsub", [&](int r) { return _mm_fmsub_round_sh(a, b, c, r); }},
      {"fnmadd", [&](int r) { return _mm_fnmadd_round_sh(a, b, c, r); }},
      {"fnmsub", [&](int r) { return _mm_fnmsub_round_sh(a, b, c, r); }},
      {"mul_sch", [&](int r) { return _mm_mul_round_sch(a, b, r); }},
      {"fmul_sch", [&](int r) { return _mm_fmul_round_sch(a, b, r); }},
      {"cmul_sch", [&](int r) { return _mm_cmul_round_sch(a, b, r); }},
      {"fcmul_sch", [&](int r) { return _mm_fcmul_round_sch(a, b, r); }},
      {"fmadd_sch", [&](int r) { return _mm_fmadd_round_sch(a, b, c, r); }},
      {"fcmadd_sch", [&](int r) { return _mm_fcmadd_round_sch(a, b, c, r); }},
      {"cvt_roundi32_sh", [&](int r) { return _mm_cvt_roundi32_sh(a, 65519, r); }},
      {"cvt_roundi64_sh", [&](int r) { return _mm_cvt_roundi64_sh(a, -2049, r); }},
      {"cvt_roundu32_sh", [&](int r) { return _mm_cvt_roundu32_sh(a, 4097u, r); }},
      {"cvt_roundu64_sh", [&](int r) { return _mm_cvt_roundu64_sh(a, 0x8000000000000001ull, r); }},
      {"cvt_roundss_sh", [&](int r) { return _mm_cvt_roundss_sh(a, _mm_set1_ps(-1.0f / 3), r); }},
      {"cvt_roundsd_sh", [&](int r) { return _mm_cvt_roundsd_sh(a, _mm_set1_pd(1.0 / 3), r); }},
  };
  const uint64_t saved = ReadFpcr();
  for (const auto &[name, form] : forms) {
    // The result of each direction, through the caller's-direction path.
    uint32_t by_direction[4];
    std::set<uint32_t> distinct;
    for (int d = 0; d < 4; d++) {
      WriteFpcr(WithDirection(saved, d));
      by_direction[d] = form(4).__u32[0];
      distinct.insert(by_direction[d]);
    }
    ASSERT_GT(distinct.size(), 1u) << name << ": inputs do not tell directions apart";
    for (int current = 0; current < 4; current++) {
      const uint64_t fpcr = WithDirection(saved, current);
      for (int r : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 19, 255, -1, -5, -8}) {
        WriteFpcr(fpcr);
        const __m128h got = form(r);
        EXPECT_EQ(ReadFpcr(), fpcr) << name << " " << r;
        const int want = (r & 4) ? current : (r & 3);
        EXPECT_EQ(got.__u32[0], by_direction[want]) << name << " rounding " << r << " under " << current;
        EXPECT_EQ(got.__u64[1], a.__u64[1]) << name;
      }
    }
  }
  WriteFpcr(saved);
}

// Conversions to integers test the whole argument: 0 or 8 nearest, 1 or 9
// down, 2 or 10 up, 3 or 11 toward zero, anything else (4 to 7, 12, 16,
// negative) the caller's direction; FPCR is never written.
TEST(Half128Test, ConversionsToIntegersDecodeTheWholeArgument) {
  const __m128h x = Halves({0x4100, 1, 2, 3, 4, 5, 6, 7});  // 2.5
  const uint64_t saved = ReadFpcr();
  const long long by_direction[4] = {2, 2, 3, 2};
  for (int current = 0; current < 4; current++) {
    const uint64_t fpcr = WithDirection(saved, current);
    for (int r : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 17, 19, 255, -1, -5, -8}) {
      WriteFpcr(fpcr);
      const int want = (r >= 0 && r <= 3) ? r : (r >= 8 && r <= 11) ? r - 8 : current;
      EXPECT_EQ(_mm_cvt_roundsh_i32(x, r), by_direction[want]) << r << " under " << current;
      EXPECT_EQ(_mm_cvt_roundsh_i64(x, r), by_direction[want]) << r;
      EXPECT_EQ(_mm_cvt_roundsh_u32(x, r), by_direction[want]) << r;
      EXPECT_EQ(_mm_cvt_roundsh_u64(x, r), (unsigned long long)by_direction[want]) << r;
      EXPECT_EQ(ReadFpcr(), fpcr) << r;
    }
  }
  WriteFpcr(saved);
}

// Interval values above 3 keep the exponent field; sign control 3 acts as
// 0 (x86 defines neither). A denormal's exponent field is the one its
// normalisation gives (14 minus the fraction's leading zeros).
TEST(Half128Test, GetmantOutsideX86Enumerations) {
  struct Row {
    uint16_t in;
    int interval, sc;
    uint16_t out;
  } rows[] = {
      {0x4200, 4, 0, 0x4200},  // 3.0: exponent kept
      {0x4A80, 7, 0, 0x4A80},  // 13.0
      {0xC200, 5, 1, 0x4200},  // -3.0, sign dropped
      {0x0001, 4, 0, 0x1400},  // 2^-24: field 14 - 9 = 5, fraction empty
      {0xC200, 0, 3, 0xBE00},  // -3.0 with sc 3: as sc 0
      {0x8000, 0, 3, 0xBC00},  // -0
      {0xFC00, 1, 3, 0xBC00},  // -inf
      {0x7C00, 2, 3, 0x3C00},  // +inf
      {0x7D00, 9, 3, 0x7F00},  // NaN made quiet
  };
  for (const Row &row : rows) {
    const auto interval = static_cast<_MM_MANTISSA_NORM_ENUM>(row.interval);
    const auto sc = static_cast<_MM_MANTISSA_SIGN_ENUM>(row.sc);
    const __m128h a = Halves({row.in, row.in, row.in, row.in, row.in, row.in, row.in, row.in});
    EXPECT_EQ(_mm_getmant_ph(a, interval, sc).__u16[5], row.out) << std::hex << row.in;
    EXPECT_EQ(_mm_getmant_sh(a, a, interval, sc).__u16[0], row.out) << std::hex << row.in;
    EXPECT_EQ(_mm_getmant_round_sh(a, a, interval, sc, 8).__u16[0], row.out) << std::hex << row.in;
  }
}

// Immediates above 255 read their low eight bits (round-scale, reduce)
// or their low four (the compare predicate); FPCR is unchanged.
TEST(Half128Test, ImmediatesAboveTheirFieldsAreMasked) {
  const __m128h a = Halves({0x3D33, 0xC170, 0x7BFF, 0x0001, 0x4100, 0xBE00, 0x7C00, 0x5A00});
  const __m128h b = Halves({0x3C00, 0x3C00, 0x3C00, 0x3C00, 0x3C00, 0x3C00, 0x3C00, 0x3C00});
  const uint64_t fpcr = ReadFpcr();
  for (int imm : {0x00, 0x13, 0x24, 0x31, 0xF2, 0x57}) {
    for (int high : {0x100, 0x700, 0x10000, -256}) {
      const int wide = imm | high;
      EXPECT_EQ(_mm_roundscale_ph(a, wide).__whole, _mm_roundscale_ph(a, imm).__whole) << wide;
      EXPECT_EQ(_mm_roundscale_sh(b, a, wide).__whole, _mm_roundscale_sh(b, a, imm).__whole) << wide;
      EXPECT_EQ(_mm_reduce_ph(a, wide).__whole, _mm_reduce_ph(a, imm).__whole) << wide;
      EXPECT_EQ(_mm_reduce_round_sh(b, a, wide, 8).__whole, _mm_reduce_sh(b, a, imm).__whole) << wide;
    }
  }
  for (int p = 0; p < 16; p++)
    for (int high : {16, 32, 0x100, -16}) {
      EXPECT_EQ(_mm_comi_sh(a, b, p | high), _mm_comi_sh(a, b, p)) << p;
      EXPECT_EQ(_mm_comi_round_sh(b, a, p | high, 8), _mm_comi_sh(b, a, p)) << p;
    }
  EXPECT_EQ(ReadFpcr(), fpcr);
}

// The scalar load reads two bytes and the scalar store writes two, at
// the very end of a readable page; the others are untouched.
TEST(Half128Test, ScalarLoadAndStoreTouchTwoBytes) {
  GuardedPage page;
  unsigned char *end = page.Edge(2);
  end[0] = 0x34, end[1] = 0x12;
  const __m128h v = _mm_load_sh(end);
  EXPECT_EQ(v.__u16[0], 0x1234);
  for (int i = 1; i < 8; i++) EXPECT_EQ(v.__u16[i], 0) << i;
  const __m128h w = Halves({0xBEEF, 1, 2, 3, 4, 5, 6, 7});
  unsigned char *front = page.Edge(4);
  front[0] = front[1] = 0x55;
  _mm_store_sh(front + 2, w);
  EXPECT_EQ(FromBytes<uint16_t>(front + 2), 0xBEEF);
  EXPECT_EQ(front[0], 0x55);
  EXPECT_EQ(front[1], 0x55);
  EXPECT_EQ(_mm_undefined_ph().__whole, (unsigned __int128)0);
}

// bfloat16 narrowing and the dot product force nearest-even with
// flush-to-zero and give FPCR back, whatever the caller has set (the
// harness checks their values against silicon).
TEST(Half128Test, Bfloat16FormsKeepTheCallersFpcr) {
  const uint64_t saved = ReadFpcr();
  const __m128 x = _mm_set_ps(1.01171875f, 1.00390625f, 0x1p-140f, -3.0f);
  for (int d = 0; d < 4; d++)
    for (uint64_t fz : {0ull, 1ull << 24}) {
      const uint64_t fpcr = WithDirection(saved, d) | fz;
      WriteFpcr(fpcr);
      const __m128bh n = _mm_cvtneps_pbh(x);
      EXPECT_EQ(ReadFpcr(), fpcr);
      EXPECT_EQ(n.__u16[0], 0xC040);
      EXPECT_EQ(n.__u16[1], 0x0000);  // denormal input: zero
      EXPECT_EQ(n.__u16[2], 0x3F80);  // tie to even
      EXPECT_EQ(n.__u16[3], 0x3F82);
      // 1 + 4096^2 + 1: the odd pair first, so 2^24 twice rounded.
      const __m128bh p = Halves({0x3F80, 0x4580, 0x3F80, 0x4580, 0x3F80, 0x4580, 0x3F80, 0x4580});
      EXPECT_EQ(_mm_dpbf16_ps(_mm_set1_ps(1.0f), p, p).__f32[2], 16777216.0f);
      EXPECT_EQ(ReadFpcr(), fpcr);
    }
  WriteFpcr(saved);
}

}  // namespace
