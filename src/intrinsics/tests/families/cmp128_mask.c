/* Integer compares and bit tests to mask against x86 silicon
 * (AVX-512VL/BW): every predicate 0 to 7 of the compares with a predicate
 * operand, the compares named by their predicate, the tests, and the
 * masked forms of each under the edge and random masks. Operands share
 * many lanes, so equality and ties are common. */
#include "masked_cases.h"

const char tv_family_name[] = "cmp128_mask";

/* b shares about half of a's lanes (of `lane` bytes); the rest random. */
static void operands(tv_ctx *t, __m128i *a, __m128i *b, enum tv_lanes lanes, int lane) {
  tv_fill(t, a, 16, lanes);
  tv_fill(t, b, 16, lanes);
  uint64_t pick = tv_rand(t);
  for (int i = 0; i < 16 / lane; i++)
    if (pick >> i & 1) memcpy((char *)b + i * lane, (char *)a + i * lane, (size_t)lane);
}

/* The predicate must be a constant on x86. */
#define PRED(t8, kt, p)                                                      \
  r[p] = _mm_cmp_##t8##_mask(a, b, p);                                       \
  m[p] = _mm_mask_cmp_##t8##_mask((kt)k, a, b, p);
#define PREDS(t8, kt)                                                        \
  PRED(t8, kt, 0) PRED(t8, kt, 1) PRED(t8, kt, 2) PRED(t8, kt, 3)            \
  PRED(t8, kt, 4) PRED(t8, kt, 5) PRED(t8, kt, 6) PRED(t8, kt, 7)
#define NAMED(t8, kt, p) _mm_cmp##p##_##t8##_mask(a, b), _mm_mask_cmp##p##_##t8##_mask((kt)k, a, b)
#define COMPARES(t8, kt, n, lanes, lane)                                     \
  TV_MASK_LOOP(n, {                                                          \
    __m128i a, b;                                                            \
    operands(t, &a, &b, lanes, lane);                                        \
    unsigned r[8], m[8];                                                     \
    PREDS(t8, kt)                                                         \
    TV_OUT(t, "_mm_cmp_" #t8 "_mask", r);                                    \
    TV_OUT(t, "_mm_mask_cmp_" #t8 "_mask", m);                               \
    unsigned named[12] = {NAMED(t8, kt, eq), NAMED(t8, kt, ge), NAMED(t8, kt, gt),   \
                          NAMED(t8, kt, le), NAMED(t8, kt, lt), NAMED(t8, kt, neq)}; \
    TV_OUT(t, "named compares " #t8, named);                                 \
  })
#define TESTS(w, kt, n)                                                      \
  TV_MASK_LOOP(n, {                                                          \
    __m128i a, b;                                                            \
    operands(t, &a, &b, TV_BYTES, w / 8);                                    \
    /* Sparse b: lanes with no common bit are common too. */                 \
    if (i_ % 2) b = _mm_and_si128(b, _mm_set1_epi64x((long long)(tv_rand(t) & tv_rand(t) & tv_rand(t)))); \
    unsigned r[4] = {_mm_test_epi##w##_mask(a, b), _mm_testn_epi##w##_mask(a, b),  \
                     _mm_mask_test_epi##w##_mask((kt)k, a, b),               \
                     _mm_mask_testn_epi##w##_mask((kt)k, a, b)};             \
    TV_OUT(t, "tests " #w, r);                                               \
  })

void tv_family_run(tv_ctx *t) {
  COMPARES(epi8, __mmask16, 16, TV_I8, 1) COMPARES(epu8, __mmask16, 16, TV_I8, 1)
  COMPARES(epi16, __mmask8, 8, TV_I16, 2) COMPARES(epu16, __mmask8, 8, TV_I16, 2)
  COMPARES(epi32, __mmask8, 4, TV_I32, 4) COMPARES(epu32, __mmask8, 4, TV_I32, 4)
  COMPARES(epi64, __mmask8, 2, TV_I64, 8) COMPARES(epu64, __mmask8, 2, TV_I64, 8)
  TESTS(8, __mmask16, 16) TESTS(16, __mmask8, 8) TESTS(32, __mmask8, 4) TESTS(64, __mmask8, 2)
}
