// 256-bit gathers and scatters: the memory footprint (a masked form
// touches only its selected lanes' elements, whose neighbours lie in
// inaccessible pages, and every other byte keeps its canary), the order
// of scatter writes where lanes overlap, and scales other than x86's 1, 2,
// 4 and 8, which act as plain multipliers. Each result is held to a model
// that forms lane i's address as base + index_i * scale in wrapping 64-bit
// arithmetic and visits the lanes in increasing order.
#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "unit_support.h"

namespace {

// Fill byte for the scatter page. Data() never contains 0xA5, so every written lane differs from
// it, and any byte still not 0xA5 after the targets are restored is a stray write.
constexpr unsigned char kCanary = 0xA5;

// kNone: every lane is active and k is ignored. kVector: the mask is a vector built by SignMask,
// and each lane's sign bit selects it. kInteger: k is passed as an __mmask8.
enum class Mask { kNone, kVector, kInteger };

// Every gather as (base, 32 index bytes, 32 src bytes, k, scale) -> out;
// a vector mask is made from the bits of k.
using Gather = void (*)(const void *base, const unsigned char *idx, const unsigned char *src,
                        uint32_t k, int scale, unsigned char *out);
using Scatter = void (*)(void *base, const unsigned char *idx, const unsigned char *a, uint32_t k,
                         int scale);
// One gather under test: the name used in failure messages, an adapter with the uniform Gather
// signature, and the layout the model needs. The model consults k only when mask is not kNone.
struct GatherForm {
  const char *name;
  Gather fn;
  int ib, eb, n;  // index bytes, element bytes, lanes
  Mask mask;
};
// One scatter under test. When masked is false, every lane is written whatever k holds.
struct ScatterForm {
  const char *name;
  Scatter fn;
  int ib, eb, n;
  bool masked;
};

// Lane i of n lanes of eb bytes: only its sign bit set, or every bit, by
// lane; clear lanes have every bit but the sign bit.
template <typename V>
V SignMask(uint32_t k, int n, int eb) {
  // Zero-initialised, so the bytes past n * eb lanes (the unused upper half of a 128-bit result)
  // stay 0.
  unsigned char m[sizeof(V)] = {};
  // Selected lanes have only the top byte's 0x80 fixed, and their low bytes alternate all-0 and
  // all-1 by lane parity; clear lanes are 0x7F then 0xFF. For example, k = 1, n = 2, eb = 4 gives
  // lane 0 = 00 00 00 80 and lane 1 = FF FF FF 7F, so only the sign bit can decide.
  for (int i = 0; i < n; i++)
    for (int b = 0; b < eb; b++)
      m[i * eb + b] = (k >> i & 1) ? (b == eb - 1 ? 0x80 : (i % 2 ? 0xFF : 0)) : (b == eb - 1 ? 0x7F : 0xFF);
  return FromBytes<V>(m);
}

// Unmasked gathers take no src and no k. The base is cast to the element pointer type, and the
// whole result (16 or 32 bytes) is copied into out.
#define PLAIN_G(fn, IT, RT, PT, ib, eb, n)                                   \
  {#fn,                                                                      \
   [](const void *b, const unsigned char *i, const unsigned char *, uint32_t, int s, unsigned char *o) { \
     RT r = fn(static_cast<const PT *>(b), FromBytes<IT>(i), s);             \
     std::memcpy(o, &r, sizeof r);                                           \
   },                                                                        \
   ib, eb, n, Mask::kNone}
// Vector-masked gathers: src and the mask vector are built from bytes. SignMask reads only bits 0
// to n-1 of k, so the bits above the lane count never reach the call.
#define VMASK_G(fn, IT, RT, PT, ib, eb, n)                                   \
  {#fn,                                                                      \
   [](const void *b, const unsigned char *i, const unsigned char *src, uint32_t k, int s, unsigned char *o) { \
     RT r = fn(FromBytes<RT>(src), static_cast<const PT *>(b), FromBytes<IT>(i), SignMask<RT>(k, n, eb), s); \
     std::memcpy(o, &r, sizeof r);                                           \
   },                                                                        \
   ib, eb, n, Mask::kVector}
// Integer-masked gathers get k narrowed to 8 bits, so mask bits above the lane count (such as 0xF0
// for 4 lanes) do reach the intrinsic. The base is passed untyped.
#define KMASK_G(fn, IT, RT, ib, eb, n)                                       \
  {#fn,                                                                      \
   [](const void *b, const unsigned char *i, const unsigned char *src, uint32_t k, int s, unsigned char *o) { \
     RT r = fn(FromBytes<RT>(src), static_cast<__mmask8>(k), FromBytes<IT>(i), b, s); \
     std::memcpy(o, &r, sizeof r);                                           \
   },                                                                        \
   ib, eb, n, Mask::kInteger}
// Unmasked scatters ignore k.
#define PLAIN_S(fn, IT, AT, ib, eb, n)                                       \
  {#fn,                                                                      \
   [](void *b, const unsigned char *i, const unsigned char *a, uint32_t, int s) { \
     fn(b, FromBytes<IT>(i), FromBytes<AT>(a), s);                           \
   },                                                                        \
   ib, eb, n, false}
// Masked scatters get k narrowed to __mmask8, so bits above the lane count are passed through
// unchanged.
#define KMASK_S(fn, IT, AT, ib, eb, n)                                       \
  {#fn,                                                                      \
   [](void *b, const unsigned char *i, const unsigned char *a, uint32_t k, int s) { \
     fn(b, static_cast<__mmask8>(k), FromBytes<IT>(i), FromBytes<AT>(a), s); \
   },                                                                        \
   ib, eb, n, true}

// 24 gathers: 8 unmasked, 8 vector-masked and 8 integer-masked. 32-bit indices with 64-bit
// elements take a 128-bit index vector, and 64-bit indices with 32-bit elements return 128 bits,
// so each of these has 4 lanes.
const GatherForm kGathers[] = {
    PLAIN_G(_mm256_i32gather_epi32, __m256i, __m256i, int, 4, 4, 8),
    PLAIN_G(_mm256_i32gather_ps, __m256i, __m256, float, 4, 4, 8),
    PLAIN_G(_mm256_i32gather_epi64, __m128i, __m256i, long long, 4, 8, 4),
    PLAIN_G(_mm256_i32gather_pd, __m128i, __m256d, double, 4, 8, 4),
    PLAIN_G(_mm256_i64gather_epi32, __m256i, __m128i, int, 8, 4, 4),
    PLAIN_G(_mm256_i64gather_ps, __m256i, __m128, float, 8, 4, 4),
    PLAIN_G(_mm256_i64gather_epi64, __m256i, __m256i, long long, 8, 8, 4),
    PLAIN_G(_mm256_i64gather_pd, __m256i, __m256d, double, 8, 8, 4),
    VMASK_G(_mm256_mask_i32gather_epi32, __m256i, __m256i, int, 4, 4, 8),
    VMASK_G(_mm256_mask_i32gather_ps, __m256i, __m256, float, 4, 4, 8),
    VMASK_G(_mm256_mask_i32gather_epi64, __m128i, __m256i, long long, 4, 8, 4),
    VMASK_G(_mm256_mask_i32gather_pd, __m128i, __m256d, double, 4, 8, 4),
    VMASK_G(_mm256_mask_i64gather_epi32, __m256i, __m128i, int, 8, 4, 4),
    VMASK_G(_mm256_mask_i64gather_ps, __m256i, __m128, float, 8, 4, 4),
    VMASK_G(_mm256_mask_i64gather_epi64, __m256i, __m256i, long long, 8, 8, 4),
    VMASK_G(_mm256_mask_i64gather_pd, __m256i, __m256d, double, 8, 8, 4),
    KMASK_G(_mm256_mmask_i32gather_epi32, __m256i, __m256i, 4, 4, 8),
    KMASK_G(_mm256_mmask_i32gather_ps, __m256i, __m256, 4, 4, 8),
    KMASK_G(_mm256_mmask_i32gather_epi64, __m128i, __m256i, 4, 8, 4),
    KMASK_G(_mm256_mmask_i32gather_pd, __m128i, __m256d, 4, 8, 4),
    KMASK_G(_mm256_mmask_i64gather_epi32, __m256i, __m128i, 8, 4, 4),
    KMASK_G(_mm256_mmask_i64gather_ps, __m256i, __m128, 8, 4, 4),
    KMASK_G(_mm256_mmask_i64gather_epi64, __m256i, __m256i, 8, 8, 4),
    KMASK_G(_mm256_mmask_i64gather_pd, __m256i, __m256d, 8, 8, 4),
};
// 16 scatters: 8 unmasked and 8 masked, with the same index and element shapes as the gathers.
const ScatterForm kScatters[] = {
    PLAIN_S(_mm256_i32scatter_epi32, __m256i, __m256i, 4, 4, 8),
    PLAIN_S(_mm256_i32scatter_ps, __m256i, __m256, 4, 4, 8),
    PLAIN_S(_mm256_i32scatter_epi64, __m128i, __m256i, 4, 8, 4),
    PLAIN_S(_mm256_i32scatter_pd, __m128i, __m256d, 4, 8, 4),
    PLAIN_S(_mm256_i64scatter_epi32, __m256i, __m128i, 8, 4, 4),
    PLAIN_S(_mm256_i64scatter_ps, __m256i, __m128, 8, 4, 4),
    PLAIN_S(_mm256_i64scatter_epi64, __m256i, __m256i, 8, 8, 4),
    PLAIN_S(_mm256_i64scatter_pd, __m256i, __m256d, 8, 8, 4),
    KMASK_S(_mm256_mask_i32scatter_epi32, __m256i, __m256i, 4, 4, 8),
    KMASK_S(_mm256_mask_i32scatter_ps, __m256i, __m256, 4, 4, 8),
    KMASK_S(_mm256_mask_i32scatter_epi64, __m128i, __m256i, 4, 8, 4),
    KMASK_S(_mm256_mask_i32scatter_pd, __m128i, __m256d, 4, 8, 4),
    KMASK_S(_mm256_mask_i64scatter_epi32, __m256i, __m128i, 8, 4, 4),
    KMASK_S(_mm256_mask_i64scatter_ps, __m256i, __m128, 8, 4, 4),
    KMASK_S(_mm256_mask_i64scatter_epi64, __m256i, __m256i, 8, 8, 4),
    KMASK_S(_mm256_mask_i64scatter_pd, __m256i, __m256d, 8, 8, 4),
};

// ---- The model ----------------------------------------------------------

struct Lanes {  // index bytes of one call
  // Zero-initialised, so lanes that are never Set index 0, which is the base itself.
  unsigned char b[32] = {};
  // Writes lane i as 4 or 8 bytes. 4-byte lanes keep only the low 32 bits of x; the rows used with
  // 32-bit index forms hold values that fit.
  void Set(int ib, int i, int64_t x) {
    if (ib == 4) {
      const int32_t v = static_cast<int32_t>(x);
      std::memcpy(b + 4 * i, &v, 4);
    } else {
      std::memcpy(b + 8 * i, &x, 8);
    }
  }
};
// Sign-extends a 32-bit index, then multiplies by the sign-extended scale in uint64_t, so overflow
// wraps instead of being undefined. For example, index 1 << 33 times scale INT_MIN is -2^64, which
// is 0, so the lane lands on base.
unsigned char *Address(const void *base, const unsigned char *idx, int ib, int i, int scale) {
  const int64_t x = ib == 4 ? static_cast<int64_t>(FromBytes<int32_t>(idx + 4 * i)) : FromBytes<int64_t>(idx + 8 * i);
  return reinterpret_cast<unsigned char *>(reinterpret_cast<uintptr_t>(base) +
                                           static_cast<uint64_t>(x) * static_cast<uint64_t>(static_cast<int64_t>(scale)));
}
// Unmasked forms select every lane; masked ones select lane i when bit i of k is set.
bool Selected(bool masked, uint32_t k, int i) { return !masked || (k >> i & 1); }

// Reference gather: out starts as a copy of src, so unselected lanes keep src. Selected lanes are
// then filled lane by lane from their modelled addresses.
void ModelGather(const GatherForm &f, const void *base, const unsigned char *idx, const unsigned char *src,
                 uint32_t k, int scale, unsigned char *out) {
  // All 32 bytes are copied, even for 128-bit results; the callers compare only n * eb bytes.
  std::memcpy(out, src, 32);
  for (int i = 0; i < f.n; i++)
    if (Selected(f.mask != Mask::kNone, k, i)) std::memcpy(out + i * f.eb, Address(base, idx, f.ib, i, scale), f.eb);
}
// Reference scatter: lanes are written in increasing order, so where addresses overlap, a later
// lane's bytes overwrite an earlier one's. This defines the expected result of the overlap tests.
void ModelScatter(const ScatterForm &f, void *base, const unsigned char *idx, const unsigned char *a, uint32_t k,
                  int scale) {
  for (int i = 0; i < f.n; i++)
    if (Selected(f.masked, k, i)) std::memcpy(Address(base, idx, f.ib, i, scale), a + i * f.eb, f.eb);
}

// Refilled on each call with a different byte per position (0xC0 to 0xDF), so an unselected lane
// that lost its src value, or got it from the wrong slot, shows up.
const unsigned char *Source() {
  static unsigned char s[32];
  for (int i = 0; i < 32; i++) s[i] = static_cast<unsigned char>(0xC0 + i);
  return s;
}
// Scatter data 0x40 to 0x5F, none of which equals kCanary.
const unsigned char *Data() {
  static unsigned char s[32];
  for (int i = 0; i < 32; i++) s[i] = static_cast<unsigned char>(0x40 + i);
  return s;
}

// Edge masks (none, all, the lowest and the highest lane, lanes above
// the count only) and random ones.
std::vector<uint32_t> Masks(int n) {
  // Fixed masks are none, all, the lowest lane, the highest lane, the bits above n (0 when n is 8,
  // 0xF0 when n is 4), 0x81 and 0x5A. Eight random bytes follow, seeded by n so each lane count
  // always gets the same list.
  std::vector<uint32_t> m = {0, 0xFF, 1, 1u << (n - 1), 0xFFu & ~((1u << n) - 1), 0x81, 0x5A};
  std::mt19937 rng(n);
  for (int i = 0; i < 8; i++) m.push_back(rng() & 0xFF);
  return m;
}
// n is at most 8 here, so the shift cannot overflow.
uint32_t LaneBits(int n) { return (1u << n) - 1; }

// ---- Footprint ----------------------------------------------------------

// Indices from the middle of the readable page: selected lanes reach the
// page's first element, its last one (ending at the guard page) or one in
// between; unselected lanes reach into the guard pages on either side.
struct Placement {
  // Index bytes that aim each lane at target[i] from the middle of the page.
  Lanes idx;
  // Where lane i should land. Entries at or past n stay null because Placement is
  // value-initialised.
  unsigned char *target[8];
};
// Lane i's index is (target - mid) / scale. Integer division truncates, so a lane reaches its
// target only when that offset is a multiple of scale. For example, a selected lane 2 at scale 4
// targets mid + 80 and gets index 20.
Placement Place(GuardedPage &page, int ib, int eb, int n, uint32_t sel, int scale, bool distinct) {
  Placement p{};
  unsigned char *mid = page.Front() + page.Size() / 2;
  for (int i = 0; i < n; i++) {
    unsigned char *at;
    if (sel >> i & 1) {
      // distinct targets keep scatter lanes apart
      at = i % 3 == 0 ? page.Front() + (distinct ? 8 * i : 0)
           : i % 3 == 1 ? page.Edge(eb + (distinct ? 8 * i : 0))
                        : mid + 64 + 8 * i;
    } else {
      // Odd unselected lanes point 64 + 8i bytes before the page and even ones past its end, so
      // reading or writing them would fault.
      at = i % 2 ? page.Front() - 64 - 8 * i : page.Front() + page.Size() + 64 + 8 * i;
    }
    p.target[i] = at;
    p.idx.Set(ib, i, (at - mid) / scale);
  }
  return p;
}

// The page holds a byte pattern so gathered values can be checked against the model. A selected
// lane reading the wrong element mismatches, and an unselected lane reading anything faults on a
// guard page.
TEST(Gather256, ReadsOnlySelectedLanesElements) {
  GuardedPage page;
  for (size_t b = 0; b < page.Size(); b++) page.Front()[b] = static_cast<unsigned char>(b * 7 + 3);
  unsigned char *mid = page.Front() + page.Size() / 2;
  for (const auto &f : kGathers) {
    for (int scale : {1, 4}) {
      // Unmasked forms run once; 0xFF is passed but ignored.
      for (uint32_t k : f.mask == Mask::kNone ? std::vector<uint32_t>{0xFF} : Masks(f.n)) {
        // sel drops mask bits above the lane count, because Place has no lanes there.
        const uint32_t sel = f.mask == Mask::kNone ? LaneBits(f.n) : k & LaneBits(f.n);
        Placement p = Place(page, f.ib, f.eb, f.n, sel, scale, false);
        unsigned char out[32], want[32];
        // out is zeroed so the bytes of a 128-bit result beyond n * eb have a defined value,
        // although only n * eb are compared.
        std::memset(out, 0, 32);
        f.fn(mid, p.idx.b, Source(), k, scale, out);
        ModelGather(f, mid, p.idx.b, Source(), k, scale, want);
        ASSERT_EQ(std::memcmp(out, want, f.n * f.eb), 0) << f.name << " k=" << std::hex << k << " scale " << scale;
      }
    }
  }
}

// A mask that selects nothing reads nothing: base and every lane address
// are inaccessible, and the result is src.
TEST(Gather256, NoLaneSelectedReadsNothing) {
  GuardedPage page;
  Lanes idx;
  // 32-bit index bytes; the 64-bit index forms read the same bytes as 4 wider indices. With no
  // lane selected, none of them may be dereferenced.
  for (int i = 0; i < 8; i++) idx.Set(4, i, i % 2 ? -i : 1000 * i);
  for (const auto &f : kGathers) {
    if (f.mask == Mask::kNone) continue;
    // 0 and the bits above the lane count only. For 8 lanes the second value is also 0.
    for (uint32_t k : {0u, 0xF0u & ~LaneBits(f.n)}) {
      unsigned char out[32];
      // Base lies 256 bytes before the readable page, inside the guard region, so touching it
      // faults; the result must equal src.
      f.fn(page.Front() - 256, idx.b, Source(), k, 8, out);
      ASSERT_EQ(std::memcmp(out, Source(), f.n * f.eb), 0) << f.name << " k=" << k;
    }
  }
}

// The whole page starts as canary. After each call the selected targets are checked and reset to
// canary, then the full page is scanned, so any other byte written shows as a stray.
TEST(Scatter256, WritesExactlySelectedLanesElements) {
  GuardedPage page;
  std::memset(page.Front(), kCanary, page.Size());
  unsigned char *mid = page.Front() + page.Size() / 2;
  for (const auto &f : kScatters) {
    for (int scale : {1, 4}) {
      for (uint32_t k : f.masked ? Masks(f.n) : std::vector<uint32_t>{0xFF}) {
        const uint32_t sel = f.masked ? k & LaneBits(f.n) : LaneBits(f.n);
        // distinct = true spreads the selected lanes so no two share bytes and each can be checked
        // alone.
        Placement p = Place(page, f.ib, f.eb, f.n, sel, scale, true);
        f.fn(mid, p.idx.b, Data(), k, scale);
        for (int i = 0; i < f.n; i++) {
          if (!(sel >> i & 1)) continue;
          ASSERT_EQ(std::memcmp(p.target[i], Data() + i * f.eb, f.eb), 0)
              << f.name << " k=" << std::hex << k << " lane " << i;
          std::memset(p.target[i], kCanary, f.eb);
        }
        for (size_t b = 0; b < page.Size(); b++)
          ASSERT_EQ(page.Front()[b], kCanary) << f.name << " k=" << std::hex << k << ": stray write at " << b;
      }
    }
  }
  // k = 0 (or bits above the lane count only) writes nothing: base and
  // every lane address are inaccessible.
  Lanes idx;
  // idx is all zero, so every lane addresses the inaccessible base; any write would fault.
  for (const auto &f : kScatters)
    if (f.masked)
      for (uint32_t k : {0u, 0xF0u & ~LaneBits(f.n)}) f.fn(page.Front() - 256, idx.b, Data(), k, 1);
}

// ---- Order of scatter writes --------------------------------------------

TEST(Scatter256, EqualAddressesKeepTheHighestSelectedLane) {
  // The neighbours stay -1 unless a write spills outside cell[1].
  int32_t cell[3] = {-1, -1, -1};
  const __m256i a = _mm256_setr_epi32(10, 11, 12, 13, 14, 15, 16, 17);
  // All eight lanes hit cell[1], and lane 7, the last written, leaves 17.
  _mm256_i32scatter_epi32(&cell[1], _mm256_setzero_si256(), a, 4);
  EXPECT_EQ(cell[1], 17);
  // Lanes 0 and 7 are selected, so lane 7's 27 wins.
  _mm256_mask_i32scatter_epi32(&cell[1], 0x81, _mm256_setzero_si256(), _mm256_setr_epi32(20, 21, 22, 23, 24, 25, 26, 27), 4);
  EXPECT_EQ(cell[1], 27);
  _mm256_mask_i32scatter_epi32(&cell[1], 0x0F, _mm256_setzero_si256(), a, 4);
  EXPECT_EQ(cell[1], 13);  // lane 3 is the highest selected
  // No lane is selected, so 13 from the previous call remains.
  _mm256_mask_i32scatter_epi32(&cell[1], 0, _mm256_setzero_si256(), a, 4);
  EXPECT_EQ(cell[1], 13);
  EXPECT_EQ(cell[0], -1);
  EXPECT_EQ(cell[2], -1);
}

// Every scatter with lanes crowded into a few bytes (full and partial
// overlaps), against the model's lane-by-lane writes.
TEST(Scatter256, OverlapsResolveInLaneOrderByteByByte) {
  // Fixed seed, so failures repeat.
  std::mt19937 rng(256);
  for (const auto &f : kScatters) {
    // Scales 3 and -1 lie outside x86's set. With indices in -3..3, the furthest reach is 3 * 8 +
    // 8 = 32 bytes past got + 80 or 24 before it, inside the 160-byte buffers.
    for (int scale : {1, 2, 3, 4, 8, -1}) {
      // Unmasked forms run three times, each with fresh random indices and data.
      for (uint32_t k : f.masked ? Masks(f.n) : std::vector<uint32_t>{0xFF, 0xFF, 0xFF}) {
        unsigned char got[160], want[160];
        std::memset(got, kCanary, sizeof got);
        std::memset(want, kCanary, sizeof want);
        Lanes idx;
        for (int i = 0; i < f.n; i++) idx.Set(f.ib, i, static_cast<int>(rng() % 7) - 3);
        unsigned char a[32];
        for (auto &b : a) b = static_cast<unsigned char>(rng());
        f.fn(got + 80, idx.b, a, k, scale);
        ModelScatter(f, want + 80, idx.b, a, k, scale);
        ASSERT_EQ(std::memcmp(got, want, sizeof got), 0) << f.name << " k=" << std::hex << k << " scale " << scale;
      }
    }
  }
}

// ---- Scales -------------------------------------------------------------

// Scale is any int, sign-extended and multiplied into the sign-extended
// index in wrapping 64-bit arithmetic: x86 compiles only 1, 2, 4 and 8.
struct ScaleRow {
  int scale;
  // The 64-bit index forms read only idx[0] to idx[3].
  int64_t idx[8];  // the 64-bit forms use lanes 0-3
};
// Indices are given as int64 but all fit in int32, so the 32-bit index forms see the same values.
// The widest reach is 2000 + 8 bytes (scale ±1000, index ±2). Scale 0 maps every lane to base even
// for INT32_MIN.
const ScaleRow kScaleRows[] = {
    {0, {5, -7, 100000, INT32_MIN, INT32_MAX, 3, -1, 0}},  // every lane at base
    {3, {0, 1, 2, 3, 4, 5, 6, 7}},                         // base + 3i
    {3, {-1, -2, 5, -9, 11, 0, 7, -4}},                    // -1 is sign-extended: base - 3
    {-4, {1, -1, 2, -2, 3, -3, 4, -4}},
    {5, {-6, 6, -1, 1, 0, 2, -2, 3}},
    {16, {-31, 31, -8, 8, 0, 15, -15, 1}},
    {1000, {-2, 2, -1, 1, 0, 2, -2, 1}},
    {-1000, {1, -1, 2, -2, 0, 1, -1, 2}},
    {-1, {7, -7, 0, 1, -1, 100, -100, 4}},
    {7, {1, 2, 3, 4, -5, -6, -7, 0}},
};
// 64-bit indices whose products wrap round to base + small offsets.
const ScaleRow kWrapRows[] = {
    {2, {INT64_MIN, INT64_MIN + 4, INT64_MAX - 3, 0}},
    {INT_MIN, {INT64_C(1) << 33, -(INT64_C(1) << 33), INT64_C(3) << 33, 0}},
    {4, {INT64_C(1) << 62, (INT64_C(1) << 62) + 3, INT64_C(3) << 62, -(INT64_C(1) << 62) - 2}},
    {-8, {INT64_C(1) << 61, (INT64_C(1) << 61) - 1, INT64_C(5) << 61, 2}},
};

// 16384 bytes with Base in the middle, leaving 8192 bytes on each side for every row's reach.
class ScaledArea {
 public:
  ScaledArea() : bytes_(16384) {
    // Neighbouring bytes differ by at least 13, so a lane read one byte off gives other bytes than
    // the model.
    for (size_t i = 0; i < bytes_.size(); i++) bytes_[i] = static_cast<unsigned char>(i * 13 + i / 256);
  }
  // The middle of the buffer, so negative and positive offsets both stay inside it.
  unsigned char *Base() { return bytes_.data() + bytes_.size() / 2; }
  std::vector<unsigned char> &Bytes() { return bytes_; }

 private:
  std::vector<unsigned char> bytes_;
};

// wide_only limits the check to 64-bit index forms; kWrapRows holds indices that do not fit in 32
// bits. Unmasked forms ignore k, so they run the same call twice.
template <typename Row>
void CheckGathers(const Row &row, bool wide_only) {
  ScaledArea area;
  for (const auto &f : kGathers) {
    if (wide_only && f.ib != 8) continue;
    Lanes idx;
    for (int i = 0; i < f.n; i++) idx.Set(f.ib, i, row.idx[i]);
    for (uint32_t k : {0xFFu, 0x5Au}) {
      unsigned char out[32], want[32];
      f.fn(area.Base(), idx.b, Source(), k, row.scale, out);
      ModelGather(f, area.Base(), idx.b, Source(), k, row.scale, want);
      ASSERT_EQ(std::memcmp(out, want, f.n * f.eb), 0) << f.name << " scale " << row.scale;
    }
  }
}
template <typename Row>
void CheckScatters(const Row &row, bool wide_only) {
  for (const auto &f : kScatters) {
    if (wide_only && f.ib != 8) continue;
    // got and want start with identical patterns. The two masks write into them one after the
    // other, and the whole 16384 bytes are compared after each.
    ScaledArea got, want;
    Lanes idx;
    for (int i = 0; i < f.n; i++) idx.Set(f.ib, i, row.idx[i]);
    for (uint32_t k : {0xFFu, 0xA5u}) {
      f.fn(got.Base(), idx.b, Data(), k, row.scale);
      ModelScatter(f, want.Base(), idx.b, Data(), k, row.scale);
      ASSERT_EQ(got.Bytes(), want.Bytes()) << f.name << " scale " << row.scale;
    }
  }
}

// For example, kWrapRows' scale 2 with INT64_MAX - 3 gives 2^64 - 8, so the lane reads base - 8.
TEST(Gather256, AnyScaleIsAPlainMultiplier) {
  for (const auto &row : kScaleRows) CheckGathers(row, false);
  for (const auto &row : kWrapRows) CheckGathers(row, true);
}

TEST(Scatter256, AnyScaleIsAPlainMultiplier) {
  for (const auto &row : kScaleRows) CheckScatters(row, false);
  for (const auto &row : kWrapRows) CheckScatters(row, true);
}

// The shapes the model cannot get wrong: scale 4 over 0..7 is a load.
TEST(Gather256, ScaleFourOverConsecutiveIndicesIsALoad) {
  ScaledArea area;
  // Base + 1 is misaligned for int, and indices 0..7 at scale 4 cover 32 contiguous bytes.
  const __m256i r = _mm256_i32gather_epi32(reinterpret_cast<const int *>(area.Base() + 1),
                                           _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), 4);
  const __m256i l = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(area.Base() + 1));
  EXPECT_EQ(std::memcmp(&r, &l, 32), 0);
}

}  // namespace
