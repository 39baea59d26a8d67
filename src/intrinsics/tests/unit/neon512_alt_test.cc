// The hidden 512-bit NEON additions and alternating fused forms under a
// rounding argument: 8 to 11 choose nearest, down, up and toward zero;
// every other value, those x86 rejects included, keeps the caller's
// direction, and FPCR is the caller's again after every call. Each form
// is held to itself with argument 4 under the FPCR of the direction it
// should use (the harness holds argument 4 and 8 to 11 to x86).
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <functional>

#include "rounding_operands.h"
#include "unit_support.h"

// Hidden NEON forms (the static archive has them).
extern "C" {
__m512 _mm512_add_round_ps_neon(__m512 a, __m512 b, int rounding);
__m512d _mm512_add_round_pd_neon(__m512d a, __m512d b, int rounding);
__m512 _mm512_mask_add_round_ps_neon(__m512 src, __mmask16 k, __m512 a, __m512 b, int rounding);
__m512d _mm512_mask_add_round_pd_neon(__m512d src, __mmask8 k, __m512d a, __m512d b, int rounding);
__m512 _mm512_maskz_add_round_ps_neon(__mmask16 k, __m512 a, __m512 b, int rounding);
__m512d _mm512_maskz_add_round_pd_neon(__mmask8 k, __m512d a, __m512d b, int rounding);
__m512 _mm512_fmaddsub_round_ps_neon(__m512 a, __m512 b, __m512 c, int rounding);
__m512d _mm512_fmaddsub_round_pd_neon(__m512d a, __m512d b, __m512d c, int rounding);
__m512d _mm512_mask_div_pd_neon(__m512d src, __mmask8 k, __m512d a, __m512d b);
__m512 _mm512_maskz_sub_ps_neon(__mmask16 k, __m512 a, __m512 b);
__m512 _mm512_mask_recip_ps_neon(__m512 src, __mmask16 k, __m512 a);
__m512d _mm512_mask3_fmsub_pd_neon(__m512d a, __m512d b, __m512d c, __mmask8 k);
__m512 _mm512_maskz_fnmadd_ps_neon(__mmask16 k, __m512 a, __m512 b, __m512 c);
}

namespace {

using namespace rounding_operands;

const Form kForms[] = {
    {"_mm512_add_round_ps_neon", [](int r) { return ToBytes(_mm512_add_round_ps_neon(Ps(1), Ps(0x1p-30f), r)); }},
    {"_mm512_add_round_pd_neon", [](int r) { return ToBytes(_mm512_add_round_pd_neon(Pd(1), Pd(0x1p-60), r)); }},
    {"_mm512_mask_add_round_ps_neon",
     [](int r) { return ToBytes(_mm512_mask_add_round_ps_neon(Ps(7), 0x8FF1, Ps(1), Ps(0x1p-30f), r)); }},
    {"_mm512_mask_add_round_pd_neon",
     [](int r) { return ToBytes(_mm512_mask_add_round_pd_neon(Pd(7), 0x5A, Pd(1), Pd(0x1p-60), r)); }},
    {"_mm512_maskz_add_round_ps_neon",
     [](int r) { return ToBytes(_mm512_maskz_add_round_ps_neon(0xF0F1, Ps(1), Ps(0x1p-30f), r)); }},
    {"_mm512_maskz_add_round_pd_neon",
     [](int r) { return ToBytes(_mm512_maskz_add_round_pd_neon(0xE1, Pd(1), Pd(0x1p-60), r)); }},
    {"_mm512_fmaddsub_round_ps_neon",
     [](int r) { return ToBytes(_mm512_fmaddsub_round_ps_neon(Ps(1.75f), Ps(1 + 0x1p-23f), Ps(0x1p-30f), r)); }},
    {"_mm512_fmaddsub_round_pd_neon",
     [](int r) { return ToBytes(_mm512_fmaddsub_round_pd_neon(Pd(1.75), Pd(1 + 0x1p-52), Pd(0x1p-60), r)); }},
};

TEST(Neon512Alternates, RoundingArgumentsOutsideEightToElevenKeepTheCallersDirection) {
  ExpectOnlyEightToElevenChooseADirection(kForms);
}

uint64_t ReadFpsr() {
  uint64_t v;
  __asm__ volatile("mrs %0, fpsr" : "=r"(v));
  return v;
}
void WriteFpsr(uint64_t v) { __asm__ volatile("msr fpsr, %0" : : "r"(v)); }

// The masked floating-point forms raise exception flags for selected lanes
// only, as x86 does: every lane here would divide by zero, subtract
// infinities or multiply infinity by zero.
TEST(Neon512Alternates, UnselectedLanesRaiseNoFlag) {
  const float inf = __builtin_inff();
  __m512 zs = _mm512_set1_ps(0), is = _mm512_set1_ps(inf);
  __m512d zd = _mm512_set1_pd(0), od = Pd(1), id = _mm512_set1_pd(__builtin_inf());
  struct Case {
    const char *name;
    std::function<void(uint64_t)> call;
    uint64_t lane;   // a mask that selects one lane
    uint64_t flag;   // the FPSR flag that lane raises
  } const kCases[] = {
      {"_mm512_mask_div_pd_neon", [&](uint64_t k) { _mm512_mask_div_pd_neon(od, (__mmask8)k, od, zd); }, 0x40, 1u << 1},
      {"_mm512_maskz_sub_ps_neon", [&](uint64_t k) { _mm512_maskz_sub_ps_neon((__mmask16)k, is, is); }, 0x8000, 1u},
      {"_mm512_mask_recip_ps_neon", [&](uint64_t k) { _mm512_mask_recip_ps_neon(zs, (__mmask16)k, zs); }, 0x2, 1u << 1},
      {"_mm512_mask3_fmsub_pd_neon", [&](uint64_t k) { _mm512_mask3_fmsub_pd_neon(id, zd, od, (__mmask8)k); }, 0x1, 1u},
      {"_mm512_maskz_fnmadd_ps_neon", [&](uint64_t k) { _mm512_maskz_fnmadd_ps_neon((__mmask16)k, zs, is, zs); }, 0x100,
       1u},
  };
  const uint64_t saved = ReadFpsr();
  for (const auto &c : kCases) {
    WriteFpsr(0);
    c.call(0);
    EXPECT_EQ(ReadFpsr() & 0x9F, 0u) << c.name << " with no lane selected";
    WriteFpsr(0);
    c.call(c.lane);
    EXPECT_EQ(ReadFpsr() & 0x9F, c.flag) << c.name << " with one lane selected";
  }
  WriteFpsr(saved);
}

}  // namespace
