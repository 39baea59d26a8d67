// The 512-bit NEON compares on predicate arguments x86 cannot encode: an
// integer predicate reads only bits 0-2 and a floating-point one only bits
// 0-4 (the compilers reject the others), and the rounding compare's
// exception argument changes nothing. Each answer equals the answer to the
// bits read, whose results the harness holds to x86 (cmp512_neon).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "unit_support.h"

// Hidden NEON forms (the static archive has them).
extern "C" {
__mmask64 _mm512_cmp_epi8_mask_neon(__m512i a, __m512i b, int imm);
__mmask64 _mm512_mask_cmp_epi8_mask_neon(__mmask64 k, __m512i a, __m512i b, int imm);
__mmask64 _mm512_cmp_epu8_mask_neon(__m512i a, __m512i b, int imm);
__mmask64 _mm512_mask_cmp_epu8_mask_neon(__mmask64 k, __m512i a, __m512i b, int imm);
__mmask32 _mm512_cmp_epi16_mask_neon(__m512i a, __m512i b, int imm);
__mmask32 _mm512_mask_cmp_epi16_mask_neon(__mmask32 k, __m512i a, __m512i b, int imm);
__mmask32 _mm512_cmp_epu16_mask_neon(__m512i a, __m512i b, int imm);
__mmask32 _mm512_mask_cmp_epu16_mask_neon(__mmask32 k, __m512i a, __m512i b, int imm);
__mmask16 _mm512_mask_cmp_epi32_mask_neon(__mmask16 k, __m512i a, __m512i b, int imm);
__mmask16 _mm512_cmp_epu32_mask_neon(__m512i a, __m512i b, int imm);
__mmask16 _mm512_mask_cmp_epu32_mask_neon(__mmask16 k, __m512i a, __m512i b, int imm);
__mmask8 _mm512_cmp_epi64_mask_neon(__m512i a, __m512i b, int imm);
__mmask8 _mm512_mask_cmp_epi64_mask_neon(__mmask8 k, __m512i a, __m512i b, int imm);
__mmask8 _mm512_cmp_epu64_mask_neon(__m512i a, __m512i b, int imm);
__mmask8 _mm512_mask_cmp_epu64_mask_neon(__mmask8 k, __m512i a, __m512i b, int imm);
__mmask16 _mm512_cmp_ps_mask_neon(__m512 a, __m512 b, int imm);
__mmask16 _mm512_mask_cmp_ps_mask_neon(__mmask16 k, __m512 a, __m512 b, int imm);
__mmask8 _mm512_cmp_pd_mask_neon(__m512d a, __m512d b, int imm);
__mmask8 _mm512_mask_cmp_pd_mask_neon(__mmask8 k, __m512d a, __m512d b, int imm);
__mmask8 _mm512_cmp_round_pd_mask_neon(__m512d a, __m512d b, int imm, int sae);
}

namespace {

// A masked form with k all ones, so one row covers plain and masked.
using Compare = std::function<uint64_t(const void *, const void *, int)>;
template <typename V>
V Load(const void *p) {
  V v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
#define PLAIN(fn, V) \
  {#fn, [](const void *a, const void *b, int imm) -> uint64_t { return fn(Load<V>(a), Load<V>(b), imm); }}
#define MASKED(fn, V)                                                                        \
  {#fn, [](const void *a, const void *b, int imm) -> uint64_t {                              \
     return fn((decltype(fn(0, Load<V>(a), Load<V>(b), 0)))~0ull, Load<V>(a), Load<V>(b), imm); \
   }}

struct Row {
  const char *name;
  Compare fn;
};

// Lanes of a and b: equal, one apart, and across the sign boundary, in
// every width (byte patterns chosen so each lane width sees all three).
void Operands(unsigned char (&a)[64], unsigned char (&b)[64]) {
  for (int i = 0; i < 64; i++) {
    a[i] = (unsigned char)(i * 37 + 11);
    switch (i % 5) {
      case 0: b[i] = a[i]; break;
      case 1: b[i] = (unsigned char)(a[i] + 1); break;
      case 2: b[i] = (unsigned char)(a[i] ^ 0x80); break;
      case 3: b[i] = (unsigned char)(a[i] - 1); break;
      default: b[i] = (unsigned char)~a[i]; break;
    }
  }
}

TEST(Neon512CmpTest, IntegerPredicateReadsBitsZeroToTwo) {
  const std::vector<Row> rows = {
      PLAIN(_mm512_cmp_epi8_mask_neon, __m512i),    MASKED(_mm512_mask_cmp_epi8_mask_neon, __m512i),
      PLAIN(_mm512_cmp_epu8_mask_neon, __m512i),    MASKED(_mm512_mask_cmp_epu8_mask_neon, __m512i),
      PLAIN(_mm512_cmp_epi16_mask_neon, __m512i),   MASKED(_mm512_mask_cmp_epi16_mask_neon, __m512i),
      PLAIN(_mm512_cmp_epu16_mask_neon, __m512i),   MASKED(_mm512_mask_cmp_epu16_mask_neon, __m512i),
      MASKED(_mm512_mask_cmp_epi32_mask_neon, __m512i), PLAIN(_mm512_cmp_epu32_mask_neon, __m512i),
      MASKED(_mm512_mask_cmp_epu32_mask_neon, __m512i), PLAIN(_mm512_cmp_epi64_mask_neon, __m512i),
      MASKED(_mm512_mask_cmp_epi64_mask_neon, __m512i), PLAIN(_mm512_cmp_epu64_mask_neon, __m512i),
      MASKED(_mm512_mask_cmp_epu64_mask_neon, __m512i)};
  unsigned char a[64], b[64];
  Operands(a, b);
  for (const Row &row : rows) {
    for (int p = 0; p < 8; p++) {
      const uint64_t want = row.fn(a, b, p);
      for (int high : {8, 0xF8, 0x7FFFFFF8, -8, INT32_MIN}) {
        EXPECT_EQ(row.fn(a, b, p + high), want) << row.name << " " << p << " + " << high;
      }
    }
  }
}

TEST(Neon512CmpTest, FloatPredicateReadsBitsZeroToFour) {
  const std::vector<Row> rows = {
      PLAIN(_mm512_cmp_ps_mask_neon, __m512), MASKED(_mm512_mask_cmp_ps_mask_neon, __m512),
      PLAIN(_mm512_cmp_pd_mask_neon, __m512d), MASKED(_mm512_mask_cmp_pd_mask_neon, __m512d),
      {"_mm512_cmp_round_pd_mask_neon", [](const void *a, const void *b, int imm) -> uint64_t {
         // the exception argument takes a value from imm, to vary it too
         return _mm512_cmp_round_pd_mask_neon(Load<__m512d>(a), Load<__m512d>(b), imm, imm * 3 + 1);
       }}};
  // Lanes ordered every way: NaNs, signed zeros, infinities.
  const float fa[16] = {1, NAN, -0.0f, INFINITY, 2, -1, NAN, 0, 5, -INFINITY, 3, 3, -2, 1e-40f, 7, NAN};
  const float fb[16] = {1, 2, 0.0f, INFINITY, 1, -2, NAN, -0.0f, 6, 0, 3, NAN, -2, 0, -7, 1};
  const double da[8] = {1, NAN, -0.0, INFINITY, 2, -1, 5, 1e-310};
  const double db[8] = {1, 2, 0.0, NAN, 3, -2, 5, 0};
  for (const Row &row : rows) {
    const bool single = std::string(row.name).find("_ps_") != std::string::npos;
    const void *a = single ? (const void *)fa : (const void *)da;
    const void *b = single ? (const void *)fb : (const void *)db;
    for (int p = 0; p < 32; p++) {
      const uint64_t want = row.fn(a, b, p);
      for (int high : {32, 0xE0, 0x7FFFFFE0, -32, INT32_MIN}) {
        EXPECT_EQ(row.fn(a, b, p + high), want) << row.name << " " << p << " + " << high;
      }
    }
  }
  // The exception argument alone.
  for (int sae : {0, 4, 8, 12, -1, 0x7FFFFFFF}) {
    for (int p : {0, 5, 6, 13, 31}) {
      EXPECT_EQ(_mm512_cmp_round_pd_mask_neon(Load<__m512d>(da), Load<__m512d>(db), p, sae),
                _mm512_cmp_pd_mask_neon(Load<__m512d>(da), Load<__m512d>(db), p));
    }
  }
}

}  // namespace
