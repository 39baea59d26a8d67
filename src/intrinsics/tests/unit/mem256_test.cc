// 256-bit masked loads and stores between guard pages and canaries: a
// load reads only the bytes of its selected lanes (the others may lie in
// an inaccessible page), a store writes exactly those bytes; the aligned
// names accept any address; the split loads and stores touch exactly
// their two 16-byte blocks.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "masked_memory_checks.h"
#include "unit_support.h"

namespace {

using namespace masked_memory;

// Builds the mask vector that the maskload and maskstore forms take: for each lane i below n whose
// bit in k is set, byte i*eb+eb-1 (the lane's top byte, holding its sign bit) becomes 0x80, and
// every other byte stays zero. For example, k=0b101, n=8, eb=4 sets bytes 3 and 11. Bits of k at
// or above n are never looked at.
__m256i SignMask(uint64_t k, int n, int eb) {
  unsigned char m[32] = {};
  for (int i = 0; i < n; i++)
    if (k >> i & 1) m[i * eb + eb - 1] = 0x80;
  return From<__m256i>(m);
}

// Wraps a vector-masked load as a LoadForm with zero=true, so unselected lanes must come out zero.
// The src argument is ignored, and the static_cast gives the intrinsic its typed pointer.
#define VEC_LOAD(fn, P, n, eb)                                               \
  {#fn, [](const unsigned char *, uint64_t k, const void *p, unsigned char *o) { \
     To(o, fn(static_cast<const P *>(p), SignMask(k, n, eb))); }, n, eb, true}
// Same wrapping for the vector-masked stores: k becomes a sign-bit vector via SignMask, and the 32
// source bytes become a V.
#define VEC_STORE(fn, V, P, n, eb)                                           \
  {#fn, [](void *p, uint64_t k, const unsigned char *a) {                    \
     fn(static_cast<P *>(p), SignMask(k, n, eb), From<V>(a)); }, n, eb}

// In every entry n*eb is 32, matching ExpectLoadsReadOnlySelectedLanes<32>. The 4-lane forms still
// take an __mmask8, so mask bits 4-7 reach them while Selected(k, 4) treats those lanes as
// unselected.
const LoadForm kLoads[] = {
    MASK_LOAD(_mm256_mask_loadu_epi8, __m256i, __mmask32, 32, 1),
    MASKZ_LOAD(_mm256_maskz_loadu_epi8, __m256i, __mmask32, 32, 1),
    MASK_LOAD(_mm256_mask_loadu_epi16, __m256i, __mmask16, 16, 2),
    MASKZ_LOAD(_mm256_maskz_loadu_epi16, __m256i, __mmask16, 16, 2),
    MASK_LOAD(_mm256_mask_load_epi32, __m256i, __mmask8, 8, 4),
    MASK_LOAD(_mm256_mask_loadu_epi32, __m256i, __mmask8, 8, 4),
    MASK_LOAD(_mm256_mask_load_ps, __m256, __mmask8, 8, 4),
    MASK_LOAD(_mm256_mask_loadu_ps, __m256, __mmask8, 8, 4),
    MASKZ_LOAD(_mm256_maskz_load_epi32, __m256i, __mmask8, 8, 4),
    MASKZ_LOAD(_mm256_maskz_loadu_epi32, __m256i, __mmask8, 8, 4),
    MASKZ_LOAD(_mm256_maskz_load_ps, __m256, __mmask8, 8, 4),
    MASKZ_LOAD(_mm256_maskz_loadu_ps, __m256, __mmask8, 8, 4),
    MASK_LOAD(_mm256_mask_load_epi64, __m256i, __mmask8, 4, 8),
    MASK_LOAD(_mm256_mask_loadu_epi64, __m256i, __mmask8, 4, 8),
    MASK_LOAD(_mm256_mask_load_pd, __m256d, __mmask8, 4, 8),
    MASK_LOAD(_mm256_mask_loadu_pd, __m256d, __mmask8, 4, 8),
    MASKZ_LOAD(_mm256_maskz_load_epi64, __m256i, __mmask8, 4, 8),
    MASKZ_LOAD(_mm256_maskz_loadu_epi64, __m256i, __mmask8, 4, 8),
    MASKZ_LOAD(_mm256_maskz_load_pd, __m256d, __mmask8, 4, 8),
    MASKZ_LOAD(_mm256_maskz_loadu_pd, __m256d, __mmask8, 4, 8),
    VEC_LOAD(_mm256_maskload_epi32, int, 8, 4),
    VEC_LOAD(_mm256_maskload_ps, float, 8, 4),
    VEC_LOAD(_mm256_maskload_epi64, long long, 4, 8),
    VEC_LOAD(_mm256_maskload_pd, double, 4, 8),
};
// Stores are listed as (name, wrapper, n, eb), with n*eb always 32 to match
// ExpectStoresWriteExactlySelectedLanes<32>.
const StoreForm kStores[] = {
    MASK_STORE(_mm256_mask_storeu_epi8, __m256i, __mmask32, 32, 1),
    MASK_STORE(_mm256_mask_storeu_epi16, __m256i, __mmask16, 16, 2),
    MASK_STORE(_mm256_mask_store_epi32, __m256i, __mmask8, 8, 4),
    MASK_STORE(_mm256_mask_storeu_epi32, __m256i, __mmask8, 8, 4),
    MASK_STORE(_mm256_mask_store_ps, __m256, __mmask8, 8, 4),
    MASK_STORE(_mm256_mask_storeu_ps, __m256, __mmask8, 8, 4),
    MASK_STORE(_mm256_mask_store_epi64, __m256i, __mmask8, 4, 8),
    MASK_STORE(_mm256_mask_storeu_epi64, __m256i, __mmask8, 4, 8),
    MASK_STORE(_mm256_mask_store_pd, __m256d, __mmask8, 4, 8),
    MASK_STORE(_mm256_mask_storeu_pd, __m256d, __mmask8, 4, 8),
    VEC_STORE(_mm256_maskstore_epi32, __m256i, int, 8, 4),
    VEC_STORE(_mm256_maskstore_ps, __m256, float, 8, 4),
    VEC_STORE(_mm256_maskstore_epi64, __m256i, long long, 4, 8),
    VEC_STORE(_mm256_maskstore_pd, __m256d, double, 4, 8),
};

// Edge masks (none, all, lanes 0 and last only, 0x80000001, bits above
// the lane count only) and random ones.
std::vector<uint64_t> Masks(int n) {
  // The low n bits set, e.g. 0xFF for n=8. n == 32 is taken apart because shifting 1u by 32 is
  // undefined.
  uint32_t lanes = n == 32 ? ~0u : (1u << n) - 1;
  // uint32_t(~lanes) sets only bits above the lane count (0xFFFFFF00 for n=8), so a form given it
  // must touch no memory. For n=32 it is 0, repeating the first mask. 1u << (n-1) selects the last
  // lane alone.
  std::vector<uint64_t> m = {0, ~0u, 1, 1u << (n - 1), 0x80000001u, uint32_t(~lanes), 0x5A5A5A5Au};
  // Seeding with n makes the 24 random masks for each lane count repeat from run to run; each
  // rng() value is 32 bits wide.
  std::mt19937 rng(n);
  for (int i = 0; i < 24; i++) m.push_back(rng());
  return m;
}

// Refills the same static 32 bytes, 0xC0 to 0xDF, on every call, so the pointer stays valid after
// return. These bytes differ from the 0..31 pattern the load checker writes into the page, so a
// lane taken from src can be told apart from one read from memory.
const unsigned char *Source() {
  static unsigned char s[32];
  for (int i = 0; i < 32; i++) s[i] = static_cast<unsigned char>(0xC0 + i);
  return s;
}

TEST(Memory256, MaskedLoadsReadOnlySelectedLanes) {
  ExpectLoadsReadOnlySelectedLanes<32>(kLoads, Source(), Masks);
}

TEST(Memory256, MaskedStoresWriteExactlySelectedLanes) {
  ExpectStoresWriteExactlySelectedLanes<32>(kStores, Masks);
}

// The aligned names neither test nor need alignment: at 4 mod 32 they
// move the same 32 bytes as the unaligned names, and the plain loads and
// stores touch exactly those 32 bytes (at the end of a readable page).
TEST(Memory256, AlignedNamesAcceptAnyAddress) {
  GuardedPage page;
  // p lies 92 bytes before the end of the readable page, so p+60 is Edge(32), the start of the
  // page's last 32 bytes.
  unsigned char *p = page.Edge(64 + 28);  // 4 mod 32 (pages are 32-byte aligned)
  // Fills only p up to Edge(32). The load from Edge(32) below is compared with whatever those last
  // 32 bytes already hold.
  for (int b = 0; b < 60; b++) p[b] = static_cast<unsigned char>(b);
  unsigned char out[32];
  To(out, _mm256_load_ps(reinterpret_cast<const float *>(p)));
  EXPECT_EQ(std::memcmp(out, p, 32), 0);
  To(out, _mm256_load_si256(reinterpret_cast<const __m256i *>(page.Edge(32))));
  EXPECT_EQ(std::memcmp(out, page.Edge(32), 32), 0);
  const __m256d v = From<__m256d>(Source());
  // The canaries are laid down after the loads and before both stores, so the scans below catch a
  // write anywhere outside the two 32-byte targets.
  std::memset(page.Front(), kCanary, page.Size());
  _mm256_store_pd(reinterpret_cast<double *>(p), v);
  _mm256_stream_si256(reinterpret_cast<__m256i *>(page.Edge(32)), From<__m256i>(Source()));
  EXPECT_EQ(std::memcmp(p, Source(), 32), 0);
  EXPECT_EQ(std::memcmp(page.Edge(32), Source(), 32), 0);
  // Everything before p must keep its canary. The second loop covers the 28 bytes between p+32 and
  // Edge(32), and the Edge(32) block runs to the page's last byte, which the memcmp above checks.
  for (unsigned char *q = page.Front(); q < p; q++) ASSERT_EQ(*q, kCanary);
  for (unsigned char *q = p + 32; q < page.Edge(32); q++) ASSERT_EQ(*q, kCanary);
}

// The split forms touch exactly 16 bytes at each address: the low block
// at the readable page's first byte, the high one ending at its last.
// Where the blocks of a store overlap, the high block's bytes remain.
TEST(Memory256, SplitLoadsAndStoresTouchExactlyTheirTwoBlocks) {
  GuardedPage page;
  // Each block sits against a guard page, so touching even one byte outside it faults.
  unsigned char *lo = page.Front(), *hi = page.Edge(16);
  for (int b = 0; b < 16; b++) {
    lo[b] = static_cast<unsigned char>(b);
    hi[b] = static_cast<unsigned char>(0x10 + b);
  }
  // lo holds 0..15 and hi 0x10..0x1F, so the expected result is bytes 0..31. The intrinsics take
  // the high address first and the low one second.
  unsigned char want[32], out[32];
  for (int b = 0; b < 32; b++) want[b] = static_cast<unsigned char>(b);
  To(out, _mm256_loadu2_m128(reinterpret_cast<const float *>(hi), reinterpret_cast<const float *>(lo)));
  EXPECT_EQ(std::memcmp(out, want, 32), 0);
  To(out, _mm256_loadu2_m128d(reinterpret_cast<const double *>(hi), reinterpret_cast<const double *>(lo)));
  EXPECT_EQ(std::memcmp(out, want, 32), 0);
  To(out, _mm256_loadu2_m128i(reinterpret_cast<const __m128i_u *>(hi), reinterpret_cast<const __m128i_u *>(lo)));
  EXPECT_EQ(std::memcmp(out, want, 32), 0);

  // All three stores write the same Source bytes to the same two blocks, so the checks below cover
  // their combined effect.
  std::memset(page.Front(), kCanary, page.Size());
  _mm256_storeu2_m128(reinterpret_cast<float *>(hi), reinterpret_cast<float *>(lo), From<__m256>(Source()));
  _mm256_storeu2_m128d(reinterpret_cast<double *>(hi), reinterpret_cast<double *>(lo), From<__m256d>(Source()));
  _mm256_storeu2_m128i(reinterpret_cast<__m128i_u *>(hi), reinterpret_cast<__m128i_u *>(lo), From<__m256i>(Source()));
  EXPECT_EQ(std::memcmp(lo, Source(), 16), 0);
  EXPECT_EQ(std::memcmp(hi, Source() + 16, 16), 0);
  // The bytes between the two blocks must stay canary.
  for (unsigned char *q = lo + 16; q < hi; q++) ASSERT_EQ(*q, kCanary);

  // hiaddr = loaddr + 8: bytes 0-7 from the low half, 8-23 the high half.
  unsigned char *p = page.Front() + 64;
  _mm256_storeu2_m128i(reinterpret_cast<__m128i_u *>(p + 8), reinterpret_cast<__m128i_u *>(p), From<__m256i>(Source()));
  EXPECT_EQ(std::memcmp(p, Source(), 8), 0);
  EXPECT_EQ(std::memcmp(p + 8, Source() + 16, 16), 0);
  // p[24] is the first byte after the high block and p[-1] the one before the low block. Both lie
  // inside the readable page and are left untouched by the earlier stores.
  EXPECT_EQ(p[24], kCanary);
  EXPECT_EQ(p[-1], kCanary);
}

// Every plain load and store moves exactly its 32 bytes at any address:
// at the readable page's first byte and ending at its last, at every
// offset modulo 32 in between.
using PlainLoad = void (*)(const void *p, unsigned char *out);
using PlainStore = void (*)(void *p, const unsigned char *a);
// V is unused in the expansion. P may be void because the intrinsic then takes the pointer as it
// is.
#define PLAIN_LOAD(fn, V, P) {#fn, [](const void *p, unsigned char *o) { To(o, fn(static_cast<const P *>(p))); }}
#define PLAIN_STORE(fn, V, P) {#fn, [](void *p, const unsigned char *a) { fn(static_cast<P *>(p), From<V>(a)); }}
// Pairs the stringized intrinsic name, used in failure messages, with its wrapper.
template <typename Fn>
struct Named {
  const char *name;
  Fn fn;
};
const Named<PlainLoad> kPlainLoads[] = {
    PLAIN_LOAD(_mm256_load_si256, __m256i, __m256i),  PLAIN_LOAD(_mm256_loadu_si256, __m256i, __m256i_u),
    PLAIN_LOAD(_mm256_lddqu_si256, __m256i, __m256i_u), PLAIN_LOAD(_mm256_load_epi32, __m256i, void),
    PLAIN_LOAD(_mm256_loadu_epi32, __m256i, void),    PLAIN_LOAD(_mm256_load_epi64, __m256i, void),
    PLAIN_LOAD(_mm256_loadu_epi64, __m256i, void),    PLAIN_LOAD(_mm256_loadu_epi8, __m256i, void),
    PLAIN_LOAD(_mm256_loadu_epi16, __m256i, void),    PLAIN_LOAD(_mm256_load_ps, __m256, float),
    PLAIN_LOAD(_mm256_loadu_ps, __m256, float),       PLAIN_LOAD(_mm256_load_pd, __m256d, double),
    PLAIN_LOAD(_mm256_loadu_pd, __m256d, double),
};
const Named<PlainStore> kPlainStores[] = {
    PLAIN_STORE(_mm256_store_si256, __m256i, __m256i), PLAIN_STORE(_mm256_storeu_si256, __m256i, __m256i_u),
    PLAIN_STORE(_mm256_stream_si256, __m256i, __m256i), PLAIN_STORE(_mm256_store_epi32, __m256i, void),
    PLAIN_STORE(_mm256_storeu_epi32, __m256i, void),   PLAIN_STORE(_mm256_store_epi64, __m256i, void),
    PLAIN_STORE(_mm256_storeu_epi64, __m256i, void),   PLAIN_STORE(_mm256_storeu_epi8, __m256i, void),
    PLAIN_STORE(_mm256_storeu_epi16, __m256i, void),   PLAIN_STORE(_mm256_store_ps, __m256, float),
    PLAIN_STORE(_mm256_storeu_ps, __m256, float),      PLAIN_STORE(_mm256_stream_ps, __m256, float),
    PLAIN_STORE(_mm256_store_pd, __m256d, double),     PLAIN_STORE(_mm256_storeu_pd, __m256d, double),
    PLAIN_STORE(_mm256_stream_pd, __m256d, double),
};

TEST(Memory256, PlainLoadsAndStoresTouchExactlyTheir32Bytes) {
  GuardedPage page;
  // Besides the two page edges, offsets 65, 70, ..., 95 from Front() add seven addresses, so lanes
  // start at several residues mod 32.
  std::vector<unsigned char *> at = {page.Front(), page.Edge(32)};
  for (int off = 1; off < 32; off += 5) at.push_back(page.Front() + 64 + off);
  // The pattern b*3+1 makes neighbouring bytes differ, so a read shifted by any small amount fails
  // the memcmp. Taken mod 256, it repeats every 256 bytes.
  for (size_t b = 0; b < page.Size(); b++) page.Front()[b] = static_cast<unsigned char>(b * 3 + 1);
  for (const auto &f : kPlainLoads)
    for (unsigned char *p : at) {
      unsigned char out[32];
      f.fn(p, out);
      ASSERT_EQ(std::memcmp(out, p, 32), 0) << f.name << " at " << (p - page.Front());
    }
  for (const auto &f : kPlainStores)
    for (unsigned char *p : at) {
      // The canaries are reset before each form and address, so every store is checked on its own.
      std::memset(page.Front(), kCanary, page.Size());
      f.fn(p, Source());
      ASSERT_EQ(std::memcmp(p, Source(), 32), 0) << f.name << " at " << (p - page.Front());
      // Setting the 32 expected bytes back to canary lets the scan below require canary on the
      // whole page; any other changed byte is a stray write.
      std::memset(p, kCanary, 32);
      for (size_t b = 0; b < page.Size(); b++)
        ASSERT_EQ(page.Front()[b], kCanary) << f.name << ": stray write at " << b;
    }
}

}  // namespace
