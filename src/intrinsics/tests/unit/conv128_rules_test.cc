// The conversions' own rules where x86 gives no reference: rounding
// arguments x86 rejects, half-precision controls above 255, exception-
// suppression operands of any value, and converting stores that touch only
// the bytes of selected elements (between inaccessible pages, around
// canaries). FPCR comes back unchanged on every path.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "unit_support.h"

// Hidden twins (the static archive has them).
extern "C" {
__m128 _mm_mask_cvt_roundsd_ss_neon(__m128 src, __mmask8 k, __m128 a, __m128d b, int rounding);
__m128 _mm_mask_cvt_roundsd_ss_sve(__m128 src, __mmask8 k, __m128 a, __m128d b, int rounding);
__m128i _mm_maskz_cvt_roundps_ph_neon(__mmask8 k, __m128 a, int rounding);
__m128i _mm_maskz_cvt_roundps_ph_sve(__mmask8 k, __m128 a, int rounding);
void _mm_mask_cvtepi64_storeu_epi8_neon(void *base_addr, __mmask8 k, __m128i a);
void _mm_mask_cvtepi64_storeu_epi8_sve(void *base_addr, __mmask8 k, __m128i a);
}

namespace {

enum Dir { kNearest, kDown, kUp, kZero };
constexpr uint64_t kRMode[4] = {0, 2, 1, 3};

Dir TableRule(int r, Dir current) {
  unsigned i = unsigned(r) - 8u;
  return i <= 3 ? Dir(i) : current;
}
// x86's control byte: bit 2 the current direction, else bits 0 and 1.
// Above 255 (negative included) the NEON forms keep the current direction.
Dir HalfRuleNeon(int r, Dir current) {
  return unsigned(r) > 255 || (r & 4) ? current : Dir(r & 3);
}
// The SVE form reads bits 0 to 2 of every value.
Dir HalfRuleSve(int r, Dir current) { return (r & 4) ? current : Dir(r & 3); }

template <typename Fn>
void ForEachDirection(const std::vector<int> &args, Fn check) {
  const uint64_t saved = ReadFpcr();
  for (Dir current : {kNearest, kDown, kUp, kZero}) {
    const uint64_t fpcr = (saved & ~(3ull << 22)) | kRMode[current] << 22;
    for (int r : args) {
      WriteFpcr(fpcr);
      check(r, current);
      EXPECT_EQ(ReadFpcr(), fpcr) << r;
      WriteFpcr(saved);
    }
  }
}
const std::vector<int> kRejected = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16, 19, 255, -1, -5, -8, INT_MIN};

TEST(Conv128RulesTest, TableDecodedRoundingArguments) {
  // 2^53 + 1 needs rounding to double; 1 + 2^-30 to float.
  const long long big = (1LL << 53) + 1;
  const __m128d b = _mm_set_pd(5, 1.0 + 0x1p-30);
  const __m128 a = _mm_set_ps(4, 3, 2, 1), src = _mm_set1_ps(9);
  ForEachDirection(kRejected, [&](int r, Dir current) {
    const Dir d = TableRule(r, current);
    EXPECT_EQ(_mm_cvt_roundi64_sd(_mm_set1_pd(7), big, r).__f64[0], d == kUp ? 0x1p53 + 2 : 0x1p53) << r;
    const float want = d == kUp ? 1.0f + 0x1p-23f : 1.0f;
    EXPECT_EQ(_mm_mask_cvt_roundsd_ss(src, 1, a, b, r).__f32[0], want) << r;
    EXPECT_EQ(_mm_mask_cvt_roundsd_ss_neon(src, 1, a, b, r).__f32[0], want) << r;
    EXPECT_EQ(_mm_mask_cvt_roundsd_ss_sve(src, 1, a, b, r).__f32[0], want) << r;
    EXPECT_EQ(_mm_maskz_cvt_roundsd_ss(1, a, b, r).__f32[0], want) << r;
  });
}

// Half lanes of {1 + 2^-12, -(1 + 2^-12), 1 + 3 * 2^-12, 65520} in each
// direction: the four lanes tell the four directions apart.
constexpr uint16_t kHalves[4][4] = {{0x3C00, 0xBC00, 0x3C01, 0x7C00},
                                    {0x3C00, 0xBC01, 0x3C00, 0x7BFF},
                                    {0x3C01, 0xBC00, 0x3C01, 0x7C00},
                                    {0x3C00, 0xBC00, 0x3C00, 0x7BFF}};

TEST(Conv128RulesTest, HalfControlsAboveAByte) {
  const __m128 a = _mm_set_ps(65520.0f, 1.0f + 3 * 0x1p-12f, -(1.0f + 0x1p-12f), 1.0f + 0x1p-12f);
  const __m128i src = _mm_set1_epi16(0x5555);
  std::vector<int> args = {0, 1, 2, 3, 4, 7, 8, 11, 12, 16, 17, 255, 256, 257, 258, 259, 260, 265, 0x10002, -1, -2, INT_MIN};
  ForEachDirection(args, [&](int r, Dir current) {
    const Dir d = HalfRuleNeon(r, current);
    const __m128i forms[4] = {_mm_mask_cvtps_ph(src, 0xFF, a, r), _mm_maskz_cvtps_ph(0xFF, a, r),
                              _mm_mask_cvt_roundps_ph(src, 0xFF, a, r),
                              _mm_maskz_cvt_roundps_ph_neon(0xFF, a, r)};
    for (const __m128i &h : forms) {
      for (int i = 0; i < 4; i++) EXPECT_EQ(h.__u16[i], kHalves[d][i]) << r << " lane " << i;
      EXPECT_EQ(h.__u64[1], 0u) << r;
    }
    const __m128i sve = _mm_maskz_cvt_roundps_ph_sve(0xFF, a, r);
    for (int i = 0; i < 4; i++) EXPECT_EQ(sve.__u16[i], kHalves[HalfRuleSve(r, current)][i]) << r << " lane " << i;
    EXPECT_EQ(sve.__u64[1], 0u) << r;
  });
}

TEST(Conv128RulesTest, SuppressionOperandsOfAnyValue) {
  const __m128d d = _mm_set_pd(1, -2147483648.9);
  const __m128 f = _mm_set_ps(1, 1, 1, 4294967295.0f);
  const uint64_t fpcr = ReadFpcr();
  for (int sae : {0, 1, 4, 7, 8, 12, 255, 256, -1, INT_MIN}) {
    EXPECT_EQ(_mm_cvtt_roundsd_i32(d, sae), INT_MIN) << sae;
    EXPECT_EQ(_mm_cvtt_roundsd_si32(d, sae), INT_MIN) << sae;
    EXPECT_EQ(_mm_cvtt_roundsd_i64(d, sae), -2147483648LL) << sae;
    EXPECT_EQ(_mm_cvtt_roundss_u32(f, sae), 0xFFFFFFFFu) << sae;
    EXPECT_EQ(_mm_cvtt_roundss_u64(f, sae), 4294967296ull) << sae;
    const __m128d w = _mm_mask_cvt_roundss_sd(_mm_set1_pd(3), 1, _mm_set1_pd(5), f, sae);
    EXPECT_EQ(w.__f64[0], 4294967296.0) << sae;
    EXPECT_EQ(w.__f64[1], 5.0) << sae;
    EXPECT_EQ(ReadFpcr(), fpcr);
  }
}

// A converting store with n lanes of e-byte elements.
struct Store {
  const char *name;
  void (*fn)(void *, __mmask8, __m128i);
  __m128i (*narrow)(__m128i);
  int n, e;
};
const Store kStores[] = {
    {"cvtsepi16_storeu_epi8", _mm_mask_cvtsepi16_storeu_epi8, _mm_cvtsepi16_epi8, 8, 1},
    {"cvtsepi32_storeu_epi16", _mm_mask_cvtsepi32_storeu_epi16, _mm_cvtsepi32_epi16, 4, 2},
    {"cvtsepi32_storeu_epi8", _mm_mask_cvtsepi32_storeu_epi8, _mm_cvtsepi32_epi8, 4, 1},
    {"cvtsepi64_storeu_epi32", _mm_mask_cvtsepi64_storeu_epi32, _mm_cvtsepi64_epi32, 2, 4},
    {"cvtsepi64_storeu_epi16", _mm_mask_cvtsepi64_storeu_epi16, _mm_cvtsepi64_epi16, 2, 2},
    {"cvtsepi64_storeu_epi8", _mm_mask_cvtsepi64_storeu_epi8, _mm_cvtsepi64_epi8, 2, 1},
    {"cvtusepi16_storeu_epi8", _mm_mask_cvtusepi16_storeu_epi8, _mm_cvtusepi16_epi8, 8, 1},
    {"cvtusepi32_storeu_epi16", _mm_mask_cvtusepi32_storeu_epi16, _mm_cvtusepi32_epi16, 4, 2},
    {"cvtusepi32_storeu_epi8", _mm_mask_cvtusepi32_storeu_epi8, _mm_cvtusepi32_epi8, 4, 1},
    {"cvtusepi64_storeu_epi32", _mm_mask_cvtusepi64_storeu_epi32, _mm_cvtusepi64_epi32, 2, 4},
    {"cvtusepi64_storeu_epi16", _mm_mask_cvtusepi64_storeu_epi16, _mm_cvtusepi64_epi16, 2, 2},
    {"cvtusepi64_storeu_epi8", _mm_mask_cvtusepi64_storeu_epi8, _mm_cvtusepi64_epi8, 2, 1},
    {"cvtepi64_storeu_epi8", _mm_mask_cvtepi64_storeu_epi8, _mm_cvtepi64_epi8, 2, 1},
    {"cvtepi64_storeu_epi8_neon", _mm_mask_cvtepi64_storeu_epi8_neon, _mm_cvtepi64_epi8, 2, 1},
    {"cvtepi64_storeu_epi8_sve", _mm_mask_cvtepi64_storeu_epi8_sve, _mm_cvtepi64_epi8, 2, 1},
};

// Every mask (bits above the lane count set too): the selected elements
// are placed so that the highest ends at the last byte of the readable
// page and, where lane 0 is not selected, the lowest starts at its first
// byte; every other byte of the page keeps its canary.
TEST(Conv128RulesTest, ConvertingStoresTouchOnlySelectedElements) {
  GuardedPage page;
  const __m128i a = _mm_set_epi64x(0x0123456789ABCDEFll, -300);
  for (const Store &s : kStores) {
    const __m128i want = s.narrow(a);
    for (unsigned k = 0; k < (1u << s.n); k++) {
      for (int at_front = 0; at_front < 2; at_front++) {
        memset(page.Front(), 0xA5, page.Size());
        unsigned char *base;
        if (k == 0) {
          base = page.Edge(0);  // the guard page itself: nothing may be touched
        } else if (at_front) {
          base = page.Front() - __builtin_ctz(k) * s.e;
        } else {
          base = page.Edge((32 - __builtin_clz(k)) * s.e);
        }
        s.fn(base, (__mmask8)(k | 0xFF << s.n), a);
        for (size_t i = 0; i < page.Size(); i++) {
          const unsigned char *p = page.Front() + i;
          const long off = p - base;
          const int lane = off >= 0 ? int(off / s.e) : -1;
          const bool selected = lane >= 0 && lane < s.n && (k >> lane & 1);
          const unsigned char expect = selected ? want.__u8[off] : 0xA5;
          if (*p != expect) {
            ADD_FAILURE() << s.name << " k=" << k << " byte " << off;
            break;
          }
        }
      }
    }
  }
}

}  // namespace
