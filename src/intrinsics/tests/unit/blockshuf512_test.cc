// 512-bit block shuffles, permutex and alignments with immediates x86
// cannot encode (above 255, negative): the block fields, permutex fields
// and alignr_epi32/_epi64 element counts read only their low bits, so
// such an immediate acts as its low byte; an alignr_epi8 byte count is
// limited to 32 instead, so every count of 32 or more (272 too, whose low
// byte is 16) gives zero bytes.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <functional>
#include <random>

#include "unit_support.h"

// The NEON forms (the unmasked shuffles and permutex are libtrovec512's
// exports; the others are hidden in both builds).
extern "C" {
// C linkage lets the test call each NEON form directly by its exported symbol rather than through
// the plain intrinsic name.
__m512 _mm512_shuffle_f32x4_neon(__m512 a, __m512 b, int imm);
__m512d _mm512_shuffle_f64x2_neon(__m512d a, __m512d b, int imm);
__m512i _mm512_shuffle_i32x4_neon(__m512i a, __m512i b, int imm);
__m512i _mm512_shuffle_i64x2_neon(__m512i a, __m512i b, int imm);
__m512 _mm512_mask_shuffle_f32x4_neon(__m512 src, __mmask16 k, __m512 a, __m512 b, int imm);
__m512i _mm512_permutex_epi64_neon(__m512i a, int imm);
__m512d _mm512_permutex_pd_neon(__m512d a, int imm);
__m512i _mm512_alignr_epi8_neon(__m512i a, __m512i b, int imm);
__m512i _mm512_alignr_epi32_neon(__m512i a, __m512i b, int imm);
__m512i _mm512_alignr_epi64_neon(__m512i a, __m512i b, int imm);
__m512i _mm512_mask_alignr_epi8_neon(__m512i src, __mmask64 k, __m512i a, __m512i b, int imm);
__m512i _mm512_mask_alignr_epi32_neon(__m512i src, __mmask16 k, __m512i a, __m512i b, int imm);
__m512i _mm512_mask_alignr_epi64_neon(__m512i src, __mmask8 k, __m512i a, __m512i b, int imm);
__m512i _mm512_maskz_alignr_epi8_neon(__mmask64 k, __m512i a, __m512i b, int imm);
__m512i _mm512_maskz_alignr_epi32_neon(__mmask16 k, __m512i a, __m512i b, int imm);
__m512i _mm512_maskz_alignr_epi64_neon(__mmask8 k, __m512i a, __m512i b, int imm);
__m512i _mm512_setzero_si512_neon_vector(void);
}

namespace {

using Form = std::function<__m512i(__m512i, __m512i, int)>;
// Reinterprets the 64 bytes of an integer vector as another 512-bit type by memcpy, so no value
// conversion happens; T must be 64 bytes.
template <typename T>
T As(__m512i v) {
  T r;
  std::memcpy(&r, &v, 64);
  return r;
}
// The inverse of As: float and double forms return their result as __m512i, so every entry fits
// the Form signature and results compare bytewise.
template <typename T>
__m512i Bits(T v) {
  __m512i r;
  std::memcpy(&r, &v, 64);
  return r;
}

// Every byte is 0x5A, so lanes that a merge form leaves unselected stay distinguishable from
// zeroed or shuffled lanes.
const __m512i kSrc = [] {
  __m512i s;
  std::memset(&s, 0x5A, 64);
  return s;
}();

// The name is only streamed into failure messages.
struct Named {
  const char *name;
  Form call;
};
// Each form is wrapped to take (a, b, imm); the permutex forms ignore b, and the masked forms use
// a fixed mask so that only the immediate differs between the two calls being compared.
const Named kLowByteForms[] = {
    {"shuffle_f32x4", [](__m512i a, __m512i b, int i) { return Bits(_mm512_shuffle_f32x4_neon(As<__m512>(a), As<__m512>(b), i)); }},
    {"shuffle_f64x2", [](__m512i a, __m512i b, int i) { return Bits(_mm512_shuffle_f64x2_neon(As<__m512d>(a), As<__m512d>(b), i)); }},
    {"shuffle_i32x4", _mm512_shuffle_i32x4_neon},
    {"shuffle_i64x2", _mm512_shuffle_i64x2_neon},
    {"mask_shuffle_f32x4", [](__m512i a, __m512i b, int i) {
       return Bits(_mm512_mask_shuffle_f32x4_neon(As<__m512>(kSrc), 0x3C5A, As<__m512>(a), As<__m512>(b), i)); }},
    {"permutex_epi64", [](__m512i a, __m512i, int i) { return _mm512_permutex_epi64_neon(a, i); }},
    {"permutex_pd", [](__m512i a, __m512i, int i) { return Bits(_mm512_permutex_pd_neon(As<__m512d>(a), i)); }},
    {"alignr_epi32", _mm512_alignr_epi32_neon},
    {"alignr_epi64", _mm512_alignr_epi64_neon},
    {"mask_alignr_epi32", [](__m512i a, __m512i b, int i) { return _mm512_mask_alignr_epi32_neon(kSrc, 0xA5C3, a, b, i); }},
    {"mask_alignr_epi64", [](__m512i a, __m512i b, int i) { return _mm512_mask_alignr_epi64_neon(kSrc, 0x96, a, b, i); }},
    {"maskz_alignr_epi32", [](__m512i a, __m512i b, int i) { return _mm512_maskz_alignr_epi32_neon(0x3C5A, a, b, i); }},
    {"maskz_alignr_epi64", [](__m512i a, __m512i b, int i) { return _mm512_maskz_alignr_epi64_neon(0x71, a, b, i); }},
};

// Fills all eight 64-bit lanes from the generator; the fixed seeds in the tests make every run use
// the same operands.
__m512i Random(std::mt19937_64 &rng) {
  __m512i v;
  for (int i = 0; i < 8; i++) v.__u64[i] = rng();
  return v;
}

TEST(BlockShuffle512Test, ImmediatesAbove255ActAsTheirLowByte) {
  std::mt19937_64 rng(54);
  __m512i a = Random(rng), b = Random(rng);
  // Each value's low byte is a legal immediate: 0x1E4 gives 0xE4, -1 gives 0xFF, INT_MIN | 0x4E
  // gives 0x4E.
  const int kImms[] = {0x1E4, 0x14E, 0x11B, 0x7FFFFF0F, -1, INT_MIN | 0x4E, 0x20B};
  for (const Named &f : kLowByteForms)
    for (int imm : kImms) {
      // The reference call passes the masked low byte and the other passes the raw value; memcmp
      // compares bits, so random bit patterns that happen to be NaNs still compare equal.
      __m512i want = f.call(a, b, imm & 0xFF), got = f.call(a, b, imm);
      EXPECT_EQ(std::memcmp(&want, &got, 64), 0) << f.name << " imm " << imm;
    }
}

TEST(BlockShuffle512Test, ByteAlignmentOf32OrMoreGivesZero) {
  std::mt19937_64 rng(55);
  __m512i a = Random(rng), b = Random(rng), zero{};
  const uint64_t k = 0xF0F0A5A5C3C30FF0ull;
  // Negative counts are expected to give zero as well, not to act as their low byte.
  for (int imm : {32, 255, 256, 272, 0x7FFFFFFF, -1, -16, INT_MIN}) {
    __m512i plain = _mm512_alignr_epi8_neon(a, b, imm);
    __m512i zeroed = _mm512_maskz_alignr_epi8_neon(k, a, b, imm);
    // Merging: bytes whose bit in k is set take the all-zero result, the others keep kSrc.
    __m512i merged = _mm512_mask_alignr_epi8_neon(kSrc, k, a, b, imm);
    EXPECT_EQ(std::memcmp(&plain, &zero, 64), 0) << "imm " << imm;
    EXPECT_EQ(std::memcmp(&zeroed, &zero, 64), 0) << "imm " << imm;
    // Bit i of k governs byte i: the low byte of k is 0xF0, so bytes 0-3 must stay 0x5A and bytes
    // 4-7 must be 0. ASSERT stops at the first bad byte.
    for (int i = 0; i < 64; i++)
      ASSERT_EQ(merged.__u8[i], (k >> i & 1) ? 0 : 0x5A) << "imm " << imm << " byte " << i;
  }
}

// The unit's second hidden zero source.
TEST(BlockShuffle512Test, HiddenZeroSourceIsZero) {
  // zero{} is value-initialised, so all 64 bytes are zero.
  __m512i z = _mm512_setzero_si512_neon_vector(), zero{};
  EXPECT_EQ(std::memcmp(&z, &zero, 64), 0);
}

}  // namespace
