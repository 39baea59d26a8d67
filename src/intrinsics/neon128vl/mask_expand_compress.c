/* Masked expand and compress, from and to registers and memory, and the
 * library's own compress-to-array functions, on which the zero-masked
 * compress of 32- and 64-bit lanes is built. */
#include "mask_common.h"
#include "tv_compress128.h"

/* expand, expandloadu: (src, k, a | mem_addr) and the zero forms. */
#define TV_EXPAND(t, w)                                                      \
  TROVEC_API __m128i _mm_mask_expand_##t(__m128i src, TV_KMASK_##w k, __m128i a) { \
    return tv_expand(src, k, a.__u8, w / 8, 128 / w);                        \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_expand_##t(TV_KMASK_##w k, __m128i a) {       \
    return tv_expand(tv_zero128(), k, a.__u8, w / 8, 128 / w);               \
  }                                                                          \
  TROVEC_API __m128i _mm_mask_expandloadu_##t(__m128i src, TV_KMASK_##w k, void const *mem_addr) { \
    return tv_expand(src, k, mem_addr, w / 8, 128 / w);                      \
  }                                                                          \
  TROVEC_API __m128i _mm_maskz_expandloadu_##t(TV_KMASK_##w k, void const *mem_addr) { \
    return _mm_mask_expandloadu_##t(tv_zero128(), k, mem_addr);              \
  }
TV_EXPAND(epi8, 8)
TV_EXPAND(epi16, 16)
TV_EXPAND(epi32, 32)
TV_EXPAND(ps, 32)
TV_EXPAND(epi64, 64)
TV_EXPAND(pd, 64)

/* Compress of byte and 16-bit lanes: the NEON twins of the SVE forms;
 * the stores are exported by both builds. */
#define TV_COMPRESS_SMALL(t, w)                                              \
  TV_NEON_TWIN(__m128i, _mm_mask_compress_##t, (__m128i src, TV_KMASK_##w k, __m128i a)) { \
    return tv_compress(src, k, a, w / 8, 128 / w);                           \
  }                                                                          \
  TV_NEON_TWIN(__m128i, _mm_maskz_compress_##t, (TV_KMASK_##w k, __m128i a)) { \
    return tv_compress(tv_zero128(), k, a, w / 8, 128 / w);                  \
  }                                                                          \
  TROVEC_API void _mm_mask_compressstoreu_##t(void *base_addr, TV_KMASK_##w k, __m128i a) { \
    tv_compress_store(base_addr, k, a, w / 8, 128 / w);                      \
  }
TV_COMPRESS_SMALL(epi8, 8)
TV_COMPRESS_SMALL(epi16, 16)

/* Compress-to-array: the selected elements of src, in order, to dst
 * element 0 up (one load and one store each; unselected src elements are
 * not read, dst elements from popcount(k) up keep their contents); the
 * result is the 16 bytes at dst. The zero-masked compress runs it on a
 * copy of a into a zeroed area. */
#define TV_COMPRESS_ARRAY(t, w)                                              \
  TROVEC_API __m128i _mm_mask_compress_array_##t(void *dst, __mmask8 k, void const *src) { \
    for (int i = 0, j = 0; i < 128 / w; i++)                                 \
      if (k >> i & 1)                                                        \
        memcpy((unsigned char *)dst + j++ * (w / 8), (const unsigned char *)src + i * (w / 8), w / 8); \
    return tv_m128_u8(vld1q_u8((const uint8_t *)dst));                       \
  }                                                                          \
  TV_NEON_TWIN(__m128i, _mm_maskz_compress_##t, (__mmask8 k, __m128i a)) {   \
    __m128i zeros = tv_zero128();                                            \
    return _mm_mask_compress_array_##t(&zeros, k, &a);                       \
  }
TV_COMPRESS_ARRAY(epi32, 32)
TV_COMPRESS_ARRAY(ps, 32)
TV_COMPRESS_ARRAY(epi64, 64)
TV_COMPRESS_ARRAY(pd, 64)
