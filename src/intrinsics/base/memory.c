/* Streaming, partial, masked and direct stores and loads. The streaming
 * and direct forms are ordinary accesses: no non-temporal hint and no
 * atomicity beyond that of an ordinary access. */
#include "tv_internal.h"

TROVEC_API void _mm_stream_si32(int *p, int a) { *p = a; }
TROVEC_API void _mm_stream_si64(long long *p, long long a) { *p = a; }
TROVEC_API void _mm_stream_pi(__m64 *p, __m64 a) { memcpy(p, &a, 8); }
TROVEC_API void _directstoreu_u32(void *p, unsigned int v) { memcpy(p, &v, 4); }
TROVEC_API void _directstoreu_u64(void *p, unsigned long long v) { memcpy(p, &v, 8); }

TROVEC_API __m128i _mm_stream_load_si128(__m128i const *p) {
  __m128i r;
  memcpy(&r, p, 16);
  return r;
}
TROVEC_API __m256i _mm256_stream_load_si256(__m256i const *p) {
  __m256i r;
  memcpy(&r, p, 32);
  return r;
}
TROVEC_API __m512i _mm512_stream_load_si512(void const *p) {
  __m512i r;
  memcpy(&r, p, 64);
  return r;
}

/* Exactly the low 2, 4 or 8 bytes, unaligned. */
TROVEC_API void _mm_storeu_si16(void *p, __m128i a) { memcpy(p, &a, 2); }
TROVEC_API void _mm_storeu_si32(void *p, __m128i a) { memcpy(p, &a, 4); }
TROVEC_API void _mm_storeu_si64(void *p, __m128i a) { memcpy(p, &a, 8); }

/* Lane 0 is stored only when mask bit 0 is set. */
TROVEC_API void _mm_mask_store_ss(float *p, __mmask8 k, __m128 a) {
  if (k & 1) memcpy(p, &a, 4);
}
TROVEC_API void _mm_mask_store_sd(double *p, __mmask8 k, __m128d a) {
  if (k & 1) memcpy(p, &a, 8);
}

/* 64 bytes through the exported 512-bit load and store; not atomic. */
TROVEC_API void _movdir64b(void *dst, const void *src) {
  _mm512_store_si512(dst, _mm512_load_si512(src));
}
