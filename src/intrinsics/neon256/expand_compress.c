/* 256-bit expand and compress-store, lane by lane in ascending order
 * (tv_compress128.h's loops over the 32 bytes).
 *
 * Expand: the j-th set lane bit takes element j of a (or of memory at
 * any address); the other lanes keep src, whose copy the walk fills and
 * returns. Compress-store: the selected lanes, in order, to consecutive
 * elements at p. The memory forms access exactly popcount(k) elements
 * (bits at or above the lane count ignored), one access of the element's
 * size each, so nothing is touched when no lane is selected.
 *
 * The merge-masked expands and the byte compress-store have no SVE form:
 * both builds export them. The zero-masked expand-loads start from 32
 * zero bytes and call the merge form's export. */
#include "tv_compress128.h"
#include "tv_neon256.h"

#define TV_EXPAND256(STORE, sfx, type, kt, eb)                               \
  TV_NEON256_ONLY(type, _mm256_mask_expand_##sfx, (type src, kt k, type a)) { \
    tv_expand_lanes(src.__u8, k, a.__u8, eb, 32 / eb);                       \
    return src;                                                              \
  }                                                                          \
  TV_NEON256_ONLY(type, _mm256_mask_expandloadu_##sfx, (type src, kt k, void const *p)) { \
    tv_expand_lanes(src.__u8, k, p, eb, 32 / eb);                            \
    return src;                                                              \
  }                                                                          \
  TV_NEON256(type, _mm256_maskz_expandloadu_##sfx, (kt k, void const *p)) {  \
    return _mm256_mask_expandloadu_##sfx(TV_ZERO256(type), k, p);            \
  }                                                                          \
  STORE(void, _mm256_mask_compressstoreu_##sfx, (void *p, kt k, type a)) {   \
    tv_compress_lanes(p, k, a.__u8, eb, 32 / eb);                            \
  }
TV_EXPAND256(TV_NEON256_ONLY, epi8, __m256i, __mmask32, 1)
TV_EXPAND256(TV_NEON256, epi16, __m256i, __mmask16, 2)
TV_EXPAND256(TV_NEON256, epi32, __m256i, __mmask8, 4)
TV_EXPAND256(TV_NEON256, ps, __m256, __mmask8, 4)
TV_EXPAND256(TV_NEON256, epi64, __m256i, __mmask8, 8)
TV_EXPAND256(TV_NEON256, pd, __m256d, __mmask8, 8)
