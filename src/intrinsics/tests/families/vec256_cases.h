/* Case shapes of the 256-bit floating-point families: each form runs
 * tv256_rounds rounds of random operands of one lane kind (special values
 * mixed in); the masked forms take the edge masks of masked_cases.h (none,
 * all, first and last lane, 0x8001, 0x0100, only bits above the lane
 * count) round by round, then random masks. `n` is the lane count a mask
 * governs, `kind` the comparison (TV_F32, TV_F64, TV_F16: a NaN matches
 * any NaN with its quiet bit). */
#ifndef TV_VEC256_CASES_H
#define TV_VEC256_CASES_H

#include "masked_cases.h"

static int tv256_rounds = 8;

#define TV256_LOOP(...)                                                      \
  for (int i_ = 0; i_ < tv256_rounds; i_++) {                                \
    __VA_ARGS__                                                              \
  }
#define TV256_MLOOP(n, ...)                                                  \
  for (int i_ = 0; i_ < tv256_rounds; i_++) {                                \
    unsigned k = tv_mask_case(t, i_, n);                                     \
    __VA_ARGS__                                                              \
  }

/* fn(a) with mask_ (src, k, a) and maskz_ (k, a) forms of _mm256_<op>_<s>. */
#define C256_UNARY_MASKED(op, s, T, kt, n, L, K)                             \
  TV256_MLOOP(n, {                                                           \
    TV_RAND(T, src, L);                                                      \
    TV_RAND(T, a, L);                                                        \
    T r = _mm256_mask_##op##_##s(src, (kt)k, a);                             \
    TV_OUTK(t, "_mm256_mask_" #op "_" #s, r, K);                             \
    r = _mm256_maskz_##op##_##s((kt)k, a);                                   \
    TV_OUTK(t, "_mm256_maskz_" #op "_" #s, r, K);                            \
  })
#define C256_UNARY(op, s, T, kt, n, L, K)                                    \
  TV256_LOOP({                                                               \
    TV_RAND(T, a, L);                                                        \
    T r = _mm256_##op##_##s(a);                                              \
    TV_OUTK(t, "_mm256_" #op "_" #s, r, K);                                  \
  })                                                                         \
  C256_UNARY_MASKED(op, s, T, kt, n, L, K)
#define C256_BINARY(op, s, T, kt, n, L, K)                                   \
  TV256_LOOP({                                                               \
    TV_RAND(T, a, L);                                                        \
    TV_RAND(T, b, L);                                                        \
    T r = _mm256_##op##_##s(a, b);                                           \
    TV_OUTK(t, "_mm256_" #op "_" #s, r, K);                                  \
  })                                                                         \
  C256_BINARY_MASKED(op, s, T, kt, n, L, K)
/* The mask_ (src, k, a, b) and maskz_ (k, a, b) forms alone. */
#define C256_BINARY_MASKED(op, s, T, kt, n, L, K)                            \
  TV256_MLOOP(n, {                                                           \
    TV_RAND(T, src, L);                                                      \
    TV_RAND(T, a, L);                                                        \
    TV_RAND(T, b, L);                                                        \
    T r = _mm256_mask_##op##_##s(src, (kt)k, a, b);                          \
    TV_OUTK(t, "_mm256_mask_" #op "_" #s, r, K);                             \
    r = _mm256_maskz_##op##_##s((kt)k, a, b);                                \
    TV_OUTK(t, "_mm256_maskz_" #op "_" #s, r, K);                            \
  })
/* The fused family: plain (a, b, c), mask_ (a, k, b, c), mask3_
 * (a, b, c, k), maskz_ (k, a, b, c). */
#define C256_TERNARY(op, s, T, kt, n, L, K)                                  \
  TV256_MLOOP(n, {                                                           \
    TV_RAND(T, a, L);                                                        \
    TV_RAND(T, b, L);                                                        \
    TV_RAND(T, c, L);                                                        \
    T r = _mm256_##op##_##s(a, b, c);                                        \
    TV_OUTK(t, "_mm256_" #op "_" #s, r, K);                                  \
    r = _mm256_mask_##op##_##s(a, (kt)k, b, c);                              \
    TV_OUTK(t, "_mm256_mask_" #op "_" #s, r, K);                             \
    r = _mm256_mask3_##op##_##s(a, b, c, (kt)k);                             \
    TV_OUTK(t, "_mm256_mask3_" #op "_" #s, r, K);                            \
    r = _mm256_maskz_##op##_##s((kt)k, a, b, c);                             \
    TV_OUTK(t, "_mm256_maskz_" #op "_" #s, r, K);                            \
  })

#endif
