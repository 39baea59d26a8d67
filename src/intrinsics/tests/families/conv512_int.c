/* 512-bit integer width conversions against x86 silicon (AVX-512F/BW):
 * sign and zero extension, truncating and saturating narrowing, over
 * random lanes mixed with the limits of every narrow range; the two
 * halves of every source differ. */
#include "conv256_cases.h"

const char tv_family_name[] = "conv512_int";

#define I512 __m512i
#define I256 __m256i
#define I128 __m128i

static void extension(tv_ctx *t) {
  CONV(_mm512_cvtepu8_epi16, I256, TV_I8, TV_EXACT)
  CONV(_mm512_cvtepu8_epi32, I128, TV_I8, TV_EXACT)
  CONV(_mm512_cvtepu8_epi64, I128, TV_I8, TV_EXACT)
  CONV(_mm512_cvtepu16_epi32, I256, TV_I16, TV_EXACT)
  CONV(_mm512_cvtepu16_epi64, I128, TV_I16, TV_EXACT)
  CONV(_mm512_cvtepu32_epi64, I256, TV_I32, TV_EXACT)
  CONV(_mm512_cvtepi8_epi16, I256, TV_I8, TV_EXACT)
  CONV(_mm512_cvtepi8_epi32, I128, TV_I8, TV_EXACT)
  CONV(_mm512_cvtepi8_epi64, I128, TV_I8, TV_EXACT)
  CONV(_mm512_cvtepi16_epi32, I256, TV_I16, TV_EXACT)
  CONV(_mm512_cvtepi16_epi64, I128, TV_I16, TV_EXACT)
  CONV(_mm512_cvtepi32_epi64, I256, TV_I32, TV_EXACT)
}

static void narrowing(tv_ctx *t) {
  CONV(_mm512_cvtepi16_epi8, I512, TV_I16, TV_EXACT)
  CONV(_mm512_cvtepi32_epi8, I512, TV_I32, TV_EXACT)
  CONV(_mm512_cvtepi32_epi16, I512, TV_I32, TV_EXACT)
  CONV(_mm512_cvtepi64_epi8, I512, TV_I64, TV_EXACT)
  CONV(_mm512_cvtepi64_epi16, I512, TV_I64, TV_EXACT)
  CONV(_mm512_cvtepi64_epi32, I512, TV_I64, TV_EXACT)
  CONV(_mm512_cvtsepi16_epi8, I512, TV_I16, TV_EXACT)
  CONV(_mm512_cvtsepi32_epi8, I512, TV_I32, TV_EXACT)
  CONV(_mm512_cvtsepi32_epi16, I512, TV_I32, TV_EXACT)
  CONV(_mm512_cvtsepi64_epi8, I512, TV_I64, TV_EXACT)
  CONV(_mm512_cvtsepi64_epi16, I512, TV_I64, TV_EXACT)
  CONV(_mm512_cvtsepi64_epi32, I512, TV_I64, TV_EXACT)
  CONV(_mm512_cvtusepi16_epi8, I512, TV_I16, TV_EXACT)
  CONV(_mm512_cvtusepi32_epi8, I512, TV_I32, TV_EXACT)
  CONV(_mm512_cvtusepi32_epi16, I512, TV_I32, TV_EXACT)
  CONV(_mm512_cvtusepi64_epi8, I512, TV_I64, TV_EXACT)
  CONV(_mm512_cvtusepi64_epi16, I512, TV_I64, TV_EXACT)
  CONV(_mm512_cvtusepi64_epi32, I512, TV_I64, TV_EXACT)
}

void tv_family_run(tv_ctx *t) {
  tv_case_rounds = 24;
  extension(t);
  narrowing(t);
  tv_case_rounds = TV_ROUNDS;
}
