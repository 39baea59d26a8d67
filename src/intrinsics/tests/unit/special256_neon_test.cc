// The 256-bit NEON special forms on arguments x86 cannot encode: getmant
// intervals and sign controls outside the enumerations, immediate bits
// outside range's, roundscale's and reduce's fields, fix-up's immediate.
// Each half is the 128-bit form's result for the same arguments, in both
// builds (the hidden NEON forms are called through the static archive),
// and FPCR comes back unchanged.
#include <gtest/gtest.h>

#include <cmath>

#include "unit_support.h"

extern "C" {
__m256d _mm256_getmant_pd_neon(__m256d a, int interv, int sc);
__m256 _mm256_mask_getmant_ps_neon(__m256 src, __mmask8 k, __m256 a, int interv, int sc);
__m256d _mm256_maskz_getmant_pd_neon(__mmask8 k, __m256d a, int interv, int sc);
__m256d _mm256_range_pd_neon(__m256d a, __m256d b, int imm);
__m256d _mm256_maskz_range_pd_neon(__mmask8 k, __m256d a, __m256d b, int imm);
__m256 _mm256_roundscale_ps_neon(__m256 a, int imm);
__m256d _mm256_mask_reduce_pd_neon(__m256d src, __mmask8 k, __m256d a, int imm);
__m256 _mm256_maskz_fixupimm_ps_neon(__mmask8 k, __m256 a, __m256 b, __m256i c, int imm8);
}

namespace {

template <typename V>
bool Same(const V &a, const V &b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
template <typename W, typename N>
W Join(N lo, N hi) {
  W w;
  std::memcpy(w.__u8, &lo, 16);
  std::memcpy(w.__u8 + 16, &hi, 16);
  return w;
}

// Every caller direction, flush-to-zero clear and set; FPCR unchanged.
template <typename F>
void UnderEveryFpcr(F body) {
  const uint64_t saved = ReadFpcr();
  for (uint64_t fz : {uint64_t{0}, uint64_t{1} << 24}) {
    for (uint64_t mode = 0; mode < 4; mode++) {
      const uint64_t fpcr = (saved & ~(uint64_t{7} << 22)) | mode << 22 | fz;
      WriteFpcr(fpcr);
      body();
      EXPECT_EQ(ReadFpcr(), fpcr);
      WriteFpcr(saved);
    }
  }
}

// The interval is read from its low two bits; a sign control other than 1
// and 2 keeps the source's sign.
TEST(Special256NeonTest, GetmantOutsideTheEnumerations) {
  struct Row {
    int interv, sc;
    double x, want;
  } const rows[] = {{4, 0, 12.0, 1.5},   {7, 0, 10.0, 1.25}, {-4, 0, 12.0, 1.5},  {0, 3, -12.0, -1.5},
                    {2, 3, -0.0, -1.0},  {1, 7, -12.0, -0.75}, {9, 5, 12.0, 0.75}, {0, 0x101, -3.0, -1.5}};
  UnderEveryFpcr([&] {
    for (const Row &r : rows) {
      const __m256d x = _mm256_set1_pd(r.x);
      const __m256 xf = _mm256_set1_ps(static_cast<float>(r.x));
      const __m256d d[2] = {_mm256_getmant_pd_neon(x, r.interv, r.sc),
                            _mm256_maskz_getmant_pd_neon(0xFF, x, r.interv, r.sc)};
      const __m256 f[2] = {_mm256_getmant_ps(xf, r.interv, r.sc),
                           _mm256_mask_getmant_ps_neon(xf, 0xFF, xf, r.interv, r.sc)};
      for (const __m256d &v : d) EXPECT_TRUE(Same(v, _mm256_set1_pd(r.want))) << r.interv << " " << r.sc;
      for (const __m256 &v : f)
        EXPECT_TRUE(Same(v, _mm256_set1_ps(static_cast<float>(r.want)))) << r.interv << " " << r.sc;
    }
  });
}

// range reads imm bits 3-0 (the plain double form computes inline, the
// zero-masked one calls the 128-bit form), round-scale and reduce bits 7-4
// and 2-0, fix-up none: every half equals the 128-bit form's result for
// the field alone.
TEST(Special256NeonTest, ImmediateBitsOutsideTheFieldsAreIgnored) {
  const __m128d a0 = _mm_set_pd(-3.0, 2.0), a1 = _mm_set_pd(-0.0, NAN);
  const __m128d b0 = _mm_set_pd(2.0, -0.0), b1 = _mm_set_pd(0.0, -1.0);
  const __m256d a = Join<__m256d>(a0, a1), b = Join<__m256d>(b0, b1);
  const __m128 x0 = _mm_set_ps(1.3f, -2.75f, 1e30f, -0.3f), x1 = _mm_set_ps(-1.5f, 0.7f, INFINITY, 3.25f);
  const __m256 x = Join<__m256>(x0, x1);
  const __m128d y0 = _mm_set_pd(1.3, -2.75), y1 = _mm_set_pd(-1.5, 2.5);
  const __m256d y = Join<__m256d>(y0, y1);
  const __m256i table = _mm256_set1_epi32(0x12345678);
  const __m128i table128 = _mm_set1_epi32(0x12345678);
  UnderEveryFpcr([&] {
    for (int imm : {0x10, 0x1F7, 0x1A, 0x7FFFFFF5, -1, -16}) {
      const int field = imm & 15;
      EXPECT_TRUE(Same(_mm256_range_pd_neon(a, b, imm),
                       Join<__m256d>(_mm_range_pd(a0, b0, field), _mm_range_pd(a1, b1, field))))
          << imm;
      EXPECT_TRUE(Same(_mm256_maskz_range_pd_neon(0xF6, a, b, imm),
                       Join<__m256d>(_mm_maskz_range_pd(2, a0, b0, field), _mm_maskz_range_pd(1, a1, b1, field))))
          << imm;
    }
    for (int imm : {0x118, 0x2FC, 0x7F000035, -0x7F, 0x4C}) {
      const int field = imm & 0xF7;
      EXPECT_TRUE(Same(_mm256_roundscale_ps_neon(x, imm),
                       Join<__m256>(_mm_roundscale_ps(x0, field), _mm_roundscale_ps(x1, field))))
          << imm;
      EXPECT_TRUE(Same(_mm256_mask_reduce_pd_neon(y, 0x9, y, imm),
                       Join<__m256d>(_mm_mask_reduce_pd(y0, 1, y0, field), _mm_mask_reduce_pd(y1, 2, y1, field))))
          << imm;
    }
    for (int imm : {0, 0xFF, 0x100, -1}) {
      EXPECT_TRUE(Same(_mm256_maskz_fixupimm_ps_neon(0x3C, x, x, table, imm),
                       Join<__m256>(_mm_maskz_fixupimm_ps(0xC, x0, x0, table128, 0),
                                    _mm_maskz_fixupimm_ps(0x3, x1, x1, table128, 0))))
          << imm;
    }
  });
}

}  // namespace
