// Masked loads and stores between guard pages and canaries, for vectors
// of kBytes bytes: a load reads only the bytes of its selected lanes (the
// others may lie in an inaccessible page, and a zero mask reads nothing),
// a store writes exactly those bytes. Each test lists its forms as
// (src or nothing, k, p) -> bytes or (p, k, a) and hands them over with
// its masks.
#ifndef TROVEC_MASKED_MEMORY_CHECKS_H
#define TROVEC_MASKED_MEMORY_CHECKS_H

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "unit_support.h"

namespace masked_memory {

constexpr unsigned char kCanary = 0xA5;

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
#define MASK_LOAD(fn, V, kt, n, eb)                                          \
  {#fn, [](const unsigned char *s, uint64_t k, const void *p, unsigned char *o) { \
     masked_memory::To(o, fn(masked_memory::From<V>(s), (kt)k, p)); }, n, eb, false}
#define MASKZ_LOAD(fn, V, kt, n, eb)                                         \
  {#fn, [](const unsigned char *, uint64_t k, const void *p, unsigned char *o) { \
     masked_memory::To(o, fn((kt)k, p)); }, n, eb, true}
#define MASK_STORE(fn, V, kt, n, eb)                                         \
  {#fn, [](void *p, uint64_t k, const unsigned char *a) { fn(p, (kt)k, masked_memory::From<V>(a)); }, n, eb}

inline uint64_t Selected(uint64_t k, int n) { return n == 64 ? k : k & ((1ull << n) - 1); }
inline int Lowest(uint64_t sel) { return __builtin_ctzll(sel); }
inline int Highest(uint64_t sel) { return 63 - __builtin_clzll(sel); }

// Each load with each mask of masks(n): the selected lanes from memory,
// the others from src (or zero), with the lanes below the lowest selected
// one in the front guard page and those above the highest in the back.
template <int kBytes, typename Forms, typename Masks>
void ExpectLoadsReadOnlySelectedLanes(const Forms &forms, const unsigned char *src, Masks masks) {
  GuardedPage page;
  for (const LoadForm &f : forms) {
    for (uint64_t k : masks(f.n)) {
      const uint64_t sel = Selected(k, f.n);
      unsigned char out[kBytes];
      if (sel == 0) {  // nothing is read: an inaccessible address is fine
        f.fn(src, k, page.Front() - 2 * kBytes, out);
        for (int b = 0; b < kBytes; b++) ASSERT_EQ(out[b], f.zero ? 0 : src[b]) << f.name;
        continue;
      }
      for (unsigned char *p : {page.Front() - Lowest(sel) * f.eb, page.Edge((Highest(sel) + 1) * f.eb)}) {
        for (int b = 0; b < kBytes; b++)
          if (p + b >= page.Front() && p + b < page.Front() + page.Size()) p[b] = static_cast<unsigned char>(b);
        f.fn(src, k, p, out);
        for (int i = 0; i < f.n; i++)
          for (int b = 0; b < f.eb; b++) {
            const int at = i * f.eb + b;
            const unsigned char want = (sel >> i & 1) ? static_cast<unsigned char>(at) : f.zero ? 0 : src[at];
            ASSERT_EQ(out[at], want) << f.name << " k=" << std::hex << k;
          }
      }
    }
  }
}

// Each store with each mask: exactly the selected lanes' bytes written,
// every other byte of the page keeps its canary.
template <int kBytes, typename Forms, typename Masks>
void ExpectStoresWriteExactlySelectedLanes(const Forms &forms, Masks masks) {
  GuardedPage page;
  unsigned char a[kBytes];
  for (int b = 0; b < kBytes; b++) a[b] = static_cast<unsigned char>(0x40 + b);
  std::memset(page.Front(), kCanary, page.Size());
  for (const StoreForm &f : forms) {
    for (uint64_t k : masks(f.n)) {
      const uint64_t sel = Selected(k, f.n);
      if (sel == 0) {  // nothing is written
        f.fn(page.Front() - 2 * kBytes, k, a);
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

}  // namespace masked_memory

#endif
