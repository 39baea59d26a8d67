// In-block 512-bit permutes and shuffles by immediate read bits 0-7 of it
// alone: any higher bits, a negative immediate included, leave the result
// as the immediate's low byte gives it. x86 takes only 8-bit immediates,
// so these inputs are the library's own.
#include <gtest/gtest.h>

#include <cstring>

#include "unit_support.h"

extern "C" {
__m512 _mm512_permute_ps_neon(__m512 a, int imm);
__m512d _mm512_permute_pd_neon(__m512d a, int imm);
__m512i _mm512_shuffle_epi32_neon(__m512i a, int imm);
__m512i _mm512_shufflehi_epi16_neon(__m512i a, int imm);
__m512i _mm512_shufflelo_epi16_neon(__m512i a, int imm);
__m512 _mm512_shuffle_ps_neon(__m512 a, __m512 b, int imm);
__m512d _mm512_shuffle_pd_neon(__m512d a, __m512d b, int imm);
}

namespace {

typedef __m512i (*OneSource)(__m512i, int);
typedef __m512i (*TwoSources)(__m512i, __m512i, int);

__m512i Bytes(int base) {
  __m512i v;
  for (int i = 0; i < 64; i++) v.__u8[i] = uint8_t(base + 7 * i);
  return v;
}

// Added to an immediate 0-255: none of these may change the result.
const int kHigh[] = {0x100, 0x200, 0x7FFFFF00, int(0x80000000u), int(0xFFFFFF00u)};

}  // namespace

TEST(Inlane512Test, ImmediateBitsAbove7AreIgnored) {
  const struct {
    const char *name;
    OneSource one;
    TwoSources two;
  } forms[] = {
      {"permute_ps", _mm512_permute_ps_neon, nullptr},
      {"permute_pd", _mm512_permute_pd_neon, nullptr},
      {"shuffle_epi32", _mm512_shuffle_epi32_neon, nullptr},
      {"shufflehi_epi16", _mm512_shufflehi_epi16_neon, nullptr},
      {"shufflelo_epi16", _mm512_shufflelo_epi16_neon, nullptr},
      {"shuffle_ps", nullptr, _mm512_shuffle_ps_neon},
      {"shuffle_pd", nullptr, _mm512_shuffle_pd_neon},
  };
  const __m512i a = Bytes(1), b = Bytes(200);
  for (const auto &f : forms) {
    for (int imm = 0; imm < 256; imm++) {
      const __m512i want = f.one ? f.one(a, imm) : f.two(a, b, imm);
      for (int high : kHigh) {
        const int wide = int(unsigned(imm) + unsigned(high));
        const __m512i got = f.one ? f.one(a, wide) : f.two(a, b, wide);
        EXPECT_EQ(std::memcmp(&got, &want, 64), 0) << f.name << " imm " << wide;
      }
    }
  }
}
