// The 512-bit NEON special forms on arguments x86 cannot encode: getmant
// controls outside the enumerations, immediate bits outside roundscale's,
// reduce's and range's fields, _round arguments that are no x86 value.
// Each half of getmant, roundscale and reduce is the 256-bit export's
// result for the same arguments; range reads only imm bits 0-3; the
// _round argument of those changes nothing, and scalef's keeps the
// caller's direction outside 8 to 11. Both builds (the hidden NEON forms
// are called through the static archive); FPCR comes back unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "unit_support.h"

extern "C" {
__m512d _mm512_getmant_pd_neon(__m512d a, int interv, int sc);
__m512d _mm512_getmant_round_pd_neon(__m512d a, int interv, int sc, int sae);
__m512d _mm512_roundscale_pd_neon(__m512d a, int imm);
__m512 _mm512_roundscale_round_ps_neon(__m512 a, int imm, int sae);
__m512d _mm512_reduce_round_pd_neon(__m512d a, int imm, int sae);
__m512d _mm512_range_pd_neon(__m512d a, __m512d b, int imm);
__m512d _mm512_scalef_round_pd_neon(__m512d a, __m512d b, int rounding);
}

namespace {

const double kD[8] = {-12.0, 2.75, -0.0, std::numeric_limits<double>::infinity(), 5e-324, -1.5e300, 0.3, -7.25};
const float kF[16] = {2.5f, -2.5f, 1.25f, -0.3f, 1e30f, -0.0f, 3.75f, 1e-45f,
                      -6.5f, 0.1f, 7.0f, -1e-40f, 255.5f, -3.0f, 9.875f, 0.5f};

template <typename W, typename H>
void ExpectHalves(const W &w, const H &lo, const H &hi, const char *what) {
  unsigned char b[64];
  std::memcpy(b, &w, 64);
  EXPECT_EQ(std::memcmp(b, &lo, 32), 0) << what;
  EXPECT_EQ(std::memcmp(b + 32, &hi, 32), 0) << what;
}
template <typename V>
bool Same(const V &x, const V &y) {
  return std::memcmp(&x, &y, sizeof x) == 0;
}

TEST(NeonSpecial512, OutOfFieldArgumentsFollowTheHalves) {
  const uint64_t fpcr = ReadFpcr();
  const __m512d a = FromBytes<__m512d>(kD);
  const __m512 f = FromBytes<__m512>(kF);
  const __m256d alo = FromBytes<__m256d>(kD), ahi = FromBytes<__m256d>(kD + 4);
  const __m256 flo = FromBytes<__m256>(kF), fhi = FromBytes<__m256>(kF + 8);
  for (int interv : {0, 3, 4, 7, -1})
    for (int sc : {0, 2, 3, 5, -1}) {
      ExpectHalves(_mm512_getmant_pd_neon(a, interv, sc), _mm256_getmant_pd(alo, interv, sc),
                   _mm256_getmant_pd(ahi, interv, sc), "getmant_pd");
      ExpectHalves(_mm512_mask_getmant_ps(f, 0xA5C3, f, interv, sc), _mm256_mask_getmant_ps(flo, 0xC3, flo, interv, sc),
                   _mm256_mask_getmant_ps(fhi, 0xA5, fhi, interv, sc), "mask_getmant_ps");
    }
  for (int imm : {0x108, 0x1F3, 0x7FFFFF24, -1, -256}) {
    ExpectHalves(_mm512_roundscale_pd_neon(a, imm), _mm256_roundscale_pd(alo, imm), _mm256_roundscale_pd(ahi, imm),
                 "roundscale_pd");
    ExpectHalves(_mm512_maskz_reduce_ps(0x3FF0, f, imm), _mm256_maskz_reduce_ps(0xF0, flo, imm),
                 _mm256_maskz_reduce_ps(0x3F, fhi, imm), "maskz_reduce_ps");
  }
  EXPECT_EQ(ReadFpcr(), fpcr);
}

TEST(NeonSpecial512, RoundArgumentOnlySuppressesExceptions) {
  const uint64_t fpcr = ReadFpcr();
  const __m512d a = FromBytes<__m512d>(kD);
  const __m512 f = FromBytes<__m512>(kF);
  const __m512d b = _mm512_set1_pd(-1.5);
  for (int r : {0, 3, 4, 8, 9, 10, 11, 12, -1, 0x7FFFFFFF}) {
    EXPECT_TRUE(Same(_mm512_getmant_round_pd_neon(a, 1, 1, r), _mm512_getmant_pd_neon(a, 1, 1))) << r;
    EXPECT_TRUE(Same(_mm512_roundscale_round_ps_neon(f, 0x12, r), _mm512_mask_roundscale_ps(f, 0xFFFF, f, 0x12))) << r;
    EXPECT_TRUE(Same(_mm512_reduce_round_pd_neon(a, 0x21, r), _mm512_maskz_reduce_round_pd(0xFF, a, 0x21, 4))) << r;
    EXPECT_TRUE(Same(_mm512_mask_range_round_pd(a, 0x5A, a, b, 0x6, r), _mm512_mask_range_pd(a, 0x5A, a, b, 0x6))) << r;
    EXPECT_EQ(ReadFpcr(), fpcr);
  }
}

TEST(NeonSpecial512, RangeReadsControlBitsZeroToThree) {
  const __m512d a = FromBytes<__m512d>(kD);
  const __m512d b = _mm512_set1_pd(-2.0);
  for (int imm = 0; imm < 16; imm++)
    for (int high : {0x10, 0xF0, 0x7FFFFF00, -256})
      EXPECT_TRUE(Same(_mm512_range_pd_neon(a, b, imm | high), _mm512_range_pd_neon(a, b, imm))) << imm << " " << high;
}

// Outside 8 to 11 the caller's direction holds (here toward plus
// infinity: 1.5 * 2^-1074 rounds up to twice the smallest denormal).
TEST(NeonSpecial512, ScalefRoundingOutsideTheDirectionsKeepsTheCallers) {
  const uint64_t fpcr = ReadFpcr();
  const __m512d a = _mm512_set1_pd(1.5), b = _mm512_set1_pd(-1074.0);
  WriteFpcr((fpcr & ~(3ull << 22)) | (1ull << 22));
  for (int r : {0, 3, 4, 12, -1}) {
    const __m512d y = _mm512_scalef_round_pd_neon(a, b, r);
    for (int i = 0; i < 8; i++) EXPECT_EQ(FromBytes<double>(reinterpret_cast<const double *>(&y) + i), 1e-323) << r;
  }
  const __m512d z = _mm512_scalef_round_pd_neon(a, b, 9);
  EXPECT_EQ(FromBytes<double>(&z), 5e-324);
  EXPECT_EQ(ReadFpcr() & (3ull << 22), 1ull << 22);
  WriteFpcr(fpcr);
}

}  // namespace
