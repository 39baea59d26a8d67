/* 256-bit integer division and remainder: each half is the 128-bit form
 * of the same operation, so every lane's result, zero divisors and the
 * minimum divided by -1 included, is that form's. The quotients of 8-
 * and 16-bit lanes go through single precision (exact for every non-zero
 * divisor); the others divide exactly. Only the plain quotients have SVE
 * forms; both builds export the rest from here. */
#include "tv_neon256.h"

#define TV_DIV_HALVES(F, name, fn128)                                         \
  F(__m256i, name, (__m256i a, __m256i b)) {                                  \
    TV_RETURN_HALVES(__m256i, h, fn128(TV_HALF(a, h), TV_HALF(b, h)));        \
  }
TV_DIV_HALVES(TV_NEON256, _mm256_div_epi8, _mm_div_epi8)
TV_DIV_HALVES(TV_NEON256, _mm256_div_epu8, _mm_div_epu8)
TV_DIV_HALVES(TV_NEON256, _mm256_div_epi16, _mm_div_epi16)
TV_DIV_HALVES(TV_NEON256, _mm256_div_epu16, _mm_div_epu16)
TV_DIV_HALVES(TV_NEON256, _mm256_div_epi32, _mm_div_epi32)
TV_DIV_HALVES(TV_NEON256, _mm256_div_epu32, _mm_div_epu32)
TV_DIV_HALVES(TV_NEON256, _mm256_div_epi64, _mm_div_epi64)
TV_DIV_HALVES(TV_NEON256, _mm256_div_epu64, _mm_div_epu64)

TV_DIV_HALVES(TV_NEON256_ONLY, _mm256_idiv_epi32, _mm_idiv_epi32)
TV_DIV_HALVES(TV_NEON256_ONLY, _mm256_udiv_epi32, _mm_udiv_epi32)
TV_DIV_HALVES(TV_NEON256_ONLY, _mm256_rem_epi8, _mm_rem_epi8)
TV_DIV_HALVES(TV_NEON256_ONLY, _mm256_rem_epu8, _mm_rem_epu8)
TV_DIV_HALVES(TV_NEON256_ONLY, _mm256_rem_epi16, _mm_rem_epi16)
TV_DIV_HALVES(TV_NEON256_ONLY, _mm256_rem_epu16, _mm_rem_epu16)
TV_DIV_HALVES(TV_NEON256_ONLY, _mm256_rem_epi32, _mm_rem_epi32)
TV_DIV_HALVES(TV_NEON256_ONLY, _mm256_rem_epu32, _mm_rem_epu32)
TV_DIV_HALVES(TV_NEON256_ONLY, _mm256_rem_epi64, _mm_rem_epi64)
TV_DIV_HALVES(TV_NEON256_ONLY, _mm256_rem_epu64, _mm_rem_epu64)
TV_DIV_HALVES(TV_NEON256_ONLY, _mm256_irem_epi32, _mm_irem_epi32)
TV_DIV_HALVES(TV_NEON256_ONLY, _mm256_urem_epi32, _mm_urem_epi32)

/* Quotients returned, remainders stored: half h's four at mem_addr +
 * 16 h bytes, so exactly the 32 bytes at mem_addr are written. */
#define TV_DIVREM_HALVES(name, fn128)                                         \
  TV_NEON256_ONLY(__m256i, name, (__m256i * mem_addr, __m256i a, __m256i b)) { \
    TV_RETURN_HALVES(__m256i, h, fn128((__m128i *)(void *)mem_addr + h, TV_HALF(a, h), TV_HALF(b, h))); \
  }
TV_DIVREM_HALVES(_mm256_idivrem_epi32, _mm_idivrem_epi32)
TV_DIVREM_HALVES(_mm256_udivrem_epi32, _mm_udivrem_epi32)
