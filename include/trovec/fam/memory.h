/* Memory, cache, timing and allocation intrinsics. */
#ifndef TROVEC_FAM_MEMORY_H
#define TROVEC_FAM_MEMORY_H

/* Non-temporal stores are weakly ordered with other stores, so an sfence is needed before another
   agent relies on seeing them in order. */
TROVEC_API void _mm_stream_si32(int *p, int a);
TROVEC_API void _mm_stream_si64(long long *p, long long a);
TROVEC_API void _mm_stream_pi(__m64 *p, __m64 a);
TROVEC_API void _directstoreu_u32(void *p, unsigned int v);
TROVEC_API void _directstoreu_u64(void *p, unsigned long long v);
/* The stream loads need p aligned to the full vector width: 16, 32 and 64 bytes respectively. */
TROVEC_API __m128i _mm_stream_load_si128(__m128i const *p);
TROVEC_API __m256i _mm256_stream_load_si256(__m256i const *p);
TROVEC_API __m512i _mm512_stream_load_si512(void const *p);
/* Only the low 2, 4 or 8 bytes of a are written, with no alignment needed. */
TROVEC_API void _mm_storeu_si16(void *p, __m128i a);
TROVEC_API void _mm_storeu_si32(void *p, __m128i a);
TROVEC_API void _mm_storeu_si64(void *p, __m128i a);
TROVEC_API void _mm_mask_store_ss(float *p, __mmask8 k, __m128 a);
TROVEC_API void _mm_mask_store_sd(double *p, __mmask8 k, __m128d a);
/* movdir64b moves 64 bytes, and dst must be 64-byte aligned. */
TROVEC_API void _movdir64b(void *dst, const void *src);
TROVEC_API void _mm_prefetch(void const *p, int hint);
TROVEC_API void _mm_clflush(void const *p);
TROVEC_API void _mm_clflushopt(void *p);
TROVEC_API void _mm_clwb(void *p);
TROVEC_API void _mm_pause(void);
TROVEC_API void _mm_delay_32(unsigned int n);
TROVEC_API void _mm_delay_64(unsigned long long n);
/* align must be a power of two, and the block must be released with _mm_free, not free. */
TROVEC_API void *_mm_malloc(size_t size, size_t align);
TROVEC_API void _mm_free(void *p);

#endif
