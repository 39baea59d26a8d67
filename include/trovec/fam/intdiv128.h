/* Lane-wise integer division and remainder on 128-bit vectors; every
 * divisor has a defined result, and every non-zero divisor gives the
 * exact (truncating) quotient and remainder.
 *
 * _mm_idiv_epi32, _mm_div_epi32, _mm_div_epu32, _mm_udiv_epi32,
 * _mm_div_epi64, _mm_div_epu64, _mm_rem_epi8, _mm_rem_epu8,
 * _mm_irem_epi32, _mm_rem_epi64, _mm_rem_epu64, _mm_udivrem_epi32: a zero
 * divisor gives quotient 0 and remainder a; a signed divisor of -1 gives
 * the wrapped negation and remainder 0.
 *
 * The other functions give the quotient saturated to the lane for a zero
 * divisor (all ones for unsigned lanes; for signed ones the largest value
 * for a positive dividend, the smallest for a negative one, 0 for 0, then
 * narrowed to the lane) and the remainder a; the minimum divided by -1
 * gives the 8- and 16-bit quotient wrapped to the minimum with remainder
 * 0, and for _mm_rem_epi32 and _mm_idivrem_epi32 the quotient 2^31 - 1
 * with remainder -1. */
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
