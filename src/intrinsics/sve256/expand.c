/* 256-bit zero-masked expand: consecutive source elements go, in order,
 * to the lanes whose mask bit is set; the other lanes are 0. The source
 * is the copy of a, or (expanding loads) memory at any address, read one
 * element at a time in ascending order and only as many elements as there
 * are set lane bits, so with none set memory is not touched. One scalar
 * pass over the lanes; floating-point lanes move bit for bit.
 *
 * Not part of libtrovec512 until its NEON forms exist. */
#include "tv_sve256.h"
#include "tv_compress128.h"

#if !TV_BUILD_512

#define TV_EXPAND(sfx, type, mtype, lanes, w)                                \
  TV_SVE256(type, _mm256_maskz_expand_##sfx, (mtype k, type a)) {            \
    type r;                                                                  \
    memset(&r, 0, sizeof r);                                                 \
    tv_expand_lanes((unsigned char *)&r, k, &a, w, lanes);                   \
    return r;                                                                \
  }                                                                          \
  TV_SVE256(type, _mm256_maskz_expandloadu_##sfx, (mtype k, void const *p)) { \
    type r;                                                                  \
    memset(&r, 0, sizeof r);                                                 \
    tv_expand_lanes((unsigned char *)&r, k, p, w, lanes);                    \
    return r;                                                                \
  }

TV_EXPAND(epi8, __m256i, __mmask32, 32, 1)
TV_EXPAND(epi16, __m256i, __mmask16, 16, 2)
TV_EXPAND(epi32, __m256i, __mmask8, 8, 4)
TV_EXPAND(ps, __m256, __mmask8, 8, 4)
TV_EXPAND(epi64, __m256i, __mmask8, 4, 8)
TV_EXPAND(pd, __m256d, __mmask8, 4, 8)

#endif
