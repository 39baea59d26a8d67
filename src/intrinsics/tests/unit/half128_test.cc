// The half-precision forms' own rules, where x86 is no reference: rounding
// arguments x86 rejects follow bits 0 to 2 (0 to 3 a direction, 4 to 7 the
// caller's), and every path leaves FPCR as it found it.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "unit_support.h"

namespace {

constexpr uint64_t kRMode[4] = {0, 2, 1, 3};  // nearest, down, up, toward zero

__m128h Halves(std::initializer_list<uint16_t> lanes) {
  __m128h v{};
  int i = 0;
  for (uint16_t h : lanes) v.__u16[i++] = h;
  return v;
}

uint64_t WithDirection(uint64_t fpcr, int d) { return (fpcr & ~(3ull << 22)) | kRMode[d] << 22; }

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

}  // namespace
