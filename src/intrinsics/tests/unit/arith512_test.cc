// 512-bit arithmetic: the library's own rules where x86 defines nothing.
// Rounding arguments x86 rejects decode by the member's decoding (C: bits
// 0-2, 4-7 the caller's direction; A: only 8-11 choose; B: bits 0-2 with
// 5 down and 6, 7 toward zero), and FPCR is the caller's again after
// every call. libtrovec512 decodes every member by C.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <functional>

#include "unit_support.h"

namespace {

using Bytes = std::array<uint8_t, 64>;
template <typename T>
Bytes ToBytes(const T &v) {
  Bytes b;
  static_assert(sizeof(T) == 64, "512-bit value");
  std::memcpy(b.data(), &v, 64);
  return b;
}

// Operands whose products and quotients round differently in each of the
// four directions: a = +-(1 + u), b = 1.75 (a*b = 1.75 + 1.75u: nearest
// and up round away from zero on the positive lane, toward it on the
// negative one, down and toward zero the other way round), c = 0, and
// 5 / 3 and -5 / 3 for the quotients.
__m512d PdA() {
  __m512d v;
  for (int i = 0; i < 8; i++) v.__f64[i] = (i & 1 ? -1 : 1) * (1 + 0x1p-52);
  return v;
}
__m512d PdSplat(double x) {
  __m512d v;
  for (int i = 0; i < 8; i++) v.__f64[i] = x;
  return v;
}
__m512 PsA() {
  __m512 v;
  for (int i = 0; i < 16; i++) v.__f32[i] = (i & 1 ? -1.0f : 1.0f) * (1 + 0x1p-23f);
  return v;
}
__m512 PsSplat(float x) {
  __m512 v;
  for (int i = 0; i < 16; i++) v.__f32[i] = x;
  return v;
}
__m512h PhSplat(uint16_t odd, uint16_t even) {
  __m512h v;
  for (int i = 0; i < 32; i++) v.__u16[i] = i & 1 ? odd : even;
  return v;
}

__m512d PdQuot() {
  __m512d v;
  for (int i = 0; i < 8; i++) v.__f64[i] = i & 1 ? -5.0 : 5.0;
  return v;
}

enum Decoding { kA, kB, kC };
struct Member {
  const char *name;
  Decoding decoding;
  std::function<Bytes(int)> call;
};

Decoding Build(Decoding d) { return TROVEC_EXPECTED_VL == 64 ? kC : d; }

std::vector<Member> Members() {
  const __m512d a = PdA(), b = PdSplat(1.75), c = PdSplat(0), q = PdQuot(), three = PdSplat(3);
  const __m512 fa = PsA(), fb = PsSplat(1.75f), fc = PsSplat(0);
  // Half: +-(1 + 2^-10) times 1.75.
  const __m512h ha = PhSplat(0xBC01, 0x3C01), hb = PhSplat(0x3F00, 0x3F00), hc = PhSplat(0, 0);
  return {
      {"_mm512_fmadd_round_pd", kC, [=](int r) { return ToBytes(_mm512_fmadd_round_pd(a, b, c, r)); }},
      {"_mm512_mask_fmsub_round_pd", kC,
       [=](int r) { return ToBytes(_mm512_mask_fmsub_round_pd(a, 0xFF, b, c, r)); }},
      {"_mm512_mask3_fmsubadd_round_ps", kC,
       [=](int r) { return ToBytes(_mm512_mask3_fmsubadd_round_ps(fa, fb, fc, 0xFFFF, r)); }},
      {"_mm512_maskz_fnmsub_round_ps", kC,
       [=](int r) { return ToBytes(_mm512_maskz_fnmsub_round_ps(0xFFFF, fa, fb, fc, r)); }},
      {"_mm512_mask_fnmadd_round_pd", kC,
       [=](int r) { return ToBytes(_mm512_mask_fnmadd_round_pd(a, 0xFF, b, c, r)); }},
      {"_mm512_fmaddsub_round_ph", kC, [=](int r) { return ToBytes(_mm512_fmaddsub_round_ph(ha, hb, hc, r)); }},
      {"_mm512_div_round_pd", kC, [=](int r) { return ToBytes(_mm512_div_round_pd(q, three, r)); }},
      {"_mm512_mask_div_round_pd", kC,
       [=](int r) { return ToBytes(_mm512_mask_div_round_pd(c, 0xFF, q, three, r)); }},
      {"_mm512_mul_round_ph", kC, [=](int r) { return ToBytes(_mm512_mul_round_ph(ha, hb, r)); }},
      {"_mm512_fnmadd_round_pd", Build(kA), [=](int r) { return ToBytes(_mm512_fnmadd_round_pd(a, b, c, r)); }},
      {"_mm512_fnmadd_round_ps", Build(kA), [=](int r) { return ToBytes(_mm512_fnmadd_round_ps(fa, fb, fc, r)); }},
  };
}

// The direction (0 nearest, 1 down, 2 up, 3 toward zero) argument r asks
// for, or -1 for the caller's.
int Decode(Decoding d, int r) {
  switch (d) {
    case kA: return unsigned(r - 8) <= 3 ? r - 8 : -1;
    case kB: {
      const int t = r & 7;
      if (t == 4) return -1;
      const int rmode = ((t << 1) | (t >> 1)) & 3;  // FPCR.RMode: 0 RN, 1 RP, 2 RM, 3 RZ
      static const int kDirection[4] = {0, 2, 1, 3};
      return kDirection[rmode];
    }
    default: return r & 4 ? -1 : r & 3;
  }
}

TEST(Arith512Rounding, EveryArgumentDecodesByTheMembersRuleAndFpcrComesBack) {
  const int kArgs[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 0x13, 0x7F, -1, -8};
  const uint64_t kCallerUp = (ReadFpcr() & ~(3ull << 22)) | 1ull << 22;  // toward +infinity
  for (const Member &m : Members()) {
    Bytes by_direction[4];
    for (int d = 0; d < 4; d++) by_direction[d] = m.call(8 + d);
    for (int d = 0; d < 4; d++)
      for (int e = d + 1; e < 4; e++)
        ASSERT_NE(by_direction[d], by_direction[e]) << m.name << ": operands do not tell " << d << " from " << e;
    Fpcr caller(kCallerUp);
    const Bytes callers = m.call(4);
    EXPECT_EQ(callers, by_direction[2]) << m.name << ": 4 keeps the caller's direction (up)";
    for (int r : kArgs) {
      const Bytes got = m.call(r);
      EXPECT_EQ(ReadFpcr(), kCallerUp) << m.name << " changed FPCR with argument " << r;
      const int d = Decode(m.decoding, r);
      EXPECT_EQ(got, d < 0 ? callers : by_direction[d]) << m.name << " argument " << r;
    }
  }
}

// The unmasked product with a rounding argument: B in libtrovec (5 down,
// 6 and 7 toward zero), C in libtrovec512.
TEST(Arith512Rounding, MulRoundDecodesByB) {
  const __m512d a = PdA(), b = PdSplat(1.75);
  const __m512 fa = PsA(), fb = PsSplat(1.75f);
  const Decoding d = Build(kB);
  const uint64_t kCallerUp = (ReadFpcr() & ~(3ull << 22)) | 1ull << 22;
  Fpcr caller(kCallerUp);
  for (int r = -2; r < 20; r++) {
    const int dir = Decode(d, r);
    const int want = dir < 0 ? 4 : 8 + dir;
    EXPECT_EQ(ToBytes(_mm512_mul_round_pd(a, b, r)), ToBytes(_mm512_mul_round_pd(a, b, want))) << r;
    EXPECT_EQ(ToBytes(_mm512_mul_round_ps(fa, fb, r)), ToBytes(_mm512_mul_round_ps(fa, fb, want))) << r;
    EXPECT_EQ(ReadFpcr(), kCallerUp) << r;
  }
}

}  // namespace
