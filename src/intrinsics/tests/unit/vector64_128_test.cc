// 64-bit and 128-bit rules of the library beyond x86's defined inputs:
// masked stores that touch only selected bytes, unaligned addresses for the
// aligned names, and immediates outside x86's range.
#include <gtest/gtest.h>

#include "unit_support.h"

TEST(Vector128Test, MaskmoveuWritesOnlySelectedBytes) {
  unsigned char mem[16];
  std::memset(mem, 0xEE, sizeof mem);
  __m128i a = _mm_set1_epi8(0x11);
  __m128i mask = _mm_set_epi8(0x7F, -128, 0x7F, -128, 0x7F, -128, 0x7F, -128, 0x7F, -128, 0x7F,
                              -128, 0x7F, -128, 0x7F, -128);
  _mm_maskmoveu_si128(a, mask, reinterpret_cast<char *>(mem));
  for (int i = 0; i < 16; i++) EXPECT_EQ(mem[i], i % 2 == 0 ? 0x11 : 0xEE) << i;
}

TEST(Vector128Test, MaskmoveuNeverTouchesUnselectedBytes) {
  // The window runs 8 bytes into an inaccessible page; only bytes inside
  // the readable page are selected, so nothing may fault.
  GuardedPage page;
  unsigned char *p = page.Edge(8);
  std::memset(p, 0, 8);
  __m128i a = _mm_set1_epi8(0x22);
  __m128i mask = _mm_set_epi64x(0, -1);
  _mm_maskmoveu_si128(a, mask, reinterpret_cast<char *>(p));
  EXPECT_EQ(p[0], 0x22);
  EXPECT_EQ(p[7], 0x22);
  _mm_maskmove_si64(_mm_cvtsi64_m64(0x3333333333333333ll), _mm_cvtsi64_m64(0x80),
                    reinterpret_cast<char *>(page.Edge(1)));
  EXPECT_EQ(*page.Edge(1), 0x33);
}

TEST(Vector128Test, AlignedNamesAcceptUnalignedAddresses) {
  alignas(16) unsigned char mem[40];
  for (int i = 0; i < 40; i++) mem[i] = static_cast<unsigned char>(i);
  __m128 v = _mm_load_ps(reinterpret_cast<float *>(mem + 4));
  EXPECT_EQ(v.__u8[0], 4);
  EXPECT_EQ(v.__u8[15], 19);
  _mm_store_si128(reinterpret_cast<__m128i *>(mem + 20), _mm_castps_si128(v));
  EXPECT_EQ(mem[20], 4);
  EXPECT_EQ(mem[35], 19);
  EXPECT_EQ(mem[36], 36);
}

TEST(Vector128Test, SmallLoadsReadOnlyTheirBytes) {
  GuardedPage page;
  page.Edge(2)[0] = 0x34;
  page.Edge(2)[1] = 0x12;
  __m128i r = _mm_loadu_si16(page.Edge(2));
  EXPECT_EQ(r.__u16[0], 0x1234);
  for (int i = 2; i < 16; i++) EXPECT_EQ(r.__u8[i], 0);
  EXPECT_EQ(_mm_loadl_epi64(reinterpret_cast<__m128i *>(page.Edge(8))).__u64[1], 0u);
}

TEST(Vector64Test, ImmediatesOutsideTheirRange) {
  __m64 a = _mm_cvtsi64_m64(0x0807060504030201ll);
  __m64 b = _mm_cvtsi64_m64(0x1817161514131211ll);
  EXPECT_EQ(_mm_alignr_pi8(a, b, 3).__whole, 0x0302011817161514ull);
  EXPECT_EQ(_mm_alignr_pi8(a, b, 16).__whole, 0u);
  EXPECT_EQ(_mm_alignr_pi8(a, b, -1).__whole, 0u);
  EXPECT_EQ(_mm_alignr_pi8(a, b, 12).__whole, 0x08070605u);
  EXPECT_EQ(_mm_insert_pi16(a, 0xABCD, 5).__u16[1], 0xABCD);
  EXPECT_EQ(_mm_extract_pi16(_mm_cvtsi64_m64(0x8000), 4), 32768);
  // Control 0x88 gives 0, 0x0B gives byte 3, the zero controls byte 0.
  EXPECT_EQ(_mm_shuffle_pi8(a, _mm_cvtsi64_m64(0x0B88)).__whole, 0x0101010101010400ull);
  EXPECT_EQ(_mm_slli_pi16(a, 16).__whole, 0u);
  EXPECT_EQ(_mm_sll_si64(a, _mm_cvtsi64_m64(1ll << 32)).__whole, 0u);
  EXPECT_EQ(_mm_srai_pi16(_mm_cvtsi64_m64(0x8000), 200).__whole, 0xFFFFu);
  EXPECT_EQ(_mm_srli_si64(_mm_cvtsi64_m64(-1), 63).__whole, 1u);
}
