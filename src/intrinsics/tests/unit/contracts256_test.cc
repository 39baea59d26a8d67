// What the 512-bit forms of libtrovec rely on in the 256-bit exports they
// call once per half, beyond x86's own definition (which the harness
// families hold them to): immediates and controls read as stated, mask
// bits above the lane count ignored, rounding arguments outside x86's set
// in the current mode. Both builds: libtrovec512's NEON forms keep them too.
#include <gtest/gtest.h>

#include "unit_support.h"

namespace {

__m256i Bytes(int seed) {
  __m256i v;
  for (int i = 0; i < 32; i++) v.__u8[i] = (unsigned char)(i * 7 + seed);
  return v;
}
bool Same(const void *a, const void *b) { return std::memcmp(a, b, 32) == 0; }

TEST(Contracts256Test, ByteShiftCountIsUnsigned) {
  const __m256i a = Bytes(3), zero = {};
  for (int imm : {16, 17, 255, 256, 1 << 20, -1, -16}) {
    __m256i r = _mm256_slli_si256(a, imm);
    EXPECT_TRUE(Same(&r, &zero)) << imm;
  }
  __m256i r = _mm256_slli_si256(a, 0);
  EXPECT_TRUE(Same(&r, &a));
}

TEST(Contracts256Test, ControlsReadOnlyTheirBits) {
  const __m256i a = Bytes(1), b = Bytes(100);
  __m256i idx = Bytes(9), high = idx;
  for (int i = 0; i < 16; i++) high.__u16[i] = (uint16_t)(idx.__u16[i] & 31) | 0xFFE0u * (i & 1);
  for (int i = 0; i < 16; i++) idx.__u16[i] &= 31;
  __m256i r1 = _mm256_permutex2var_epi16(a, idx, b), r2 = _mm256_permutex2var_epi16(a, high, b);
  EXPECT_TRUE(Same(&r1, &r2)) << "permutex2var_epi16 reads bits 5-15";
  __m256 f;
  std::memcpy(&f, &a, 32);
  __m256i c = Bytes(5), c3 = c;
  for (int i = 0; i < 8; i++) c3.__u32[i] = c.__u32[i] & 3;
  __m256 p1 = _mm256_permutevar_ps(f, c), p2 = _mm256_permutevar_ps(f, c3);
  EXPECT_TRUE(Same(&p1, &p2)) << "permutevar_ps reads bits 2-31";
}

TEST(Contracts256Test, MaskBitsAboveTheLanesAreIgnored) {
  for (unsigned k = 0; k < 256; k += 17) {
    __m256i m1 = _mm256_movm_epi64((__mmask8)k), m2 = _mm256_movm_epi64((__mmask8)(k & 0xF));
    EXPECT_TRUE(Same(&m1, &m2)) << k;
    const __m256i src = Bytes(7), a = Bytes(200);
    __m256i z1 = _mm256_mask_lzcnt_epi64(src, (__mmask8)k, a), z2 = _mm256_mask_lzcnt_epi64(src, (__mmask8)(k & 0xF), a);
    EXPECT_TRUE(Same(&z1, &z2)) << k;
  }
}

TEST(Contracts256Test, RoundOutsideTheNamedValuesUsesTheCurrentMode) {
  const double lanes[4] = {2.5, -2.5, 1.25, -0.75};
  __m256d a;
  std::memcpy(&a, lanes, 32);
  const uint64_t saved = ReadFpcr();
  for (uint64_t mode = 0; mode < 4; mode++) {
    WriteFpcr((saved & ~(3ull << 22)) | mode << 22);
    __m256d current = _mm256_round_pd(a, 4);  // x86's current-direction value
    for (int r : {5, 6, 7, 12, 13, 14, 15, 16, 255, -1}) {
      __m256d got = _mm256_round_pd(a, r);
      EXPECT_TRUE(Same(&got, &current)) << r << " mode " << mode;
    }
  }
  WriteFpcr(saved);
}

TEST(Contracts256Test, FixupimmIgnoresItsImmediate) {
  const double x[4] = {1.0, -0.0, __builtin_inf(), __builtin_nan("")};
  __m256d a, b;
  std::memcpy(&a, x, 32);
  std::memcpy(&b, x, 32);
  __m256i table;
  for (int i = 0; i < 4; i++) table.__u64[i] = 0x0123456789ABCDEFull >> (4 * i);
  __m256d r0 = _mm256_fixupimm_pd(a, b, table, 0), r1 = _mm256_fixupimm_pd(a, b, table, 0xFF);
  EXPECT_TRUE(Same(&r0, &r1));
}

}  // namespace

