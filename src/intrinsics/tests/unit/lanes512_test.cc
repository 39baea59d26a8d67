// The library's own rules of the 512-bit byte alignment: the immediate is
// read as an unsigned 32-bit value and anything from 32 up (256, or a
// negative value) gives zero bytes, where x86 would read only bits 0-7.
#include <gtest/gtest.h>

#include "unit_support.h"

namespace {

TEST(Lanes512, ByteAlignmentBeyondTheByteRangeGivesZero) {
  unsigned char a[64], b[64], src[64], r[64];
  for (int i = 0; i < 64; i++) a[i] = static_cast<unsigned char>(i + 1), b[i] = static_cast<unsigned char>(0x80 + i),
                               src[i] = 0x5A;
  const __m512i va = FromBytes<__m512i>(a), vb = FromBytes<__m512i>(b), vs = FromBytes<__m512i>(src);
  for (int imm : {32, 33, 255 + 1, 4096, -1, -16, INT32_MIN}) {
    const __m512i p = _mm512_alignr_epi8(va, vb, imm);
    std::memcpy(r, &p, 64);
    for (unsigned char x : r) ASSERT_EQ(x, 0) << imm;
    const __m512i m = _mm512_mask_alignr_epi8(vs, ~0ull, va, vb, imm);
    std::memcpy(r, &m, 64);
    for (unsigned char x : r) ASSERT_EQ(x, 0) << imm;
    const __m512i z = _mm512_maskz_alignr_epi8(0x00000001FFFFFFFFull, va, vb, imm);
    std::memcpy(r, &z, 64);
    for (unsigned char x : r) ASSERT_EQ(x, 0) << imm;
  }
  // 16 still takes a's blocks whole, 17 shifts them down one byte.
  const __m512i s16 = _mm512_alignr_epi8(va, vb, 16), s17 = _mm512_alignr_epi8(va, vb, 17);
  EXPECT_EQ(std::memcmp(&s16, a, 64), 0);
  std::memcpy(r, &s17, 64);
  for (int blk = 0; blk < 4; blk++) {
    for (int j = 0; j < 15; j++) ASSERT_EQ(r[16 * blk + j], a[16 * blk + j + 1]);
    ASSERT_EQ(r[16 * blk + 15], 0);
  }
}

}  // namespace
