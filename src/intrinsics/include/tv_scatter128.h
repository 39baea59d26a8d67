/* Element-wise gathers and scatters of 128-bit vectors.
 *
 * Element i lives at base + index_i * scale in signed 64-bit arithmetic
 * (wrapping): 32-bit indices are sign-extended, scale is used unchanged
 * (x86 callers pass 1, 2, 4 or 8; nothing else is rejected). Only the
 * elements whose bit of k is set are touched, each by one access of its
 * size, in increasing lane order, so where scatter addresses overlap the
 * highest selected lane's bytes remain. ib and eb are the index and
 * element sizes in bytes, n the lane count; callers pass constants. */
#ifndef TV_SCATTER128_H
#define TV_SCATTER128_H

#include <stdint.h>
#include <string.h>

#include "tv_internal.h"

static inline void *tv_element_address(const void *base, __m128i vindex, int ib, int i,
                                       int scale) {
  int64_t index = ib == 4 ? (int64_t)(int32_t)vindex.__u32[i] : (int64_t)vindex.__u64[i];
  return (void *)((uintptr_t)base + (uint64_t)index * (uint64_t)(int64_t)scale);
}

static inline void tv_scatter(void *base, __m128i vindex, __m128i a, int scale, unsigned k,
                              int ib, int eb, int n) {
  for (int i = 0; i < n; i++)
    if (k >> i & 1) memcpy(tv_element_address(base, vindex, ib, i, scale), &a.__u8[i * eb], (size_t)eb);
}

/* Lanes not selected keep src. */
static inline __m128i tv_gather(__m128i src, const void *base, __m128i vindex, int scale,
                                unsigned k, int ib, int eb, int n) {
  for (int i = 0; i < n; i++)
    if (k >> i & 1) memcpy(&src.__u8[i * eb], tv_element_address(base, vindex, ib, i, scale), (size_t)eb);
  return src;
}

/* The scatter forms of one element type: i32 and i64 indices, unmasked
 * and masked. `F` opens an exported definition. */
#define TV_SCATTERS(F, t, eb)                                                \
  F(void, _mm_i32scatter_##t, (void *base_addr, __m128i vindex, __m128i a, int scale)) { \
    tv_scatter(base_addr, vindex, a, scale, 0xF, 4, eb, 16 / eb);            \
  }                                                                          \
  F(void, _mm_i64scatter_##t, (void *base_addr, __m128i vindex, __m128i a, int scale)) { \
    tv_scatter(base_addr, vindex, a, scale, 0x3, 8, eb, 2);                  \
  }
#define TV_MASK_SCATTERS(F, t, eb)                                           \
  F(void, _mm_mask_i32scatter_##t,                                           \
    (void *base_addr, __mmask8 k, __m128i vindex, __m128i a, int scale)) {   \
    tv_scatter(base_addr, vindex, a, scale, k, 4, eb, 16 / eb);              \
  }                                                                          \
  F(void, _mm_mask_i64scatter_##t,                                           \
    (void *base_addr, __mmask8 k, __m128i vindex, __m128i a, int scale)) {   \
    tv_scatter(base_addr, vindex, a, scale, k, 8, eb, 2);                    \
  }

#endif
