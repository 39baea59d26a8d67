// 512-bit memory forms between guard pages and canaries: masked loads
// read only the bytes of their selected lanes (the others may lie in an
// inaccessible page, and a zero mask reads nothing), compressing and
// extended stores write exactly their packed slots, codes outside the
// conversion tables write (or read) nothing, and gathers and scatters take
// any scale as a plain multiplier, scatters leaving the highest lane where
// addresses overlap. Masked gathers, scatters and extended loads touch
// only their selected lanes' elements; prefetches touch nothing. Both
// builds run every test (libtrovec512 with the NEON forms of the gathers
// and scatters).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "masked_memory_checks.h"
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

using namespace masked_memory;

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
const unsigned char *Source() {
  static unsigned char s[64];
  for (int i = 0; i < 64; i++) s[i] = static_cast<unsigned char>(0xC0 + i);
  return s;
}

TEST(Memory512, MaskedLoadsReadOnlySelectedLanes) {
  ExpectLoadsReadOnlySelectedLanes<64>(kLoads, Source(), Masks);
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
// Gathers and scatters between guard pages: selected lanes address the
// readable page (negative indices below the middle too), masked-off lanes
// the inaccessible page before it, so a read or write of an unselected
// lane faults. Scales x86 takes and others (plain multipliers).
constexpr int kScales[] = {1, 2, 4, 8, 3, -4};

// Lane index i: inside the readable page (a few distinct ones where
// `few`, so scatter addresses coincide) when selected, else into the page
// before it.
struct Lanes {
  int64_t idx[16];
};
Lanes PickIndices(std::mt19937 &rng, uint64_t sel, int n, int scale, int eb, size_t half, bool few) {
  Lanes l{};
  const int64_t span = (static_cast<int64_t>(half) - 16) / std::abs(scale);
  for (int i = 0; i < n; i++) {
    if (sel >> i & 1)
      l.idx[i] = few ? static_cast<int64_t>(rng() % 5) - 2 : static_cast<int64_t>(rng() % (2 * span + 1)) - span;
    else
      l.idx[i] = -(static_cast<int64_t>(half) + 64 + eb) / scale;  // lands in the front guard page
  }
  return l;
}
// The index vector: 32-bit or 64-bit lanes (iw bytes), 64 bytes.
void IndexBytes(const Lanes &l, int n, int iw, unsigned char *out) {
  std::memset(out, 0, 64);
  for (int i = 0; i < n; i++) {
    if (iw == 4) {
      const int32_t v = static_cast<int32_t>(l.idx[i]);
      std::memcpy(out + 4 * i, &v, 4);
    } else {
      std::memcpy(out + 8 * i, &l.idx[i], 8);
    }
  }
}

// Element of a 32-bit lane read by a conversion code (is_ps: the float
// table), as the x86 definition gives it; size 0 for a code outside it.
int UpSize(int conv, bool is_ps) {
  static const int si[5] = {4, 1, 1, 2, 2}, sf[6] = {4, 2, 1, 1, 2, 2};
  return is_ps ? (conv >= 0 && conv < 6 ? sf[conv] : 0) : (conv >= 0 && conv < 5 ? si[conv] : 0);
}
uint32_t UpConvert(const unsigned char *p, int conv, bool is_ps) {
  uint32_t u = 0;
  std::memcpy(&u, p, UpSize(conv, is_ps));
  const int size = UpSize(conv, is_ps);
  const bool sign = is_ps ? conv == 3 || conv == 5 : conv == 2 || conv == 4;
  if (sign && size < 4 && (u >> (8 * size - 1) & 1)) u |= ~0u << (8 * size);
  if (!is_ps || conv == 0) return u;
  float f;
  if (conv == 1) {
    __fp16 h;
    std::memcpy(&h, p, 2);
    f = h;
  } else {
    f = sign ? static_cast<float>(static_cast<int32_t>(u)) : static_cast<float>(u);
  }
  std::memcpy(&u, &f, 4);
  return u;
}

using GatherFn = void (*)(const unsigned char *src, uint64_t k, const unsigned char *idx, const void *base,
                          int conv, int scale, unsigned char *out);
struct GatherForm {
  const char *name;
  GatherFn fn;
  int n, eb, iw;
  bool lo;    // lanes 8-15 of the result are zero
  int convs;  // 0: no conversion; 5 integer codes; 6 float codes
};
#define MGATHER(fn, V, IV, kt, n, eb, iw, lo)                                \
  {#fn, [](const unsigned char *s, uint64_t k, const unsigned char *x, const void *b, int, int sc, \
           unsigned char *o) { To(o, fn(From<V>(s), (kt)k, From<IV>(x), b, sc)); }, n, eb, iw, lo, 0}
#define MEXTGATHER(fn, V, kt, n, eb, iw, lo, convs, ct)                      \
  {#fn, [](const unsigned char *s, uint64_t k, const unsigned char *x, const void *b, int c, int sc, \
           unsigned char *o) { To(o, fn(From<V>(s), (kt)k, From<__m512i>(x), b, (ct)c, sc, 0)); }, \
   n, eb, iw, lo, convs}
const GatherForm kGathers[] = {
    MGATHER(_mm512_mask_i32gather_epi32, __m512i, __m512i, __mmask16, 16, 4, 4, false),
    MGATHER(_mm512_mask_i32gather_ps, __m512, __m512i, __mmask16, 16, 4, 4, false),
    MGATHER(_mm512_mask_i32gather_epi64, __m512i, __m256i, __mmask8, 8, 8, 4, false),
    MGATHER(_mm512_mask_i32gather_pd, __m512d, __m256i, __mmask8, 8, 8, 4, false),
    MGATHER(_mm512_mask_i64gather_epi32, __m256i, __m512i, __mmask8, 8, 4, 8, false),
    MGATHER(_mm512_mask_i64gather_ps, __m256, __m512i, __mmask8, 8, 4, 8, false),
    MGATHER(_mm512_mask_i64gather_epi64, __m512i, __m512i, __mmask8, 8, 8, 8, false),
    MGATHER(_mm512_mask_i64gather_pd, __m512d, __m512i, __mmask8, 8, 8, 8, false),
    MGATHER(_mm512_mask_i32logather_epi64, __m512i, __m512i, __mmask8, 8, 8, 4, false),
    MGATHER(_mm512_mask_i32logather_pd, __m512d, __m512i, __mmask8, 8, 8, 4, false),
    MGATHER(_mm512_mask_i64gather_epi32lo, __m512i, __m512i, __mmask8, 8, 4, 8, true),
    MGATHER(_mm512_mask_i64gather_pslo, __m512, __m512i, __mmask8, 8, 4, 8, true),
    MEXTGATHER(_mm512_mask_i32extgather_epi32, __m512i, __mmask16, 16, 4, 4, false, 5, _MM_UPCONV_EPI32_ENUM),
    MEXTGATHER(_mm512_mask_i32extgather_ps, __m512, __mmask16, 16, 4, 4, false, 6, _MM_UPCONV_PS_ENUM),
    MEXTGATHER(_mm512_mask_i64extgather_epi32lo, __m512i, __mmask8, 8, 4, 8, true, 5, _MM_UPCONV_EPI32_ENUM),
    MEXTGATHER(_mm512_mask_i64extgather_pslo, __m512, __mmask8, 8, 4, 8, true, 6, _MM_UPCONV_PS_ENUM),
    MEXTGATHER(_mm512_mask_i64extgather_epi64, __m512i, __mmask8, 8, 8, 8, false, 0, _MM_UPCONV_EPI64_ENUM),
    MEXTGATHER(_mm512_mask_i64extgather_pd, __m512d, __mmask8, 8, 8, 8, false, 0, _MM_UPCONV_PD_ENUM),
    MEXTGATHER(_mm512_mask_i32loextgather_epi64, __m512i, __mmask8, 8, 8, 4, false, 0, _MM_UPCONV_EPI64_ENUM),
    MEXTGATHER(_mm512_mask_i32loextgather_pd, __m512d, __mmask8, 8, 8, 4, false, 0, _MM_UPCONV_PD_ENUM),
};

TEST(Memory512, MaskedGathersReadOnlySelectedLanes) {
  GuardedPage page;
  for (size_t b = 0; b < page.Size(); b++) page.Front()[b] = static_cast<unsigned char>(b * 29 + (b >> 7));
  unsigned char *base = page.Front() + page.Size() / 2;
  std::mt19937 rng(21);
  for (const auto &f : kGathers)
    for (int conv = 0; conv < std::max(f.convs, 1) + (f.convs ? 2 : 0); conv++)
      for (int scale : kScales)
        for (uint64_t k : Masks(f.n)) {
          const uint64_t sel = Selected(k, f.n);
          const int code = conv < std::max(f.convs, 1) ? conv : conv == f.convs ? 7 : -1;  // then two bad codes
          const Lanes l = PickIndices(rng, sel, f.n, scale, f.eb, page.Size() / 2, false);
          unsigned char idx[64], out[64];
          IndexBytes(l, f.n, f.iw, idx);
          f.fn(Source(), k, idx, base, code, scale, out);
          for (int i = 0; i < 64 / f.eb; i++) {
            unsigned char want[8];
            if (i >= f.n) {
              std::memset(want, 0, 8);  // lanes 8-15 of a lower-half result
            } else if (!(sel >> i & 1)) {
              std::memcpy(want, Source() + i * f.eb, f.eb);
            } else if (f.convs) {
              const uint32_t v = UpSize(code, f.convs == 6) ? UpConvert(base + l.idx[i] * scale, code, f.convs == 6) : 0;
              std::memcpy(want, &v, 4);
            } else {
              std::memcpy(want, base + l.idx[i] * scale, f.eb);
            }
            if (!f.lo && i >= f.n) continue;
            ASSERT_EQ(std::memcmp(out + i * f.eb, want, f.eb), 0)
                << f.name << " conv " << code << " scale " << scale << " k=" << std::hex << k << " lane " << std::dec << i;
          }
        }
}

// Masked scatters write only their selected lanes, in ascending lane
// order (indices repeat often: the highest lane is left); the rest of the
// readable page keeps its canary. The 32-bit extended scatters store each
// element as the extended store of the same code converts it.
using ScatterFn = void (*)(void *base, uint64_t k, const unsigned char *idx, const unsigned char *a, int conv,
                           int scale);
struct ScatterForm {
  const char *name;
  ScatterFn fn;
  int n, eb, iw;
  int convs;  // 0: no conversion; 5 integer codes; 6 float codes
};
#define MSCATTER(fn, V, IV, kt, n, eb, iw)                                   \
  {#fn, [](void *b, uint64_t k, const unsigned char *x, const unsigned char *a, int, int sc) { \
     fn(b, (kt)k, From<IV>(x), From<V>(a), sc); }, n, eb, iw, 0}
#define MEXTSCATTER(fn, V, kt, n, eb, iw, convs, ct)                         \
  {#fn, [](void *b, uint64_t k, const unsigned char *x, const unsigned char *a, int c, int sc) { \
     fn(b, (kt)k, From<__m512i>(x), From<V>(a), (ct)c, sc, 0); }, n, eb, iw, convs}
const ScatterForm kScatters[] = {
    MSCATTER(_mm512_mask_i32scatter_epi32, __m512i, __m512i, __mmask16, 16, 4, 4),
    MSCATTER(_mm512_mask_i32scatter_ps, __m512, __m512i, __mmask16, 16, 4, 4),
    MSCATTER(_mm512_mask_i32scatter_epi64, __m512i, __m256i, __mmask8, 8, 8, 4),
    MSCATTER(_mm512_mask_i32scatter_pd, __m512d, __m256i, __mmask8, 8, 8, 4),
    MSCATTER(_mm512_mask_i64scatter_epi32, __m256i, __m512i, __mmask8, 8, 4, 8),
    MSCATTER(_mm512_mask_i64scatter_ps, __m256, __m512i, __mmask8, 8, 4, 8),
    MSCATTER(_mm512_mask_i64scatter_epi64, __m512i, __m512i, __mmask8, 8, 8, 8),
    MSCATTER(_mm512_mask_i64scatter_pd, __m512d, __m512i, __mmask8, 8, 8, 8),
    MSCATTER(_mm512_mask_i32loscatter_epi64, __m512i, __m512i, __mmask8, 8, 8, 4),
    MSCATTER(_mm512_mask_i32loscatter_pd, __m512d, __m512i, __mmask8, 8, 8, 4),
    MSCATTER(_mm512_mask_i64scatter_epi32lo, __m512i, __m512i, __mmask8, 8, 4, 8),
    MSCATTER(_mm512_mask_i64scatter_pslo, __m512, __m512i, __mmask8, 8, 4, 8),
    MEXTSCATTER(_mm512_mask_i32extscatter_epi32, __m512i, __mmask16, 16, 4, 4, 5, _MM_DOWNCONV_EPI32_ENUM),
    MEXTSCATTER(_mm512_mask_i32extscatter_ps, __m512, __mmask16, 16, 4, 4, 6, _MM_DOWNCONV_PS_ENUM),
    MEXTSCATTER(_mm512_mask_i64extscatter_epi32lo, __m512i, __mmask8, 8, 4, 8, 5, _MM_DOWNCONV_EPI32_ENUM),
    MEXTSCATTER(_mm512_mask_i64extscatter_pslo, __m512, __mmask8, 8, 4, 8, 6, _MM_DOWNCONV_PS_ENUM),
    MEXTSCATTER(_mm512_mask_i64extscatter_epi64, __m512i, __mmask8, 8, 8, 8, 0, _MM_DOWNCONV_EPI64_ENUM),
    MEXTSCATTER(_mm512_mask_i64extscatter_pd, __m512d, __mmask8, 8, 8, 8, 0, _MM_DOWNCONV_PD_ENUM),
    MEXTSCATTER(_mm512_mask_i32loextscatter_epi64, __m512i, __mmask8, 8, 8, 4, 0, _MM_DOWNCONV_EPI64_ENUM),
    MEXTSCATTER(_mm512_mask_i32loextscatter_pd, __m512d, __mmask8, 8, 8, 4, 0, _MM_DOWNCONV_PD_ENUM),
};

TEST(Memory512, MaskedScattersWriteOnlySelectedLanesInOrder) {
  GuardedPage page;
  std::vector<unsigned char> want(page.Size());
  const size_t half = page.Size() / 2;
  unsigned char *base = page.Front() + half;
  const float fl[16] = {300.0f, -1.0f, NAN, 5e9f, -1.5f, 0.5f, 65535.0f, -40000.0f,
                        1.0f, 2.0f, 255.9f, -128.5f, 1e-8f, -0.0f, 70000.0f, 3.0f};
  unsigned char a[64];
  std::mt19937 rng(33);
  for (const auto &f : kScatters) {
    if (f.convs == 6) std::memcpy(a, fl, 64);
    else for (int b = 0; b < 64; b++) a[b] = static_cast<unsigned char>(rng());
    for (int code = 0; code < std::max(f.convs, 1) + (f.convs ? 2 : 0); code++) {
      const int conv = code < std::max(f.convs, 1) ? code : code == f.convs ? 7 : -1;
      // The converted elements, packed as the extended store lays them.
      unsigned char packed[64];
      int size = f.eb;
      if (f.convs == 5) {
        size = UpSize(conv, false);
        _mm512_extstore_epi32(packed, From<__m512i>(a), (_MM_DOWNCONV_EPI32_ENUM)conv, 0);
      } else if (f.convs == 6) {
        size = UpSize(conv, true);
        _mm512_extstore_ps(packed, From<__m512>(a), (_MM_DOWNCONV_PS_ENUM)conv, 0);
      } else {
        std::memcpy(packed, a, 64);
      }
      for (int scale : kScales)
        for (uint64_t k : Masks(f.n))
          for (bool few : {false, true}) {
            const uint64_t sel = Selected(k, f.n);
            const Lanes l = PickIndices(rng, sel, f.n, scale, f.eb, half, few);
            unsigned char idx[64];
            IndexBytes(l, f.n, f.iw, idx);
            std::memset(page.Front(), kCanary, page.Size());
            std::memset(want.data(), kCanary, want.size());
            for (int i = 0; i < f.n && size; i++)
              if (sel >> i & 1) std::memcpy(want.data() + half + l.idx[i] * scale, packed + i * size, size);
            f.fn(base, k, idx, a, conv, scale);
            ASSERT_EQ(std::memcmp(page.Front(), want.data(), want.size()), 0)
                << f.name << " conv " << conv << " scale " << scale << " k=" << std::hex << k;
          }
    }
  }
}

// The masked extended loads read, with their conversion, only the
// elements their selected lanes take by the broadcast code (0 element i,
// 1 element 0, 2 element i mod 4): those before the lowest one lie in the
// guard page before, those after the highest in the one after. A mask
// with no lane, or a code outside a table, reads nothing and gives src
// (zero in the selected lanes for a bad code).
TEST(Memory512, MaskedExtendedLoadsReadOnlyWhatSelectedLanesTake) {
  GuardedPage page;
  for (size_t b = 0; b < page.Size(); b++) page.Front()[b] = static_cast<unsigned char>(b * 37 + 5);
  using Fn = void (*)(const unsigned char *src, uint64_t k, const void *p, int conv, int bc, unsigned char *out);
  struct Form {
    const char *name;
    Fn fn;
    int n, eb, convs;
  } forms[] = {
      {"epi32", [](const unsigned char *s, uint64_t k, const void *p, int c, int bc, unsigned char *o) {
         To(o, _mm512_mask_extload_epi32(From<__m512i>(s), (__mmask16)k, p, (_MM_UPCONV_EPI32_ENUM)c, bc, 0)); },
       16, 4, 5},
      {"ps", [](const unsigned char *s, uint64_t k, const void *p, int c, int bc, unsigned char *o) {
         To(o, _mm512_mask_extload_ps(From<__m512>(s), (__mmask16)k, p, (_MM_UPCONV_PS_ENUM)c, bc, 0)); },
       16, 4, 6},
      {"epi64", [](const unsigned char *s, uint64_t k, const void *p, int c, int bc, unsigned char *o) {
         To(o, _mm512_mask_extload_epi64(From<__m512i>(s), (__mmask8)k, p, (_MM_UPCONV_EPI64_ENUM)c, bc, 0)); },
       8, 8, 0},
      {"pd", [](const unsigned char *s, uint64_t k, const void *p, int c, int bc, unsigned char *o) {
         To(o, _mm512_mask_extload_pd(From<__m512d>(s), (__mmask8)k, p, (_MM_UPCONV_PD_ENUM)c, bc, 0)); },
       8, 8, 0},
  };
  for (const auto &f : forms)
    for (int code = 0; code < std::max(f.convs, 1) + 2; code++)
      for (int bc = -1; bc < 5; bc++)
        for (uint64_t k : Masks(f.n)) {
          // the 64-bit forms ignore the code: codes 1 and 2 act as 0
          const int conv = f.convs == 0 ? code : code < f.convs ? code : code == f.convs ? 9 : -3;
          const int size = f.convs ? UpSize(conv, f.convs == 6) : 8;
          const bool good = size && bc >= 0 && bc <= 2;
          const uint64_t sel = Selected(k, f.n);
          unsigned char out[64];
          auto elem = [&](int i) { return bc == 0 ? i : bc == 1 ? 0 : i % 4; };
          if (!sel || !good) {
            f.fn(Source(), k, page.Front() - 4096, conv, bc, out);
          } else {
            int lo = f.n, hi = -1;
            for (int i = 0; i < f.n; i++)
              if (sel >> i & 1) lo = std::min(lo, elem(i)), hi = std::max(hi, elem(i));
            for (const unsigned char *p : {static_cast<const unsigned char *>(page.Front()) - lo * size,
                                           static_cast<const unsigned char *>(page.Edge((hi + 1) * size))}) {
              f.fn(Source(), k, p, conv, bc, out);
              for (int i = 0; i < f.n; i++) {
                unsigned char want[8];
                if (!(sel >> i & 1)) {
                  std::memcpy(want, Source() + i * f.eb, f.eb);
                } else if (f.convs) {
                  const uint32_t v = UpConvert(p + elem(i) * size, conv, f.convs == 6);
                  std::memcpy(want, &v, 4);
                } else {
                  std::memcpy(want, p + elem(i) * 8, 8);
                }
                ASSERT_EQ(std::memcmp(out + i * f.eb, want, f.eb), 0)
                    << f.name << " conv " << conv << " bc " << bc << " k=" << std::hex << k << " lane " << std::dec << i;
              }
            }
            continue;
          }
          for (int i = 0; i < f.n; i++) {
            unsigned char want[8] = {};
            if (!(sel >> i & 1)) std::memcpy(want, Source() + i * f.eb, f.eb);
            ASSERT_EQ(std::memcmp(out + i * f.eb, want, f.eb), 0)
                << f.name << " conv " << conv << " bc " << bc << " k=" << std::hex << k << " lane " << std::dec << i;
          }
        }
}

// The unmasked extended loads: the example values of the conversion and
// broadcast codes.
TEST(Memory512, ExtendedLoadsConvertAndBroadcast) {
  const unsigned char bytes[8] = {0x80, 0xFF, 0x00, 0x3C, 0x05, 0x00, 0x00, 0x00};
  __m512i r = _mm512_extload_epi32(bytes, _MM_UPCONV_EPI32_SINT8, 1, 0);
  for (int i = 0; i < 16; i++) EXPECT_EQ(r.__i32[i], -128);
  r = _mm512_extload_epi32(bytes, _MM_UPCONV_EPI32_UINT16, 1, 0);
  for (int i = 0; i < 16; i++) EXPECT_EQ(r.__i32[i], 0xFF80);
  __m512 f = _mm512_extload_ps(bytes + 2, _MM_UPCONV_PS_FLOAT16, 1, 0);
  for (int i = 0; i < 16; i++) EXPECT_EQ(f.__f32[i], 1.0f);
  const uint64_t q[4] = {1, 2, 3, 4};
  const __m512i d = _mm512_extload_epi64(q, _MM_UPCONV_EPI64_NONE, 2, 0);
  for (int i = 0; i < 8; i++) EXPECT_EQ(d.__u64[i], q[i % 4]);
  const __m512i z = _mm512_extload_epi64(q, _MM_UPCONV_EPI64_NONE, 3, 0);
  for (int i = 0; i < 8; i++) EXPECT_EQ(z.__u64[i], 0u);
}

// Prefetches have no result: for every hint (the library's _MM_HINT_*
// values and others) and mask, lanes addressing inaccessible pages raise
// no signal and leave memory as it was.
TEST(Memory512, PrefetchesTouchNothing) {
  GuardedPage page;
  std::memset(page.Front(), kCanary, page.Size());
  std::mt19937 rng(44);
  int32_t i32[16];
  int64_t i64[8];
  for (int hint : {0, 1, 2, 3, 4, 5, 6, 7, -1, 100})
    for (uint64_t k : {0ull, ~0ull, 0x5A5Aull, static_cast<unsigned long long>(rng())}) {
      for (int i = 0; i < 16; i++) i32[i] = static_cast<int32_t>(rng() % 8192) - 4096 - static_cast<int32_t>(page.Size());
      for (int i = 0; i < 8; i++) i64[i] = (i & 1) ? i32[i] : static_cast<int64_t>(rng());
      const __m512i v32 = FromBytes<__m512i>(i32), v64 = FromBytes<__m512i>(i64);
      const __m256i v256 = FromBytes<__m256i>(i32);
      void *base = page.Front() + page.Size() / 2;
      for (int scale : {1, 4, 8, -8}) {
        _mm512_prefetch_i32gather_ps(v32, base, scale, hint);
        _mm512_prefetch_i32gather_pd(v256, base, scale, hint);
        _mm512_prefetch_i64gather_ps(v64, base, scale, hint);
        _mm512_prefetch_i64gather_pd(v64, base, scale, hint);
        _mm512_prefetch_i32scatter_ps(base, v32, scale, hint);
        _mm512_prefetch_i32scatter_pd(base, v256, scale, hint);
        _mm512_prefetch_i64scatter_ps(base, v64, scale, hint);
        _mm512_prefetch_i64scatter_pd(base, v64, scale, hint);
        _mm512_prefetch_i32extgather_ps(v32, base, _MM_UPCONV_PS_NONE, scale, hint);
        _mm512_prefetch_i32extscatter_ps(base, v32, _MM_UPCONV_PS_NONE, scale, hint);
        _mm512_mask_prefetch_i32gather_ps(v32, (__mmask16)k, base, scale, hint);
        _mm512_mask_prefetch_i32gather_pd(v256, (__mmask8)k, base, scale, hint);
        _mm512_mask_prefetch_i64gather_ps(v64, (__mmask8)k, base, scale, hint);
        _mm512_mask_prefetch_i64gather_pd(v64, (__mmask8)k, base, scale, hint);
        _mm512_mask_prefetch_i32scatter_ps(base, (__mmask16)k, v32, scale, hint);
        _mm512_mask_prefetch_i32scatter_pd(base, (__mmask8)k, v256, scale, hint);
        _mm512_mask_prefetch_i64scatter_ps(base, (__mmask8)k, v64, scale, hint);
        _mm512_mask_prefetch_i64scatter_pd(base, (__mmask8)k, v64, scale, hint);
        _mm512_mask_prefetch_i32extgather_ps(v32, (__mmask16)k, base, _MM_UPCONV_PS_NONE, scale, hint);
        _mm512_mask_prefetch_i32extscatter_ps(base, (__mmask16)k, v32, _MM_UPCONV_PS_NONE, scale, hint);
      }
    }
  for (size_t b = 0; b < page.Size(); b++) ASSERT_EQ(page.Front()[b], kCanary) << b;
}

}  // namespace
