// The 512-bit SVE unit's own rules, on both builds:
//  - integer compare predicates beyond x86's 0-7 are read by their low
//    three bits;
//  - rounding arguments x86 rejects follow each family's decoding: the
//    float and double additions by the bit swap (5 down, 6 and 7 toward
//    zero), the half-precision addition and the subtractions by bits 0-2
//    (4 to 7 the current mode); FPCR comes back unchanged;
//  - TRUE predicates give every lane bit (both builds);
//  - the merge-masked expand-loads read exactly popcount(k) elements.
#include <gtest/gtest.h>

#include "unit_support.h"

namespace {

// xorshift64 with shifts 13, 7 and 17: a zero state stays zero, so every caller seeds it with a
// nonzero value.
uint64_t Next(uint64_t &s) {
  s ^= s << 13, s ^= s >> 7, s ^= s << 17;
  return s;
}
__m512i Rand512(uint64_t &s) {
  __m512i v;
  for (int i = 0; i < 8; i++) v.__u64[i] = Next(s);
  return v;
}
// Reinterprets the 64 bytes as another vector type without conversion.
template <typename T>
T As(const __m512i &v) {
  T r;
  std::memcpy(&r, &v, sizeof r);
  return r;
}

TEST(Sve512RulesTest, IntegerPredicatesReadTheirLowThreeBits) {
  uint64_t s = 12345;
  for (int round = 0; round < 4; round++) {
    __m512i a = Rand512(s), b = Rand512(s);
    b.__u64[round] = a.__u64[round];  // some equal lanes
    const uint64_t k = Next(s);
    // Each predicate must match its low three bits: 255 and -1 act as 7, -8 and 1 << 20 act as 0.
    // The masked form also gets k, cast to each mask width.
    for (int p : {8, 9, 10, 11, 12, 13, 14, 15, 255, -1, -8, 1 << 20}) {
      const int q = p & 7;
// The cast to kt truncates k to the lane count, for example 8 bits for __mmask8.
#define SAME_PRED(t, kt)                                                               \
  EXPECT_EQ(_mm512_cmp_##t##_mask(a, b, p), _mm512_cmp_##t##_mask(a, b, q)) << #t << " " << p; \
  EXPECT_EQ(_mm512_mask_cmp_##t##_mask((kt)k, a, b, p), _mm512_mask_cmp_##t##_mask((kt)k, a, b, q)) \
      << #t << " " << p;
      SAME_PRED(epi8, __mmask64)
      SAME_PRED(epi16, __mmask32)
      SAME_PRED(epi32, __mmask16)
      SAME_PRED(epi64, __mmask8)
      SAME_PRED(epu8, __mmask64)
      SAME_PRED(epu16, __mmask32)
      SAME_PRED(epu32, __mmask16)
      SAME_PRED(epu64, __mmask8)
#undef SAME_PRED
    }
  }
}

// The x86 argument each rounding argument behaves like: 8 to 11 for a
// direction, 4 for the current one.
int BitSwap(int r) {
  // Indexed by r & 7: 0-3 map to 8-11, the same direction with suppression, and 4 maps to the
  // current mode. For example r = 13 gives 5, which maps to 9, and r = -6 gives 2, which maps to
  // 10.
  static const int kAs[8] = {8, 9, 10, 11, 4, 9, 11, 11};
  return kAs[r & 7];
}
// Bit 2 set means the current mode (4); otherwise the direction is 8 plus the low two bits. For
// example 9 maps to 9, 14 maps to 4 and -1 maps to 4.
int LowBits(int r) { return r & 4 ? 4 : 8 + (r & 3); }

TEST(Sve512RulesTest, RoundingArgumentsFollowTheirDecoding) {
  uint64_t s = 777;
  // Sums whose rounding tells the four directions apart, and random lanes.
  __m512i a = Rand512(s), b = Rand512(s);
  float fa[16], fb[16];
  std::memcpy(fa, &a, 64), std::memcpy(fb, &b, 64);
  // Float ulp at 1 is 2^-23, so 1 + 2^-30 stays 1 except upward, -1 - 2^-30 stays -1 except
  // downward, and 1 + 3 * 2^-25 (0.75 ulp) goes up except downward or toward zero. Lanes 0-2 give
  // nearest (1, -1, 1+u), down (1, -1-u, 1), up (1+u, -1, 1+u) and toward zero (1, -1, 1), four
  // distinct triples.
  fa[0] = 1.0f, fb[0] = 0x1p-30f;
  fa[1] = -1.0f, fb[1] = -0x1p-30f;
  fa[2] = 1.0f, fb[2] = 3 * 0x1p-25f;
  fa[9] = 1.0f, fb[9] = 0x1p-30f;  // the same in the high half
  double da[8], db[8];
  std::memcpy(da, &a, 64), std::memcpy(db, &b, 64);
  // The doubles use the same scheme with ulp 2^-52: 2^-60 in lanes 0 and 1, and 3 * 2^-54, 0.75
  // ulp, in lane 5.
  da[0] = 1.0, db[0] = 0x1p-60, da[1] = -1.0, db[1] = -0x1p-60, da[5] = 1.0, db[5] = 3 * 0x1p-54;
  uint16_t ha[32], hb[32];
  std::memcpy(ha, &a, 64), std::memcpy(hb, &b, 64);
  ha[0] = 0x3C00, hb[0] = 0x0010, ha[1] = 0xBC00, hb[1] = 0x8010, ha[20] = 0x3C00, hb[20] = 0x0030;
  __m512 ps_a, ps_b, src;
  __m512d pd_a, pd_b;
  __m512h ph_a, ph_b;
  std::memcpy(&ps_a, fa, 64), std::memcpy(&ps_b, fb, 64), std::memcpy(&src, fb, 64);
  std::memcpy(&pd_a, da, 64), std::memcpy(&pd_b, db, 64);
  std::memcpy(&ph_a, ha, 64), std::memcpy(&ph_b, hb, 64);

  const uint64_t saved = ReadFpcr();
  for (uint64_t mode = 0; mode < 4; mode++) {
    // mode goes into bits 22-23 of FPCR, the rounding-mode field, and every other bit keeps its
    // saved value.
    const uint64_t fpcr = (saved & ~(3ull << 22)) | mode << 22;
    for (int r : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 255, -1, -6}) {
      // Rewritten for each r, so every argument starts from the same FPCR.
      WriteFpcr(fpcr);
      const int bs = BitSwap(r), lb = LowBits(r);
// got runs first, and FPCR is asserted before want runs, so a mode left changed by the tested call
// stops the test instead of also skewing the reference.
#define SAME_ROUND(call_r, call_as)                                            \
  {                                                                            \
    auto got = call_r;                                                         \
    ASSERT_EQ(ReadFpcr(), fpcr) << #call_r << " " << r;                        \
    auto want = call_as;                                                       \
    EXPECT_EQ(std::memcmp(&got, &want, sizeof got), 0) << #call_r << " " << r << " mode " << mode; \
  }
      // Float and double additions are checked against BitSwap(r); the half-precision addition and
      // all subtractions are checked against LowBits(r).
      SAME_ROUND(_mm512_add_round_ps(ps_a, ps_b, r), _mm512_add_round_ps(ps_a, ps_b, bs))
      SAME_ROUND(_mm512_mask_add_round_ps(src, 0x8207, ps_a, ps_b, r),
                 _mm512_mask_add_round_ps(src, 0x8207, ps_a, ps_b, bs))
      SAME_ROUND(_mm512_maskz_add_round_pd(0x63, pd_a, pd_b, r), _mm512_maskz_add_round_pd(0x63, pd_a, pd_b, bs))
      SAME_ROUND(_mm512_add_round_pd(pd_a, pd_b, r), _mm512_add_round_pd(pd_a, pd_b, bs))
      SAME_ROUND(_mm512_add_round_ph(ph_a, ph_b, r), _mm512_add_round_ph(ph_a, ph_b, lb))
      SAME_ROUND(_mm512_sub_round_ph(ph_a, ph_b, r), _mm512_sub_round_ph(ph_a, ph_b, lb))
      SAME_ROUND(_mm512_sub_round_ps(ps_a, ps_b, r), _mm512_sub_round_ps(ps_a, ps_b, lb))
      SAME_ROUND(_mm512_mask_sub_round_pd(pd_b, 0x5A, pd_a, pd_b, r),
                 _mm512_mask_sub_round_pd(pd_b, 0x5A, pd_a, pd_b, lb))
      SAME_ROUND(_mm512_maskz_sub_round_ps(0xF00F, ps_a, ps_b, r), _mm512_maskz_sub_round_ps(0xF00F, ps_a, ps_b, lb))
#undef SAME_ROUND
    }
    // The four directions really differ on lanes 0 to 2.
    WriteFpcr(fpcr);
    __m512 d[4] = {_mm512_add_round_ps(ps_a, ps_b, 8), _mm512_add_round_ps(ps_a, ps_b, 9),
                   _mm512_add_round_ps(ps_a, ps_b, 10), _mm512_add_round_ps(ps_a, ps_b, 11)};
    for (int i = 0; i < 4; i++)
      for (int j = i + 1; j < 4; j++) EXPECT_NE(std::memcmp(&d[i], &d[j], 12), 0) << i << " " << j;
    // Restores the caller's FPCR after each mode.
    WriteFpcr(saved);
  }
}

// Predicates 15 and 31 must set every lane on random inputs; with a mask the result must equal the
// mask exactly. Integer predicate 7 must give all 64, 32 or 16 bits.
TEST(Sve512RulesTest, TruePredicatesGiveEveryLane) {
  uint64_t s = 99;
  __m512 a = As<__m512>(Rand512(s)), b = As<__m512>(Rand512(s));
  __m512d c = As<__m512d>(Rand512(s)), d = As<__m512d>(Rand512(s));
  for (int p : {15, 31}) {
    EXPECT_EQ(_mm512_cmp_ps_mask(a, b, p), 0xFFFF) << p;
    EXPECT_EQ(_mm512_cmp_pd_mask(c, d, p), 0xFF) << p;
    EXPECT_EQ(_mm512_cmp_round_ps_mask(a, b, p, 8), 0xFFFF) << p;
    EXPECT_EQ(_mm512_cmp_round_pd_mask(c, d, p, 8), 0xFF) << p;
    EXPECT_EQ(_mm512_mask_cmp_ps_mask(0x8001, a, b, p), 0x8001) << p;
    EXPECT_EQ(_mm512_mask_cmp_pd_mask(0xF0, c, d, p), 0xF0) << p;
    EXPECT_EQ(_mm512_mask_cmp_round_ps_mask(0x0FF0, a, b, p, 8), 0x0FF0) << p;
  }
  __m512i x = Rand512(s), y = Rand512(s);
  EXPECT_EQ(_mm512_cmp_epi8_mask(x, y, 7), ~0ull);
  EXPECT_EQ(_mm512_cmp_epu16_mask(x, y, 7), 0xFFFFFFFFu);
  EXPECT_EQ(_mm512_cmp_epi32_mask(x, y, 7), 0xFFFF);
  EXPECT_EQ(_mm512_mask_cmp_epi64_mask(0x5A, x, y, 7), 0x5A);
}

// Each set lane takes the next element; the elements end at the guard page.
TEST(Sve512RulesTest, ExpandLoadsReadExactlyTheSelectedElements) {
  GuardedPage page;
  uint64_t s = 4242;
  for (int round = 0; round < 12; round++) {
    // Round 0 selects no lane (nothing read), round 1 selects every lane, and the other rounds use
    // random masks.
    const uint64_t k = round == 0 ? 0 : round == 1 ? ~0ull : Next(s);
    const __m512i src = Rand512(s);
// count is the popcount after truncation to the mask width. mem holds count * size bytes, with a
// pattern that changes per round. want starts as src, and each set lane, from lane 0 up, takes the
// next element: k = 0b101 for epi32 puts mem bytes 0-3 in lane 0 and bytes 4-7 in lane 2.
#define EXPAND(fn, type, kt, size)                                             \
  {                                                                            \
    const int lanes = 64 / size;                                               \
    const kt km = (kt)k;                                                       \
    const int count = __builtin_popcountll((uint64_t)km);                      \
    unsigned char *mem = page.Edge((size_t)count * size);                      \
    for (int i = 0; i < count * size; i++) mem[i] = (unsigned char)(i * 5 + round); \
    type r = fn(As<type>(src), km, mem);                                       \
    unsigned char want[64];                                                    \
    std::memcpy(want, &src, 64);                                               \
    int next = 0;                                                              \
    for (int i = 0; i < lanes; i++)                                            \
      if ((uint64_t)km >> i & 1) std::memcpy(want + i * size, mem + size * next++, size); \
    EXPECT_EQ(std::memcmp(&r, want, 64), 0) << #fn << " k " << std::hex << (uint64_t)km; \
  }
    EXPAND(_mm512_mask_expandloadu_epi8, __m512i, __mmask64, 1)
    EXPAND(_mm512_mask_expandloadu_epi16, __m512i, __mmask32, 2)
    EXPAND(_mm512_mask_expandloadu_epi32, __m512i, __mmask16, 4)
    EXPAND(_mm512_mask_expandloadu_epi64, __m512i, __mmask8, 8)
    EXPAND(_mm512_mask_expandloadu_ps, __m512, __mmask16, 4)
    EXPAND(_mm512_mask_expandloadu_pd, __m512d, __mmask8, 8)
#undef EXPAND
  }
}

TEST(Sve512RulesTest, SetzeroWritesEveryByte) {
  __m512i r;
  // Prefilled with 0xA5, so any byte the zeroing skipped would show.
  std::memset(&r, 0xA5, 64);
  r = _mm512_setzero_si512();
  for (int i = 0; i < 64; i++) EXPECT_EQ(r.__u8[i], 0) << i;
}

}  // namespace
