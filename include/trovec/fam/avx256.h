/* 256-bit intrinsics (SVE forms). */
#ifndef TROVEC_FAM_AVX256_H
#define TROVEC_FAM_AVX256_H

TROVEC_API __m256i _mm256_setzero_si256(void);
TROVEC_API __m256 _mm256_setzero_ps(void);

#endif
