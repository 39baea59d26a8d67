/* 256-bit intrinsics (SVE forms). */
#ifndef TROVEC_FAM_AVX256_H
#define TROVEC_FAM_AVX256_H

TROVEC_API __m256i _mm256_setzero_si256(void);
TROVEC_API __m256 _mm256_setzero_ps(void);
TROVEC_API __m256 _mm256_round_ps(__m256 a, int rounding);
TROVEC_API __m256d _mm256_round_pd(__m256d a, int rounding);
/* The scalef forms return a times 2 to the power floor(b) per lane: a 3.0 with b 2.7 gives 12.0. */
TROVEC_API __m256 _mm256_scalef_ps(__m256 a, __m256 b);
TROVEC_API __m256d _mm256_scalef_pd(__m256d a, __m256d b);
TROVEC_API __m256h _mm256_scalef_ph(__m256h a, __m256h b);

#endif
