/* Case shapes of the 256-bit integer families: random operands of a lane
 * kind (0, 1, -1, minimum and maximum mixed in), and every masked form
 * over the edge masks (none, all ones, lanes 0 and 31 only, the bits
 * above the lane count only, every lane bit) and then random ones. */
#ifndef TV_INT256_CASES_H
#define TV_INT256_CASES_H

#include "vec128_cases.h"

#define TV_MASK256_ROUNDS 16

/* The mask of round i for a form with n lanes. */
static inline uint32_t tv_mask256_case(tv_ctx *t, int i, int n) {
  uint32_t lanes = n >= 32 ? 0xFFFFFFFFu : (1u << n) - 1;
  switch (i) {
    case 0: return 0;
    case 1: return 0xFFFFFFFFu;
    case 2: return 0x80000001u;
    case 3: return ~lanes;
    case 4: return lanes;
    case 5: return 1u << (n - 1);
    default: return (uint32_t)tv_rand(t);
  }
}
#define TV_MASK256_LOOP(n, ...)                                              \
  for (int i_ = 0; i_ < TV_MASK256_ROUNDS; i_++) {                           \
    uint32_t k = tv_mask256_case(t, i_, n);                                  \
    __VA_ARGS__                                                              \
  }

/* fn(a, b) over random rounds. */
#define CASE256_2(fn, type, lanes)                                               \
  for (int r_ = 0; r_ < TV_ROUNDS; r_++) {                                   \
    TV_RAND(type, a, lanes);                                                 \
    TV_RAND(type, b, lanes);                                                 \
    type r = fn(a, b);                                                       \
    TV_OUT(t, #fn, r);                                                       \
  }
#define CASE256_1(fn, type, lanes)                                               \
  for (int r_ = 0; r_ < TV_ROUNDS; r_++) {                                   \
    TV_RAND(type, a, lanes);                                                 \
    type r = fn(a);                                                          \
    TV_OUT(t, #fn, r);                                                       \
  }
/* _mm256_mask_<op>(src, k, a, b) and/or _mm256_maskz_<op>(k, a, b). */
#define MASK2(op, kt, n, lanes)                                              \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(__m256i, src, lanes);                                            \
    TV_RAND(__m256i, a, lanes);                                              \
    TV_RAND(__m256i, b, lanes);                                              \
    __m256i r = _mm256_mask_##op(src, (kt)k, a, b);                          \
    TV_OUT(t, "_mm256_mask_" #op, r);                                        \
  })
#define MASKZ2(op, kt, n, lanes)                                             \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(__m256i, a, lanes);                                              \
    TV_RAND(__m256i, b, lanes);                                              \
    __m256i r = _mm256_maskz_##op((kt)k, a, b);                              \
    TV_OUT(t, "_mm256_maskz_" #op, r);                                       \
  })
#define ALL2(op, kt, n, lanes)                                               \
  CASE256_2(_mm256_##op, __m256i, lanes) MASK2(op, kt, n, lanes) MASKZ2(op, kt, n, lanes)
#define ALL1(op, kt, n, lanes)                                               \
  CASE256_1(_mm256_##op, __m256i, lanes)                                         \
  TV_MASK256_LOOP(n, {                                                       \
    TV_RAND(__m256i, src, lanes);                                            \
    TV_RAND(__m256i, a, lanes);                                              \
    __m256i r = _mm256_mask_##op(src, (kt)k, a);                             \
    TV_OUT(t, "_mm256_mask_" #op, r);                                        \
    r = _mm256_maskz_##op((kt)k, a);                                         \
    TV_OUT(t, "_mm256_maskz_" #op, r);                                       \
  })

#endif
