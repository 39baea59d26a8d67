/* Lane-wise integer division and remainder on 128-bit vectors. Every
 * divisor has a defined result: see the function groups in
 * src/intrinsics/neon128/div_exact.c and div_float.c. */
#ifndef TROVEC_FAM_INTDIV128_H
#define TROVEC_FAM_INTDIV128_H

TROVEC_API __m128i _mm_div_epi8(__m128i a, __m128i b);
TROVEC_API __m128i _mm_div_epu8(__m128i a, __m128i b);
TROVEC_API __m128i _mm_div_epi16(__m128i a, __m128i b);
TROVEC_API __m128i _mm_div_epu16(__m128i a, __m128i b);
TROVEC_API __m128i _mm_div_epi32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_div_epu32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_div_epi64(__m128i a, __m128i b);
TROVEC_API __m128i _mm_div_epu64(__m128i a, __m128i b);
TROVEC_API __m128i _mm_idiv_epi32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_udiv_epi32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_rem_epi8(__m128i a, __m128i b);
TROVEC_API __m128i _mm_rem_epu8(__m128i a, __m128i b);
TROVEC_API __m128i _mm_rem_epi16(__m128i a, __m128i b);
TROVEC_API __m128i _mm_rem_epu16(__m128i a, __m128i b);
TROVEC_API __m128i _mm_rem_epi32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_rem_epu32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_rem_epi64(__m128i a, __m128i b);
TROVEC_API __m128i _mm_rem_epu64(__m128i a, __m128i b);
TROVEC_API __m128i _mm_irem_epi32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_urem_epi32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_idivrem_epi32(__m128i *rem, __m128i a, __m128i b);
TROVEC_API __m128i _mm_udivrem_epi32(__m128i *rem, __m128i a, __m128i b);

#endif
