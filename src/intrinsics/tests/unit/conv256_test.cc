// The 256-bit conversions' own rules: masked narrowing stores touch exactly
// the bytes of the selected elements (checked between guard pages and
// against canary bytes), the half-precision rounding immediates keep only
// bits 0 to 2 (bit 2 set: the caller's direction), leaving FPCR as the
// caller had it, and a conversion reads all its operands before writing
// its result, so the result buffer may be an operand's storage. Both
// builds run every test: libtrovec exports the SVE forms, libtrovec512
// the NEON ones.
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <vector>

#include "unit_support.h"

// The NEON forms of the half-precision conversions, which libtrovec keeps
// hidden behind its SVE ones.
extern "C" {
__m128i _mm256_cvtps_ph_neon(__m256 a, int imm);
__m128i _mm256_mask_cvtps_ph_neon(__m128i src, __mmask8 k, __m256 a, int imm);
__m128i _mm256_maskz_cvtps_ph_neon(__mmask8 k, __m256 a, int imm);
__m128i _mm256_maskz_cvt_roundps_ph_neon(__mmask8 k, __m256 a, int rounding);
}

namespace {

struct NarrowStore {
  const char *name;
  void (*store)(void *, unsigned, __m256i);
  __m128i (*convert)(__m256i);
  unsigned lanes, bytes;
};
#define STORE_ROW(from, to, kt, lanes, bytes)                                                 \
  {#from "_storeu_" #to,                                                                      \
   [](void *p, unsigned k, __m256i a) { _mm256_mask_cvt##from##_storeu_##to(p, (kt)k, a); }, \
   [](__m256i a) { return _mm256_cvt##from##_##to(a); }, lanes, bytes}
#define STORE_ROWS(from, kt, lanes, bytes)                                                    \
  STORE_ROW(from, epi8, kt, lanes, 1), STORE_ROW(s##from, epi8, kt, lanes, 1),                \
      STORE_ROW(us##from, epi8, kt, lanes, 1)
const NarrowStore kStores[] = {
    STORE_ROWS(epi16, __mmask16, 16, 1),   STORE_ROWS(epi32, __mmask8, 8, 1),
    STORE_ROWS(epi64, __mmask8, 4, 1),     STORE_ROW(epi32, epi16, __mmask8, 8, 2),
    STORE_ROW(sepi32, epi16, __mmask8, 8, 2),  STORE_ROW(usepi32, epi16, __mmask8, 8, 2),
    STORE_ROW(epi64, epi16, __mmask8, 4, 2),   STORE_ROW(sepi64, epi16, __mmask8, 4, 2),
    STORE_ROW(usepi64, epi16, __mmask8, 4, 2), STORE_ROW(epi64, epi32, __mmask8, 4, 4),
    STORE_ROW(sepi64, epi32, __mmask8, 4, 4),  STORE_ROW(usepi64, epi32, __mmask8, 4, 4),
};

// Lanes that truncate and saturate differently in every width.
__m256i Source() {
  __m256i a;
  for (int i = 0; i < 32; i++) a.__u8[i] = static_cast<unsigned char>(0x93 + 37 * i);
  return a;
}

// Stores with mask k at `base` in a page of canary bytes and checks every
// byte of the page: selected elements hold the unmasked conversion's
// element, all others the canary.
void CheckStore(const NarrowStore &s, GuardedPage &page, unsigned char *base, unsigned k) {
  const __m256i a = Source();
  const __m128i want = s.convert(a);
  std::memset(page.Front(), 0xA5, page.Size());
  s.store(base, k, a);
  const long offset = base - page.Front();
  for (size_t i = 0; i < page.Size(); i++) {
    const long rel = static_cast<long>(i) - offset;
    const long lane = rel >= 0 ? rel / s.bytes : -1;
    const bool selected = lane >= 0 && lane < static_cast<long>(s.lanes) && (k >> lane & 1);
    const unsigned char expect = selected ? want.__u8[rel] : 0xA5;
    ASSERT_EQ(page.Front()[i], expect) << s.name << " k=" << std::hex << k << " byte " << std::dec << rel;
  }
}

TEST(Conv256Test, NarrowingStoresWriteExactlyTheSelectedElements) {
  GuardedPage page;
  for (const NarrowStore &s : kStores) {
    const unsigned all = s.lanes >= 16 ? 0xFFFFu : (1u << s.lanes) - 1;
    std::vector<unsigned> masks = {1, 5, 1u << (s.lanes - 1), 0x8001u & all, 0x6u, all, all & 0xA5A5};
    for (unsigned k : masks) {
      if (!(k & all)) continue;
      const unsigned lo = __builtin_ctz(k & all), hi = 31 - __builtin_clz(k & all);
      // Last selected element ends at the trailing guard page; first
      // selected one starts at the first readable byte, with the lanes
      // below it in the leading guard page.
      CheckStore(s, page, page.Edge((hi + 1) * s.bytes), k);
      CheckStore(s, page, page.Front() - lo * s.bytes, k);
      // Bits above the lane count change nothing.
      CheckStore(s, page, page.Edge((hi + 1) * s.bytes), k | (0xFFFFu & ~all));
    }
    // Nothing selected: nothing is written, even into a guard page.
    for (unsigned k : {0u, 0xFFFFu & ~all}) {
      std::memset(page.Front(), 0xA5, page.Size());
      s.store(page.Edge(0), k, Source());
      s.store(page.Front() - 64, k, Source());
      for (size_t i = 0; i < page.Size(); i++) ASSERT_EQ(page.Front()[i], 0xA5) << s.name;
    }
  }
}

// Two lanes whose half-precision results tell the four directions apart:
// 1 + 3 * 2^-12 and its negation.
constexpr uint16_t kWant[4][2] = {
    {0x3C01, 0xBC01},  // nearest
    {0x3C01, 0xBC00},  // up (FPCR.RMode 1)
    {0x3C00, 0xBC01},  // down (FPCR.RMode 2)
    {0x3C00, 0xBC00},  // toward zero
};
// x86 directions 0-3 as FPCR.RMode values.
constexpr int kRmodeOf[4] = {0, 2, 1, 3};

// The forms of _mm256_cvtps_ph under one control, all eight lanes.
struct HalfForm {
  const char *name;
  bool neon;  // a control that is no byte keeps the caller's direction
  __m128i (*convert)(__m256 a, int imm);
};
#define HALF_FORM(name, neon, call) {name, neon, [](__m256 a, int imm) { return call; }}
// libtrovec512 (which loads only at 64-byte vectors) exports the NEON forms.
const bool kPlainIsNeon = (prctl(PR_SVE_GET_VL) & PR_SVE_VL_LEN_MASK) == 64;
const HalfForm kHalfForms[] = {
    HALF_FORM("cvtps_ph", kPlainIsNeon, _mm256_cvtps_ph(a, imm)),
    HALF_FORM("mask_cvtps_ph", kPlainIsNeon, _mm256_mask_cvtps_ph(_mm_setzero_si128(), 0xFF, a, imm)),
    HALF_FORM("maskz_cvtps_ph", kPlainIsNeon, _mm256_maskz_cvtps_ph(0xFF, a, imm)),
    HALF_FORM("maskz_cvt_roundps_ph", kPlainIsNeon, _mm256_maskz_cvt_roundps_ph(0xFF, a, imm)),
    HALF_FORM("mask_cvt_roundps_ph", true, _mm256_mask_cvt_roundps_ph(_mm_setzero_si128(), 0xFF, a, imm)),
    HALF_FORM("cvtps_ph_neon", true, _mm256_cvtps_ph_neon(a, imm)),
    HALF_FORM("mask_cvtps_ph_neon", true, _mm256_mask_cvtps_ph_neon(_mm_setzero_si128(), 0xFF, a, imm)),
    HALF_FORM("maskz_cvtps_ph_neon", true, _mm256_maskz_cvtps_ph_neon(0xFF, a, imm)),
    HALF_FORM("maskz_cvt_roundps_ph_neon", true, _mm256_maskz_cvt_roundps_ph_neon(0xFF, a, imm)),
};

// Controls 0 to 255 read bits 0 to 2 as x86 does. x86 has no other
// controls: the SVE forms read bits 0 to 2 of any value, the NEON forms
// keep the caller's direction for a value above 255 or negative.
TEST(Conv256Test, HalfPrecisionImmediatesKeepBitsZeroToTwo) {
  const uint64_t saved = ReadFpcr();
  __m256 a;
  for (int i = 0; i < 8; i++) a.__f32[i] = i & 1 ? -1.000732421875f : 1.000732421875f;
  // Immediate -> x86 direction (0-3) by bits 0 to 2, or -1 for the caller's.
  const struct {
    int imm, direction;
  } rows[] = {{0, 0},     {1, 1},     {2, 2},     {3, 3},       {4, -1},         {7, -1},
              {0x0B, 3},  {0x0C, -1}, {0xF9, 1},  {0xFF, -1},   {256, 0},        {0x103, 3},
              {0x10A, 2}, {-1, -1},   {-5, 3},    {-8, 0},      {0x7FFFFFFA, 2}, {INT32_MIN + 1, 1}};
  for (int rmode = 0; rmode < 4; rmode++) {
    const uint64_t fpcr = (saved & ~(3ull << 22)) | static_cast<uint64_t>(rmode) << 22;
    for (const auto &row : rows) {
      const bool byte = row.imm >= 0 && row.imm <= 255;
      for (const HalfForm &f : kHalfForms) {
        const int direction = !byte && f.neon ? -1 : row.direction;
        const int expect = direction < 0 ? rmode : kRmodeOf[direction];
        WriteFpcr(fpcr);
        const __m128i r = f.convert(a, row.imm);
        const uint64_t after = ReadFpcr();
        WriteFpcr(saved);
        EXPECT_EQ(after, fpcr) << f.name << " imm " << row.imm;
        for (int i = 0; i < 8; i++)
          EXPECT_EQ(r.__u16[i], kWant[expect][i & 1]) << f.name << " imm " << row.imm << " rmode " << rmode;
      }
    }
  }
}

// Calls fn with x0 to x3 as given and its result buffer (x8) at `result`:
// the calling convention lets a caller place it at an operand's own copy,
// which C cannot express.
void CallWithResultAt(const void *fn, void *result, uint64_t a0, uint64_t a1 = 0,
                      uint64_t a2 = 0, uint64_t a3 = 0) {
  register uint64_t x0 asm("x0") = a0, x1 asm("x1") = a1, x2 asm("x2") = a2, x3 asm("x3") = a3;
  register void *x8 asm("x8") = result;
  asm volatile("blr %[fn]"
               : "+r"(x0), "+r"(x1), "+r"(x2), "+r"(x3), "+r"(x8)
               : [fn] "r"(fn)
               : "x4", "x5", "x6", "x7", "x9", "x10", "x11", "x12", "x13", "x14", "x15", "x16",
                 "x17", "x18", "x30", "v0", "v1", "v2", "v3", "v4", "v5", "v6", "v7", "v16",
                 "v17", "v18", "v19", "v20", "v21", "v22", "v23", "v24", "v25", "v26", "v27",
                 "v28", "v29", "v30", "v31", "cc", "memory");
}
uint64_t Addr(const void *p) { return reinterpret_cast<uint64_t>(p); }

// Operands for the aliasing cases: f has out-of-range lanes, src a
// pattern no conversion gives.
struct Operands {
  __m256 f, g;
  __m256i src;
  Operands() {
    for (int i = 0; i < 8; i++) {
      f.__f32[i] = i & 1 ? -3e9f : 1.5f * static_cast<float>(i) - 4.25f;
      g.__f32[i] = 7e-3f * static_cast<float>(i + 1);
      src.__u32[i] = 0xA5A5A5A5u + i;
    }
  }
};

TEST(Conv256Test, ResultMayBeAnOperandsStorage) {
  const Operands o;
  const __m256 f = o.f;
  const __m256i src = o.src;
  const unsigned k = 0x5A;
  // Each case: the normal call's result, then the same call writing its
  // result over the operand it reads last.
  const __m256i want1 = _mm256_mask_cvtps_epi32(src, k, f);
  __m256 a = f;
  CallWithResultAt(reinterpret_cast<const void *>(&_mm256_mask_cvtps_epi32), &a, Addr(&src), k,
                   Addr(&a));
  EXPECT_EQ(std::memcmp(&a, &want1, 32), 0) << "mask_cvtps_epi32 over a";
  __m256i s = src;
  CallWithResultAt(reinterpret_cast<const void *>(&_mm256_mask_cvtps_epi32), &s, Addr(&s), k,
                   Addr(&f));
  EXPECT_EQ(std::memcmp(&s, &want1, 32), 0) << "mask_cvtps_epi32 over src";
  const __m256i want2 = _mm256_maskz_cvttps_epu32(k, f);
  a = f;
  CallWithResultAt(reinterpret_cast<const void *>(&_mm256_maskz_cvttps_epu32), &a, k, Addr(&a));
  EXPECT_EQ(std::memcmp(&a, &want2, 32), 0) << "maskz_cvttps_epu32 over a";
}

TEST(Conv256Test, Bfloat16ResultMayBeAnOperandsStorage) {
  const Operands o;
  const __m256 f = o.f, g = o.g;
  const __m256i src = o.src;
  for (unsigned kk : {0xFFFFu, 0x0FF0u}) {
    const __m256bh want3 =
        kk == 0xFFFF ? _mm256_cvtne2ps_pbh(f, g) : _mm256_mask_cvtne2ps_pbh(src, kk, f, g);
    __m256 b = f;  // a, converted after b
    if (kk == 0xFFFF)
      CallWithResultAt(reinterpret_cast<const void *>(&_mm256_cvtne2ps_pbh), &b, Addr(&b), Addr(&g));
    else
      CallWithResultAt(reinterpret_cast<const void *>(&_mm256_mask_cvtne2ps_pbh), &b, Addr(&src),
                       kk, Addr(&b), Addr(&g));
    EXPECT_EQ(std::memcmp(&b, &want3, 32), 0) << "cvtne2ps_pbh over a, k=" << kk;
  }
}

}  // namespace
