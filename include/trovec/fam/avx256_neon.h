/* 256-bit intrinsics that have only a NEON form (on two 128-bit halves);
 * both libraries export them. */
#ifndef TROVEC_FAM_AVX256_NEON_H
#define TROVEC_FAM_AVX256_NEON_H

TROVEC_API __m256i _mm256_dbsad_epu8(__m256i a, __m256i b, int imm);
TROVEC_API __m256i _mm256_mask_alignr_epi8(__m256i src, __mmask32 k, __m256i a, __m256i b, int imm);
TROVEC_API __m256i _mm256_maskz_alignr_epi8(__mmask32 k, __m256i a, __m256i b, int imm);

#endif
