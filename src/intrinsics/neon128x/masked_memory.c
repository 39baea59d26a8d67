/* AVX masked loads and stores and the AVX2 gathers. A lane is selected
 * when the sign bit of its mask lane is set; only selected elements are
 * read or written, one scalar access each, so unselected addresses may
 * be unmapped. */
#include "ext_common.h"

/* The mask lane's sign bit, mask lanes as wide as the elements. */
#define TV_SELECTED(mask, size, i) \
  ((size) == 4 ? (mask).__i32[i] < 0 : (mask).__i64[i] < 0)

#define TV_MASKLOAD(name, type, elem, size)                                  \
  TROVEC_API type name(elem const *mem, __m128i mask) {                      \
    type r = {0};                                                            \
    for (int i = 0; i < 16 / (size); i++)                                    \
      if (TV_SELECTED(mask, size, i))                                        \
        memcpy((char *)&r + i * (size), (const char *)mem + i * (size), size); \
    return r;                                                                \
  }
#define TV_MASKSTORE(name, type, elem, size)                                 \
  TROVEC_API void name(elem *mem, __m128i mask, type a) {                    \
    for (int i = 0; i < 16 / (size); i++)                                    \
      if (TV_SELECTED(mask, size, i))                                        \
        memcpy((char *)mem + i * (size), (const char *)&a + i * (size), size); \
  }
TV_MASKLOAD(_mm_maskload_ps, __m128, float, 4)
TV_MASKLOAD(_mm_maskload_pd, __m128d, double, 8)
TV_MASKLOAD(_mm_maskload_epi32, __m128i, int, 4)
TV_MASKLOAD(_mm_maskload_epi64, __m128i, long long, 8)
TV_MASKSTORE(_mm_maskstore_ps, __m128, float, 4)
TV_MASKSTORE(_mm_maskstore_pd, __m128d, double, 8)
TV_MASKSTORE(_mm_maskstore_epi32, __m128i, int, 4)
TV_MASKSTORE(_mm_maskstore_epi64, __m128i, long long, 8)

/* Address of lane i: base + index * scale in wrapping 64-bit arithmetic,
 * a 32-bit index sign-extended first. */
static inline const char *lane_address(const void *base, __m128i vindex, int isize, int i,
                                       int scale) {
  int64_t index = isize == 4 ? vindex.__i32[i] : vindex.__i64[i];
  return (const char *)((uintptr_t)base + (uint64_t)index * (uint64_t)(int64_t)scale);
}

/* Lanes filled: 4 for 32-bit data with 32-bit indices, otherwise 2; the
 * other lanes are 0. The plain form reads every filled lane, the masked
 * form only the selected ones and keeps src in the others. */
#define TV_GATHER(suffix, type, elem, size, isize)                           \
  TROVEC_API type _mm_i##isize##gather_##suffix(elem const *base, __m128i vindex, const int scale) { \
    type r = {0};                                                            \
    for (int i = 0; i < ((size) == 4 && (isize) == 32 ? 4 : 2); i++)         \
      memcpy((char *)&r + i * (size), lane_address(base, vindex, isize / 8, i, scale), size); \
    return r;                                                                \
  }                                                                          \
  TROVEC_API type _mm_mask_i##isize##gather_##suffix(type src, elem const *base, __m128i vindex, \
                                                     type mask, const int scale) { \
    type r = {0};                                                            \
    for (int i = 0; i < ((size) == 4 && (isize) == 32 ? 4 : 2); i++) {       \
      if (TV_SELECTED(mask, size, i))                                        \
        memcpy((char *)&r + i * (size), lane_address(base, vindex, isize / 8, i, scale), size); \
      else                                                                   \
        memcpy((char *)&r + i * (size), (const char *)&src + i * (size), size); \
    }                                                                        \
    return r;                                                                \
  }
#define TV_GATHERS(isize)                                                    \
  TV_GATHER(epi32, __m128i, int, 4, isize)                                   \
  TV_GATHER(ps, __m128, float, 4, isize)                                     \
  TV_GATHER(epi64, __m128i, long long, 8, isize)                             \
  TV_GATHER(pd, __m128d, double, 8, isize)
TV_GATHERS(32)
TV_GATHERS(64)
