/* AVX masked loads and stores and the AVX2 gathers. A lane is selected
 * when the sign bit of its mask lane is set; only selected elements are
 * read or written, one scalar access each, so unselected addresses may
 * be unmapped. */
#include "ext_common.h"

/* Lanes are read from and assembled into the two 64-bit halves the
 * arguments arrive in, so nothing passes through the stack. Element i of
 * `size` bytes lies in half i * size / 8 at bit (i * size * 8) % 64; the
 * lane loops are unrolled so that every lane position is a constant. */
static inline uint64_t lane_bits(__m128i v, int size, int i) {
  uint64_t half = v.__u64[i * size / 8];
  return size == 8 ? half : half >> (i % 2 * 32) & 0xFFFFFFFFu;
}
static inline int selected(__m128i mask, int size, int i) {
  return lane_bits(mask, size, i) >> (size * 8 - 1) & 1;
}
static inline uint64_t load_elem(const void *p, int size) {
  if (size == 8) {
    uint64_t v;
    memcpy(&v, p, 8);
    return v;
  }
  uint32_t v;
  memcpy(&v, p, 4);
  return v;
}
static inline void store_elem(void *p, uint64_t v, int size) {
  if (size == 8) {
    memcpy(p, &v, 8);
  } else {
    uint32_t w = (uint32_t)v;
    memcpy(p, &w, 4);
  }
}
/* r with element i replaced by v (the other bits of its half kept). */
static inline __m128i with_lane(__m128i r, int size, int i, uint64_t v) {
  if (size == 8) {
    r.__u64[i] = v;
  } else {
    int shift = i % 2 * 32;
    r.__u64[i / 2] = (r.__u64[i / 2] & ~(0xFFFFFFFFull << shift)) | v << shift;
  }
  return r;
}

#define TV_MASKLOAD(name, type, elem, size)                                  \
  TROVEC_API type name(elem const *mem, __m128i mask) {                      \
    __m128i r = {0};                                                         \
    _Pragma("GCC unroll 4") for (int i = 0; i < 16 / (size); i++)                                    \
      if (selected(mask, size, i))                                           \
        r = with_lane(r, size, i, load_elem((const char *)mem + i * (size), size)); \
    return TV_BITCAST(type, r);                                              \
  }
#define TV_MASKSTORE(name, type, elem, size)                                 \
  TROVEC_API void name(elem *mem, __m128i mask, type a) {                    \
    __m128i v = TV_BITCAST(__m128i, a);                                      \
    _Pragma("GCC unroll 4") for (int i = 0; i < 16 / (size); i++)                                    \
      if (selected(mask, size, i))                                           \
        store_elem((char *)mem + i * (size), lane_bits(v, size, i), size);   \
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
  uint64_t bits = lane_bits(vindex, isize, i);
  int64_t index = isize == 4 ? (int64_t)(int32_t)bits : (int64_t)bits;
  return (const char *)((uintptr_t)base + (uint64_t)index * (uint64_t)(int64_t)scale);
}

/* Lanes filled: 4 for 32-bit data with 32-bit indices, otherwise 2; the
 * other lanes are 0. The plain form reads every filled lane, the masked
 * form only the selected ones and keeps src in the others. */
#define TV_GATHER(suffix, type, elem, size, isize)                           \
  TROVEC_API type _mm_i##isize##gather_##suffix(elem const *base, __m128i vindex, const int scale) { \
    __m128i r = {0};                                                         \
    _Pragma("GCC unroll 4") for (int i = 0; i < ((size) == 4 && (isize) == 32 ? 4 : 2); i++)         \
      r = with_lane(r, size, i, load_elem(lane_address(base, vindex, isize / 8, i, scale), size)); \
    return TV_BITCAST(type, r);                                              \
  }                                                                          \
  TROVEC_API type _mm_mask_i##isize##gather_##suffix(type src, elem const *base, __m128i vindex, \
                                                     type mask, const int scale) { \
    __m128i s = TV_BITCAST(__m128i, src), m = TV_BITCAST(__m128i, mask), r = {0}; \
    _Pragma("GCC unroll 4") for (int i = 0; i < ((size) == 4 && (isize) == 32 ? 4 : 2); i++)         \
      r = with_lane(r, size, i,                                              \
                    selected(m, size, i)                                     \
                        ? load_elem(lane_address(base, vindex, isize / 8, i, scale), size) \
                        : lane_bits(s, size, i));                            \
    return TV_BITCAST(type, r);                                              \
  }
#define TV_GATHERS(isize)                                                    \
  TV_GATHER(epi32, __m128i, int, 4, isize)                                   \
  TV_GATHER(ps, __m128, float, 4, isize)                                     \
  TV_GATHER(epi64, __m128i, long long, 8, isize)                             \
  TV_GATHER(pd, __m128d, double, 8, isize)
TV_GATHERS(32)
TV_GATHERS(64)
