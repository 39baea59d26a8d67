// The 512-bit range forms on arguments x86 cannot encode: immediate bits
// outside the operation and sign fields, and any value of the _round
// forms' exception argument. Each quarter equals the 128-bit form's result
// for the field alone, under every caller direction with flush-to-zero
// clear and set, and FPCR comes back unchanged.
#include <gtest/gtest.h>

#include <cmath>

#include "unit_support.h"

namespace {

template <typename V>
bool Same(const V &a, const V &b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}
template <typename W, typename N>
W Join4(const N (&q)[4]) {
  W w;
  for (int i = 0; i < 4; i++) std::memcpy(w.__u8 + 16 * i, &q[i], 16);
  return w;
}

TEST(Early512Test, RangeReadsOnlyItsFields) {
  const __m128 a[4] = {_mm_set_ps(-3.0f, 2.0f, -0.0f, NAN), _mm_set_ps(1e-40f, -INFINITY, 5.0f, -5.0f),
                       _mm_set_ps(0.0f, -0.0f, 7.5f, -1e30f), _mm_set_ps(-2.0f, 3.0f, 1.0f, -1.0f)};
  const __m128 b[4] = {_mm_set_ps(2.0f, -0.0f, 0.0f, -1.0f), _mm_set_ps(-1e-40f, 3.0f, -5.0f, 5.0f),
                       _mm_set_ps(-0.0f, 0.0f, -7.5f, INFINITY), _mm_set_ps(2.0f, -3.0f, -NAN, 1.0f)};
  const __m128d c[4] = {_mm_set_pd(-3.0, 2.0), _mm_set_pd(-0.0, NAN), _mm_set_pd(1e-310, -INFINITY),
                        _mm_set_pd(4.0, -4.0)};
  const __m128d d[4] = {_mm_set_pd(2.0, -0.0), _mm_set_pd(0.0, -1.0), _mm_set_pd(-1e-310, 3.0),
                        _mm_set_pd(-4.0, 4.0)};
  const __m512 x = Join4<__m512>(a), y = Join4<__m512>(b);
  const __m512d u = Join4<__m512d>(c), v = Join4<__m512d>(d);
  const uint64_t saved = ReadFpcr();
  for (uint64_t fz : {uint64_t{0}, uint64_t{1} << 24}) {
    for (uint64_t mode = 0; mode < 4; mode++) {
      const uint64_t fpcr = (saved & ~(uint64_t{7} << 22)) | mode << 22 | fz;
      WriteFpcr(fpcr);
      for (int imm : {0x10, 0x1F7, 0x1A, 0x7FFFFFF5, -1, -16, 0x3C}) {
        const int sae = imm * 7;  // any value: only suppresses exceptions on x86
        __m128 wf[4];
        __m128d wd[4];
        for (int i = 0; i < 4; i++) wf[i] = _mm_range_ps(a[i], b[i], imm & 15), wd[i] = _mm_range_pd(c[i], d[i], imm & 15);
        const __m512 want_ps = Join4<__m512>(wf);
        const __m512d want_pd = Join4<__m512d>(wd);
        EXPECT_TRUE(Same(_mm512_range_ps(x, y, imm), want_ps)) << imm;
        EXPECT_TRUE(Same(_mm512_range_round_ps(x, y, imm, sae), want_ps)) << imm;
        EXPECT_TRUE(Same(_mm512_range_round_pd(u, v, imm, sae), want_pd)) << imm;
      }
      EXPECT_EQ(ReadFpcr(), fpcr);
      WriteFpcr(saved);
    }
  }
}

}  // namespace
