/* Case shapes of the 512-bit families: random operands (their two 256-bit
 * halves drawn independently, so they differ) and every masked form over
 * the edge masks of a 512-bit value - none, all, the last lane of the low
 * half, the first of the high half, both, the high half only, the low half
 * only, the top lane, the bits above the lane count - then random ones. */
#ifndef TV_CASES512_H
#define TV_CASES512_H

#include "vec128_cases.h"

#define TV_MASK512_ROUNDS 16

/* The mask of round i for a form with n lanes (bits above n set only in
 * round 8, where n < 64). */
static inline uint64_t tv_mask512_case(tv_ctx *t, int i, int n) {
  uint64_t lanes = n >= 64 ? ~0ull : (1ull << n) - 1;
  uint64_t low = (1ull << (n / 2)) - 1;
  switch (i) {
    case 0: return 0;
    case 1: return lanes;
    case 2: return 1ull << (n / 2 - 1);
    case 3: return 1ull << (n / 2);
    case 4: return 3ull << (n / 2 - 1);
    case 5: return lanes & ~low;
    case 6: return low;
    case 7: return 1ull << (n - 1);
    case 8: return ~lanes | 1;
    default: return tv_rand(t);
  }
}
#define TV512_MASK_LOOP(n, ...)                                                \
  for (int i_ = 0; i_ < TV_MASK512_ROUNDS; i_++) {                             \
    uint64_t k = tv_mask512_case(t, i_, n);                                    \
    __VA_ARGS__                                                                \
  }

/* _mm512_<op>(a[, b]) over random rounds, with lanes L, compared as K. */
#define CASE512_1(fn, T, L, K)                                                 \
  for (int r_ = 0; r_ < TV_ROUNDS; r_++) {                                     \
    TV_RAND(T, a, L);                                                          \
    __typeof__(fn(a)) r = fn(a);                                                             \
    TV_OUTK(t, #fn, r, K);                                                     \
  }
#define CASE512_2(fn, T, L, K) CASE512_2_CALL(fn, fn, T, L, K)
/* The same with the call made through TV_NEON (a NEON form no library
 * exports, reached in the family's _neon run); the records are fn's. */
#define CASE512_2N(fn, T, L, K) CASE512_2_CALL(TV_NEON(fn), fn, T, L, K)
#define CASE512_2_CALL(call, fn, T, L, K)                                      \
  for (int r_ = 0; r_ < TV_ROUNDS; r_++) {                                     \
    TV_RAND(T, a, L);                                                          \
    TV_RAND(T, b, L);                                                          \
    __typeof__(fn(a, b)) r = call(a, b);                                       \
    TV_OUTK(t, #fn, r, K);                                                     \
  }
/* The mask_ (src, k, a[, b]) and maskz_ (k, a[, b]) forms over the edge
 * masks. */
#define MASK512_1(fn, T, kt, n, L, K)                                          \
  TV512_MASK_LOOP(n, {                                                         \
    TV_RAND(T, src, L);                                                        \
    TV_RAND(T, a, L);                                                          \
    T r = fn(src, (kt)k, a);                                                   \
    TV_OUTK(t, #fn, r, K);                                                     \
  })
#define MASKZ512_1(fn, T, kt, n, L, K)                                         \
  TV512_MASK_LOOP(n, {                                                         \
    TV_RAND(T, a, L);                                                          \
    T r = fn((kt)k, a);                                                        \
    TV_OUTK(t, #fn, r, K);                                                     \
  })
#define MASK512_2(fn, T, kt, n, L, K)                                          \
  TV512_MASK_LOOP(n, {                                                         \
    TV_RAND(T, src, L);                                                        \
    TV_RAND(T, a, L);                                                          \
    TV_RAND(T, b, L);                                                          \
    T r = fn(src, (kt)k, a, b);                                                \
    TV_OUTK(t, #fn, r, K);                                                     \
  })
#define MASKZ512_2(fn, T, kt, n, L, K)                                         \
  TV512_MASK_LOOP(n, {                                                         \
    TV_RAND(T, a, L);                                                          \
    TV_RAND(T, b, L);                                                          \
    T r = fn((kt)k, a, b);                                                     \
    TV_OUTK(t, #fn, r, K);                                                     \
  })
/* Plain, mask_ and maskz_ forms of _mm512_<op>_<s>. */
#define ALL512_2(op, s, T, kt, n, L, K)                                        \
  CASE512_2(_mm512_##op##_##s, T, L, K)                                        \
  MASK512_2(_mm512_mask_##op##_##s, T, kt, n, L, K)                            \
  MASKZ512_2(_mm512_maskz_##op##_##s, T, kt, n, L, K)
#define ALL512_2N(op, s, T, kt, n, L, K)                                       \
  CASE512_2N(_mm512_##op##_##s, T, L, K)                                       \
  MASK512_2(_mm512_mask_##op##_##s, T, kt, n, L, K)                            \
  MASKZ512_2(_mm512_maskz_##op##_##s, T, kt, n, L, K)
#define ALL512_1(op, s, T, kt, n, L, K)                                        \
  CASE512_1(_mm512_##op##_##s, T, L, K)                                        \
  MASK512_1(_mm512_mask_##op##_##s, T, kt, n, L, K)                            \
  MASKZ512_1(_mm512_maskz_##op##_##s, T, kt, n, L, K)

#endif
