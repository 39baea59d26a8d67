// 512-bit NEON masked loads and stores between guard pages and canaries:
// a load reads only the bytes of its selected lanes (the others may lie in
// an inaccessible page), a store writes exactly those bytes. Both builds'
// exported masked stores and the hidden NEON load twins (reachable from
// the static archives) are held to it. Also: the widening casts give zero
// above the value.
#include <gtest/gtest.h>

#include <random>
#include <vector>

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

constexpr unsigned char kCanary = 0xA5;

using Load = void (*)(const unsigned char *src, uint64_t k, const void *p, unsigned char *out);
using Store = void (*)(void *p, uint64_t k, const unsigned char *a);
struct LoadForm {
  const char *name;
  Load fn;
  int n;      // lanes
  int eb;     // bytes per lane
  bool zero;  // unselected lanes 0 instead of src
};
struct StoreForm {
  const char *name;
  Store fn;
  int n, eb;
};

template <typename V>
V From(const unsigned char *b) {
  V v;
  std::memcpy(&v, b, sizeof v);
  return v;
}
template <typename V>
void To(unsigned char *out, V v) {
  std::memcpy(out, &v, sizeof v);
}

#define MASK_LOAD(fn, V, kt, n, eb)                                          \
  {#fn, [](const unsigned char *s, uint64_t k, const void *p, unsigned char *o) { \
     To(o, fn(From<V>(s), (kt)k, p)); }, n, eb, false}
#define MASKZ_LOAD(fn, V, kt, n, eb)                                         \
  {#fn, [](const unsigned char *, uint64_t k, const void *p, unsigned char *o) { \
     To(o, fn((kt)k, p)); }, n, eb, true}
#define BOTH_LOADS(op, V, kt, n, eb)                                         \
  MASK_LOAD(_mm512_mask_##op##_neon, V, kt, n, eb), MASKZ_LOAD(_mm512_maskz_##op##_neon, V, kt, n, eb)
#define MASK_STORE(fn, V, kt, n, eb)                                         \
  {#fn, [](void *p, uint64_t k, const unsigned char *a) { fn(p, (kt)k, From<V>(a)); }, n, eb}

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
uint64_t Selected(uint64_t k, int n) { return n == 64 ? k : k & ((1ull << n) - 1); }
int Lowest(uint64_t sel) { return __builtin_ctzll(sel); }
int Highest(uint64_t sel) { return 63 - __builtin_clzll(sel); }

const unsigned char *Source() {
  static unsigned char s[64];
  for (int i = 0; i < 64; i++) s[i] = static_cast<unsigned char>(0x80 + i);
  return s;
}

TEST(Memory512Neon, MaskedLoadsReadOnlySelectedLanes) {
  GuardedPage page;
  for (const auto &f : kLoads) {
    for (uint64_t k : Masks(f.n)) {
      const uint64_t sel = Selected(k, f.n);
      unsigned char out[64];
      if (sel == 0) {  // nothing is read: an inaccessible address is fine
        f.fn(Source(), k, page.Front() - 128, out);
        for (int b = 0; b < 64; b++) ASSERT_EQ(out[b], f.zero ? 0 : Source()[b]) << f.name;
        continue;
      }
      // Lanes below the lowest selected one lie in the front guard page,
      // those above the highest in the back one.
      for (unsigned char *p : {page.Front() - Lowest(sel) * f.eb, page.Edge((Highest(sel) + 1) * f.eb)}) {
        for (int b = 0; b < 64; b++)
          if (p + b >= page.Front() && p + b < page.Front() + page.Size()) p[b] = static_cast<unsigned char>(b);
        f.fn(Source(), k, p, out);
        for (int i = 0; i < f.n; i++)
          for (int b = 0; b < f.eb; b++) {
            const int at = i * f.eb + b;
            const unsigned char want = (sel >> i & 1) ? static_cast<unsigned char>(at)
                                       : f.zero ? 0 : Source()[at];
            ASSERT_EQ(out[at], want) << f.name << " k=" << std::hex << k;
          }
      }
    }
  }
}

TEST(Memory512Neon, MaskedStoresWriteExactlySelectedLanes) {
  GuardedPage page;
  unsigned char a[64];
  for (int b = 0; b < 64; b++) a[b] = static_cast<unsigned char>(0x40 + b);
  std::memset(page.Front(), kCanary, page.Size());
  for (const auto &f : kStores) {
    for (uint64_t k : Masks(f.n)) {
      const uint64_t sel = Selected(k, f.n);
      if (sel == 0) {  // nothing is written
        f.fn(page.Front() - 128, k, a);
        continue;
      }
      for (unsigned char *p : {page.Front() - Lowest(sel) * f.eb, page.Edge((Highest(sel) + 1) * f.eb)}) {
        f.fn(p, k, a);
        for (int i = 0; i < f.n; i++) {
          if (!(sel >> i & 1)) continue;
          for (int b = 0; b < f.eb; b++) {
            ASSERT_EQ(p[i * f.eb + b], a[i * f.eb + b]) << f.name << " k=" << std::hex << k;
            p[i * f.eb + b] = kCanary;
          }
        }
        for (size_t i = 0; i < page.Size(); i++)
          ASSERT_EQ(page.Front()[i], kCanary) << f.name << " k=" << std::hex << k << ": stray write at " << i;
      }
    }
  }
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
