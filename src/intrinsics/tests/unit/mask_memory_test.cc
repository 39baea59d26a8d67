// Masked memory forms touch exactly the selected elements: regions sit
// against the inaccessible pages on either side (an access to an
// unselected element beyond the selected ones faults), the readable page
// holds canary bytes (a write to any other byte shows), and a mask that
// selects nothing gets an inaccessible address. Also the address rule
// for scales x86 cannot compile and the compress-to-array functions.
#include <gtest/gtest.h>

#include <vector>

#include "unit_support.h"

namespace {

// Fill value for every page byte that no form should write.
constexpr unsigned char kCanary = 0xA5;

// Pattern bytes are 0x10-0x1F and Source bytes are 0xC0-0xCF. Bytes written into the page are 0-15
// and the canary is 0xA5. No two of these ranges overlap, so every result byte shows where it came
// from.
__m128i Pattern() {
  __m128i v;
  for (int i = 0; i < 16; i++) v.__u8[i] = static_cast<unsigned char>(0x10 + i);
  return v;
}
__m128i Source() {
  __m128i v;
  for (int i = 0; i < 16; i++) v.__u8[i] = static_cast<unsigned char>(0xC0 + i);
  return v;
}
// A namespace-scope copy whose bytes can be addressed directly in memcmp.
const __m128i kPattern = Pattern();
// Counts only the low n bits; with n = 4, k = 0x1F gives 4.
int Popcount(unsigned k, int n) { return __builtin_popcount(k & ((1u << n) - 1)); }

// The masks of an n-lane form: all of them up to 8 lanes, a spread of
// them for 16.
std::vector<unsigned> Masks(int n) {
  std::vector<unsigned> v;
  // Up to 8 lanes this tests all 2^n masks, at most 256. With 16 lanes that would be 65536, so a
  // fixed list covers the empty, full, single-end, split and scattered masks instead.
  if (n < 16) {
    for (unsigned k = 0; k < (1u << n); k++) v.push_back(k);
  } else {
    for (unsigned k : {0x0u, 0x1u, 0x8000u, 0x8001u, 0x0100u, 0x00FFu, 0xFF00u, 0xFFFFu, 0x5A5Au,
                       0x0FF0u, 0x1234u, 0x7FFEu})
      v.push_back(k);
  }
  // For 16-lane forms the list holds 12 masks.
  return v;
}
// __builtin_ctz and __builtin_clz are undefined for 0, so callers only use these after checking
// sel != 0.
int Lowest(unsigned k) { return __builtin_ctz(k); }
int Highest(unsigned k) { return 31 - __builtin_clz(k); }

// A form under test: lane count, element size, and a call taking the
// mask as unsigned.
template <typename Fn>
struct Form {
  // n is the lane count and eb the bytes per element; n * eb is 16 for every form.
  const char *name;
  int n, eb;
  Fn fn;
};
using LoadFn = __m128i (*)(__m128i, unsigned, const void *);
using StoreFn = void (*)(void *, unsigned, __m128i);

// Wraps a merge-masked load in the common LoadFn shape and casts the unsigned mask to the form's
// own mask type. LOADZ ignores the src argument, and STORE does the same wrapping for stores.
#define LOAD(fn, kt, n, eb)                                                  \
  Form<LoadFn> {                                                             \
    #fn, n, eb, [](__m128i s, unsigned k, const void *p) { return fn(s, (kt)k, p); } \
  }
#define LOADZ(fn, kt, n, eb)                                                 \
  Form<LoadFn> {                                                             \
    #fn, n, eb, [](__m128i, unsigned k, const void *p) { return fn((kt)k, p); } \
  }
#define STORE(fn, kt, n, eb)                                                 \
  Form<StoreFn> {                                                            \
    #fn, n, eb, [](void *p, unsigned k, __m128i a) { fn(p, (kt)k, a); }      \
  }

const Form<LoadFn> kLoads[] = {
    LOAD(_mm_mask_loadu_epi8, __mmask16, 16, 1), LOAD(_mm_mask_loadu_epi16, __mmask8, 8, 2),
    LOAD(_mm_mask_loadu_epi32, __mmask8, 4, 4),  LOAD(_mm_mask_load_epi32, __mmask8, 4, 4),
    LOAD(_mm_mask_loadu_epi64, __mmask8, 2, 8),  LOAD(_mm_mask_load_epi64, __mmask8, 2, 8),
    LOAD(_mm_mask_loadu_ps, __mmask8, 4, 4),     LOAD(_mm_mask_load_ps, __mmask8, 4, 4),
    LOAD(_mm_mask_loadu_pd, __mmask8, 2, 8),     LOAD(_mm_mask_load_pd, __mmask8, 2, 8),
    LOADZ(_mm_maskz_loadu_epi8, __mmask16, 16, 1), LOADZ(_mm_maskz_loadu_epi16, __mmask8, 8, 2),
    LOADZ(_mm_maskz_load_epi32, __mmask8, 4, 4), LOADZ(_mm_maskz_loadu_pd, __mmask8, 2, 8),
};
const Form<StoreFn> kStores[] = {
    STORE(_mm_mask_storeu_epi8, __mmask16, 16, 1), STORE(_mm_mask_storeu_epi16, __mmask8, 8, 2),
    STORE(_mm_mask_storeu_epi32, __mmask8, 4, 4),  STORE(_mm_mask_store_epi32, __mmask8, 4, 4),
    STORE(_mm_mask_storeu_epi64, __mmask8, 2, 8),  STORE(_mm_mask_store_epi64, __mmask8, 2, 8),
    STORE(_mm_mask_storeu_ps, __mmask8, 4, 4),     STORE(_mm_mask_store_pd, __mmask8, 2, 8),
};
const Form<LoadFn> kExpandLoads[] = {
    LOAD(_mm_mask_expandloadu_epi8, __mmask16, 16, 1),
    LOAD(_mm_mask_expandloadu_epi16, __mmask8, 8, 2),
    LOAD(_mm_mask_expandloadu_epi32, __mmask8, 4, 4),
    LOAD(_mm_mask_expandloadu_ps, __mmask8, 4, 4),
    LOAD(_mm_mask_expandloadu_epi64, __mmask8, 2, 8),
    LOADZ(_mm_maskz_expandloadu_pd, __mmask8, 2, 8),
};
const Form<StoreFn> kCompressStores[] = {
    STORE(_mm_mask_compressstoreu_epi8, __mmask16, 16, 1),
    STORE(_mm_mask_compressstoreu_epi16, __mmask8, 8, 2),
};
// The form is chosen by its name. Names containing "maskz" expect 0 in unselected lanes, and the
// rest expect Source.
bool IsZeroForm(const char *name) { return std::strstr(name, "maskz") != nullptr; }

// The page holds canaries except `at`, which holds the pattern.
void ExpectCanariesBut(GuardedPage &page, const unsigned char *at, size_t len, const char *what) {
  // Checks every byte of the readable page. Callers pass a null, zero-length range to require
  // canaries everywhere.
  for (size_t i = 0; i < page.Size(); i++) {
    const unsigned char *p = page.Front() + i;
    if (p >= at && p < at + len) continue;
    ASSERT_EQ(*p, kCanary) << what << ": stray write at page offset " << i;
  }
}

TEST(MaskMemory, LoadsReadOnlySelectedElements) {
  GuardedPage page;
  std::memset(page.Front(), kCanary, page.Size());
  for (const auto &f : kLoads) {
    for (unsigned k : Masks(f.n)) {
      // The mask is cut to n lanes; with n = 16 the cut is 0xFFFF.
      unsigned sel = k & ((1u << f.n) - 1);
      if (sel == 0) {  // nothing is read: an inaccessible address is fine
        // page.Front() - 64 is in the front guard. With nothing selected, the form must return
        // without reading it.
        __m128i r = f.fn(Source(), k, page.Front() - 64);
        EXPECT_EQ(r.__whole, IsZeroForm(f.name) ? 0 : Source().__whole) << f.name;
        continue;
      }
      // Elements below the lowest selected one sit in the front guard,
      // those above the highest in the back guard.
      for (unsigned char *p : {page.Front() - Lowest(sel) * f.eb, page.Edge((Highest(sel) + 1) * f.eb)}) {
        // Only the window bytes inside the readable page get their own offset as value. With
        // lowest selected lane 2 and eb 4, p is Front() - 8, so bytes 0-7 stay in the guard and
        // bytes 8-15 hold 8-15.
        for (int b = 0; b < 16; b++)
          if (p + b >= page.Front() && p + b < page.Front() + page.Size()) p[b] = static_cast<unsigned char>(b);
        __m128i r = f.fn(Source(), k, p);
        for (int i = 0; i < f.n; i++)
          for (int b = 0; b < f.eb; b++) {
            int at = i * f.eb + b;
            // A selected byte must equal its offset in the vector, because that is the value
            // written at p + at. Unselected bytes follow the form's merge or zero rule.
            unsigned char want = sel >> i & 1 ? static_cast<unsigned char>(at)
                                 : IsZeroForm(f.name) ? 0 : Source().__u8[at];
            ASSERT_EQ(r.__u8[at], want) << f.name << " k=" << k;
          }
        // The canaries are refilled so the next placement starts from a clean page.
        std::memset(page.Front(), kCanary, page.Size());
      }
    }
  }
}

TEST(MaskMemory, StoresWriteOnlySelectedElements) {
  GuardedPage page;
  std::memset(page.Front(), kCanary, page.Size());
  for (const auto &f : kStores) {
    for (unsigned k : Masks(f.n)) {
      unsigned sel = k & ((1u << f.n) - 1);
      if (sel == 0) {
        // Nothing is selected, so the store to the guard address must not touch it.
        f.fn(page.Front() - 64, k, Pattern());
        continue;
      }
      for (unsigned char *p : {page.Front() - Lowest(sel) * f.eb, page.Edge((Highest(sel) + 1) * f.eb)}) {
        f.fn(p, k, Pattern());
        for (int i = 0; i < f.n; i++) {
          if (!(sel >> i & 1)) continue;
          for (int b = 0; b < f.eb; b++) {
            // Each selected element is checked and then restored to the canary. The page check
            // that follows then catches a write to any unselected byte within the page.
            ASSERT_EQ(p[i * f.eb + b], Pattern().__u8[i * f.eb + b]) << f.name << " k=" << k;
            p[i * f.eb + b] = kCanary;
          }
        }
        ExpectCanariesBut(page, nullptr, 0, f.name);
      }
    }
  }
}

// Expand-loads read popcount(k) elements from the address, compress
// stores write as many there: placed against the back guard.
TEST(MaskMemory, ExpandLoadAndCompressStoreTouchPopcountElements) {
  GuardedPage page;
  std::memset(page.Front(), kCanary, page.Size());
  for (const auto &f : kExpandLoads) {
    for (unsigned k : Masks(f.n)) {
      // c elements of eb bytes are read or written. For epi16 with k = 0b1011, c is 3, giving a
      // 6-byte region that ends at the back guard.
      int c = Popcount(k, f.n);
      // With c = 0 the address is in the front guard and must not be read.
      unsigned char *p = c ? page.Edge(c * f.eb) : page.Front() - 64;
      for (int b = 0; b < c * f.eb; b++) p[b] = static_cast<unsigned char>(b);
      __m128i r = f.fn(Source(), k, p);
      // j counts source elements already used. For epi32 with k = 0b0101, lane 0 takes bytes 0-3
      // and lane 2 takes bytes 4-7.
      for (int i = 0, j = 0; i < f.n; i++)
        for (int b = 0; b < f.eb; b++) {
          unsigned char want = k >> i & 1 ? static_cast<unsigned char>(j * f.eb + b)
                               : IsZeroForm(f.name) ? 0 : Source().__u8[i * f.eb + b];
          ASSERT_EQ(r.__u8[i * f.eb + b], want) << f.name << " k=" << k;
          // j advances after the last byte of a selected lane, so the next selected lane takes the
          // next source element.
          if (b == f.eb - 1 && k >> i & 1) j++;
        }
      std::memset(page.Front(), kCanary, page.Size());
    }
  }
  for (const auto &f : kCompressStores) {
    for (unsigned k : Masks(f.n)) {
      int c = Popcount(k, f.n);
      unsigned char *p = c ? page.Edge(c * f.eb) : page.Front() - 64;
      f.fn(p, k, Pattern());
      for (int i = 0, j = 0; i < f.n; i++)
        if (k >> i & 1) {
          // Selected lanes are packed from p in increasing lane order.
          ASSERT_EQ(std::memcmp(p + j * f.eb, &kPattern.__u8[i * f.eb], f.eb), 0) << f.name;
          j++;
        }
      // The only bytes that may change are the c * eb bytes at p.
      ExpectCanariesBut(page, p, c * f.eb, f.name);
      std::memset(page.Front(), kCanary, page.Size());
    }
  }
}

// Gathers and scatters: selected lanes address the readable page, the
// others an inaccessible one (index -1000 at scale 8, -2000 at scale 4).
TEST(MaskMemory, GathersAndScattersTouchOnlySelectedLanes) {
  GuardedPage page;
  // Base sits 256 bytes into the page. Unselected lanes point 8000 bytes below base: -2000 * 4 for
  // 32-bit indices and -1000 * 8 for 64-bit ones.
  unsigned char *base = page.Front() + 256;
  for (unsigned k = 0; k < 16; k++) {
    std::memset(page.Front(), kCanary, page.Size());
    for (int i = 0; i < 64; i++) base[i] = static_cast<unsigned char>(i);
    int32_t idx32[4];
    int64_t idx64[2];
    // Selected lane i uses index 3 - i, reversing the order, so lane 0 reads base + 12 and lane 3
    // reads base.
    for (int i = 0; i < 4; i++) idx32[i] = k >> i & 1 ? 3 - i : -2000;
    for (int i = 0; i < 2; i++) idx64[i] = k >> i & 1 ? 1 - i : -1000;
    __m128i v32, v64;
    std::memcpy(&v32, idx32, 16);
    std::memcpy(&v64, idx64, 16);
    __m128i g = _mm_mmask_i32gather_epi32(Source(), (__mmask8)k, v32, base, 4);
    __m128i h = _mm_mmask_i64gather_epi64(Source(), (__mmask8)k, v64, base, 8);
    // 64-bit indices with 32-bit data give two results in lanes 0 and 1. Lanes 2 and 3 must be
    // zero, which the check after the loop confirms.
    __m128i q = _mm_mmask_i64gather_ps(Source(), (__mmask8)k, v64, base, 8);
    for (int i = 0; i < 4; i++)
      EXPECT_EQ(g.__u32[i], k >> i & 1 ? FromBytes<uint32_t>(base + 4 * (3 - i)) : Source().__u32[i]);
    for (int i = 0; i < 2; i++) {
      EXPECT_EQ(h.__u64[i], k >> i & 1 ? FromBytes<uint64_t>(base + 8 * (1 - i)) : Source().__u64[i]);
      EXPECT_EQ(q.__u32[i], k >> i & 1 ? FromBytes<uint32_t>(base + 8 * (1 - i)) : Source().__u32[i]);
    }
    EXPECT_EQ(q.__u64[1], 0u) << "lanes 2 and 3 of a 64-bit-index gather of 32-bit data";
    std::memset(page.Front(), kCanary, page.Size());
    _mm_mask_i32scatter_epi32(base, (__mmask8)k, v32, Pattern(), 4);
    for (int i = 0; i < 4; i++)
      if (k >> i & 1) EXPECT_EQ(FromBytes<uint32_t>(base + 4 * (3 - i)), Pattern().__u32[i]);
    // Written elements are reset to the canary, so the page check finds any write by an unselected
    // lane.
    for (int i = 0; i < 4; i++)
      if (k >> i & 1) std::memset(base + 4 * (3 - i), kCanary, 4);
    ExpectCanariesBut(page, nullptr, 0, "_mm_mask_i32scatter_epi32");
    _mm_mask_i64scatter_pd(base, (__mmask8)k, v64, Pattern(), 8);
    // For the 64-bit scatter, only the selected elements' values are checked.
    for (int i = 0; i < 2; i++)
      if (k >> i & 1) EXPECT_EQ(FromBytes<uint64_t>(base + 8 * (1 - i)), Pattern().__u64[i]);
  }
}

// Address = base + index * scale in signed 64-bit arithmetic, whatever
// the scale; lanes are written in increasing order, so the highest lane
// of a colliding set stays.
TEST(MaskMemory, ScatterAddressRuleForAnyScale) {
  struct Case {
    int32_t index[4];
    int scale;
    long long want_offset[4];  // of lanes 0..3
  };
  // Scales 3, 5, 16 and -4 lie outside x86's 1, 2, 4 and 8. Index -3 at scale 4 gives -12, and
  // index 2 at scale -4 gives -8. All offsets lie within base - 12 to base + 115.
  const Case cases[] = {
      {{5, 0, 10, 20}, 3, {15, 0, 30, 60}},
      {{-1, 2, -3, 0}, 4, {-4, 8, -12, 0}},
      {{2, 3, -2, 1}, -4, {-8, -12, 8, -4}},
      {{7, 11, 13, 17}, 5, {35, 55, 65, 85}},
      {{1, 3, 5, 7}, 16, {16, 48, 80, 112}},
  };
  GuardedPage page;
  unsigned char *base = page.Front() + 512;
  for (const Case &c : cases) {
    // The page is cleared before and after the scatter. A gather with the same indices and scale
    // must then read only cleared bytes, giving all zero.
    std::memset(page.Front(), 0, page.Size());
    __m128i idx;
    std::memcpy(&idx, c.index, 16);
    _mm_i32scatter_epi32(base, idx, Pattern(), c.scale);
    for (int i = 0; i < 4; i++)
      EXPECT_EQ(FromBytes<uint32_t>(base + c.want_offset[i]), Pattern().__u32[i]) << "scale " << c.scale;
    std::memset(page.Front(), 0, page.Size());
    __m128i g = _mm_mmask_i32gather_epi32(_mm_setzero_si128(), 0xF, idx, base, c.scale);
    __m128i z = _mm_setzero_si128();
    EXPECT_EQ(g.__whole, z.__whole);
  }
  // Scale 0: every lane at base; the highest selected lane remains.
  __m128i zero_idx = _mm_set_epi32(9, 8, 7, 6);
  // Mask 0x7 selects lanes 0-2, which all land at base with scale 0. Lane 2 is written last and
  // wins, and lane 3 (index 9) is not selected.
  _mm_mask_i32scatter_epi32(base, 0x7, zero_idx, Pattern(), 0);
  EXPECT_EQ(FromBytes<uint32_t>(base), Pattern().__u32[2]);
  // 64-bit index times scale wraps modulo 2^64: (2^62 + 1) * 4 is 4.
  __m128i wrap = _mm_set_epi64x(0, (1ll << 62) + 1);
  _mm_mask_i64scatter_epi64(base, 0x1, wrap, Pattern(), 4);
  EXPECT_EQ(FromBytes<uint64_t>(base + 4), Pattern().__u64[0]);
}

// Compress-to-array reads only the selected source elements (placed
// against the guards) and keeps dst's elements from popcount(k) up.
TEST(MaskMemory, CompressArrayReadsSelectedAndKeepsTheRest) {
  GuardedPage page;
  struct ArrayForm {
    const char *name;
    int n, eb;
    __m128i (*fn)(void *, __mmask8, const void *);
  };
  const ArrayForm forms[] = {
      {"_mm_mask_compress_array_epi32", 4, 4, _mm_mask_compress_array_epi32},
      {"_mm_mask_compress_array_ps", 4, 4, _mm_mask_compress_array_ps},
      {"_mm_mask_compress_array_epi64", 2, 8, _mm_mask_compress_array_epi64},
      {"_mm_mask_compress_array_pd", 2, 8, _mm_mask_compress_array_pd},
  };
  for (const auto &f : forms) {
    // k runs 0-15, then in steps of 17 up to 254. The form receives the full k while the
    // expectation uses sel, so bits above n must be ignored.
    for (unsigned k = 0; k < 256; k += (k < 16 ? 1 : 17)) {
      unsigned sel = k & ((1u << f.n) - 1);
      std::vector<unsigned char *> places;
      // Sources are placed as in the loads. Elements below the lowest selected one fall in the
      // front guard, and those above the highest in the back guard. An empty mask gets a guard
      // address.
      if (sel)
        places = {page.Front() - Lowest(sel) * f.eb, page.Edge((Highest(sel) + 1) * f.eb)};
      else
        places = {page.Front() - 64};
      for (unsigned char *src : places) {
      unsigned char dst[16];
      for (int b = 0; b < 16; b++) dst[b] = static_cast<unsigned char>(0xD0 + b);
      for (int i = 0; i < f.n; i++)
        if (sel >> i & 1) std::memset(src + i * f.eb, 0x40 + i, f.eb);
      __m128i r = f.fn(dst, (__mmask8)k, src);
      unsigned char want[16];
      for (int b = 0; b < 16; b++) want[b] = static_cast<unsigned char>(0xD0 + b);
      // Selected elements are packed into the first bytes and the rest keep dst's 0xD0 + b. For
      // epi32 with k = 0b1010, bytes 0-3 are 0x41, bytes 4-7 are 0x43, and bytes 8-15 are
      // 0xD8-0xDF.
      for (int i = 0, j = 0; i < f.n; i++)
        if (sel >> i & 1) std::memset(want + j++ * f.eb, 0x40 + i, f.eb);
      // Both the array written through dst and the returned vector must equal want.
      EXPECT_EQ(std::memcmp(dst, want, 16), 0) << f.name << " k=" << k;
      EXPECT_EQ(std::memcmp(&r, want, 16), 0) << f.name << " k=" << k;
      }
    }
  }
}

}  // namespace
