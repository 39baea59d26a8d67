// Inputs the library defines where x86 does not, for the 512-bit byte
// shifts, the predicate-driven dword compare, the float compare with an
// exception argument, the rounding products and fused forms, and the
// dword extended stores (their down-conversions). The hidden NEON forms
// are called through the static archive; the right byte shift is the
// export of both builds.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "unit_support.h"

extern "C" {
__m512i _mm512_bslli_epi128_neon(__m512i a, int imm);
__mmask16 _mm512_cmp_epi32_mask_neon(__m512i a, __m512i b, int imm);
__mmask16 _mm512_cmp_round_ps_mask_neon(__m512 a, __m512 b, int imm, int sae);
__mmask16 _mm512_mask_cmp_round_ps_mask_neon(__mmask16 k, __m512 a, __m512 b, int imm, int sae);
__m512d _mm512_mul_round_pd_neon(__m512d a, __m512d b, int rounding);
__m512 _mm512_mul_round_ps_neon(__m512 a, __m512 b, int rounding);
__m512 _mm512_mask_fmaddsub_round_ps_neon(__m512 a, __mmask16 k, __m512 b, __m512 c, int rounding);
__m512 _mm512_mask3_fmaddsub_round_ps_neon(__m512 a, __m512 b, __m512 c, __mmask16 k, int rounding);
__m512 _mm512_maskz_fmaddsub_round_ps_neon(__mmask16 k, __m512 a, __m512 b, __m512 c, int rounding);
void _mm512_extstore_epi32_neon(void *mt, __m512i v, _MM_DOWNCONV_EPI32_ENUM conv, int hint);
void _mm512_mask_extstore_epi32_neon(void *mt, __mmask16 k, __m512i v, _MM_DOWNCONV_EPI32_ENUM conv, int hint);
}

namespace {

using Bytes = std::vector<unsigned char>;
template <typename T>
Bytes ToBytes(const T &v) {
  const auto *p = reinterpret_cast<const unsigned char *>(&v);
  return Bytes(p, p + sizeof v);
}

__m512i Pattern(unsigned char base) {
  unsigned char b[64];
  for (int i = 0; i < 64; i++) b[i] = static_cast<unsigned char>(base + 37 * i);
  return FromBytes<__m512i>(b);
}

// Each 128-bit lane shifted by n bytes (n of 16 or more: zero).
Bytes ShiftModel(const __m512i &a, unsigned n, bool left) {
  const Bytes in = ToBytes(a);
  Bytes out(64, 0);
  for (int i = 0; i < 64; i++) {
    const int j = i & 15, from = left ? j - int(n) : j + int(n);
    if (n < 16 && from >= 0 && from < 16) out[i] = in[(i & ~15) + from];
  }
  return out;
}

// x86 reads an 8-bit immediate; a wider argument keeps its low byte, and
// a negative one shifts everything out.
TEST(Neon512Kern, ByteShiftImmediatesBeyondEightBits) {
  const __m512i a = Pattern(3);
  const struct {
    int imm;
    unsigned n;
  } kCases[] = {{256, 0}, {264, 8}, {0x7FFFFF01, 1}, {0x10F, 15}, {0x110, 16}, {-1, 16}, {-256, 16}, {INT32_MIN, 16}};
  for (const auto &c : kCases) {
    EXPECT_EQ(ToBytes(_mm512_bslli_epi128_neon(a, c.imm)), ShiftModel(a, c.n, true)) << c.imm;
    EXPECT_EQ(ToBytes(_mm512_bsrli_epi128(a, c.imm)), ShiftModel(a, c.n, false)) << c.imm;
  }
}

// The predicate is imm's low three bits: no immediate reaches past the
// kernel table.
TEST(Neon512Kern, DwordCompareReadsThreePredicateBits) {
  int32_t x[16], y[16];
  for (int i = 0; i < 16; i++) x[i] = (i * 0x3F1) ^ (i & 1 ? INT32_MIN : 0), y[i] = i % 3 ? x[i] + (i & 2) - 1 : x[i];
  const __m512i a = FromBytes<__m512i>(x), b = FromBytes<__m512i>(y);
  for (int imm : {3, 7, 8, 11, 13, 15, 16, 0x7FFFFFFE, -1, -8, INT32_MIN}) {
    const int p = imm & 7;
    unsigned want = 0;
    for (int i = 0; i < 16; i++) {
      const bool r[8] = {x[i] == y[i], x[i] < y[i], x[i] <= y[i], false, x[i] != y[i], x[i] >= y[i], x[i] > y[i], true};
      want |= unsigned(r[p]) << i;
    }
    EXPECT_EQ(_mm512_cmp_epi32_mask_neon(a, b, imm), want) << imm;
  }
}

// The float compare reads imm & 31 and ignores its exception argument.
TEST(Neon512Kern, FloatCompareIgnoresHighPredicateBitsAndSae) {
  float x[16], y[16];
  for (int i = 0; i < 16; i++) x[i] = float(i % 5) - 2.0f, y[i] = i % 4 ? float(i % 3) - 1.0f : __builtin_nanf("");
  const __m512 a = FromBytes<__m512>(x), b = FromBytes<__m512>(y);
  for (int p = 0; p < 32; p++) {
    const __mmask16 want = _mm512_cmp_round_ps_mask_neon(a, b, p, _MM_FROUND_NO_EXC);
    for (int sae : {0, 4, 8, 12, -1}) {
      EXPECT_EQ(_mm512_cmp_round_ps_mask_neon(a, b, p + 32, sae), want) << p << " sae " << sae;
      EXPECT_EQ(_mm512_mask_cmp_round_ps_mask_neon(0xA5C3, a, b, p | 0x40, sae), want & 0xA5C3) << p;
    }
  }
}

// Rounding arguments outside 8 to 11 keep the caller's direction; FPCR is
// the caller's again after every call.
TEST(Neon512Kern, RoundingArgumentsOutsideTheDirectionsKeepTheCallers) {
  float fa[16], fb[16], fc[16];
  double da[8], db[8];
  for (int i = 0; i < 16; i++) fa[i] = 1.0f / float(3 + i), fb[i] = 1.0f + float(i) / 7.0f, fc[i] = 1.0f / float(11 + i);
  for (int i = 0; i < 8; i++) da[i] = 1.0 / (3 + i), db[i] = 1.0 + i / 7.0;
  const __m512 a = FromBytes<__m512>(fa), b = FromBytes<__m512>(fb), c = FromBytes<__m512>(fc);
  const __m512d x = FromBytes<__m512d>(da), y = FromBytes<__m512d>(db);
  const __mmask16 k = 0x6F5A;
  auto all = [&](int r) {
    Bytes out = ToBytes(_mm512_mul_round_pd_neon(x, y, r));
    for (const __m512 &v : {_mm512_mul_round_ps_neon(a, b, r), _mm512_mask_fmaddsub_round_ps_neon(a, k, b, c, r),
                            _mm512_mask3_fmaddsub_round_ps_neon(a, b, c, k, r),
                            _mm512_maskz_fmaddsub_round_ps_neon(k, a, b, c, r)}) {
      const Bytes part = ToBytes(v);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  };
  const Bytes down = all(9), up = all(10);
  ASSERT_NE(down, up) << "the operands must round";
  const uint64_t kCallerUp = (ReadFpcr() & ~(3ull << 22)) | 1ull << 22;
  Fpcr caller(kCallerUp);
  for (int r : {4, 0, 3, 7, 12, 15, 16, -1, 0x109}) {
    EXPECT_EQ(all(r), up) << r;
    EXPECT_EQ(ReadFpcr(), kCallerUp) << r;
  }
  EXPECT_EQ(all(9), down);
  EXPECT_EQ(ReadFpcr(), kCallerUp);
}

// The down-conversions x86 has no encoding for here: each element's low
// bits at its converted size, packed; other codes write nothing.
TEST(Neon512Kern, ExtstoreDownConversions) {
  int32_t v[16];
  for (int i = 0; i < 16; i++) v[i] = (i * 0x01020305) ^ (i & 1 ? -1 : 0);
  v[0] = 300, v[1] = -1, v[2] = 70000;
  const __m512i a = FromBytes<__m512i>(v);
  const struct {
    int conv;
    unsigned size;
  } kCodes[] = {{0, 4}, {1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 0}, {7, 0}, {-1, 0}};
  for (const auto &c : kCodes)
    for (unsigned k : {0xFFFFu, 0x0002u, 0x8001u, 0x0u, 0x5A5Au}) {
      unsigned char plain[72], masked[72], want[72], want_masked[72];
      std::memset(plain, 0xA5, sizeof plain);
      std::memset(masked, 0xA5, sizeof masked);
      std::memset(want, 0xA5, sizeof want);
      std::memset(want_masked, 0xA5, sizeof want_masked);
      for (int i = 0; i < 16 && c.size; i++) {
        std::memcpy(want + c.size * i, &v[i], c.size);
        if (k >> i & 1) std::memcpy(want_masked + c.size * i, &v[i], c.size);
      }
      const auto conv = static_cast<_MM_DOWNCONV_EPI32_ENUM>(c.conv);
      _mm512_extstore_epi32_neon(plain, a, conv, 0);
      _mm512_mask_extstore_epi32_neon(masked, static_cast<__mmask16>(k), a, conv, 1);
      EXPECT_EQ(ToBytes(plain), ToBytes(want)) << "conv " << c.conv;
      EXPECT_EQ(ToBytes(masked), ToBytes(want_masked)) << "conv " << c.conv << " k " << std::hex << k;
    }
  unsigned char bytes[16];
  _mm512_extstore_epi32_neon(bytes, a, _MM_DOWNCONV_EPI32_UINT8, 0);
  EXPECT_EQ(bytes[0], 44);
  EXPECT_EQ(bytes[1], 255);
  uint16_t halves[16];
  _mm512_extstore_epi32_neon(halves, a, _MM_DOWNCONV_EPI32_SINT16, 0);
  EXPECT_EQ(halves[2], 4464);
}

}  // namespace
