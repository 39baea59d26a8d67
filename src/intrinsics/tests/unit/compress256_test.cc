// 256-bit compressing stores and expanding loads between guard pages and
// canaries: a store writes exactly its n selected elements at p (n = set
// lane bits), a load reads exactly n elements from p, so p may sit right
// after an inaccessible page and p + n elements right before one; with no
// lane bit set memory is not touched at all.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "unit_support.h"

namespace {

constexpr unsigned char kCanary = 0x5C;

using Store = void (*)(void *p, uint32_t k, const unsigned char *a);
using Load = void (*)(uint32_t k, const void *p, unsigned char *out);
struct Form {
  const char *name;
  int n;   // lanes
  int eb;  // bytes per lane
};
struct StoreForm : Form {
  Store fn;
};
struct LoadForm : Form {
  Load fn;
  bool merge;  // unselected lanes keep Source() (else 0)
};

// The merge forms' src: byte b is 0xC0 + b.
const __m256i &Source() {
  static const __m256i s = [] {
    __m256i v;
    for (int b = 0; b < 32; b++) v.__u8[b] = static_cast<unsigned char>(0xC0 + b);
    return v;
  }();
  return s;
}

#define COMPRESS_STORE(sfx, V, kt, n, eb)                                    \
  StoreForm{{"_mm256_mask_compressstoreu_" #sfx, n, eb}, [](void *p, uint32_t k, const unsigned char *a) { \
              _mm256_mask_compressstoreu_##sfx(p, (kt)k, FromBytes<V>(a)); }}
#define EXPAND_LOAD(sfx, V, kt, n, eb)                                       \
  LoadForm{{"_mm256_maskz_expandloadu_" #sfx, n, eb}, [](uint32_t k, const void *p, unsigned char *o) { \
             V r = _mm256_maskz_expandloadu_##sfx((kt)k, p);                 \
             std::memcpy(o, &r, 32); }, false}
#define MERGE_EXPAND_LOAD(sfx, V, kt, n, eb)                                 \
  LoadForm{{"_mm256_mask_expandloadu_" #sfx, n, eb}, [](uint32_t k, const void *p, unsigned char *o) { \
             V r = _mm256_mask_expandloadu_##sfx(FromBytes<V>(&Source()), (kt)k, p); \
             std::memcpy(o, &r, 32); }, true}

const StoreForm kStores[] = {
    COMPRESS_STORE(epi8, __m256i, __mmask32, 32, 1),
    COMPRESS_STORE(epi16, __m256i, __mmask16, 16, 2), COMPRESS_STORE(epi32, __m256i, __mmask8, 8, 4),
    COMPRESS_STORE(ps, __m256, __mmask8, 8, 4),       COMPRESS_STORE(epi64, __m256i, __mmask8, 4, 8),
    COMPRESS_STORE(pd, __m256d, __mmask8, 4, 8),
};
const LoadForm kLoads[] = {
    EXPAND_LOAD(epi8, __m256i, __mmask32, 32, 1), EXPAND_LOAD(epi16, __m256i, __mmask16, 16, 2),
    EXPAND_LOAD(epi32, __m256i, __mmask8, 8, 4),  EXPAND_LOAD(ps, __m256, __mmask8, 8, 4),
    EXPAND_LOAD(epi64, __m256i, __mmask8, 4, 8),  EXPAND_LOAD(pd, __m256d, __mmask8, 4, 8),
    MERGE_EXPAND_LOAD(epi8, __m256i, __mmask32, 32, 1), MERGE_EXPAND_LOAD(epi16, __m256i, __mmask16, 16, 2),
    MERGE_EXPAND_LOAD(epi32, __m256i, __mmask8, 8, 4),  MERGE_EXPAND_LOAD(ps, __m256, __mmask8, 8, 4),
    MERGE_EXPAND_LOAD(epi64, __m256i, __mmask8, 4, 8),  MERGE_EXPAND_LOAD(pd, __m256d, __mmask8, 4, 8),
};

// Edge masks (none, all, first or last lane only, bits above the lane
// count only) and random ones.
std::vector<uint32_t> Masks(int n) {
  const uint32_t lanes = n == 32 ? ~0u : (1u << n) - 1;
  std::vector<uint32_t> m = {0, ~0u, 1, 1u << (n - 1), ~lanes, 0x80000001u, 0x5A5A5A5Au};
  std::mt19937 rng(n);
  for (int i = 0; i < 24; i++) m.push_back(rng());
  return m;
}
uint32_t Selected(uint32_t k, int n) { return n == 32 ? k : k & ((1u << n) - 1); }

TEST(Compress256, CompressingStoresWriteExactlyTheSelectedElements) {
  GuardedPage page;
  unsigned char a[32];
  for (int b = 0; b < 32; b++) a[b] = static_cast<unsigned char>(0x80 + b);
  std::memset(page.Front(), kCanary, page.Size());
  for (const auto &f : kStores) {
    for (uint32_t k : Masks(f.n)) {
      const uint32_t sel = Selected(k, f.n);
      const int count = __builtin_popcount(sel);
      // At the page's first byte (a byte before p would fault) and ending
      // at its last (a byte past the n elements would fault); with n = 0
      // also at an inaccessible address.
      std::vector<unsigned char *> at = {page.Front(), page.Edge(count * f.eb)};
      if (count == 0) at.push_back(page.Front() - 64);
      for (unsigned char *p : at) {
        f.fn(p, k, a);
        int j = 0;
        for (int i = 0; i < f.n; i++) {
          if (!(sel >> i & 1)) continue;
          for (int b = 0; b < f.eb; b++) {
            ASSERT_EQ(p[j * f.eb + b], a[i * f.eb + b]) << f.name << " k=" << std::hex << k;
            p[j * f.eb + b] = kCanary;
          }
          j++;
        }
        for (size_t i = 0; i < page.Size(); i++)
          ASSERT_EQ(page.Front()[i], kCanary) << f.name << " k=" << std::hex << k << ": stray write at " << i;
      }
    }
  }
}

TEST(Compress256, ExpandingLoadsReadExactlyTheSelectedElements) {
  GuardedPage page;
  for (size_t i = 0; i < page.Size(); i++) page.Front()[i] = static_cast<unsigned char>(i * 7 + 1);
  for (const auto &f : kLoads) {
    for (uint32_t k : Masks(f.n)) {
      const uint32_t sel = Selected(k, f.n);
      const int count = __builtin_popcount(sel);
      std::vector<const unsigned char *> at = {page.Front(), page.Edge(count * f.eb)};
      if (count == 0) at.push_back(page.Front() - 64);
      for (const unsigned char *p : at) {
        unsigned char out[32];
        f.fn(k, p, out);
        int j = 0;
        for (int i = 0; i < f.n; i++) {
          const bool on = sel >> i & 1;
          for (int b = 0; b < f.eb; b++)
            ASSERT_EQ(out[i * f.eb + b], on        ? p[j * f.eb + b]
                                         : f.merge ? Source().__u8[i * f.eb + b]
                                                   : 0)
                << f.name << " k=" << std::hex << k;
          j += on;
        }
      }
    }
  }
}

}  // namespace
