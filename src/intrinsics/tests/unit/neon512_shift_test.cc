// 512-bit shifts with counts x86 has no result for: immediates above 255
// (the whole 32-bit argument is the count), count vectors whose low 64
// bits are 2^32 or more, per-lane counts with high bits set. A count at
// or above the lane width gives 0 (left, logical right) or the sign fill
// (arithmetic right), never a shift by its low bits. Both the exports and
// the NEON forms no library exports (the static archive has them), plain
// and masked, under masks whose set bits cross every part boundary.
#include <gtest/gtest.h>

#include <random>

#include "unit_support.h"

extern "C" {
#define DECL3(op, W, K, ct)                                                  \
  __m512i _mm512_##op##_epi##W##_neon(__m512i a, ct c);                      \
  __m512i _mm512_mask_##op##_epi##W##_neon(__m512i src, K k, __m512i a, ct c); \
  __m512i _mm512_maskz_##op##_epi##W##_neon(K k, __m512i a, ct c);
#define DECL_WIDTHS(M, ...) M(16, __mmask32, __VA_ARGS__) M(32, __mmask16, __VA_ARGS__) M(64, __mmask8, __VA_ARGS__)
#define DECL_IMM(W, K, _) DECL3(slli, W, K, unsigned int) DECL3(srli, W, K, unsigned int) DECL3(srai, W, K, unsigned int)
DECL_WIDTHS(DECL_IMM, _)
#define DECL_COUNT(W, K, _) DECL3(sll, W, K, __m128i) DECL3(srl, W, K, __m128i) DECL3(sra, W, K, __m128i)
DECL_WIDTHS(DECL_COUNT, _)
#define DECL_LANES(W, K, _) DECL3(sllv, W, K, __m512i) DECL3(srlv, W, K, __m512i) DECL3(srav, W, K, __m512i)
DECL_WIDTHS(DECL_LANES, _)
#define DECL_ROT(W, K, _)                                                    \
  __m512i _mm512_rol_epi##W##_neon(__m512i a, int imm);                      \
  __m512i _mm512_ror_epi##W##_neon(__m512i a, int imm);                      \
  __m512i _mm512_rolv_epi##W##_neon(__m512i a, __m512i b);                   \
  __m512i _mm512_rorv_epi##W##_neon(__m512i a, __m512i b);
DECL_ROT(32, __mmask16, _)
#define DECL_FUNNEL(W, K, _)                                                 \
  __m512i _mm512_shldi_epi##W##_neon(__m512i a, __m512i b, int imm);         \
  __m512i _mm512_shrdi_epi##W##_neon(__m512i a, __m512i b, int imm);         \
  __m512i _mm512_shldv_epi##W##_neon(__m512i a, __m512i b, __m512i c);       \
  __m512i _mm512_shrdv_epi##W##_neon(__m512i a, __m512i b, __m512i c);
DECL_WIDTHS(DECL_FUNNEL, _)
DECL_ROT(64, __mmask8, _)
}

namespace {

enum Kind { kLeft, kLogical, kArith };
enum Masking { kPlain, kMerge, kZero };

// What a form is called with: the count c (an immediate takes its low 32
// bits, a count vector has it in its low 64 and junk above).
struct Args {
  __m512i src, a;
  uint64_t k, c;
  __m512i counts;  // per-lane forms
};
using Form = __m512i (*)(const Args &);
struct Shift {
  const char *name;
  Form fn;
  int bits;
  Kind kind;
  Masking masking;
};

// The lane x shifted by c (read whole, unsigned).
uint64_t Shifted(uint64_t x, uint64_t c, int bits, Kind kind) {
  const uint64_t m = LaneMask(bits);
  if (kind == kArith) return uint64_t(LaneSigned(x, bits) >> (c >= uint64_t(bits) ? bits - 1 : c)) & m;
  if (c >= uint64_t(bits)) return 0;
  return (kind == kLeft ? x << c : (x & m) >> c) & m;
}

// Plain, merge- and zero-masked rows of _mm512_<op>_epi<W><sfx>, the count
// argument made from x.c by `count`.
#define ROWS3(op, W, K, kind, sfx, count)                                    \
  {"_mm512_" #op "_epi" #W #sfx,                                             \
   [](const Args &x) { return _mm512_##op##_epi##W##sfx(x.a, count(x.c)); }, W, kind, kPlain}, \
  {"_mm512_mask_" #op "_epi" #W #sfx,                                        \
   [](const Args &x) { return _mm512_mask_##op##_epi##W##sfx(x.src, K(x.k), x.a, count(x.c)); }, W, kind, kMerge}, \
  {"_mm512_maskz_" #op "_epi" #W #sfx,                                       \
   [](const Args &x) { return _mm512_maskz_##op##_epi##W##sfx(K(x.k), x.a, count(x.c)); }, W, kind, kZero},
#define ROWS_WIDTHS(op, kind, sfx, count)                                    \
  ROWS3(op, 16, __mmask32, kind, sfx, count) ROWS3(op, 32, __mmask16, kind, sfx, count) \
  ROWS3(op, 64, __mmask8, kind, sfx, count)
#define ROWS_KINDS(l, r, a, sfx, count)                                      \
  ROWS_WIDTHS(l, kLeft, sfx, count) ROWS_WIDTHS(r, kLogical, sfx, count)     \
  ROWS_WIDTHS(a, kArith, sfx, count)

unsigned Imm(uint64_t c) { return unsigned(c); }
const Shift kImmediate[] = {ROWS_KINDS(slli, srli, srai, , Imm) ROWS_KINDS(slli, srli, srai, _neon, Imm)};
// A count vector: c in the low 64 bits, junk in the high 64.
__m128i Vec(uint64_t c) {
  __m128i v;
  v.__u64[0] = c;
  v.__u64[1] = 0x0123456789ABCDEFull;
  return v;
}
const Shift kCountVector[] = {ROWS_KINDS(sll, srl, sra, , Vec) ROWS_KINDS(sll, srl, sra, _neon, Vec)};
#define ROWS3V(op, W, K, kind, sfx)                                          \
  {"_mm512_" #op "_epi" #W #sfx,                                             \
   [](const Args &x) { return _mm512_##op##_epi##W##sfx(x.a, x.counts); }, W, kind, kPlain}, \
  {"_mm512_mask_" #op "_epi" #W #sfx,                                        \
   [](const Args &x) { return _mm512_mask_##op##_epi##W##sfx(x.src, K(x.k), x.a, x.counts); }, W, kind, kMerge}, \
  {"_mm512_maskz_" #op "_epi" #W #sfx,                                       \
   [](const Args &x) { return _mm512_maskz_##op##_epi##W##sfx(K(x.k), x.a, x.counts); }, W, kind, kZero},
#define ROWS_V(sfx)                                                          \
  ROWS3V(sllv, 16, __mmask32, kLeft, sfx) ROWS3V(sllv, 32, __mmask16, kLeft, sfx)            \
  ROWS3V(sllv, 64, __mmask8, kLeft, sfx) ROWS3V(srlv, 16, __mmask32, kLogical, sfx)          \
  ROWS3V(srlv, 32, __mmask16, kLogical, sfx) ROWS3V(srlv, 64, __mmask8, kLogical, sfx)       \
  ROWS3V(srav, 16, __mmask32, kArith, sfx) ROWS3V(srav, 32, __mmask16, kArith, sfx)          \
  ROWS3V(srav, 64, __mmask8, kArith, sfx)
const Shift kPerLane[] = {ROWS_V() ROWS_V(_neon)};

// Masks whose set bits start or stop at every half and quarter boundary
// of each lane width, then random ones.
std::vector<uint64_t> Masks(int bits, std::mt19937_64 &rng) {
  const int n = 512 / bits;
  const uint64_t all = LaneMask(n);
  std::vector<uint64_t> ks = {all, 0};
  for (int b = n / 4; b < n; b += n / 4) {
    ks.push_back(LaneMask(b));
    ks.push_back(all & ~LaneMask(b));
    ks.push_back(3ull << (b - 1));
  }
  for (int i = 0; i < 3; i++) ks.push_back(rng());
  return ks;
}

void Check(const Shift &f, const Args &x, const __m512i &counts, bool per_lane) {
  const __m512i r = f.fn(x);
  for (int i = 0; i < 512 / f.bits; i++) {
    const uint64_t c = per_lane ? GetBits(counts, f.bits, i) : x.c;
    uint64_t want = Shifted(GetBits(x.a, f.bits, i), c, f.bits, f.kind);
    if (f.masking != kPlain && !((x.k >> i) & 1)) want = f.masking == kMerge ? GetBits(x.src, f.bits, i) : 0;
    ASSERT_EQ(GetBits(r, f.bits, i), want) << f.name << " count " << c << " k " << std::hex << x.k << " lane " << std::dec << i;
  }
}

__m512i Random512(std::mt19937_64 &rng) {
  __m512i v;
  for (auto &w : v.__u64) w = rng();
  return v;
}

TEST(Shift512, ImmediatesAboveTheLaneWidthReadWhole) {
  std::mt19937_64 rng(115);
  // 256 and 2^32 - 1 (low 8 bits 0 and 255), a count whose low bits are
  // 1, and the top bit alone; the in-range counts beside them.
  const uint64_t counts[] = {256, 0xFFFFFFFFull, 0x101, 0x80000000ull, 0, 1, 15, 31, 63};
  for (const auto &f : kImmediate)
    for (uint64_t c : counts)
      for (uint64_t k : Masks(f.bits, rng)) {
        const Args x{Random512(rng), Random512(rng), k, c, {}};
        Check(f, x, x.a, false);
      }
}

TEST(Shift512, CountVectorsReadTheLow64BitsWhole) {
  std::mt19937_64 rng(116);
  // 2^63, 2^32 (low 32 bits 0), 2^32 - 1, 256, all ones, and in range.
  const uint64_t counts[] = {1ull << 63, 1ull << 32, 0xFFFFFFFFull, 256, ~0ull, 0, 1, 15, 40, 63};
  for (const auto &f : kCountVector)
    for (uint64_t c : counts)
      for (uint64_t k : Masks(f.bits, rng)) {
        const Args x{Random512(rng), Random512(rng), k, c, {}};
        Check(f, x, x.a, false);
      }
}

TEST(Shift512, PerLaneCountsReadWholeAtTheLaneWidth) {
  std::mt19937_64 rng(117);
  // Per lane, cut to the lane: 256, 2^32 - 1, 2^63, 0x8000, all ones, and
  // the in-range counts 0, 1, w - 1 beside them; every lane position of
  // every part meets each over the rotations.
  const uint64_t counts[] = {256, 0xFFFFFFFFull, 1ull << 63, 0x8000, ~0ull, 0, 1, 15, 31, 63, 64, 16, 32};
  const int n = sizeof counts / sizeof counts[0];
  for (const auto &f : kPerLane)
    for (int rot = 0; rot < n; rot++)
      for (uint64_t k : Masks(f.bits, rng)) {
        Args x{Random512(rng), Random512(rng), k, 0, {}};
        for (int i = 0; i < 512 / f.bits; i++) SetBits(x.counts, f.bits, i, counts[(i + rot) % n] & LaneMask(f.bits));
        Check(f, x, x.counts, true);
      }
}

// Rotates count modulo the lane width, whatever the high bits: for
// immediates 256 and 2^32 - 1 (-1: a rotation the other way by one), for
// per-lane counts 2^32 - 1 and 2^63.
uint64_t Rotated(uint64_t x, uint64_t c, int bits, bool left) {
  const uint64_t m = LaneMask(bits);
  const int r = int(c & uint64_t(bits - 1));
  if (r == 0) return x & m;
  x &= m;
  return (left ? x << r | x >> (bits - r) : x >> r | x << (bits - r)) & m;
}
struct Rotate {
  const char *name;
  Form fn;
  int bits;
  bool left, per_lane;
  Masking masking;
};
#define ROT3(op, W, K, left, sfx)                                            \
  {"_mm512_" #op "_epi" #W sfx, [](const Args &x) { return _mm512_##op##_epi##W##_neon(x.a, int(x.c)); }, W, left, false, kPlain}, \
  {"_mm512_" #op "_epi" #W, [](const Args &x) { return _mm512_##op##_epi##W(x.a, int(x.c)); }, W, left, false, kPlain}, \
  {"_mm512_mask_" #op "_epi" #W, [](const Args &x) { return _mm512_mask_##op##_epi##W(x.src, K(x.k), x.a, int(x.c)); }, W, left, false, kMerge}, \
  {"_mm512_maskz_" #op "_epi" #W, [](const Args &x) { return _mm512_maskz_##op##_epi##W(K(x.k), x.a, int(x.c)); }, W, left, false, kZero}, \
  {"_mm512_" #op "v_epi" #W sfx, [](const Args &x) { return _mm512_##op##v_epi##W##_neon(x.a, x.counts); }, W, left, true, kPlain}, \
  {"_mm512_" #op "v_epi" #W, [](const Args &x) { return _mm512_##op##v_epi##W(x.a, x.counts); }, W, left, true, kPlain}, \
  {"_mm512_mask_" #op "v_epi" #W, [](const Args &x) { return _mm512_mask_##op##v_epi##W(x.src, K(x.k), x.a, x.counts); }, W, left, true, kMerge}, \
  {"_mm512_maskz_" #op "v_epi" #W, [](const Args &x) { return _mm512_maskz_##op##v_epi##W(K(x.k), x.a, x.counts); }, W, left, true, kZero},
const Rotate kRotates[] = {ROT3(rol, 32, __mmask16, true, "_neon") ROT3(ror, 32, __mmask16, false, "_neon")
                           ROT3(rol, 64, __mmask8, true, "_neon") ROT3(ror, 64, __mmask8, false, "_neon")};

TEST(Rotate512, CountsModuloTheLaneWidth) {
  std::mt19937_64 rng(118);
  const uint64_t counts[] = {256, 0xFFFFFFFFull, 1ull << 63, 33, 65, 0, 1};
  for (const auto &f : kRotates)
    for (uint64_t c : counts) {
      if (!f.per_lane && c >> 32) continue;  // immediates are 32 bits
      for (uint64_t k : Masks(f.bits, rng)) {
        Args x{Random512(rng), Random512(rng), k, c, {}};
        for (int i = 0; i < 512 / f.bits; i++) SetBits(x.counts, f.bits, i, (i & 1 ? rng() : c) & LaneMask(f.bits));
        const __m512i r = f.fn(x);
        for (int i = 0; i < 512 / f.bits; i++) {
          const uint64_t n = f.per_lane ? GetBits(x.counts, f.bits, i) : c;
          uint64_t want = Rotated(GetBits(x.a, f.bits, i), n, f.bits, f.left);
          if (f.masking != kPlain && !((k >> i) & 1)) want = f.masking == kMerge ? GetBits(x.src, f.bits, i) : 0;
          ASSERT_EQ(GetBits(r, f.bits, i), want) << f.name << " count " << n << " lane " << i;
        }
      }
    }
}

// Funnel shifts count modulo the lane width too: a:b shifted left (shld)
// or b:a shifted right (shrd), a where the count is a multiple of w.
uint64_t Funnel(uint64_t a, uint64_t b, uint64_t c, int bits, bool left) {
  const uint64_t m = LaneMask(bits);
  const int r = int(c & uint64_t(bits - 1));
  a &= m;
  b &= m;
  if (r == 0) return a;
  return (left ? a << r | b >> (bits - r) : a >> r | b << (bits - r)) & m;
}
struct FunnelForm {
  const char *name;
  Form fn;  // a = x.a, b = x.src
  int bits;
  bool left, per_lane;
};
#define FUNNEL_ROWS(W)                                                       \
  {"_mm512_shldi_epi" #W, [](const Args &x) { return _mm512_shldi_epi##W(x.a, x.src, int(x.c)); }, W, true, false}, \
  {"_mm512_shrdi_epi" #W, [](const Args &x) { return _mm512_shrdi_epi##W(x.a, x.src, int(x.c)); }, W, false, false}, \
  {"_mm512_shldv_epi" #W, [](const Args &x) { return _mm512_shldv_epi##W(x.a, x.src, x.counts); }, W, true, true}, \
  {"_mm512_shrdv_epi" #W, [](const Args &x) { return _mm512_shrdv_epi##W(x.a, x.src, x.counts); }, W, false, true}, \
  {"_mm512_shldi_epi" #W "_neon", [](const Args &x) { return _mm512_shldi_epi##W##_neon(x.a, x.src, int(x.c)); }, W, true, false}, \
  {"_mm512_shrdi_epi" #W "_neon", [](const Args &x) { return _mm512_shrdi_epi##W##_neon(x.a, x.src, int(x.c)); }, W, false, false}, \
  {"_mm512_shldv_epi" #W "_neon", [](const Args &x) { return _mm512_shldv_epi##W##_neon(x.a, x.src, x.counts); }, W, true, true}, \
  {"_mm512_shrdv_epi" #W "_neon", [](const Args &x) { return _mm512_shrdv_epi##W##_neon(x.a, x.src, x.counts); }, W, false, true},
const FunnelForm kFunnels[] = {FUNNEL_ROWS(16) FUNNEL_ROWS(32) FUNNEL_ROWS(64)};

TEST(Funnel512, CountsModuloTheLaneWidth) {
  std::mt19937_64 rng(119);
  const uint64_t counts[] = {256, 0xFFFFFFFFull, 1ull << 63, 17, 65, 0, 1};
  for (const auto &f : kFunnels)
    for (uint64_t c : counts) {
      if (!f.per_lane && c >> 32) continue;  // immediates are 32 bits
      Args x{Random512(rng), Random512(rng), 0, c, {}};
      for (int i = 0; i < 512 / f.bits; i++) SetBits(x.counts, f.bits, i, (i & 1 ? rng() : c) & LaneMask(f.bits));
      const __m512i r = f.fn(x);
      for (int i = 0; i < 512 / f.bits; i++) {
        const uint64_t n = f.per_lane ? GetBits(x.counts, f.bits, i) : c;
        ASSERT_EQ(GetBits(r, f.bits, i), Funnel(GetBits(x.a, f.bits, i), GetBits(x.src, f.bits, i), n, f.bits, f.left))
            << f.name << " count " << n << " lane " << i;
      }
    }
}

}  // namespace
