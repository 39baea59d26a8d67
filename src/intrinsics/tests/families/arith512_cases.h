/* Case shapes of the 512-bit arithmetic families: each form runs
 * tv512_rounds rounds of random operands of one lane kind (special values
 * mixed in); the masked forms take the edge masks of tv512_mask_case (none,
 * all, the first and the last lane, the first lane of the high 256 bits,
 * only bits above the lane count) round by round, then random masks. `n` is
 * the lane count, `kind` the comparison (TV_F32, TV_F64, TV_F16: a NaN
 * matches any NaN with its quiet bit; TV_EXACT). Rounding-argument forms
 * take the argument as a constant (x86 needs one). */
#ifndef TV_ARITH512_CASES_H
#define TV_ARITH512_CASES_H

#include "masked_cases.h"

static int tv512_rounds = 8;

/* The mask of round i for a form of n lanes (up to 64). */
static inline uint64_t tv512_mask_case(tv_ctx *t, int i, int n) {
  uint64_t lanes = n >= 64 ? ~0ull : (1ull << n) - 1;
  switch (i) {
    case 0: return 0;
    case 1: return lanes;
    case 2: return 1;
    case 3: return 1ull << (n - 1);
    case 4: return 1ull << (n / 2);
    case 5: return ~lanes;
    default: return tv_rand(t);
  }
}

#define TV512_LOOP(...)                                                      \
  for (int i_ = 0; i_ < tv512_rounds; i_++) {                                \
    __VA_ARGS__                                                              \
  }
#define TV512_MLOOP(n, ...)                                                  \
  for (int i_ = 0; i_ < tv512_rounds; i_++) {                                \
    uint64_t k = tv512_mask_case(t, i_, n);                                  \
    __VA_ARGS__                                                              \
  }

/* _mm512_<op>_<s>(a) and its mask_ (src, k, a) and maskz_ (k, a) forms. */
#define C512_UNARY_MASKED(op, s, T, kt, n, L, K)                             \
  TV512_MLOOP(n, {                                                           \
    TV_RAND(T, src, L);                                                      \
    TV_RAND(T, a, L);                                                        \
    T r[2] = {_mm512_mask_##op##_##s(src, (kt)k, a), _mm512_maskz_##op##_##s((kt)k, a)}; \
    TV_OUTK(t, "_mm512_mask(z)_" #op "_" #s, r, K);                          \
  })
#define C512_UNARY(op, s, T, L, K)                                           \
  TV512_LOOP({                                                               \
    TV_RAND(T, a, L);                                                        \
    T r = _mm512_##op##_##s(a);                                              \
    TV_OUTK(t, "_mm512_" #op "_" #s, r, K);                                  \
  })
#define C512_BINARY_PLAIN(op, s, T, L, K)                                    \
  C512_BINARY_CALL(_mm512_##op##_##s, op, s, T, L, K)
/* The same through TV_NEON (a NEON form no library exports, reached in the
 * family's _neon run), with the same records. */
#define C512_BINARY_PLAIN_N(op, s, T, L, K)                                  \
  C512_BINARY_CALL(TV_NEON(_mm512_##op##_##s), op, s, T, L, K)
#define C512_BINARY_CALL(call, op, s, T, L, K)                               \
  TV512_LOOP({                                                               \
    TV_RAND(T, a, L);                                                        \
    TV_RAND(T, b, L);                                                        \
    T r = call(a, b);                                                        \
    TV_OUTK(t, "_mm512_" #op "_" #s, r, K);                                  \
  })
#define C512_BINARY_MASKED(op, s, T, kt, n, L, K)                            \
  C512_BINARY_MASKED_W(C512_SAME, op, s, T, kt, n, L, K)
/* The _W forms make every call as W(name): C512_SAME, or TV_NEON for the
 * NEON forms no library exports (the records stay the same). */
#define C512_SAME(fn) fn
#define C512_BINARY_MASKED_W(W, op, s, T, kt, n, L, K)                       \
  TV512_MLOOP(n, {                                                           \
    TV_RAND(T, src, L);                                                      \
    TV_RAND(T, a, L);                                                        \
    TV_RAND(T, b, L);                                                        \
    T r[2] = {W(_mm512_mask_##op##_##s)(src, (kt)k, a, b),                   \
              W(_mm512_maskz_##op##_##s)((kt)k, a, b)};                      \
    TV_OUTK(t, "_mm512_mask(z)_" #op "_" #s, r, K);                          \
  })
#define C512_BINARY(op, s, T, kt, n, L, K)                                   \
  C512_BINARY_PLAIN(op, s, T, L, K)                                          \
  C512_BINARY_MASKED(op, s, T, kt, n, L, K)
#define C512_BINARY_N(op, s, T, kt, n, L, K)                                 \
  C512_BINARY_PLAIN_N(op, s, T, L, K)                                        \
  C512_BINARY_MASKED(op, s, T, kt, n, L, K)

/* The _round forms of a binary operation with rounding argument R. */
#define C512_BINARY_ROUND(op, s, T, kt, n, L, K, R)                          \
  C512_BINARY_ROUND_W(C512_SAME, op, s, T, kt, n, L, K, R)
#define C512_BINARY_ROUND_W(W, op, s, T, kt, n, L, K, R)                     \
  TV512_MLOOP(n, {                                                           \
    TV_RAND(T, src, L);                                                      \
    TV_RAND(T, a, L);                                                        \
    TV_RAND(T, b, L);                                                        \
    T r[3] = {W(_mm512_##op##_round_##s)(a, b, R),                           \
              W(_mm512_mask_##op##_round_##s)(src, (kt)k, a, b, R),          \
              W(_mm512_maskz_##op##_round_##s)((kt)k, a, b, R)};             \
    TV_OUTK(t, "_mm512_(mask(z)_)" #op "_round_" #s " " #R, r, K);           \
  })

/* The fused family: plain (a, b, c), mask_ (a, k, b, c), mask3_
 * (a, b, c, k), maskz_ (k, a, b, c), emitted together. */
#define C512_TERNARY(op, s, T, kt, n, L, K) C512_TERNARY_W(C512_SAME, op, s, T, kt, n, L, K)
#define C512_TERNARY_W(W, op, s, T, kt, n, L, K)                             \
  TV512_MLOOP(n, {                                                           \
    TV_RAND(T, a, L);                                                        \
    TV_RAND(T, b, L);                                                        \
    TV_RAND(T, c, L);                                                        \
    T r[4] = {W(_mm512_##op##_##s)(a, b, c), W(_mm512_mask_##op##_##s)(a, (kt)k, b, c), \
              W(_mm512_mask3_##op##_##s)(a, b, c, (kt)k),                    \
              W(_mm512_maskz_##op##_##s)((kt)k, a, b, c)};                   \
    TV_OUTK(t, "_mm512_(mask(3|z)_)" #op "_" #s, r, K);                      \
  })
#define C512_TERNARY_ROUND(op, s, T, kt, n, L, K, R)                         \
  C512_TERNARY_ROUND_W(C512_SAME, op, s, T, kt, n, L, K, R)
#define C512_TERNARY_ROUND_W(W, op, s, T, kt, n, L, K, R)                    \
  TV512_MLOOP(n, {                                                           \
    TV_RAND(T, a, L);                                                        \
    TV_RAND(T, b, L);                                                        \
    TV_RAND(T, c, L);                                                        \
    T r[4] = {W(_mm512_##op##_round_##s)(a, b, c, R),                        \
              W(_mm512_mask_##op##_round_##s)(a, (kt)k, b, c, R),            \
              W(_mm512_mask3_##op##_round_##s)(a, b, c, (kt)k, R),           \
              W(_mm512_maskz_##op##_round_##s)((kt)k, a, b, c, R)};          \
    TV_OUTK(t, "_mm512_(mask(3|z)_)" #op "_round_" #s " " #R, r, K);         \
  })

/* The rounding arguments x86 accepts: the four directions with exceptions
 * suppressed, and the caller's direction. */
#define TV512_EACH_ROUNDING(M) M(8) M(9) M(10) M(11) M(4)

/* 512-bit loads the compiler cannot see through, so no intrinsic of
 * constant operands folds at compile time (in the wrong direction). */
static inline __m512 ld_ps(const void *p) {
  __m512 v;
  memcpy(&v, p, 64);
  __asm__ volatile("" : : "r"(&v) : "memory");
  return v;
}
static inline __m512d ld_pd(const void *p) {
  __m512d v;
  memcpy(&v, p, 64);
  __asm__ volatile("" : : "r"(&v) : "memory");
  return v;
}

#endif
