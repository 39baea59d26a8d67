// 512-bit NEON arithmetic under a rounding argument (both builds): 8 to 11
// choose nearest, down, up and toward zero; every other value, those x86
// rejects included, keeps the caller's direction; FPCR is the caller's
// again after every call. Each form is held to itself with argument 4
// under the FPCR of the direction it should use.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstring>
#include <functional>

#include "rounding_operands.h"
#include "unit_support.h"

// Hidden NEON forms (the static archive has them).
extern "C" {
__m512 _mm512_div_round_ps_neon(__m512 a, __m512 b, int rounding);
__m512d _mm512_sub_round_pd_neon(__m512d a, __m512d b, int rounding);
__m512d _mm512_mask_div_round_pd_neon(__m512d src, __mmask8 k, __m512d a, __m512d b, int rounding);
__m512 _mm512_maskz_sub_round_ps_neon(__mmask16 k, __m512 a, __m512 b, int rounding);
__m512 _mm512_fmadd_round_ps_neon(__m512 a, __m512 b, __m512 c, int rounding);
__m512 _mm512_fmsub_round_ps_neon(__m512 a, __m512 b, __m512 c, int rounding);
__m512d _mm512_mask3_fmaddsub_round_pd_neon(__m512d a, __m512d b, __m512d c, __mmask8 k, int rounding);
}

namespace {

using namespace rounding_operands;

const Form kForms[] = {
    {"_mm512_div_round_ps_neon", [](int r) { return ToBytes(_mm512_div_round_ps_neon(Ps(1), Ps(3), r)); }},
    {"_mm512_sub_round_pd_neon", [](int r) { return ToBytes(_mm512_sub_round_pd_neon(Pd(1), Pd(0x1p-60), r)); }},
    {"_mm512_mask_div_round_pd_neon",
     [](int r) { return ToBytes(_mm512_mask_div_round_pd_neon(Pd(7), 0x5A, Pd(1), Pd(3), r)); }},
    {"_mm512_maskz_sub_round_ps_neon",
     [](int r) { return ToBytes(_mm512_maskz_sub_round_ps_neon(0xF0F1, Ps(1), Ps(0x1p-30f), r)); }},
    {"_mm512_mask_mul_round_ps",
     [](int r) { return ToBytes(_mm512_mask_mul_round_ps(Ps(7), 0x8FF1, Ps(1.75f), Ps(1 + 0x1p-23f), r)); }},
    {"_mm512_fmadd_round_ps_neon",
     [](int r) { return ToBytes(_mm512_fmadd_round_ps_neon(Ps(1.75f), Ps(1 + 0x1p-23f), Ps(0x1p-30f), r)); }},
    {"_mm512_mask3_fmaddsub_round_pd_neon",
     [](int r) {
       return ToBytes(_mm512_mask3_fmaddsub_round_pd_neon(Pd(1.75), Pd(1 + 0x1p-52), Pd(0x1p-60), 0x3E, r));
     }},
    {"_mm512_maskz_mul_round_pd",
     [](int r) { return ToBytes(_mm512_maskz_mul_round_pd(0xE1, Pd(1.75), Pd(1 + 0x1p-52), r)); }},
};

TEST(Neon512Rounding, ArgumentsChooseOnlyEightToElevenAndFpcrComesBack) {
  ExpectOnlyEightToElevenChooseADirection(kForms);
}

// The masked forms keep src or zero where k is clear, whatever the lane
// would have been (an infinite quotient here).
TEST(Neon512Rounding, ClearMaskKeepsSourceOrZero) {
  __m512d src = Pd(7), zero = Pd(0);
  const __m512d q = _mm512_mask_div_round_pd_neon(src, 0, Pd(1), zero, 9);
  EXPECT_EQ(ToBytes(q), ToBytes(src));
  const __m512 z = _mm512_maskz_sub_round_ps_neon(0, Ps(1), Ps(2), 10);
  EXPECT_EQ(ToBytes(z), Bytes{});
}

// (1 + 2^-12)^2 - (1 + 2^-11) is 2^-24 only when the product is not
// rounded first, in every direction.
TEST(Neon512Rounding, FusedFormsRoundOnce) {
  __m512 x, minus, p;
  for (int i = 0; i < 16; i++)
    x.__f32[i] = 1 + 0x1p-12f, minus.__f32[i] = -(1 + 0x1p-11f), p.__f32[i] = 1 + 0x1p-11f;
  for (int r : {8, 9, 10, 11, 4}) {
    const __m512 f = _mm512_fmadd_round_ps_neon(x, x, minus, r), g = _mm512_fmsub_round_ps_neon(x, x, p, r);
    for (int i = 0; i < 16; i++) {
      EXPECT_EQ(f.__f32[i], 0x1p-24f) << "fmadd r " << r << " lane " << i;
      EXPECT_EQ(g.__f32[i], 0x1p-24f) << "fmsub r " << r << " lane " << i;
    }
  }
}

}  // namespace
