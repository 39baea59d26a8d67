// The masked 128-bit frames and the inputs x86 does not define: mask
// conversions in both directions for every mask and lane width, compare
// predicates outside 0 to 7, the SVE forms' decoding of every rounding
// argument, and FPCR left as it was on every path.
#include <gtest/gtest.h>

#include <climits>

#include "unit_support.h"

extern "C" {
// Defined in mask_frames_probe.c. Each probe writes the lane mask, or the predicate as all-ones
// lanes, for k into lanes[16] and returns the mask converted back.
unsigned tv_probe_lane_mask(unsigned k, int width, unsigned char lanes[16]);
unsigned tv_probe_predicate(unsigned k, int width, unsigned char lanes[16]);
__m128 _mm_mask_add_round_ss_sve(__m128 src, __mmask8 k, __m128 a, __m128 b, int r);
__m128 _mm_maskz_add_round_ss_sve(__mmask8 k, __m128 a, __m128 b, int r);
__m128d _mm_mask_add_round_sd_sve(__m128d src, __mmask8 k, __m128d a, __m128d b, int r);
__m128d _mm_maskz_add_round_sd_sve(__mmask8 k, __m128d a, __m128d b, int r);
// This declares the unmasked and merge-masked NEON compares for one element type. Byte compares
// return __mmask16 and the rest return __mmask8.
#define TV_DECLARE_CMP(t, kt)                                                \
  kt _mm_cmp_##t##_mask_neon(__m128i a, __m128i b, int p);                   \
  kt _mm_mask_cmp_##t##_mask_neon(kt k, __m128i a, __m128i b, int p);
TV_DECLARE_CMP(epi8, __mmask16)
TV_DECLARE_CMP(epu8, __mmask16)
TV_DECLARE_CMP(epi16, __mmask8)
TV_DECLARE_CMP(epu16, __mmask8)
TV_DECLARE_CMP(epi32, __mmask8)
TV_DECLARE_CMP(epu32, __mmask8)
TV_DECLARE_CMP(epi64, __mmask8)
TV_DECLARE_CMP(epu64, __mmask8)
}

namespace {

// FPCR is saved before each test and restored after it. A test that stops midway therefore cannot
// leave its rounding mode or flush bits set for the next test.
class Mask128Rules : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = ReadFpcr(); }
  void TearDown() override { WriteFpcr(saved_); }
  uint64_t saved_ = 0;
};

TEST_F(Mask128Rules, MaskConversionsRoundTripEveryMaskAndWidth) {
  const struct {
    int width;
    unsigned lanes;  // bits that name a lane
  } widths[] = {{8, 0xFFFF}, {16, 0xFF}, {32, 0xF}, {64, 0x3}};
  for (const auto &w : widths) {
    const int lane_bytes = w.width / 8;
    // k runs over every 16-bit value for byte lanes. For wider lanes the loop stops after 0xFF,
    // since k & 0xFF only repeats values already checked.
    for (unsigned k = 0; k <= 0xFFFF; k++) {
      // Only the mask type's bits reach the frame: 16 for bytes, else 8.
      const unsigned typed = w.width == 8 ? k : k & 0xFF;
      unsigned char lanes[16], pred[16];
      const unsigned back = tv_probe_lane_mask(typed, w.width, lanes);
      const unsigned pback = tv_probe_predicate(typed, w.width, pred);
      // Only bits that name a lane survive the round trip. At width 32, k = 0xFF comes back as
      // 0xF, and at width 64 as 0x3.
      ASSERT_EQ(back, typed & w.lanes) << "lane mask, width " << w.width << ", k " << k;
      ASSERT_EQ(pback, typed & w.lanes) << "predicate, width " << w.width << ", k " << k;
      for (int b = 0; b < 16; b++) {
        // Byte b belongs to lane b / lane_bytes. At width 32, byte 5 is in lane 1, so it must be
        // 0xFF exactly when bit 1 of typed is set.
        const unsigned char want = (typed >> (b / lane_bytes) & 1) ? 0xFF : 0;
        ASSERT_EQ(lanes[b], want) << "lane mask byte " << b << ", width " << w.width << ", k " << k;
        ASSERT_EQ(pred[b], want) << "predicate byte " << b << ", width " << w.width << ", k " << k;
      }
      if (w.width != 8 && k > 0xFF) break;
    }
  }
}

// Every predicate operand acts as its low three bits, in the exports, the
// NEON twins and the masked forms alike.
TEST_F(Mask128Rules, ComparePredicatesUseTheirLowThreeBits) {
  // Several lanes order differently as signed and unsigned values, for example -1 against 1 and
  // -128 against 127. The epi and epu compares therefore give different masks.
  const __m128i a = _mm_setr_epi8(-1, 1, 0, 5, -128, 127, 3, 3, 0, -7, 9, 1, 2, 2, -2, 100);
  const __m128i b = _mm_setr_epi8(1, -1, 0, 6, 127, -128, 3, 4, 0, -7, 8, 1, 3, 2, 2, -100);
  const int operands[] = {8, 9, 10, 11, 12, 13, 14, 15, -1, -2, -8, INT_MIN, INT_MAX, 0x103};
  for (int p : operands) {
    // The low three bits also work for negative operands: -1 gives 7, -8 and INT_MIN give 0, and
    // 0x103 gives 3.
    const int q = p & 7;
#define TV_CHECK_CMP(t)                                                      \
  EXPECT_EQ(_mm_cmp_##t##_mask(a, b, p), _mm_cmp_##t##_mask(a, b, q)) << #t << " " << p; \
  EXPECT_EQ(_mm_cmp_##t##_mask_neon(a, b, p), _mm_cmp_##t##_mask_neon(a, b, q)) << #t << " " << p; \
  EXPECT_EQ(_mm_mask_cmp_##t##_mask(0xA5, a, b, p),                            \
            _mm_mask_cmp_##t##_mask(0xA5, a, b, q)) << #t << " " << p;     \
  EXPECT_EQ(_mm_mask_cmp_##t##_mask_neon(0xFF, a, b, p),                     \
            _mm_mask_cmp_##t##_mask_neon(0xFF, a, b, q)) << #t << " " << p;
    // Each expansion checks the exported, NEON, masked and NEON-masked compare of one element
    // type.
    TV_CHECK_CMP(epi8) TV_CHECK_CMP(epu8) TV_CHECK_CMP(epi16) TV_CHECK_CMP(epu16)
    TV_CHECK_CMP(epi32) TV_CHECK_CMP(epu32) TV_CHECK_CMP(epi64) TV_CHECK_CMP(epu64)
#undef TV_CHECK_CMP
  }
  // 3 is never and 7 always, within the lane count.
  EXPECT_EQ(_mm_cmp_epi8_mask(a, a, 11), 0);
  // -1 reduces to 7, which sets every one of the 16 byte lanes.
  EXPECT_EQ(_mm_cmp_epu8_mask(a, b, -1), 0xFFFF);
  // 15 reduces to 7, and with 32-bit elements there are only 4 lanes, hence 0xF.
  EXPECT_EQ(_mm_cmp_epi32_mask(a, b, 15), 0xF);
  EXPECT_EQ(_mm_cmp_epi64_mask_neon(a, b, 7), 0x3);
  // A full 0xFF mask still yields only the four lanes that exist.
  EXPECT_EQ(_mm_mask_cmp_epu32_mask(0xFF, a, b, 7), 0xF);
}

// Sums whose lane 0 tells the four directions apart: 1 + 3/4 ulp,
// 1 + a tiny amount and -1 - a tiny amount.
enum Direction { kNearest, kDown, kUp, kZero };
// 1 + 3/4 ulp rounds above 1 under nearest and up. 1 + tiny rounds above 1 only under up, and -1 -
// tiny rounds below -1 only under down. Toward zero leaves all three sums unchanged. So up needs
// up1 and up2, down shows as down3, and nearest is up1 alone.
Direction Observed(int r, __mmask8 k, bool zero_form, bool dbl) {
  auto sum = [&](double x, double y) -> double {
    if (dbl) {
      __m128d a = _mm_set_pd(3.0, x), b = _mm_set_pd(5.0, y);
      __m128d v = zero_form ? _mm_maskz_add_round_sd_sve(k, a, b, r)
                            : _mm_mask_add_round_sd_sve(_mm_set1_pd(9.0), k, a, b, r);
      return v.__f64[0];
    }
    __m128 a = _mm_set_ps(3, 3, 3, (float)x), b = _mm_set_ps(5, 5, 5, (float)y);
    __m128 v = zero_form ? _mm_maskz_add_round_ss_sve(k, a, b, r)
                         : _mm_mask_add_round_ss_sve(_mm_set1_ps(9.0f), k, a, b, r);
    return v.__f32[0];
  };
  // ulp is the spacing just above 1.0: 2^-52 for double and 2^-23 for float. tiny lies far below
  // half of that spacing.
  const double ulp = dbl ? 0x1p-52 : 0x1p-23, tiny = dbl ? 0x1p-80 : 0x1p-40;
  const bool up1 = sum(1.0, 0.75 * ulp) > 1.0, up2 = sum(1.0, tiny) > 1.0;
  const bool down3 = sum(-1.0, -tiny) < -1.0;
  if (up1 && up2) return kUp;
  if (down3) return kDown;
  return up1 ? kNearest : kZero;
}

TEST_F(Mask128Rules, SveRoundedAddsDecodeTheLowThreeBitsDirectly) {
  // r AND 7: 0 nearest, 1 down, 2 up, 3 zero, 4 current, 5 down, 6 and 7
  // zero; higher bits never matter.
  const Direction by_low_bits[8] = {kNearest, kDown, kUp, kZero, kNearest, kDown, kZero, kZero};
  // RMode values in FPCR order: 0 to nearest, 1 toward plus infinity, 2 toward minus infinity, 3
  // toward zero. They are listed here so that caller_direction pairs each with its direction.
  const uint64_t callers[4] = {0u << 22, 2u << 22, 1u << 22, 3u << 22};  // RMode
  const Direction caller_direction[4] = {kNearest, kDown, kUp, kZero};
  const int arguments[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0x13, -1, -4, INT_MIN};
  const uint64_t base = ReadFpcr() & ~(3ull << 22);
  for (int c = 0; c < 4; c++) {
    for (int r : arguments) {
      const int low = r & 7;
      // A low value of 4 takes the caller's mode; r = 12 and r = -4 both reduce to 4. Other values
      // map directly: 0x13 gives 3 (toward zero), and INT_MIN gives 0 (nearest).
      const Direction want = low == 4 ? caller_direction[c] : by_low_bits[low];
      for (bool dbl : {false, true}) {
        for (bool zero_form : {false, true}) {
          // FPCR is set before each call, and the following EXPECT confirms the call left it
          // unchanged.
          WriteFpcr(base | callers[c]);
          EXPECT_EQ(Observed(r, 1, zero_form, dbl), want)
              << "r " << r << " caller " << c << (dbl ? " sd" : " ss") << (zero_form ? " maskz" : " mask");
          EXPECT_EQ(ReadFpcr(), base | callers[c]) << "FPCR changed, r " << r;
        }
      }
    }
  }
}

// Every path, selected or not, restores FPCR, flush-to-zero and default
// NaN included; only mask bit 0 counts and the upper lanes are a's.
TEST_F(Mask128Rules, SveRoundedAddsKeepFpcrOnEveryPath) {
  // Bits 22-23 are RMode, bit 24 flush-to-zero and bit 25 default NaN. 3u << 24 | 1u << 22 sets
  // both flags with rounding toward plus infinity.
  const uint64_t modes[] = {0, 3u << 24 | 1u << 22, 2u << 22, 3u << 22 | 1u << 24};
  const __m128 src = _mm_set_ps(-7, -7, -7, -7), a = _mm_set_ps(4, 3, 2, 1), b = _mm_set1_ps(0.5f);
  const __m128d srcd = _mm_set1_pd(-7.0), ad = _mm_set_pd(2, 1), bd = _mm_set1_pd(0.5);
  for (uint64_t mode : modes) {
    // 1 + 0.5 and 1.0 + 0.5 are exact, so 1.5 is expected whatever rounding r selects.
    for (int r : {0, 3, 4, 8, 11, 12, -1}) {
      for (unsigned k : {0u, 1u, 0xFEu, 0xFFu}) {
        WriteFpcr(mode);
        __m128 s = _mm_mask_add_round_ss_sve(src, (__mmask8)k, a, b, r);
        __m128 z = _mm_maskz_add_round_ss_sve((__mmask8)k, a, b, r);
        __m128d sd = _mm_mask_add_round_sd_sve(srcd, (__mmask8)k, ad, bd, r);
        __m128d zd = _mm_maskz_add_round_sd_sve((__mmask8)k, ad, bd, r);
        __m128 zs = _mm_maskz_add_ss((__mmask8)k, a, b);
        EXPECT_EQ(ReadFpcr(), mode) << "mode " << mode << " r " << r << " k " << k;
        // Only bit 0 matters: 0xFE leaves lane 0 unselected, while 1 and 0xFF select it.
        const bool on = k & 1;
        // An unselected lane 0 takes src's -7 in the merge forms and 0 in the zero forms.
        EXPECT_EQ(s.__f32[0], on ? 1.5f : -7.0f);
        EXPECT_EQ(z.__f32[0], on ? 1.5f : 0.0f);
        EXPECT_EQ(zs.__f32[0], on ? 1.5f : 0.0f);
        EXPECT_EQ(sd.__f64[0], on ? 1.5 : -7.0);
        EXPECT_EQ(zd.__f64[0], on ? 1.5 : 0.0);
        // Upper lanes always come from a (2, 3 and 4), whatever k is.
        for (int i = 1; i < 4; i++) {
          EXPECT_EQ(s.__f32[i], a.__f32[i]);
          EXPECT_EQ(z.__f32[i], a.__f32[i]);
          EXPECT_EQ(zs.__f32[i], a.__f32[i]);
        }
        // The double forms' upper lane comes from ad, which is 2.0.
        EXPECT_EQ(sd.__f64[1], 2.0);
        EXPECT_EQ(zd.__f64[1], 2.0);
      }
    }
  }
}

}  // namespace
