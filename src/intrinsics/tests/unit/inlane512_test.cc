// In-block 512-bit permutes and shuffles by immediate read bits 0-7 of it
// alone: any higher bits, a negative immediate included, leave the result
// as the immediate's low byte gives it. x86 takes only 8-bit immediates,
// so these inputs are the library's own.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "unit_support.h"

extern "C" {
// The NEON forms are declared here and called directly, next to the masked forms that come from
// the included header.
__m512 _mm512_permute_ps_neon(__m512 a, int imm);
__m512d _mm512_permute_pd_neon(__m512d a, int imm);
__m512i _mm512_shuffle_epi32_neon(__m512i a, int imm);
__m512i _mm512_shufflehi_epi16_neon(__m512i a, int imm);
__m512i _mm512_shufflelo_epi16_neon(__m512i a, int imm);
__m512 _mm512_shuffle_ps_neon(__m512 a, __m512 b, int imm);
__m512d _mm512_shuffle_pd_neon(__m512d a, __m512d b, int imm);
}

namespace {

// Each entry fixes its operands and takes only the immediate, so one loop can drive one-operand,
// two-operand and masked forms alike.
typedef std::function<__m512i(int)> Form;

// Byte i is (base + 7 * i) mod 256; base 1 gives 1, 8, 15, and so on. Because 7 is odd, the 64
// bytes of one vector are all distinct. Different bases give a, b and src different contents, so a
// wrong source lane shows up in the result.
__m512i Bytes(int base) {
  __m512i v;
  for (int i = 0; i < 64; i++) v.__u8[i] = uint8_t(base + 7 * i);
  return v;
}

// Added to an immediate 0-255: none of these may change the result.
const int kHigh[] = {0x100, 0x200, 0x7FFFFF00, int(0x80000000u), int(0xFFFFFF00u)};

}  // namespace

TEST(Inlane512Test, ImmediateBitsAbove7AreIgnored) {
  const __m512i a = Bytes(1), b = Bytes(200), src = Bytes(77);
  // The casts to __mmask8, __mmask16 or __mmask32 keep only the low bits of k. Each masked form
  // therefore sees a mix of set and clear lanes.
  const uint64_t k = 0x9A5C3F0172E4D68Bull;
  const struct {
    const char *name;
    Form form;
  } forms[] = {
      {"permute_ps", [&](int i) { return _mm512_permute_ps_neon(a, i); }},
      {"permute_pd", [&](int i) { return _mm512_permute_pd_neon(a, i); }},
      {"shuffle_epi32", [&](int i) { return _mm512_shuffle_epi32_neon(a, i); }},
      {"shufflehi_epi16", [&](int i) { return _mm512_shufflehi_epi16_neon(a, i); }},
      {"shufflelo_epi16", [&](int i) { return _mm512_shufflelo_epi16_neon(a, i); }},
      {"shuffle_ps", [&](int i) { return _mm512_shuffle_ps_neon(a, b, i); }},
      {"shuffle_pd", [&](int i) { return _mm512_shuffle_pd_neon(a, b, i); }},
      {"mask_permute_ps", [&](int i) { return _mm512_mask_permute_ps(src, __mmask16(k), a, i); }},
      {"maskz_permute_ps", [&](int i) { return _mm512_maskz_permute_ps(__mmask16(k), a, i); }},
      {"mask_permute_pd", [&](int i) { return _mm512_mask_permute_pd(src, __mmask8(k), a, i); }},
      {"maskz_permute_pd", [&](int i) { return _mm512_maskz_permute_pd(__mmask8(k), a, i); }},
      {"mask_shuffle_ps", [&](int i) { return _mm512_mask_shuffle_ps(src, __mmask16(k), a, b, i); }},
      {"maskz_shuffle_ps", [&](int i) { return _mm512_maskz_shuffle_ps(__mmask16(k), a, b, i); }},
      {"mask_shuffle_pd", [&](int i) { return _mm512_mask_shuffle_pd(src, __mmask8(k), a, b, i); }},
      {"maskz_shuffle_pd", [&](int i) { return _mm512_maskz_shuffle_pd(__mmask8(k), a, b, i); }},
      {"mask_shuffle_epi32", [&](int i) { return _mm512_mask_shuffle_epi32(src, __mmask16(k), a, i); }},
      {"maskz_shuffle_epi32", [&](int i) { return _mm512_maskz_shuffle_epi32(__mmask16(k), a, i); }},
      {"mask_shufflehi_epi16", [&](int i) { return _mm512_mask_shufflehi_epi16(src, __mmask32(k), a, i); }},
      {"maskz_shufflehi_epi16", [&](int i) { return _mm512_maskz_shufflehi_epi16(__mmask32(k), a, i); }},
      {"mask_shufflelo_epi16", [&](int i) { return _mm512_mask_shufflelo_epi16(src, __mmask32(k), a, i); }},
      {"maskz_shufflelo_epi16", [&](int i) { return _mm512_maskz_shufflelo_epi16(__mmask32(k), a, i); }},
  };
  for (const auto &f : forms) {
    for (int imm = 0; imm < 256; imm++) {
      // The result for the plain 0-255 immediate is the reference that every widened immediate
      // must reproduce.
      const __m512i want = f.form(imm);
      for (int high : kHigh) {
        // The sum is done in unsigned so it wraps instead of overflowing. For example, imm 0xFF
        // plus 0xFFFFFF00 gives the bits 0xFFFFFFFF, which is -1 as an int, and imm 0x10 plus
        // 0x80000000 gives a negative value.
        const int wide = int(unsigned(imm) + unsigned(high));
        const __m512i got = f.form(wide);
        // memcmp over all 64 bytes compares bits, not float values. A NaN pattern in the float
        // forms still matches itself this way.
        EXPECT_EQ(std::memcmp(&got, &want, 64), 0) << f.name << " imm " << wide;
      }
    }
  }
}
