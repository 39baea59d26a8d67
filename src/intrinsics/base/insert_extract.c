/* Inserting and extracting 128-bit and 256-bit parts and single lanes of
 * wide vectors. Indices are masked to the number of parts or lanes. */
#include "tv_internal.h"

/* A copy of the wide operand (received by reference, so the copy is
 * the caller's) with one part replaced. */
#define TV_INSERT(name, wide, part, parts)                                   \
  TROVEC_API wide name(wide a, part b, int index) {                          \
    memcpy(a.__u8 + sizeof(part) * ((unsigned)index & ((parts) - 1)), &b,    \
           sizeof(part));                                                    \
    return a;                                                                \
  }
/* The index is masked with parts - 1, which works as a modulo only because every parts value used
   here is a power of two. For example, _mm512_insertf32x4 with index 5 replaces part 1, bytes 16
   to 31, and _mm256_insert_epi32 with index 9 replaces lane 1, bytes 4 to 7. The bytes of b are
   copied in memory order, so a scalar lands in its lane in native byte order, and every other byte
   of a is returned unchanged. */
TV_INSERT(_mm256_insertf128_si256, __m256i, __m128i, 2)
TV_INSERT(_mm256_inserti128_si256, __m256i, __m128i, 2)
TV_INSERT(_mm256_insertf128_ps, __m256, __m128, 2)
TV_INSERT(_mm256_insertf128_pd, __m256d, __m128d, 2)
TV_INSERT(_mm256_insertf32x4, __m256, __m128, 2)
TV_INSERT(_mm256_inserti32x4, __m256i, __m128i, 2)
TV_INSERT(_mm256_insertf64x2, __m256d, __m128d, 2)
TV_INSERT(_mm256_inserti64x2, __m256i, __m128i, 2)
TV_INSERT(_mm512_insertf32x4, __m512, __m128, 4)
TV_INSERT(_mm512_inserti32x4, __m512i, __m128i, 4)
TV_INSERT(_mm512_insertf64x2, __m512d, __m128d, 4)
TV_INSERT(_mm512_inserti64x2, __m512i, __m128i, 4)
TV_INSERT(_mm256_insert_epi32, __m256i, int, 8)
TV_INSERT(_mm256_insert_epi64, __m256i, long long, 4)

#define TV_EXTRACT(name, wide, part, parts)                                  \
  TROVEC_API part name(wide a, int index) {                                  \
    return TV_PART(part, a, (unsigned)index & ((parts) - 1));                \
  }
TV_EXTRACT(_mm256_extractf128_si256, __m256i, __m128i, 2)
TV_EXTRACT(_mm256_extracti128_si256, __m256i, __m128i, 2)
TV_EXTRACT(_mm256_extractf128_ps, __m256, __m128, 2)
TV_EXTRACT(_mm256_extractf128_pd, __m256d, __m128d, 2)
TV_EXTRACT(_mm256_extractf32x4_ps, __m256, __m128, 2)
TV_EXTRACT(_mm256_extracti32x4_epi32, __m256i, __m128i, 2)
TV_EXTRACT(_mm256_extractf64x2_pd, __m256d, __m128d, 2)
TV_EXTRACT(_mm256_extracti64x2_epi64, __m256i, __m128i, 2)
TV_EXTRACT(_mm512_extractf32x4_ps, __m512, __m128, 4)
TV_EXTRACT(_mm512_extracti32x4_epi32, __m512i, __m128i, 4)
TV_EXTRACT(_mm512_extractf64x2_pd, __m512d, __m128d, 4)
TV_EXTRACT(_mm512_extracti64x2_epi64, __m512i, __m128i, 4)
TV_EXTRACT(_mm512_extractf32x8_ps, __m512, __m256, 2)
TV_EXTRACT(_mm512_extracti32x8_epi32, __m512i, __m256i, 2)
TV_EXTRACT(_mm512_extractf64x4_pd, __m512d, __m256d, 2)
TV_EXTRACT(_mm512_extracti64x4_epi64, __m512i, __m256i, 2)
TV_EXTRACT(_mm256_extract_epi32, __m256i, int, 8)
TV_EXTRACT(_mm256_extract_epi64, __m256i, long long, 4)

/* 8-bit and 16-bit lanes are zero-extended. */
TROVEC_API int _mm256_extract_epi8(__m256i a, int index) { return a.__u8[index & 31]; }
/* The lane is read as an unsigned 16-bit value and promoted to int, so a lane holding 0xFFFF gives
   65535, not -1. The index wraps modulo 16, so index 17 reads lane 1; the 8-bit form above wraps
   the same way with 31. */
TROVEC_API int _mm256_extract_epi16(__m256i a, int index) { return a.__u16[index & 15]; }
