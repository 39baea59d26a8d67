// Rules of the 128-bit extensions that x86 silicon cannot check: memory
// effects of the masked loads, stores and gathers, the ternary-logic
// table, reduction of immediates and counts outside x86's fields, and the
// band where x86 leaves the legacy reciprocal's flush to the chip.
#include <gtest/gtest.h>

#include <cmath>

#include "unit_support.h"
extern "C" {
#include "tv_ternary.h"
}

namespace {

__m128i Epi32(int32_t a, int32_t b, int32_t c, int32_t d) {
  __m128i v;
  v.__i32[0] = a, v.__i32[1] = b, v.__i32[2] = c, v.__i32[3] = d;
  return v;
}
__m128i Epi64(int64_t a, int64_t b) {
  __m128i v;
  v.__i64[0] = a, v.__i64[1] = b;
  return v;
}
bool Same(__m128i a, __m128i b) { return std::memcmp(&a, &b, 16) == 0; }

// Lanes whose mask sign bit is clear address the inaccessible page, so
// any access to them faults.
TEST(Ext128MemoryTest, MaskedLoadsReadOnlySelectedElements) {
  GuardedPage page;
  unsigned char *edge = page.Edge(8);  // 8 readable bytes, then the guard
  std::memcpy(edge, "\x11\x22\x33\x44\x55\x66\x77\x88", 8);
  __m128i low_two = Epi32(-1, INT32_MIN, 0x7FFFFFFF, 0);
  __m128i r = _mm_maskload_epi32(reinterpret_cast<const int *>(edge), low_two);
  EXPECT_TRUE(Same(r, Epi32(0x44332211, int32_t(0x88776655), 0, 0)));
  __m128i d = _mm_maskload_epi64(reinterpret_cast<const long long *>(edge), Epi64(-1, 1));
  EXPECT_TRUE(Same(d, Epi64(int64_t(0x8877665544332211), 0)));
  // A zero mask reads nothing at all, even from the guard page itself.
  const void *guard = page.Edge(0);
  __m128 f = _mm_maskload_ps(static_cast<const float *>(guard), Epi32(0, 1, 2, 0x7FFFFFFF));
  __m128d g = _mm_maskload_pd(static_cast<const double *>(guard), Epi64(0, 5));
  EXPECT_EQ(f.__whole, 0u);
  EXPECT_EQ(g.__whole, 0u);
  // Only lane 2 selected: reads exactly the float at mem + 8.
  f = _mm_maskload_ps(reinterpret_cast<const float *>(page.Edge(12)), Epi32(0, 0, -1, 0));
  EXPECT_EQ(f.__u32[2], 0x88776655u);
  EXPECT_EQ(f.__u32[0] | f.__u32[1] | f.__u32[3], 0u);
}

TEST(Ext128MemoryTest, MaskedStoresWriteOnlySelectedElements) {
  unsigned char buf[32];
  std::memset(buf, 0xEE, sizeof buf);
  __m128i v = Epi32(0x03020100, 0x07060504, 0x0B0A0908, 0x0F0E0D0C);
  _mm_maskstore_epi32(reinterpret_cast<int *>(buf + 8), Epi32(-1, 0, -5, 7), v);
  const unsigned char want[32] = {
      0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0, 1, 2, 3, 0xEE, 0xEE, 0xEE, 0xEE,
      8, 9, 10, 11, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE};
  EXPECT_EQ(std::memcmp(buf, want, 32), 0);
  std::memset(buf, 0xEE, sizeof buf);
  _mm_maskstore_epi64(reinterpret_cast<long long *>(buf + 8), Epi64(INT64_MIN, 1), v);
  EXPECT_EQ(std::memcmp(buf + 8, want + 8, 4), 0);
  EXPECT_EQ(buf[16], 0xEE);
  EXPECT_EQ(buf[7], 0xEE);
  // Stores never touch unselected memory: the guard page stays untouched.
  GuardedPage page;
  unsigned char *edge = page.Edge(4);
  _mm_maskstore_ps(reinterpret_cast<float *>(edge), Epi32(-1, 0, 0, 0), _mm_castsi128_ps(v));
  EXPECT_EQ(std::memcmp(edge, "\x00\x01\x02\x03", 4), 0);
  _mm_maskstore_pd(reinterpret_cast<double *>(page.Edge(0)), Epi64(0, 0), _mm_castsi128_pd(v));
}

TEST(Ext128MemoryTest, GathersReadOnlySelectedLanes) {
  GuardedPage page;
  int32_t *base = reinterpret_cast<int32_t *>(page.Edge(16));
  for (int i = 0; i < 4; i++) base[i] = 100 + i;
  // Index -1 with scale 4 reads the element below base; every unselected
  // lane points deep into the guard page.
  const long far = 1 << 20;
  __m128i index = Epi32(-1, 2, int32_t(far), int32_t(-far));
  __m128i src = Epi32(7, 8, 9, 10);
  __m128i r = _mm_mask_i32gather_epi32(src, base + 1, index, Epi32(-1, INT32_MIN, 0x7FFFFFFF, 0), 4);
  EXPECT_TRUE(Same(r, Epi32(100, 103, 9, 10)));
  // The 64-bit-index forms of 32-bit data fill lanes 0 and 1 only.
  __m128 f = _mm_mask_i64gather_ps(_mm_castsi128_ps(Epi32(1, 2, 3, 4)),
                                   reinterpret_cast<const float *>(base), Epi64(far, 2),
                                   _mm_castsi128_ps(Epi32(0, -1, -1, -1)), 4);
  EXPECT_TRUE(Same(_mm_castps_si128(f), Epi32(1, 102, 0, 0)));
  // A zero mask reads nothing, whatever the indices.
  __m128d d = _mm_mask_i64gather_pd(_mm_castsi128_pd(Epi64(5, 6)),
                                    reinterpret_cast<const double *>(page.Edge(0)),
                                    Epi64(0, -far), _mm_castsi128_pd(Epi64(1, 2)), 8);
  EXPECT_TRUE(Same(_mm_castpd_si128(d), Epi64(5, 6)));
  // Scales x86 rejects enter the address arithmetic as they are.
  r = _mm_i32gather_epi32(reinterpret_cast<const int *>(base), Epi32(0, 4, 8, 12), 1);
  EXPECT_TRUE(Same(r, Epi32(100, 101, 102, 103)));
  r = _mm_i32gather_epi32(reinterpret_cast<const int *>(base), Epi32(0, 1, 2, 3), 3);
  EXPECT_EQ(r.__i32[0], 100);
  int32_t want;
  std::memcpy(&want, reinterpret_cast<unsigned char *>(base) + 3, 4);
  EXPECT_EQ(r.__i32[1], want);
}

TEST(Ext128TernaryTest, TableRowsAreTheirImmediatesAndComputeThem) {
  __m128i a = _mm_set1_epi8(char(0xF0)), b = _mm_set1_epi8(char(0xCC)), c = _mm_set1_epi8(char(0xAA));
  for (int i = 0; i < 256; i++) {
    EXPECT_EQ(g_FunListMM128Ternarylogic[i].key, uint64_t(i));
    __m128i r = reinterpret_cast<TernarylogicKernel128>(g_FunListMM128Ternarylogic[i].fn)(a, b, c);
    EXPECT_TRUE(Same(r, _mm_set1_epi8(char(i)))) << i;
  }
}

// Immediates and counts outside x86's fields are reduced as the library
// defines: ternary logic, rotates and funnel shifts by their low bits, the
// sums of absolute differences by their used bits, shifts saturate.
TEST(Ext128ReductionTest, OutOfFieldImmediatesAreReduced) {
  __m128i a = Epi32(0x12345678, int32_t(0x9ABCDEF0), 0x0F1E2D3C, -2);
  __m128i b = Epi32(0x0BADF00D, 0x600DCAFE, 7, 1 << 31);
  __m128i c = Epi32(-1, 0, 0x55555555, 0x3C3C3C3C);
  for (const auto &k : kTernaryOutOfField) {
    EXPECT_TRUE(Same(_mm_ternarylogic_epi32(a, b, c, k.imm), _mm_ternarylogic_epi32(a, b, c, k.same_as)));
    EXPECT_TRUE(Same(_mm_ternarylogic_epi64(a, b, c, k.imm), _mm_ternarylogic_epi64(a, b, c, k.same_as)));
  }
  const struct {
    int imm, same_as;
  } counts[] = {{256 + 3, 3}, {-1, 255}, {1 << 20, 0}, {-63, 1}};
  for (const auto &k : counts) {
    EXPECT_TRUE(Same(_mm_rol_epi32(a, k.imm), _mm_rol_epi32(a, k.same_as & 31)));
    EXPECT_TRUE(Same(_mm_ror_epi64(a, k.imm), _mm_ror_epi64(a, k.same_as & 63)));
    EXPECT_TRUE(Same(_mm_shldi_epi16(a, b, k.imm), _mm_shldi_epi16(a, b, k.same_as & 15)));
    EXPECT_TRUE(Same(_mm_shrdi_epi64(a, b, k.imm), _mm_shrdi_epi64(a, b, k.same_as & 63)));
  }
  for (int imm : {256, 1 << 16, -1}) {
    EXPECT_TRUE(Same(_mm_mpsadbw_epu8(a, b, imm), _mm_mpsadbw_epu8(a, b, imm & 7)));
    EXPECT_TRUE(Same(_mm_dbsad_epu8(a, b, imm), _mm_dbsad_epu8(a, b, imm & 0xFF)));
  }
  // Shift immediates past 255 still saturate.
  for (unsigned imm : {256u, 1u << 31, ~0u})
    EXPECT_TRUE(Same(_mm_srai_epi64(b, imm), _mm_srai_epi64(b, 63)));
}

TEST(Ext128IntersectTest, AliasedMaskPointersReceiveBothMasks) {
  __mmask8 k = 0xFF;
  _mm_2intersect_epi32(Epi32(1, 2, 3, 4), Epi32(4, 4, 9, 1), &k, &k);
  EXPECT_EQ(k, 0x09 | 0x0B);
  __mmask8 k1 = 0xFF, k2 = 0xFF;
  _mm_2intersect_epi32(Epi32(1, 2, 3, 4), Epi32(4, 4, 9, 1), &k1, &k2);
  EXPECT_EQ(k1, 0x09);
  EXPECT_EQ(k2, 0x0B);
}

// Between 1.11111111110100000000000b * 2^125 and 1.00000000000110000000001b
// * 2^126 x86 may or may not flush the reciprocal: either a zero of the
// input's sign or a value within the legacy bound passes.
TEST(Ext128ReciprocalTest, ImplementationBandGivesZeroOrTheReciprocal) {
  const uint32_t lo = 0x7E7FE800, hi = 0x7E800C01;
  for (uint32_t bits = lo; bits <= hi; bits += 97) {
    for (uint32_t sign : {0u, 0x80000000u}) {
      __m128 a;
      for (int i = 0; i < 4; i++) a.__u32[i] = bits | sign;
      __m128 r = _mm_rcp_ps(a);
      double exact = 1.0 / double(a.__f32[0]);
      for (int i = 0; i < 4; i++) {
        bool zero = r.__u32[i] == sign;
        bool close = std::fabs(r.__f32[i] - exact) <= std::fabs(exact) * 1.5 * std::ldexp(1.0, -12);
        EXPECT_TRUE(zero || close) << std::hex << (bits | sign);
      }
    }
  }
}

}  // namespace
