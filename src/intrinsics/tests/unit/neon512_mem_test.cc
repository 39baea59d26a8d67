// 512-bit NEON masked loads and stores between guard pages and canaries:
// a load reads only the bytes of its selected lanes (the others may lie in
// an inaccessible page), a store writes exactly those bytes. Both builds'
// exported masked stores and the hidden NEON load twins (reachable from
// the static archives) are held to it. Also: the widening casts give zero
// above the value.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "masked_memory_checks.h"
#include "unit_support.h"

extern "C" {
#define TV_TWIN_LOAD(op, V, kt)                                              \
  V _mm512_mask_##op##_neon(V src, kt k, void const *p);                     \
  V _mm512_maskz_##op##_neon(kt k, void const *p);
TV_TWIN_LOAD(load_epi32, __m512i, __mmask16)
TV_TWIN_LOAD(load_epi64, __m512i, __mmask8)
TV_TWIN_LOAD(load_pd, __m512d, __mmask8)
TV_TWIN_LOAD(load_ps, __m512, __mmask16)
TV_TWIN_LOAD(loadu_epi16, __m512i, __mmask32)
TV_TWIN_LOAD(loadu_epi32, __m512i, __mmask16)
TV_TWIN_LOAD(loadu_epi64, __m512i, __mmask8)
TV_TWIN_LOAD(loadu_pd, __m512d, __mmask8)
TV_TWIN_LOAD(loadu_ps, __m512, __mmask16)
__m512i _mm512_zextsi128_si512_neon(__m128i a);
__m512i _mm512_zextsi256_si512_neon(__m256i a);
}

namespace {

using namespace masked_memory;

#define BOTH_LOADS(op, V, kt, n, eb)                                         \
  MASK_LOAD(_mm512_mask_##op##_neon, V, kt, n, eb), MASKZ_LOAD(_mm512_maskz_##op##_neon, V, kt, n, eb)

const LoadForm kLoads[] = {
    BOTH_LOADS(load_epi32, __m512i, __mmask16, 16, 4),  BOTH_LOADS(load_epi64, __m512i, __mmask8, 8, 8),
    BOTH_LOADS(load_pd, __m512d, __mmask8, 8, 8),       BOTH_LOADS(load_ps, __m512, __mmask16, 16, 4),
    BOTH_LOADS(loadu_epi16, __m512i, __mmask32, 32, 2), BOTH_LOADS(loadu_epi32, __m512i, __mmask16, 16, 4),
    BOTH_LOADS(loadu_epi64, __m512i, __mmask8, 8, 8),   BOTH_LOADS(loadu_pd, __m512d, __mmask8, 8, 8),
    BOTH_LOADS(loadu_ps, __m512, __mmask16, 16, 4),
};
const StoreForm kStores[] = {
    MASK_STORE(_mm512_mask_store_epi32, __m512i, __mmask16, 16, 4),
    MASK_STORE(_mm512_mask_store_epi64, __m512i, __mmask8, 8, 8),
    MASK_STORE(_mm512_mask_store_pd, __m512d, __mmask8, 8, 8),
    MASK_STORE(_mm512_mask_store_ps, __m512, __mmask16, 16, 4),
    MASK_STORE(_mm512_mask_storeu_epi8, __m512i, __mmask64, 64, 1),
    MASK_STORE(_mm512_mask_storeu_epi16, __m512i, __mmask32, 32, 2),
    MASK_STORE(_mm512_mask_storeu_epi32, __m512i, __mmask16, 16, 4),
    MASK_STORE(_mm512_mask_storeu_epi64, __m512i, __mmask8, 8, 8),
    MASK_STORE(_mm512_mask_storeu_pd, __m512d, __mmask8, 8, 8),
    MASK_STORE(_mm512_mask_storeu_ps, __m512, __mmask16, 16, 4),
};

// Edge masks (none, all, lane 0 and last only, both ends, bits above the
// lane count only) and random ones.
std::vector<uint64_t> Masks(int n) {
  const uint64_t lanes = n == 64 ? ~0ull : (1ull << n) - 1;
  std::vector<uint64_t> m = {0, ~0ull, 1, 1ull << (n - 1), (1ull << (n - 1)) | 1, ~lanes, 0x5A5A5A5A5A5A5A5Aull};
  std::mt19937_64 rng(n);
  for (int i = 0; i < 24; i++) m.push_back(rng());
  return m;
}
const unsigned char *Source() {
  static unsigned char s[64];
  for (int i = 0; i < 64; i++) s[i] = static_cast<unsigned char>(0x80 + i);
  return s;
}

TEST(Memory512Neon, MaskedLoadsReadOnlySelectedLanes) {
  ExpectLoadsReadOnlySelectedLanes<64>(kLoads, Source(), Masks);
}

TEST(Memory512Neon, MaskedStoresWriteExactlySelectedLanes) {
  ExpectStoresWriteExactlySelectedLanes<64>(kStores, Masks);
}

// x86 leaves the bytes above a widening cast's value undefined; here they
// are zero.
TEST(Casts512Neon, WideningCastsZeroTheUpperPart) {
  std::mt19937_64 rng(512);
  for (int round = 0; round < 64; round++) {
    unsigned char v[32], out[64];
    for (auto &b : v) b = static_cast<unsigned char>(rng());
    struct Case {
      const char *name;
      size_t low;
      __m512i r;
    } cases[] = {
        {"castsi128_si512", 16, _mm512_castsi128_si512(From<__m128i>(v))},
        {"castsi256_si512", 32, _mm512_castsi256_si512(From<__m256i>(v))},
        {"castps256_ps512", 32, _mm512_castps256_ps512(From<__m256>(v))},
        {"castpd256_pd512", 32, _mm512_castpd256_pd512(From<__m256d>(v))},
        {"zextsi128_si512_neon", 16, _mm512_zextsi128_si512_neon(From<__m128i>(v))},
        {"zextsi256_si512_neon", 32, _mm512_zextsi256_si512_neon(From<__m256i>(v))},
    };
    for (const auto &c : cases) {
      To(out, c.r);
      EXPECT_EQ(std::memcmp(out, v, c.low), 0) << c.name;
      for (size_t b = c.low; b < 64; b++) ASSERT_EQ(out[b], 0) << c.name << " byte " << b;
    }
  }
}

}  // namespace
