// 512-bit memory forms between guard pages and canaries: masked loads
// read only the bytes of their selected lanes (the others may lie in an
// inaccessible page, and a zero mask reads nothing), compressing and
// extended stores write exactly their packed slots, codes outside the
// conversion tables write (or read) nothing, and gathers and scatters take
// any scale as a plain multiplier, scatters leaving the highest lane where
// addresses overlap.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "unit_support.h"

// The NEON forms libtrovec keeps hidden behind its SVE ones (both builds,
// for the names below).
extern "C" {
__m512i _mm512_maskz_expandloadu_epi8_neon(__mmask64 k, const void *p);
__m512i _mm512_maskz_expandloadu_epi16_neon(__mmask32 k, const void *p);
__m512i _mm512_maskz_expandloadu_epi32_neon(__mmask16 k, const void *p);
__m512i _mm512_maskz_expandloadu_epi64_neon(__mmask8 k, const void *p);
__m512 _mm512_maskz_expandloadu_ps_neon(__mmask16 k, const void *p);
__m512d _mm512_maskz_expandloadu_pd_neon(__mmask8 k, const void *p);
void _mm512_mask_compressstoreu_epi32_neon(void *p, __mmask16 k, __m512i a);
void _mm512_mask_compressstoreu_ps_neon(void *p, __mmask16 k, __m512 a);
void _mm512_mask_compressstoreu_epi64_neon(void *p, __mmask8 k, __m512i a);
void _mm512_mask_compressstoreu_pd_neon(void *p, __mmask8 k, __m512d a);
}

namespace {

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
struct LoadForm {
  const char *name;
  Load fn;
  int n, eb;
  bool zero;
};
#define MASK_LOAD(fn, V, kt, n, eb)                                          \
  {#fn, [](const unsigned char *s, uint64_t k, const void *p, unsigned char *o) { \
     To(o, fn(From<V>(s), (kt)k, p)); }, n, eb, false}
#define MASKZ_LOAD(fn, V, kt, n, eb)                                         \
  {#fn, [](const unsigned char *, uint64_t k, const void *p, unsigned char *o) { \
     To(o, fn((kt)k, p)); }, n, eb, true}
const LoadForm kLoads[] = {
    MASK_LOAD(_mm512_mask_loadu_epi8, __m512i, __mmask64, 64, 1),
    MASKZ_LOAD(_mm512_maskz_loadu_epi8, __m512i, __mmask64, 64, 1),
    MASK_LOAD(_mm512_mask_loadu_epi16, __m512i, __mmask32, 32, 2),
    MASKZ_LOAD(_mm512_maskz_loadu_epi16, __m512i, __mmask32, 32, 2),
    MASK_LOAD(_mm512_mask_load_epi32, __m512i, __mmask16, 16, 4),
    MASK_LOAD(_mm512_mask_loadu_epi32, __m512i, __mmask16, 16, 4),
    MASK_LOAD(_mm512_mask_load_ps, __m512, __mmask16, 16, 4),
    MASK_LOAD(_mm512_mask_loadu_ps, __m512, __mmask16, 16, 4),
    MASKZ_LOAD(_mm512_maskz_load_epi32, __m512i, __mmask16, 16, 4),
    MASKZ_LOAD(_mm512_maskz_loadu_epi32, __m512i, __mmask16, 16, 4),
    MASKZ_LOAD(_mm512_maskz_load_ps, __m512, __mmask16, 16, 4),
    MASKZ_LOAD(_mm512_maskz_loadu_ps, __m512, __mmask16, 16, 4),
    MASK_LOAD(_mm512_mask_load_epi64, __m512i, __mmask8, 8, 8),
    MASK_LOAD(_mm512_mask_loadu_epi64, __m512i, __mmask8, 8, 8),
    MASK_LOAD(_mm512_mask_load_pd, __m512d, __mmask8, 8, 8),
    MASK_LOAD(_mm512_mask_loadu_pd, __m512d, __mmask8, 8, 8),
    MASKZ_LOAD(_mm512_maskz_load_epi64, __m512i, __mmask8, 8, 8),
    MASKZ_LOAD(_mm512_maskz_loadu_epi64, __m512i, __mmask8, 8, 8),
    MASKZ_LOAD(_mm512_maskz_load_pd, __m512d, __mmask8, 8, 8),
    MASKZ_LOAD(_mm512_maskz_loadu_pd, __m512d, __mmask8, 8, 8),
};

// Edge masks (none, all, first and last lane, lanes around the half, one
// half only, bits above the lane count only) and random ones.
std::vector<uint64_t> Masks(int n) {
  const uint64_t lanes = n == 64 ? ~0ull : (1ull << n) - 1, half = n / 2;
  std::vector<uint64_t> m = {0, ~0ull, 1, 1ull << (n - 1), 3ull << (half - 1),
                             lanes & ~((1ull << half) - 1), (1ull << half) - 1, ~lanes};
  std::mt19937_64 rng(n);
  for (int i = 0; i < 16; i++) m.push_back(rng());
  return m;
}
uint64_t Selected(uint64_t k, int n) { return n == 64 ? k : k & ((1ull << n) - 1); }
int Lowest(uint64_t sel) { return __builtin_ctzll(sel); }
int Highest(uint64_t sel) { return 63 - __builtin_clzll(sel); }

const unsigned char *Source() {
  static unsigned char s[64];
  for (int i = 0; i < 64; i++) s[i] = static_cast<unsigned char>(0xC0 + i);
  return s;
}

TEST(Memory512, MaskedLoadsReadOnlySelectedLanes) {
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
            const unsigned char want = (sel >> i & 1) ? static_cast<unsigned char>(at) : f.zero ? 0 : Source()[at];
            ASSERT_EQ(out[at], want) << f.name << " k=" << std::hex << k;
          }
      }
    }
  }
}

// The zero-masked expanding loads read exactly popcount(k) elements: with
// those ending at the end of the readable page (and nothing for k = 0, at
// an inaccessible address) they give element j in the j-th selected lane.
TEST(Memory512, ExpandLoadsReadOnlyTheirElements) {
  GuardedPage page;
  for (size_t b = 0; b < page.Size(); b++) page.Front()[b] = static_cast<unsigned char>(b * 13 + 7);
  struct Form {
    const char *name;
    void (*fn)(uint64_t, const void *, unsigned char *);
    int n, eb;
  } forms[] = {
      {"epi8", [](uint64_t k, const void *p, unsigned char *o) { To(o, _mm512_maskz_expandloadu_epi8(k, p)); }, 64, 1},
      {"epi16", [](uint64_t k, const void *p, unsigned char *o) {
         To(o, _mm512_maskz_expandloadu_epi16((__mmask32)k, p)); }, 32, 2},
      {"epi32", [](uint64_t k, const void *p, unsigned char *o) {
         To(o, _mm512_maskz_expandloadu_epi32((__mmask16)k, p)); }, 16, 4},
      {"ps", [](uint64_t k, const void *p, unsigned char *o) {
         To(o, _mm512_maskz_expandloadu_ps((__mmask16)k, p)); }, 16, 4},
      {"epi64", [](uint64_t k, const void *p, unsigned char *o) {
         To(o, _mm512_maskz_expandloadu_epi64((__mmask8)k, p)); }, 8, 8},
      {"pd", [](uint64_t k, const void *p, unsigned char *o) {
         To(o, _mm512_maskz_expandloadu_pd((__mmask8)k, p)); }, 8, 8},
      {"epi8_neon", [](uint64_t k, const void *p, unsigned char *o) {
         To(o, _mm512_maskz_expandloadu_epi8_neon(k, p)); }, 64, 1},
      {"epi16_neon", [](uint64_t k, const void *p, unsigned char *o) {
         To(o, _mm512_maskz_expandloadu_epi16_neon((__mmask32)k, p)); }, 32, 2},
      {"epi32_neon", [](uint64_t k, const void *p, unsigned char *o) {
         To(o, _mm512_maskz_expandloadu_epi32_neon((__mmask16)k, p)); }, 16, 4},
      {"ps_neon", [](uint64_t k, const void *p, unsigned char *o) {
         To(o, _mm512_maskz_expandloadu_ps_neon((__mmask16)k, p)); }, 16, 4},
      {"epi64_neon", [](uint64_t k, const void *p, unsigned char *o) {
         To(o, _mm512_maskz_expandloadu_epi64_neon((__mmask8)k, p)); }, 8, 8},
      {"pd_neon", [](uint64_t k, const void *p, unsigned char *o) {
         To(o, _mm512_maskz_expandloadu_pd_neon((__mmask8)k, p)); }, 8, 8},
  };
  for (const auto &f : forms)
    for (uint64_t k : Masks(f.n)) {
      const uint64_t sel = Selected(k, f.n);
      const int count = __builtin_popcountll(sel);
      const unsigned char *p = count ? page.Edge(count * f.eb) : page.Front() - 128;
      unsigned char out[64];
      f.fn(k, p, out);
      int j = 0;
      for (int i = 0; i < f.n; i++) {
        const unsigned char *want = (sel >> i & 1) ? p + f.eb * j++ : nullptr;
        for (int b = 0; b < f.eb; b++)
          ASSERT_EQ(out[i * f.eb + b], want ? want[b] : 0) << f.name << " k=" << std::hex << k;
      }
    }
}

// Writes happen only inside [p, p + len): the rest of the page keeps its
// canary; `check` sees the written bytes, which it then restores.
template <typename Check>
void ExpectOnly(GuardedPage &page, unsigned char *p, size_t len, Check check, const char *what) {
  check(p);
  std::memset(p, kCanary, len);
  for (size_t i = 0; i < page.Size(); i++)
    ASSERT_EQ(page.Front()[i], kCanary) << what << ": stray write at " << i;
}

TEST(Memory512, CompressStoresWriteExactlyTheirElements) {
  GuardedPage page;
  std::memset(page.Front(), kCanary, page.Size());
  unsigned char a[64];
  for (int b = 0; b < 64; b++) a[b] = static_cast<unsigned char>(0x40 + b);
  struct Form {
    const char *name;
    void (*fn)(void *, uint64_t, const unsigned char *);
    int n, eb;
  } forms[] = {
      {"compressstoreu_epi32", [](void *p, uint64_t k, const unsigned char *v) {
         _mm512_mask_compressstoreu_epi32(p, (__mmask16)k, From<__m512i>(v)); }, 16, 4},
      {"compressstoreu_ps", [](void *p, uint64_t k, const unsigned char *v) {
         _mm512_mask_compressstoreu_ps(p, (__mmask16)k, From<__m512>(v)); }, 16, 4},
      {"compressstoreu_epi64", [](void *p, uint64_t k, const unsigned char *v) {
         _mm512_mask_compressstoreu_epi64(p, (__mmask8)k, From<__m512i>(v)); }, 8, 8},
      {"compressstoreu_pd", [](void *p, uint64_t k, const unsigned char *v) {
         _mm512_mask_compressstoreu_pd(p, (__mmask8)k, From<__m512d>(v)); }, 8, 8},
      {"compressstoreu_epi8", [](void *p, uint64_t k, const unsigned char *v) {
         _mm512_mask_compressstoreu_epi8(p, k, From<__m512i>(v)); }, 64, 1},
      {"compressstoreu_epi16", [](void *p, uint64_t k, const unsigned char *v) {
         _mm512_mask_compressstoreu_epi16(p, (__mmask32)k, From<__m512i>(v)); }, 32, 2},
      {"compressstoreu_epi32_neon", [](void *p, uint64_t k, const unsigned char *v) {
         _mm512_mask_compressstoreu_epi32_neon(p, (__mmask16)k, From<__m512i>(v)); }, 16, 4},
      {"compressstoreu_ps_neon", [](void *p, uint64_t k, const unsigned char *v) {
         _mm512_mask_compressstoreu_ps_neon(p, (__mmask16)k, From<__m512>(v)); }, 16, 4},
      {"compressstoreu_epi64_neon", [](void *p, uint64_t k, const unsigned char *v) {
         _mm512_mask_compressstoreu_epi64_neon(p, (__mmask8)k, From<__m512i>(v)); }, 8, 8},
      {"compressstoreu_pd_neon", [](void *p, uint64_t k, const unsigned char *v) {
         _mm512_mask_compressstoreu_pd_neon(p, (__mmask8)k, From<__m512d>(v)); }, 8, 8},
  };
  for (const auto &f : forms)
    for (uint64_t k : Masks(f.n)) {
      const uint64_t sel = Selected(k, f.n);
      const int count = __builtin_popcountll(sel);
      if (count == 0) {  // nothing is written
        f.fn(page.Front() - 128, k, a);
        continue;
      }
      // The packed elements end exactly at the end of the readable page.
      unsigned char *p = page.Edge(count * f.eb);
      f.fn(p, k, a);
      ExpectOnly(page, p, count * f.eb, [&](unsigned char *q) {
        int j = 0;
        for (int i = 0; i < f.n; i++)
          if (sel >> i & 1) {
            ASSERT_EQ(std::memcmp(q + j * f.eb, a + i * f.eb, f.eb), 0) << f.name << " lane " << i;
            j++;
          }
      }, f.name);
    }
}

// The extended stores write 16 packed slots (4, 2 or 1 bytes by the code),
// the masked ones only the selected slots; a code outside the table writes
// nothing, even at an inaccessible address.
TEST(Memory512, ExtendedStoresWriteTheirSlotsOnly) {
  GuardedPage page;
  std::memset(page.Front(), kCanary, page.Size());
  unsigned char raw[64];
  for (int b = 0; b < 64; b++) raw[b] = static_cast<unsigned char>(0x11 * (b % 15) + b);
  const __m512i vi = From<__m512i>(raw);
  const float fl[16] = {300.0f, -1.0f, NAN, 5e9f, -1.5f, 0.5f, 65535.0f, -40000.0f,
                        1.0f, 2.0f, 255.9f, -128.5f, 1e-8f, -0.0f, 70000.0f, 3.0f};
  const __m512 vf = From<__m512>(reinterpret_cast<const unsigned char *>(fl));
  const int size_i[8] = {4, 1, 1, 2, 2, 0, 0, 0}, size_f[8] = {4, 2, 1, 1, 2, 2, 0, 0};
  for (int conv = -1; conv < 8; conv++)
    for (uint64_t k : Masks(16)) {
      const uint64_t sel = Selected(k, 16);
      for (int ps = 0; ps < 2; ps++) {
        const int size = conv < 0 ? 0 : ps ? size_f[conv] : size_i[conv];
        for (int masked = 0; masked < 2; masked++) {
          const uint64_t s = masked ? sel : 0xFFFF;
          unsigned char *p = size && s ? page.Edge(16 * size) : page.Front() - 128;
          if (ps && masked)
            _mm512_mask_extstore_ps(p, (__mmask16)k, vf, (_MM_DOWNCONV_PS_ENUM)conv, 0);
          else if (ps)
            _mm512_extstore_ps(p, vf, (_MM_DOWNCONV_PS_ENUM)conv, 0);
          else if (masked)
            _mm512_mask_extstore_epi32(p, (__mmask16)k, vi, (_MM_DOWNCONV_EPI32_ENUM)conv, 0);
          else
            _mm512_extstore_epi32(p, vi, (_MM_DOWNCONV_EPI32_ENUM)conv, 0);
          if (!size || !s) continue;
          ExpectOnly(page, p, 16 * size, [&](unsigned char *q) {
            for (int i = 0; i < 16; i++)
              for (int b = 0; b < size; b++)
                if (!(s >> i & 1)) ASSERT_EQ(q[i * size + b], kCanary) << "conv " << conv << " slot " << i;
          }, "extstore");
        }
      }
    }
  // The float codes' values: truncation toward zero to 32 bits, low bits kept.
  unsigned char *p = page.Edge(16);
  _mm512_extstore_ps(p, vf, _MM_DOWNCONV_PS_UINT8, 0);
  EXPECT_EQ(p[0], 0x2C);  // 300.0
  EXPECT_EQ(p[1], 0x00);  // -1.0
  EXPECT_EQ(p[2], 0x00);  // NaN
  EXPECT_EQ(p[3], 0xFF);  // 5e9 saturates to 0xFFFFFFFF
  _mm512_extstore_ps(p, vf, _MM_DOWNCONV_PS_SINT8, 0);
  EXPECT_EQ(p[4], 0xFF);  // -1.5 -> -1
  std::memset(page.Front(), kCanary, page.Size());
}

// Element i at base + index_i x scale in 64-bit arithmetic, for scales
// x86 does not take as well.
TEST(Memory512, GathersTakeAnyScale) {
  std::vector<unsigned char> table(1 << 16);
  for (size_t i = 0; i < table.size(); i++) table[i] = static_cast<unsigned char>(i * 7 + (i >> 8));
  unsigned char *base = table.data() + table.size() / 2;
  std::mt19937 rng(5);
  for (int scale : {0, 3, 5, 16, 100, -4, -1}) {
    for (int round = 0; round < 4; round++) {
      int32_t idx[16];
      for (int &x : idx) x = static_cast<int32_t>(rng() % 301) - 150;
      const __m512i vindex = From<__m512i>(reinterpret_cast<unsigned char *>(idx));
      unsigned char r[64], want[64];
      To(r, _mm512_i32gather_epi32(vindex, base, scale));
      for (int i = 0; i < 16; i++) std::memcpy(want + 4 * i, base + int64_t{idx[i]} * scale, 4);
      ASSERT_EQ(std::memcmp(r, want, 64), 0) << "epi32 scale " << scale;
      To(r, _mm512_i32gather_pd(FromBytes<__m256i>(idx), base, scale));
      for (int i = 0; i < 8; i++) std::memcpy(want + 8 * i, base + int64_t{idx[i]} * scale, 8);
      ASSERT_EQ(std::memcmp(r, want, 64), 0) << "pd scale " << scale;
    }
  }
}

#if TROVEC_EXPECTED_VL == 32
// libtrovec only: libtrovec512 gets the following names with their NEON forms.

TEST(Memory512, ScattersTakeAnyScaleAndLeaveTheHighestLane) {
  std::vector<unsigned char> table(1 << 12), want(1 << 12);
  unsigned char *base = table.data() + table.size() / 2;
  std::mt19937 rng(9);
  int32_t idx[16];
  unsigned char a[64];
  for (int b = 0; b < 64; b++) a[b] = static_cast<unsigned char>(b + 1);
  for (int scale : {1, 3, 8, 12, -4}) {
    for (int round = 0; round < 6; round++) {
      for (int &x : idx) x = static_cast<int32_t>(rng() % 9) - 4;  // many repeats
      std::fill(table.begin(), table.end(), 0);
      std::fill(want.begin(), want.end(), 0);
      _mm512_i32scatter_epi32(base, From<__m512i>(reinterpret_cast<unsigned char *>(idx)), From<__m512i>(a), scale);
      for (int i = 0; i < 16; i++)
        std::memcpy(want.data() + want.size() / 2 + int64_t{idx[i]} * scale, a + 4 * i, 4);
      ASSERT_EQ(table, want) << "scale " << scale;
    }
  }
  // Every lane on one address: lane 15's element stays.
  for (int &x : idx) x = 2;
  _mm512_i32scatter_ps(base, From<__m512i>(reinterpret_cast<unsigned char *>(idx)), From<__m512>(a), 4);
  EXPECT_EQ(std::memcmp(base + 8, a + 60, 4), 0);
}

// The extended scatters store each element as the extended stores convert
// it for the same code; codes outside the table write nothing. The
// extended gathers read nothing for such a code and give zero.
TEST(Memory512, ExtendedScattersAndGathersFollowTheConversionCodes) {
  GuardedPage page;
  int32_t idx[16];
  for (int i = 0; i < 16; i++) idx[i] = 15 - i;
  const __m512i vindex = From<__m512i>(reinterpret_cast<unsigned char *>(idx));
  const float fl[16] = {300.0f, -1.0f, NAN, 5e9f, -1.5f, 0.5f, 65535.0f, -40000.0f,
                        1.0f, 2.0f, 255.9f, -128.5f, 1e-8f, -0.0f, 70000.0f, 3.0f};
  const __m512 vf = From<__m512>(reinterpret_cast<const unsigned char *>(fl));
  for (int conv = 0; conv < 6; conv++) {
    unsigned char packed[64], *p = page.Edge(64);
    std::memset(packed, 0, sizeof packed);
    std::memset(page.Front(), kCanary, page.Size());
    _mm512_extstore_ps(packed, vf, (_MM_DOWNCONV_PS_ENUM)conv, 0);
    const int size = conv == 0 ? 4 : conv == 2 || conv == 3 ? 1 : 2;
    // Indices 15 .. 0 at scale `size`: the packed slots, reversed.
    _mm512_i32extscatter_ps(p, vindex, vf, (_MM_DOWNCONV_PS_ENUM)conv, size, 0);
    for (int i = 0; i < 16; i++)
      ASSERT_EQ(std::memcmp(p + (15 - i) * size, packed + i * size, size), 0) << "conv " << conv << " lane " << i;
  }
  for (int conv : {-1, 5, 6, 7, 100}) {
    _mm512_i32extscatter_epi32(page.Front() - 128, vindex, From<__m512i>(reinterpret_cast<const unsigned char *>(fl)),
                               (_MM_DOWNCONV_EPI32_ENUM)conv, 4, 0);
    if (conv != 5)
      _mm512_i32extscatter_ps(page.Front() - 128, vindex, vf, (_MM_DOWNCONV_PS_ENUM)conv, 4, 0);
    unsigned char r[64];
    To(r, _mm512_i32extgather_epi32(vindex, page.Front() - 128, (_MM_UPCONV_EPI32_ENUM)conv, 4, 0));
    for (unsigned char b : r) ASSERT_EQ(b, 0) << "conv " << conv;
    if (conv != 5) {
      To(r, _mm512_i32extgather_ps(vindex, page.Front() - 128, (_MM_UPCONV_PS_ENUM)conv, 4, 0));
      for (unsigned char b : r) ASSERT_EQ(b, 0) << "conv " << conv;
    }
  }
}
#endif

}  // namespace
