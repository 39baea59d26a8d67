/* 512-bit intrinsics (SVE forms). */
#ifndef TROVEC_FAM_AVX512_H
#define TROVEC_FAM_AVX512_H

TROVEC_API __m512i _mm512_load_si512(const void *p);
TROVEC_API void _mm512_store_si512(void *p, __m512i a);

#endif
