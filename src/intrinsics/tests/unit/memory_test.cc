// Memory, cache, timing and allocation rules of the library, and the
// results x86 leaves undefined (upper parts of widening casts, "undefined"
// values, indices beyond their range).
#include <gtest/gtest.h>

#include "unit_support.h"

TEST(MemoryTest, MallocFollowsTheAlignmentRules) {
  // A zero size gives null, and so does an alignment of 3 or 0, since neither is a power of two.
  EXPECT_EQ(_mm_malloc(0, 64), nullptr);
  EXPECT_EQ(_mm_malloc(100, 3), nullptr);
  EXPECT_EQ(_mm_malloc(100, 0), nullptr);
  for (size_t align : {1, 2, 4, 8, 64, 4096}) {
    void *p = _mm_malloc(100, align);
    ASSERT_NE(p, nullptr) << align;
    // Below 8 the modulus is 1, so the remainder is always 0 and only non-null is checked; the 4
    // case gets its own 8-byte check below.
    EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % (align < 8 ? 1 : align), 0u) << align;
    if (align == 4) {
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
    }
    _mm_free(p);
  }
  // The test expects freeing null to return without effect.
  _mm_free(nullptr);
  void *p = _mm_malloc(32, 32);
  free(p);  // the C library's free works as well
}

TEST(MemoryTest, PartialAndMaskedStoresWriteExactlyTheirBytes) {
  GuardedPage page;
  __m128i a = _mm_set_epi64x(0x1122334455667788ll, 0x99AABBCCDDEEFF00ll);
  // Edge(n) places n bytes against the guard page, so any byte stored past them would fault.
  _mm_storeu_si16(page.Edge(2), a);
  // Only the low 16 bits of the low element 0x99AABBCCDDEEFF00 land, giving 0xFF00.
  EXPECT_EQ(FromBytes<uint16_t>(page.Edge(2)), 0xFF00u);
  _mm_storeu_si32(page.Edge(4), a);
  _mm_storeu_si64(page.Edge(8), a);
  EXPECT_EQ(FromBytes<uint64_t>(page.Edge(8)), 0x99AABBCCDDEEFF00ull);
  float f = 7.0f;
  // Mask 2 has bit 0 clear, so nothing is stored and f keeps 7.0; mask 0xFE below works the same
  // way for d.
  _mm_mask_store_ss(&f, 2, _mm_castsi128_ps(a));
  EXPECT_EQ(f, 7.0f);
  double d = 7.0;
  _mm_mask_store_sd(&d, 0xFE, _mm_castsi128_pd(a));
  EXPECT_EQ(d, 7.0);
}

TEST(MemoryTest, HintsAndDelaysNeverFault) {
  char line[64] = {0};
  // Hints 4, 7 and -1 lie outside 0-3 and must still be accepted.
  for (int hint : {0, 1, 2, 3, 4, 7, -1}) _mm_prefetch(line, hint);
  _mm_clflush(line);
  _mm_clflushopt(line);
  _mm_clwb(line);
  _mm_pause();
  _mm_delay_32(1);
  _mm_delay_64(0x100000001ull);  // cut to 1 microsecond
  EXPECT_EQ(line[0], 0);
}

TEST(MemoryTest, Movdir64bCopies64Bytes) {
  unsigned char src[64], dst[80];
  for (int i = 0; i < 64; i++) src[i] = static_cast<unsigned char>(i * 7);
  std::memset(dst, 0xEE, sizeof dst);
  // Writing at dst + 1 tests an unaligned destination; the checks on bytes 0 and 65 catch a write
  // outside the 64 bytes.
  _movdir64b(dst + 1, src);
  EXPECT_EQ(std::memcmp(dst + 1, src, 64), 0);
  EXPECT_EQ(dst[0], 0xEE);
  EXPECT_EQ(dst[65], 0xEE);
}

TEST(MemoryTest, WideningCastsAndUndefinedValuesAreZeroAbove) {
  __m128i x = _mm_set1_epi8(0x5A);
  __m256i y = _mm256_castsi128_si256(x);
  __m256 yf = _mm256_castps128_ps256(_mm_castsi128_ps(x));
  __m512 zf = _mm512_castps128_ps512(_mm_castsi128_ps(x));
  __m512d zd = _mm512_castpd128_pd512(_mm_castsi128_pd(x));
  for (int i = 16; i < 32; i++) {
    EXPECT_EQ(y.__u8[i], 0);
    EXPECT_EQ(yf.__u8[i], 0);
  }
  for (int i = 16; i < 64; i++) {
    EXPECT_EQ(zf.__u8[i], 0);
    EXPECT_EQ(zd.__u8[i], 0);
  }
  __m256 u = _mm256_undefined_ps();
  __m512i v = _mm512_undefined_epi32();
  __m128 w = _mm_undefined_ps();
  // The library gives zero for every "undefined" value.
  for (int i = 0; i < 32; i++) EXPECT_EQ(u.__u8[i], 0);
  for (int i = 0; i < 64; i++) EXPECT_EQ(v.__u8[i], 0);
  for (int i = 0; i < 16; i++) EXPECT_EQ(w.__u8[i], 0);
}

TEST(MemoryTest, IndicesAreMaskedToTheirRange) {
  __m256i a = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  // Index 9 is masked to 9 & 7 = 1.
  __m256i r = _mm256_insert_epi32(a, 99, 9);
  EXPECT_EQ(r.__i32[1], 99);
  // 13 & 7 = 5.
  EXPECT_EQ(_mm256_extract_epi32(a, 13), 5);
  __m512 z;
  for (int i = 0; i < 16; i++) z.__f32[i] = static_cast<float>(i);
  // 6 & 3 = 2, and lane 2 starts at float 8.
  __m128 q = _mm512_extractf32x4_ps(z, 6);
  EXPECT_EQ(q.__f32[0], 8.0f);
  __m256i bytes;
  std::memset(&bytes, 0x80, sizeof bytes);
  // 33 & 31 = 1; the byte 0x80 is zero-extended to 128, not sign-extended.
  EXPECT_EQ(_mm256_extract_epi8(bytes, 33), 128);
  // 17 & 15 = 1.
  EXPECT_EQ(_mm256_extract_epi16(bytes, 17), 0x8080);
}
