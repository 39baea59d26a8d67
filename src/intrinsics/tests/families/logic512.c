/* 512-bit bitwise logic and the lane tests to a mask (test, testn and
 * their masked forms) against x86 silicon (AVX-512F/BW/DQ): random and
 * edge lanes, lanes drawn from few values (so that a AND b is often zero
 * in some lanes and not in others), masks 0, all ones, one half's bits,
 * then random ones with bits above the lane count. The two halves of
 * every operand differ. The AND, OR and AND-NOT forms that stand beside
 * their SVE exports go through TV_NEON (line logic512_neon), as do the
 * NEON forms of the lane tests (all but the plain byte, dword and qword
 * test). */
#include "cases512.h"
#include "vec128_cases.h"

const char tv_family_name[] = "logic512";

/* Lanes of lane_bytes bytes, each 0 or a single random byte, so a AND b
 * is zero in about half the lanes. */
static __m512i sparse(tv_ctx *t, unsigned lane_bytes) {
  unsigned char p[64];
  memset(p, 0, sizeof p);
  for (unsigned i = 0; i < 64; i += lane_bytes) {
    uint64_t x = tv_rand(t);
    if (x & 1) p[i + (x >> 8) % lane_bytes] = (unsigned char)(1u << (x >> 16) % 8);
  }
  __m512i r;
  memcpy(&r, p, 64);
  return r;
}

/* Round i's mask: 0, all ones, low half only, high half only, random. */
static uint64_t round_mask(tv_ctx *t, int i) {
  static const uint64_t fixed[4] = {0, ~0ull, 0x00000000FFFFFFFFull, 0xFFFFFFFF00000000ull};
  return i < 4 ? fixed[i] : tv_rand(t);
}

TV_NEON_DECL(_mm512_or_epi32)
TV_NEON_DECL(_mm512_or_epi64)
TV_NEON_DECL(_mm512_or_si512)
TV_NEON_DECL(_mm512_or_pd)
TV_NEON_DECL(_mm512_and_epi32)
TV_NEON_DECL(_mm512_and_epi64)
TV_NEON_DECL(_mm512_and_si512)
TV_NEON_DECL(_mm512_andnot_si512)
TV_NEON_DECL(_mm512_andnot_ps)
TV_NEON_DECL(_mm512_andnot_pd)
TV_NEON_DECL(_mm512_mask_andnot_ps)
TV_NEON_DECL(_mm512_maskz_andnot_ps)
TV_NEON_DECL(_mm512_mask_andnot_pd)
TV_NEON_DECL(_mm512_maskz_andnot_pd)

static void or_forms(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_RAND(__m512i, a, i & 1 ? TV_LF32 : TV_LF64);
    TV_RAND(__m512i, b, TV_I32);
    __m512i r[5] = {TV_NEON(_mm512_or_epi32)(a, b), TV_NEON(_mm512_or_epi64)(a, b),
                    TV_NEON(_mm512_or_si512)(a, b),
                    TV_AS(__m512i, _mm512_or_ps(TV_AS(__m512, a), TV_AS(__m512, b))),
                    TV_AS(__m512i, TV_NEON(_mm512_or_pd)(TV_AS(__m512d, a), TV_AS(__m512d, b)))};
    TV_OUT(t, "_mm512_or_*", r);
  }
}

#define N_(f) TV_NEON(f)
#define X_(f) f
TV_NEON_DECL(_mm512_testn_epi8_mask)
TV_NEON_DECL(_mm512_testn_epi16_mask)
TV_NEON_DECL(_mm512_testn_epi32_mask)
TV_NEON_DECL(_mm512_testn_epi64_mask)
TV_NEON_DECL(_mm512_mask_test_epi8_mask)
TV_NEON_DECL(_mm512_mask_test_epi16_mask)
TV_NEON_DECL(_mm512_mask_test_epi32_mask)
TV_NEON_DECL(_mm512_mask_test_epi64_mask)
TV_NEON_DECL(_mm512_mask_testn_epi8_mask)
TV_NEON_DECL(_mm512_mask_testn_epi16_mask)
TV_NEON_DECL(_mm512_mask_testn_epi32_mask)
TV_NEON_DECL(_mm512_mask_testn_epi64_mask)
TV_NEON_DECL(_mm512_test_epi16_mask)

/* TU: the plain test's form (NEON for words only). */
#define TESTS(W, K, TU)                                                      \
  {                                                                          \
    K m_[4] = {TU(_mm512_test_epi##W##_mask)(a, b), N_(_mm512_testn_epi##W##_mask)(a, b), \
               N_(_mm512_mask_test_epi##W##_mask)((K)k, a, b),               \
               N_(_mm512_mask_testn_epi##W##_mask)((K)k, a, b)};             \
    TV_OUT(t, "[mask_]test[n]_epi" #W "_mask", m_);                          \
  }
static void tests(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    unsigned w = 1u << (i % 4);
    __m512i a, b;
    if (i % 3) {
      a = sparse(t, w), b = sparse(t, w);
      if (i % 3 == 2) b = a;
    } else {
      TV_FILL(t, a, TV_BYTES);
      TV_FILL(t, b, TV_I8);
    }
    uint64_t k = round_mask(t, i / 2);
    TESTS(8, __mmask64, X_) TESTS(16, __mmask32, N_) TESTS(32, __mmask16, X_) TESTS(64, __mmask8, X_)
  }
}

/* XOR, AND and AND-NOT of every lane type (NaN lanes pass as bits), and
 * the masked OR, XOR and AND-NOT over the edge masks; a = b once for XOR,
 * a all ones once for AND-NOT. */
#define PLAIN3(T, L, ...)                                                    \
  for (int r_ = 0; r_ < TV_ROUNDS; r_++) {                                   \
    TV_RAND(T, a, L);                                                        \
    TV_RAND(T, b, L);                                                        \
    if (r_ == 0) b = a;                                                      \
    if (r_ == 1) memset(&a, 0xFF, 64);                                       \
    T r[] = {__VA_ARGS__};                                                   \
    TV_OUT(t, #__VA_ARGS__, r);                                              \
  }
#define MASKED(op, s, T, kt, n, L)                                           \
  MASK512_2(_mm512_mask_##op##_##s, T, kt, n, L, TV_EXACT)                   \
  MASKZ512_2(_mm512_maskz_##op##_##s, T, kt, n, L, TV_EXACT)
static void bitwise(tv_ctx *t) {
  PLAIN3(__m512i, TV_I32, _mm512_xor_si512(a, b), _mm512_xor_epi32(a, b), _mm512_xor_epi64(a, b),
         TV_NEON(_mm512_and_si512)(a, b), TV_NEON(_mm512_and_epi32)(a, b),
         TV_NEON(_mm512_and_epi64)(a, b), TV_NEON(_mm512_andnot_si512)(a, b))
  PLAIN3(__m512, TV_LF32, _mm512_xor_ps(a, b), TV_NEON(_mm512_andnot_ps)(a, b))
  PLAIN3(__m512d, TV_LF64, _mm512_xor_pd(a, b), TV_NEON(_mm512_andnot_pd)(a, b))
  MASKED(or, epi32, __m512i, __mmask16, 16, TV_I32)
  MASKED(or, ps, __m512, __mmask16, 16, TV_LF32)
  MASKED(or, epi64, __m512i, __mmask8, 8, TV_I64)
  MASKED(or, pd, __m512d, __mmask8, 8, TV_LF64)
  MASKED(xor, epi32, __m512i, __mmask16, 16, TV_I32)
  MASKED(xor, ps, __m512, __mmask16, 16, TV_LF32)
  MASKED(xor, epi64, __m512i, __mmask8, 8, TV_I64)
  MASKED(xor, pd, __m512d, __mmask8, 8, TV_LF64)
  MASK512_2(TV_NEON(_mm512_mask_andnot_ps), __m512, __mmask16, 16, TV_LF32, TV_EXACT)
  MASKZ512_2(TV_NEON(_mm512_maskz_andnot_ps), __m512, __mmask16, 16, TV_LF32, TV_EXACT)
  MASK512_2(TV_NEON(_mm512_mask_andnot_pd), __m512d, __mmask8, 8, TV_LF64, TV_EXACT)
  MASKZ512_2(TV_NEON(_mm512_maskz_andnot_pd), __m512d, __mmask8, 8, TV_LF64, TV_EXACT)
}

void tv_family_run(tv_ctx *t) {
  or_forms(t);
  tests(t);
  bitwise(t);
}
