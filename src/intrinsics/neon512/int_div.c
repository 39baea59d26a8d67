/* 512-bit integer quotients and remainders on NEON, each quarter or half
 * the narrower export of the same operation, so every lane (a zero
 * divisor and the minimum by -1 included) is that export's value: 8- and
 * 16-bit quotients per quarter through _mm_div_*, the others and all
 * remainders per half through _mm256_*. The quotients stand beside the
 * SVE exports; the remainders have no SVE form (both builds). */
#include "tv_neon512.h"

#define QUARTERS(name, callee)                                               \
  TV_NEON512_NEITHER(__m512i, name, (__m512i a, __m512i b)) {                \
    TV_RETURN_QUARTERSQ(__m512i, q, callee(TV_QUARTER(a, q), TV_QUARTER(b, q))); \
  }
#define HALVES(F, name, callee)                                              \
  F(__m512i, name, (__m512i a, __m512i b)) {                                 \
    TV_RETURN_HALVES512(__m512i, h,                                          \
                        callee(TV_HALF512(__m256i, a, h), TV_HALF512(__m256i, b, h))); \
  }
QUARTERS(_mm512_div_epi8, _mm_div_epi8)
QUARTERS(_mm512_div_epu8, _mm_div_epu8)
QUARTERS(_mm512_div_epi16, _mm_div_epi16)
QUARTERS(_mm512_div_epu16, _mm_div_epu16)
HALVES(TV_NEON512_NEITHER, _mm512_div_epi32, _mm256_div_epi32)
HALVES(TV_NEON512_NEITHER, _mm512_div_epu32, _mm256_div_epu32)
HALVES(TV_NEON512_NEITHER, _mm512_div_epi64, _mm256_div_epi64)
HALVES(TV_NEON512_NEITHER, _mm512_div_epu64, _mm256_div_epu64)

/* Every lane divided, then selected: a zero divisor in an unselected lane
 * leaves src's lane. */
#define MASK_DIV(sfx)                                                        \
  TV_NEON512_NEITHER(__m512i, _mm512_mask_div_##sfx, (__m512i src, __mmask16 k, __m512i a, __m512i b)) { \
    TV_RETURN_QUARTERSQ(__m512i, q,                                          \
                        TV_MERGE_QUARTER(src, k, 32, q,                      \
                                         _mm_div_##sfx(TV_QUARTER(a, q), TV_QUARTER(b, q)))); \
  }
MASK_DIV(epi32)
MASK_DIV(epu32)

#define REM(sfx) HALVES(TV_NEON512_BOTH, _mm512_rem_##sfx, _mm256_rem_##sfx)
REM(epi8)
REM(epu8)
REM(epi16)
REM(epu16)
REM(epi32)
REM(epu32)
REM(epi64)
REM(epu64)
/* The unmasked remainders through the export, then selected. */
#define MASK_REM(sfx)                                                        \
  TV_NEON512_BOTH(__m512i, _mm512_mask_rem_##sfx, (__m512i src, __mmask16 k, __m512i a, __m512i b)) { \
    __m512i all = _mm512_rem_##sfx(a, b);                                    \
    TV_RETURN_QUARTERSQ(__m512i, q, TV_MERGE_QUARTER(src, k, 32, q, TV_QUARTERQ(all, q))); \
  }
MASK_REM(epi32)
MASK_REM(epu32)
