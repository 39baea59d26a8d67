// Counts x86 cannot pass (its immediate field is 8 bits): the 256-bit
// immediate element shifts read the whole int unsigned, so 256 + n and any
// negative count shift everything out (0, or the sign fill for srai)
// instead of shifting by the low 8 bits; the byte shifts give all zero
// for any count above 16, and so does alignr_epi8 for any count above 32.
// Rotates and funnel shifts take any count modulo the lane width. Both
// builds run these (libtrovec its SVE forms, libtrovec512 its NEON ones).
#include <gtest/gtest.h>

#include <climits>

#include "unit_support.h"

namespace {

constexpr int kOutOfField[] = {256, 257, 256 + 15, 256 + 31, 256 + 63, 0x10001, INT_MAX, -1, -255, INT_MIN};

__m256i Pattern() {
  __m256i a;
  for (int i = 0; i < 32; i++) a.__u8[i] = static_cast<unsigned char>(0x81 + 37 * i);
  return a;
}

// Lane i of `r` (lanes of `bytes` bytes) is 0, or all ones where the lane
// of a is negative (sign fill).
template <typename L>
void ExpectFill(const __m256i &a, const __m256i &r, bool sign, int count, const char *what) {
  for (int i = 0; i < 32; i += sizeof(L)) {
    L x = FromBytes<L>(a.__u8 + i), y = FromBytes<L>(r.__u8 + i);
    L want = sign && x < 0 ? L(-1) : L(0);
    EXPECT_EQ(y, want) << what << " count " << count << " lane " << i / sizeof(L);
  }
}

TEST(Immediates256Test, ImmediateCountsOutsideTheByteShiftEverythingOut) {
  const __m256i a = Pattern();
  for (int n : kOutOfField) {
    ExpectFill<int16_t>(a, _mm256_slli_epi16(a, n), false, n, "slli_epi16");
    ExpectFill<int16_t>(a, _mm256_srli_epi16(a, n), false, n, "srli_epi16");
    ExpectFill<int16_t>(a, _mm256_srai_epi16(a, n), true, n, "srai_epi16");
    ExpectFill<int32_t>(a, _mm256_slli_epi32(a, n), false, n, "slli_epi32");
    ExpectFill<int32_t>(a, _mm256_srli_epi32(a, n), false, n, "srli_epi32");
    ExpectFill<int32_t>(a, _mm256_srai_epi32(a, n), true, n, "srai_epi32");
    ExpectFill<int64_t>(a, _mm256_slli_epi64(a, n), false, n, "slli_epi64");
    ExpectFill<int64_t>(a, _mm256_srli_epi64(a, n), false, n, "srli_epi64");
    ExpectFill<int64_t>(a, _mm256_srai_epi64(a, n), true, n, "srai_epi64");
    // All mask bits set: the masked forms equal the unmasked ones.
    ExpectFill<int16_t>(a, _mm256_maskz_srai_epi16(0xFFFF, a, n), true, n, "maskz_srai_epi16");
    ExpectFill<int32_t>(a, _mm256_mask_slli_epi32(a, 0xFF, a, n), false, n, "mask_slli_epi32");
    ExpectFill<int64_t>(a, _mm256_maskz_srli_epi64(0xF, a, n), false, n, "maskz_srli_epi64");
  }
}

TEST(Immediates256Test, ByteShiftCountsAbove16GiveZero) {
  const __m256i a = Pattern();
  for (int n : {17, 100, 255, 256, 257, 272, INT_MAX, -1, -16, INT_MIN}) {
    for (const __m256i &r : {_mm256_slli_si256(a, n), _mm256_bslli_epi128(a, n),
                             _mm256_srli_si256(a, n), _mm256_bsrli_epi128(a, n)})
      ExpectFill<int8_t>(a, r, false, n, "byte shift");
  }
}

bool Same(const __m256i &x, const __m256i &y) { return std::memcmp(&x, &y, sizeof x) == 0; }

// Each out-of-field immediate rotates or funnel-shifts by the count it
// reduces to modulo the width, an immediate x86 itself can pass.
TEST(Immediates256Test, RotateAndFunnelCountsReduceModuloTheWidth) {
  const __m256i a = Pattern();
  __m256i b;
  for (int i = 0; i < 32; i++) b.__u8[i] = static_cast<unsigned char>(0x35 * i + 7);
  for (int n : kOutOfField) {
    const unsigned u = static_cast<unsigned>(n);
    const int m16 = static_cast<int>(u & 15), m32 = static_cast<int>(u & 31), m64 = static_cast<int>(u & 63);
    struct Row {
      const char *what;
      __m256i got, want;
    } rows[] = {
        {"rol_epi32", _mm256_rol_epi32(a, n), _mm256_rol_epi32(a, m32)},
        {"ror_epi32", _mm256_ror_epi32(a, n), _mm256_ror_epi32(a, m32)},
        {"rol_epi64", _mm256_rol_epi64(a, n), _mm256_rol_epi64(a, m64)},
        {"ror_epi64", _mm256_ror_epi64(a, n), _mm256_ror_epi64(a, m64)},
        {"mask_rol_epi64", _mm256_mask_rol_epi64(b, 0x5, a, n), _mm256_mask_rol_epi64(b, 0x5, a, m64)},
        {"maskz_ror_epi32", _mm256_maskz_ror_epi32(0xA6, a, n), _mm256_maskz_ror_epi32(0xA6, a, m32)},
        {"shldi_epi16", _mm256_shldi_epi16(a, b, n), _mm256_shldi_epi16(a, b, m16)},
        {"shrdi_epi16", _mm256_shrdi_epi16(a, b, n), _mm256_shrdi_epi16(a, b, m16)},
        {"shldi_epi32", _mm256_shldi_epi32(a, b, n), _mm256_shldi_epi32(a, b, m32)},
        {"shrdi_epi32", _mm256_shrdi_epi32(a, b, n), _mm256_shrdi_epi32(a, b, m32)},
        {"shldi_epi64", _mm256_shldi_epi64(a, b, n), _mm256_shldi_epi64(a, b, m64)},
        {"shrdi_epi64", _mm256_shrdi_epi64(a, b, n), _mm256_shrdi_epi64(a, b, m64)},
    };
    for (const Row &r : rows) EXPECT_TRUE(Same(r.got, r.want)) << r.what << " count " << n;
  }
}

// libtrovec512 exports the NEON form of alignr_epi8 (tested with it).
TEST(Immediates256Test, AlignrCountsAbove32GiveZero) {
  const __m256i a = Pattern();
  __m256i b;
  for (int i = 0; i < 32; i++) b.__u8[i] = static_cast<unsigned char>(0x40 + i);
  for (int n : {33, 48, 255, 256, 257, 256 + 16, INT_MAX, -1, -16, INT_MIN})
    ExpectFill<int8_t>(a, _mm256_alignr_epi8(a, b, n), false, n, "alignr_epi8");
  // Within x86's range: 16 returns a, 17 each lane of a one byte down.
  __m256i r = _mm256_alignr_epi8(a, b, 16), s = _mm256_alignr_epi8(a, b, 17);
  for (int i = 0; i < 32; i++) {
    EXPECT_EQ(r.__u8[i], a.__u8[i]) << i;
    EXPECT_EQ(s.__u8[i], (i & 15) == 15 ? 0 : a.__u8[i + 1]) << i;
  }
}

}  // namespace
