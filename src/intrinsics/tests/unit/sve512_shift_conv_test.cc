// The 512-bit SVE unit's own rules where x86 defines nothing or the
// library decides: shift counts beyond x86's 8-bit immediate, rounding
// arguments outside 4 and 8 to 11, the half-precision rounding immediate
// read as x86 reads its byte (bit 2: the caller's direction), widening
// casts that zero the upper part, stores that write exactly their bytes
// at any alignment, and (libtrovec only: libtrovec512's forms come later)
// masked narrowing stores that write only the selected elements, and
// ternary-logic immediates above 8 bits.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "unit_support.h"

namespace {

// Splitmix-style mixing of seed + 1. The +1 keeps seed 0 from giving a zero multiplier, and each
// 64-bit lane takes the next mixed state, so equal seeds give equal vectors.
__m512i Pattern(uint32_t seed) {
  __m512i a;
  uint64_t x = 0x9E3779B97F4A7C15ull * (seed + 1);
  for (int i = 0; i < 8; i++) {
    x ^= x >> 29;
    x *= 0xBF58476D1CE4E5B9ull;
    a.__u64[i] = x ^ (x >> 32);
  }
  return a;
}
__m512i Zero() {
  __m512i z;
  std::memset(&z, 0, sizeof z);
  return z;
}
// Compares the first n bytes, all 64 by default.
bool Same(const void *a, const void *b, size_t n = 64) { return std::memcmp(a, b, n) == 0; }

// Lane i of a shifted by n, each lane of W bits, as x86 defines n < 256.
template <typename T>
__m512i Lanes(const __m512i &a, T (*f)(T)) {
  __m512i r;
  const T *in = reinterpret_cast<const T *>(&a);
  T *out = reinterpret_cast<T *>(&r);
  // Applies f to each of the 64 / sizeof(T) lanes, for example 32 lanes for int16_t.
  for (size_t i = 0; i < 64 / sizeof(T); i++) out[i] = f(in[i]);
  return r;
}

// Every count here is 256 or more as unsigned. Logical shifts, including masked-zero forms with
// all lanes selected, must give zero; arithmetic shifts must spread each lane's sign bit across
// it, as neg16, neg32 and neg64 compute by shifting W - 1.
TEST(Sve512ShiftConvTest, ImmediateCountsAreTheWholeArgument) {
  const __m512i a = Pattern(1), src = Pattern(2), zero = Zero();
  const __m512i neg16 = Lanes<int16_t>(a, [](int16_t v) { return static_cast<int16_t>(v >> 15); });
  const __m512i neg32 = Lanes<int32_t>(a, [](int32_t v) { return v >> 31; });
  const __m512i neg64 = Lanes<int64_t>(a, [](int64_t v) { return v >> 63; });
  for (unsigned imm : {256u, 257u, 0x10Fu, 0x7FFFFFFFu, 0x80000001u, UINT_MAX}) {
    __m512i r[] = {_mm512_slli_epi16(a, imm), _mm512_srli_epi16(a, imm), _mm512_slli_epi32(a, imm),
                   _mm512_srli_epi32(a, imm), _mm512_slli_epi64(a, imm), _mm512_srli_epi64(a, imm),
                   _mm512_maskz_slli_epi32(0xFFFF, a, imm), _mm512_maskz_srli_epi64(0xFF, a, imm)};
    for (const __m512i &v : r) EXPECT_TRUE(Same(&v, &zero)) << imm;
    __m512i s16 = _mm512_srai_epi16(a, imm), s32 = _mm512_srai_epi32(a, imm),
            s64 = _mm512_srai_epi64(a, imm);
    EXPECT_TRUE(Same(&s16, &neg16)) << imm;
    EXPECT_TRUE(Same(&s32, &neg32)) << imm;
    EXPECT_TRUE(Same(&s64, &neg64)) << imm;
    // Masked: selected lanes shifted out, the others src.
    __m512i m = _mm512_mask_slli_epi32(src, 0x00FF, a, imm);
    // 0x00FF selects the low 8 of 16 dword lanes, the low 32 bytes.
    EXPECT_TRUE(Same(&m, &zero, 32) && Same(m.__u8 + 32, src.__u8 + 32, 32)) << imm;
    // 0xFFFF0000 selects word lanes 16-31, the high 32 bytes, so the low half must be zero.
    __m512i z = _mm512_maskz_srai_epi16(0xFFFF0000u, a, imm);
    EXPECT_TRUE(Same(&z, &zero, 32) && Same(z.__u8 + 32, neg16.__u8 + 32, 32)) << imm;
    // Byte shifts: 16 and up give zero. libtrovec512's form (NEON) reads
    // the low byte of a positive count instead (neon512_kern_test.cc).
    const int bn = Is512Build() && static_cast<int>(imm) >= 0 ? static_cast<int>(imm & 0xFF) : 16;
    __m512i b = _mm512_bslli_epi128(a, static_cast<int>(imm)), bw = _mm512_bslli_epi128(a, bn);
    EXPECT_TRUE(Same(&b, &bw)) << imm;
  }
  // 16 and 17 bytes, and a negative count, give zero too; 0 returns a.
  for (int n : {16, 17, -1}) {
    __m512i b = _mm512_bslli_epi128(a, n);
    EXPECT_TRUE(Same(&b, &zero)) << n;
  }
  __m512i b0 = _mm512_bslli_epi128(a, 0);
  EXPECT_TRUE(Same(&b0, &a));
}

// Every low word here is 64 or more, including 1 << 32, so all 64 bits of the count are read and
// not only the low 32. Logical shifts give zero, and sra_epi64 spreads the sign.
TEST(Sve512ShiftConvTest, CountVectorsAreTheirLow64Bits) {
  const __m512i a = Pattern(3), zero = Zero();
  const __m512i neg64 = Lanes<int64_t>(a, [](int64_t v) { return v >> 63; });
  __m128i c;
  c.__u64[1] = 0x123456789ull;
  for (uint64_t n : {1ull << 32, 1ull << 63, ~0ull, 64ull}) {
    c.__u64[0] = n;
    __m512i r[] = {_mm512_sll_epi16(a, c), _mm512_sll_epi32(a, c), _mm512_sll_epi64(a, c),
                   _mm512_srl_epi16(a, c), _mm512_srl_epi32(a, c), _mm512_srl_epi64(a, c)};
    for (const __m512i &v : r) EXPECT_TRUE(Same(&v, &zero)) << n;
    __m512i s = _mm512_sra_epi64(a, c);
    EXPECT_TRUE(Same(&s, &neg64)) << n;
  }
  // Junk in the high 64 bits changes nothing.
  c.__u64[0] = 1;
  // High word 0x123456789 with low word 1 must equal the immediate shift by 1.
  const __m512i one = _mm512_slli_epi32(a, 1), by_vector = _mm512_sll_epi32(a, c);
  EXPECT_TRUE(Same(&one, &by_vector));
}

// Counts wrap modulo the lane width: for 32-bit lanes 33, -31 and 97 all act as 1 and -1 acts as
// 31; 65 acts as 1 for 64-bit lanes; 17, 257 and -15 act as 1 for 16-bit lanes.
TEST(Sve512ShiftConvTest, RotateAndFunnelCountsWrap) {
  const __m512i a = Pattern(4), b = Pattern(5);
  for (int n : {33, -31, 65 + 32}) {
    __m512i r = _mm512_rol_epi32(a, n), want = _mm512_rol_epi32(a, 1);
    EXPECT_TRUE(Same(&r, &want)) << n;
  }
  __m512i rm = _mm512_rol_epi32(a, -1), r31 = _mm512_rol_epi32(a, 31);
  EXPECT_TRUE(Same(&rm, &r31));
  __m512i r65 = _mm512_ror_epi64(a, 65), r1 = _mm512_ror_epi64(a, 1);
  EXPECT_TRUE(Same(&r65, &r1));
  for (int n : {17, 257, -15}) {
    __m512i f = _mm512_shldi_epi16(a, b, n), want = _mm512_shldi_epi16(a, b, 1);
    EXPECT_TRUE(Same(&f, &want)) << n;
  }
}

// 1 + 3 * 2^-12 and its negation at half precision in the four directions.
constexpr uint16_t kHalf[4][2] = {{0x3C01, 0xBC01}, {0x3C01, 0xBC00}, {0x3C00, 0xBC01}, {0x3C00, 0xBC00}};
constexpr int kRmodeOf[4] = {0, 2, 1, 3};  // x86 direction -> FPCR.RMode
// Replaces only FPCR bits 22-23.
uint64_t WithRmode(uint64_t fpcr, int rmode) {
  return (fpcr & ~(3ull << 22)) | static_cast<uint64_t>(rmode) << 22;
}

TEST(Sve512ShiftConvTest, HalfPrecisionRoundingArgumentKeepsBitsZeroToTwo) {
  const uint64_t saved = ReadFpcr();
  __m512 a;
  // The input is 1 + 0.75 half-precision ulp at 1, so each direction picks a different neighbour
  // pair, as the rows of kHalf list.
  for (int i = 0; i < 16; i++) a.__f32[i] = i & 1 ? -1.000732421875f : 1.000732421875f;
  for (int rmode = 0; rmode < 4; rmode++) {
    for (int imm = -8; imm < 264; imm++) {
      // Bit 2 selects the current FPCR mode; otherwise the low two bits, an x86 direction, map
      // through kRmodeOf. For example imm 1 (down) expects row 2, -8 expects row 0 (nearest), and
      // 263 has bit 2 set.
      const int expect = imm & 4 ? rmode : kRmodeOf[imm & 3];
      WriteFpcr(WithRmode(saved, rmode));
      std::vector<__m256i> r = {_mm512_cvtps_ph(a, imm), _mm512_cvt_roundps_ph(a, imm)};
#if TROVEC_EXPECTED_VL == 32
      r.push_back(_mm512_maskz_cvt_roundps_ph(0xFFFF, a, imm));
#endif
      // FPCR is read before restoring, and restored before the ASSERT, so a failing ASSERT returns
      // with the caller's FPCR back in place.
      const uint64_t after = ReadFpcr();
      WriteFpcr(saved);
      ASSERT_EQ(after, WithRmode(saved, rmode)) << imm;
      for (size_t f = 0; f < r.size(); f++)
        for (int i = 0; i < 16; i++)
          ASSERT_EQ(r[f].__u16[i], kHalf[expect][i & 1]) << "form " << f << " imm " << imm
                                                          << " rmode " << rmode;
    }
  }
}

// Rounding arguments that name no x86 direction (other than 4 and 8-11).
constexpr int kOtherArguments[] = {0, 1, 2, 3, 5, 6, 7, 12, 15, 16, -1};

// With FPCR toward +inf, a form that used the current mode would turn 2.9 into 3 and 1.5 into 2
// instead of the truncated 2 and 1. The doubles expect -2 for -2.5 and 2147483647 for
// 2147483647.5.
TEST(Sve512ShiftConvTest, FloatToIntegerArgumentsOtherThan4And8To11Truncate) {
  __m512 f;
  __m512d d;
  for (int i = 0; i < 16; i++) f.__f32[i] = (i & 3) == 0 ? 2.9f : (i & 3) == 1 ? -0.4f : (i & 3) == 2 ? 1.5f : 7.0f;
  for (int i = 0; i < 8; i++) d.__f64[i] = i & 1 ? 2147483647.5 : -2.5;
  const uint64_t saved = ReadFpcr();
  for (int r : kOtherArguments) {
    WriteFpcr(WithRmode(saved, 1));  // toward +inf: must not matter
    const __m512i u = _mm512_cvt_roundps_epu32(f, r);
    const __m256i s = _mm512_cvt_roundpd_epi32(d, r);
    const uint64_t after = ReadFpcr();
    WriteFpcr(saved);
    EXPECT_EQ(after, WithRmode(saved, 1));
    for (int i = 0; i < 16; i++) {
      const uint32_t want = (i & 3) == 0 ? 2 : (i & 3) == 1 ? 0xFFFFFFFFu : (i & 3) == 2 ? 1 : 7;
      EXPECT_EQ(u.__u32[i], want) << "r " << r << " lane " << i;
    }
    for (int i = 0; i < 8; i++)
      EXPECT_EQ(s.__u32[i], i & 1 ? 2147483647u : static_cast<uint32_t>(-2)) << "r " << r;
  }
  // 8 and 11: rounded first, so 2147483647.5 rounds out of range under 8.
  const __m256i n8 = _mm512_cvt_roundpd_epi32(d, 8), z11 = _mm512_cvt_roundpd_epi32(d, 11);
  // Nearest-even takes 2147483647.5 to 2147483648, beyond int32, which gives 0x80000000; argument
  // 11 truncates it to 2147483647.
  EXPECT_EQ(n8.__u32[1], 0x80000000u);
  EXPECT_EQ(z11.__u32[1], 2147483647u);
}

// 2^53 + 1 and 2^53 + 3 need more bits than a float holds, so directions 9 and 10 must differ.
// Every other argument must equal the plain conversion under each FPCR mode.
TEST(Sve512ShiftConvTest, IntegerToFloatArgumentsOtherThan8To11KeepTheDirection) {
  __m512i a;
  for (int i = 0; i < 8; i++) a.__u64[i] = (1ull << 53) + 1 + (i & 1 ? 2 : 0);
  const uint64_t saved = ReadFpcr();
  for (int rmode = 0; rmode < 4; rmode++) {
    WriteFpcr(WithRmode(saved, rmode));
    const __m256 current = _mm512_cvtepi64_ps(a);
    for (int r : kOtherArguments) {
      const __m256 v = _mm512_cvt_roundepi64_ps(a, r);
      EXPECT_TRUE(Same(&v, &current, 32)) << "r " << r << " rmode " << rmode;
    }
    const __m256 down = _mm512_cvt_roundepi64_ps(a, 9), up = _mm512_cvt_roundepi64_ps(a, 10);
    EXPECT_FALSE(Same(&down, &up, 32));
    EXPECT_EQ(ReadFpcr(), WithRmode(saved, rmode));
  }
  WriteFpcr(saved);
}

TEST(Sve512ShiftConvTest, HalfToIntegerArgumentPicksTheRoundingInstruction) {
  __m256h a;
  for (int i = 0; i < 16; i++) a.__u16[i] = 0xBE00;  // -1.5
  const uint64_t saved = ReadFpcr();
  const int32_t by_rmode[4] = {-2, -1, -2, -1};  // nearest-even, up, down, toward zero
  for (int rmode = 0; rmode < 4; rmode++) {
    WriteFpcr(WithRmode(saved, rmode));
    for (int r = 0; r < 16; r++) {
      const __m512i v = _mm512_cvt_roundph_epi32(a, r);
      const int t = r & 7;
      // Here t is r & 7. Values 4-7 follow FPCR; 0 and 1 round -1.5 to -2 (nearest-even, down); 2
      // and 3 give -1 (up, toward zero). For example r = 9 gives -2, and r = 13 uses the current
      // mode.
      const int32_t want = t >= 4 ? by_rmode[rmode] : t == 0 || t == 1 ? -2 : -1;
      EXPECT_EQ(static_cast<int32_t>(v.__u32[0]), want) << "r " << r << " rmode " << rmode;
      EXPECT_EQ(static_cast<int32_t>(v.__u32[15]), want) << "r " << r << " rmode " << rmode;
    }
    EXPECT_EQ(ReadFpcr(), WithRmode(saved, rmode));
  }
  WriteFpcr(saved);
}

TEST(Sve512ShiftConvTest, WideningCastsZeroTheUpperPart) {
  for (uint32_t seed = 0; seed < 4; seed++) {
    const __m512i p = Pattern(seed);
    __m128h a;
    __m256h b;
    std::memcpy(&a, &p, 16);
    std::memcpy(&b, &p, 32);
    __m512h r1, r2;
    // Different fills in r1 and r2, so stale bytes in the upper part would fail the zero checks.
    std::memset(&r1, 0xA5, 64);
    std::memset(&r2, 0x5A, 64);
    r1 = _mm512_castph128_ph512(a);
    r2 = _mm512_castph256_ph512(b);
    EXPECT_TRUE(Same(&r1, &p, 16));
    EXPECT_TRUE(Same(&r2, &p, 32));
    for (int i = 16; i < 64; i++) EXPECT_EQ(r1.__u8[i], 0) << i;
    for (int i = 32; i < 64; i++) EXPECT_EQ(r2.__u8[i], 0) << i;
  }
}

TEST(Sve512ShiftConvTest, StoresWriteExactlyTheirBytesAtAnyAlignment) {
  GuardedPage page;
  const __m512i a = Pattern(6);
  for (size_t end : {64u, 68u, 100u, 127u}) {
    unsigned char *p = page.Edge(end);
    std::memset(page.Front(), 0xC3, page.Size());
    _mm512_store_ps(p, _mm512_castsi512_ps(a));
    _mm512_store_pd(p, _mm512_castsi512_pd(a));
    _mm512_store_epi32(p, a);
    _mm512_store_epi64(p, a);
    _mm512_store_si512(p, a);
    _mm512_store_ph(p, _mm512_castsi512_ph(a));
    _mm512_storeu_ph(p, _mm512_castsi512_ph(a));
    // at is p's offset from Front(). After seven stores of the same a, only the 64 bytes from at
    // may differ from the 0xC3 fill, and they must hold a's bytes.
    const long at = p - page.Front();
    for (long i = 0; i < static_cast<long>(page.Size()); i++) {
      const bool inside = i >= at && i < at + 64;
      ASSERT_EQ(page.Front()[i], inside ? a.__u8[i - at] : 0xC3) << "end " << end << " byte " << i;
    }
  }
}

#if TROVEC_EXPECTED_VL == 32
// One masked narrowing store: lanes is the source lane count and bytes the narrowed element width;
// store casts the 64-bit mask to the form's mask type.
struct NarrowStore512 {
  const char *name;
  void (*store)(void *, uint64_t, __m512i);
  unsigned lanes, bytes;
};
#define STORE_ROW(from, to, kt, lanes, bytes)                                                 \
  {#from "_storeu_" #to,                                                                      \
   [](void *p, uint64_t k, __m512i a) { _mm512_mask_cvt##from##_storeu_##to(p, (kt)k, a); }, \
   lanes, bytes}
const NarrowStore512 kStores[] = {
    STORE_ROW(epi16, epi8, __mmask32, 32, 1), STORE_ROW(epi32, epi8, __mmask16, 16, 1),
    STORE_ROW(epi32, epi16, __mmask16, 16, 2), STORE_ROW(epi64, epi8, __mmask8, 8, 1),
    STORE_ROW(epi64, epi16, __mmask8, 8, 2), STORE_ROW(epi64, epi32, __mmask8, 8, 4),
};

TEST(Sve512ShiftConvTest, MaskedNarrowingStoresWriteOnlyTheSelectedElements) {
  GuardedPage page;
  const __m512i a = Pattern(7);
  for (const NarrowStore512 &s : kStores) {
    // For epi32 to epi16 (16 lanes): all is 0xFFFF, the low half 0xFF and the high half 0xFF00,
    // alongside lane 0 alone, the top lane alone and the alternating pattern.
    const uint64_t all = (1ull << s.lanes) - 1;
    const std::vector<uint64_t> masks = {1ull, all, all & 0xA5A5A5A5ull, 1ull << (s.lanes - 1),
                                         all >> (s.lanes / 2), all << (s.lanes / 2) & all};
    for (uint64_t k : masks) {
      // lo and hi are the lowest and highest selected lanes. The first base ends lane hi's element
      // at Edge; the second puts lane lo's element at Front(), so any unselected lower lane would
      // fall before the page.
      const unsigned lo = __builtin_ctzll(k), hi = 63 - __builtin_clzll(k);
      // Selected elements against either guard page; the unselected ones
      // would lie inside it.
      for (unsigned char *base : {page.Edge((hi + 1) * s.bytes), page.Front() - lo * s.bytes}) {
        std::memset(page.Front(), 0xA5, page.Size());
        s.store(base, k, a);
        const long at = base - page.Front();
        for (long i = 0; i < static_cast<long>(page.Size()); i++) {
          // rel is the byte offset from base and lane its element. Selected bytes must be the low
          // bytes of that lane: epi64 to epi16, lane 3 byte 1 comes from a's byte 3 * 8 + 1 = 25.
          const long rel = i - at, lane = rel >= 0 ? rel / s.bytes : -1;
          const bool selected = lane >= 0 && lane < static_cast<long>(s.lanes) && (k >> lane & 1);
          // The element is the low bytes of lane `lane` of a.
          const unsigned char want =
              selected ? a.__u8[lane * (64 / s.lanes) + rel % s.bytes] : 0xA5;
          ASSERT_EQ(page.Front()[i], want) << s.name << " k=" << std::hex << k << std::dec << " byte " << rel;
        }
      }
    }
    // No lane selected: nothing written, even at a guard page.
    std::memset(page.Front(), 0xA5, page.Size());
    // With k = 0, both bases lie outside the checked bytes, Edge(0) and 64 before Front(), and
    // every page byte must stay 0xA5.
    s.store(page.Edge(0), 0, a);
    s.store(page.Front() - 64, 0, a);
    for (size_t i = 0; i < page.Size(); i++) ASSERT_EQ(page.Front()[i], 0xA5) << s.name;
  }
}

TEST(Sve512ShiftConvTest, TernaryLogicReadsTheLowEightBitsOfTheImmediate) {
  const __m512i a = Pattern(8), b = Pattern(9), c = Pattern(10);
  for (int imm : {0x1F0, 0x2CC, -1, -256, 0x7FFFFF96}) {
    const __m512i r32 = _mm512_ternarylogic_epi32(a, b, c, imm),
                  r64 = _mm512_ternarylogic_epi64(a, b, c, imm);
    __m512i want;
    for (int i = 0; i < 8; i++) {
      uint64_t w = 0;
      for (int bit = 0; bit < 64; bit++) {
        // For each bit, idx = a * 4 + b * 2 + c is at most 7, so only imm bits 0-7 shape want. For
        // example -1 gives all ones and -256 gives zero. Both lane widths must match the same
        // bitwise result.
        const int idx = (a.__u64[i] >> bit & 1) * 4 + (b.__u64[i] >> bit & 1) * 2 + (c.__u64[i] >> bit & 1);
        w |= static_cast<uint64_t>(imm >> idx & 1) << bit;
      }
      want.__u64[i] = w;
    }
    EXPECT_TRUE(Same(&r32, &want)) << imm;
    EXPECT_TRUE(Same(&r64, &want)) << imm;
  }
}
#endif

}  // namespace
