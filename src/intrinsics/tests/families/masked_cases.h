/* Case shapes of the masked 128-bit families: each masked form runs over
 * the edge masks (none, all, the first and the last lane, 0x8001, 0x0100,
 * only bits above the lane count) and then random ones, with random
 * operands of the given lane kind. */
#ifndef TV_MASKED_CASES_H
#define TV_MASKED_CASES_H

#include "vec128_cases.h"

#define TV_MASK_ROUNDS 20

/* The mask of round i for a form with n lanes. */
static inline unsigned tv_mask_case(tv_ctx *t, int i, int n) {
  unsigned lanes = n >= 16 ? 0xFFFFu : (1u << n) - 1;
  switch (i) {
    case 0: return 0;
    case 1: return 0xFFFF;
    case 2: return 1;
    case 3: return 1u << (n - 1);
    case 4: return 0x8001;
    case 5: return 0x0100;
    case 6: return 0xFFFF & ~lanes;
    case 7: return lanes;
    default: return (unsigned)tv_rand(t);
  }
}

/* k is the mask of the form's type (the conversion drops bits above it,
 * on both sides alike); n the lane count the mask governs. */
#define TV_MASK_LOOP(n, ...)                                                 \
  for (int i_ = 0; i_ < TV_MASK_ROUNDS; i_++) {                              \
    unsigned k = tv_mask_case(t, i_, n);                                     \
    __VA_ARGS__                                                              \
  }

/* _mm_mask_<op>(src, k, a, b) and _mm_maskz_<op>(k, a, b). */
#define MCASE2(fn, kt, n, lanes)                                             \
  TV_MASK_LOOP(n, {                                                          \
    TV_RAND(__m128i, src, lanes);                                            \
    TV_RAND(__m128i, a, lanes);                                              \
    TV_RAND(__m128i, b, lanes);                                              \
    __m128i r = _mm_mask_##fn(src, (kt)k, a, b);                             \
    TV_OUT(t, "_mm_mask_" #fn, r);                                           \
    r = _mm_maskz_##fn((kt)k, a, b);                                         \
    TV_OUT(t, "_mm_maskz_" #fn, r);                                          \
  })
#define MCASE1(fn, kt, n, lanes)                                             \
  TV_MASK_LOOP(n, {                                                          \
    TV_RAND(__m128i, src, lanes);                                            \
    TV_RAND(__m128i, a, lanes);                                              \
    __m128i r = _mm_mask_##fn(src, (kt)k, a);                                \
    TV_OUT(t, "_mm_mask_" #fn, r);                                           \
    r = _mm_maskz_##fn((kt)k, a);                                            \
    TV_OUT(t, "_mm_maskz_" #fn, r);                                          \
  })
/* Only one of the pair exists (the other belongs to another family). */
#define MCASE2_MASKZ(fn, kt, n, lanes)                                       \
  TV_MASK_LOOP(n, {                                                          \
    TV_RAND(__m128i, a, lanes);                                              \
    TV_RAND(__m128i, b, lanes);                                              \
    __m128i r = _mm_maskz_##fn((kt)k, a, b);                                 \
    TV_OUT(t, "_mm_maskz_" #fn, r);                                          \
  })
/* blend(k, a, b). */
#define MCASE_BLEND(fn, kt, n, lanes)                                        \
  TV_MASK_LOOP(n, {                                                          \
    TV_RAND(__m128i, a, lanes);                                              \
    TV_RAND(__m128i, b, lanes);                                              \
    __m128i r = fn((kt)k, a, b);                                             \
    TV_OUT(t, #fn, r);                                                       \
  })

#endif
