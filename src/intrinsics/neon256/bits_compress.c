/* 256-bit compress and zero-masked expand in registers, lane by lane in
 * ascending order (tv_compress128.h's loops over the 32 bytes). Compress
 * packs the selected lanes of a from lane 0 up, the rest keeping src (or
 * zero); expand puts consecutive elements of a into the selected lanes,
 * zero elsewhere. Elements move bit for bit; mask bits at or above the
 * lane count are ignored. */
#include "tv_compress128.h"
#include "tv_neon256.h"

#define TV_COMPRESS256(sfx, type, kt, eb)                                    \
  TV_NEON256(type, _mm256_mask_compress_##sfx, (type src, kt k, type a)) {   \
    tv_compress_lanes(src.__u8, k, a.__u8, eb, 32 / eb);                     \
    return src;                                                              \
  }                                                                          \
  TV_NEON256(type, _mm256_maskz_compress_##sfx, (kt k, type a)) {            \
    type r = TV_ZERO256(type);                                               \
    tv_compress_lanes(r.__u8, k, a.__u8, eb, 32 / eb);                       \
    return r;                                                                \
  }                                                                          \
  TV_NEON256(type, _mm256_maskz_expand_##sfx, (kt k, type a)) {              \
    type r = TV_ZERO256(type);                                               \
    tv_expand_lanes(r.__u8, k, a.__u8, eb, 32 / eb);                         \
    return r;                                                                \
  }
TV_COMPRESS256(epi8, __m256i, __mmask32, 1)
TV_COMPRESS256(epi16, __m256i, __mmask16, 2)
TV_COMPRESS256(epi32, __m256i, __mmask8, 4)
TV_COMPRESS256(ps, __m256, __mmask8, 4)
TV_COMPRESS256(epi64, __m256i, __mmask8, 8)
TV_COMPRESS256(pd, __m256d, __mmask8, 8)
