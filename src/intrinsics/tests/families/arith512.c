/* 512-bit saturating addition, average, absolute value and bitwise AND
 * and AND-NOT against x86 silicon (AVX-512F/BW/DQ), plain, write-masked
 * and zero-masked over the edge masks of cases512.h. Random lanes carry
 * 0, +-1, minimum and maximum (floating-point lanes zeros, infinities,
 * NaNs of both kinds and denormals), so saturation, the most negative
 * absolute value and the sign-only change of NaNs and -0 are met.
 *
 * The host has no half precision: _mm512_abs_ph's x86 side clears the
 * sign bits, as x86 defines it. */
#include "cases512.h"

const char tv_family_name[] = "arith512";

#if TV_REFERENCE_SIDE
static __m512h model_abs_ph(__m512h a) {
  uint16_t x[32];
  memcpy(x, &a, 64);
  for (int i = 0; i < 32; i++) x[i] &= 0x7FFF;
  memcpy(&a, x, 64);
  return a;
}
#define _mm512_abs_ph(a) model_abs_ph(a)
#endif

static void saturating(tv_ctx *t) {
  ALL512_2(adds, epi8, __m512i, __mmask64, 64, TV_I8, TV_EXACT)
  ALL512_2(adds, epu8, __m512i, __mmask64, 64, TV_I8, TV_EXACT)
  ALL512_2(adds, epi16, __m512i, __mmask32, 32, TV_I16, TV_EXACT)
  ALL512_2(adds, epu16, __m512i, __mmask32, 32, TV_I16, TV_EXACT)
  ALL512_2(avg, epu8, __m512i, __mmask64, 64, TV_I8, TV_EXACT)
  ALL512_2(avg, epu16, __m512i, __mmask32, 32, TV_I16, TV_EXACT)
}

static void absolute(tv_ctx *t) {
  ALL512_1(abs, epi8, __m512i, __mmask64, 64, TV_I8, TV_EXACT)
  ALL512_1(abs, epi16, __m512i, __mmask32, 32, TV_I16, TV_EXACT)
  ALL512_1(abs, epi32, __m512i, __mmask16, 16, TV_I32, TV_EXACT)
  ALL512_1(abs, epi64, __m512i, __mmask8, 8, TV_I64, TV_EXACT)
  /* Bit patterns: NaN payloads and signalling NaNs must come back as they were. */
  CASE512_1(_mm512_abs_ps, __m512, TV_LF32, TV_EXACT)
  CASE512_1(_mm512_abs_pd, __m512d, TV_LF64, TV_EXACT)
  CASE512_1(_mm512_abs_ph, __m512h, TV_LF16, TV_EXACT)
  MASK512_1(_mm512_mask_abs_ps, __m512, __mmask16, 16, TV_LF32, TV_EXACT)
  MASK512_1(_mm512_mask_abs_pd, __m512d, __mmask8, 8, TV_LF64, TV_EXACT)
}

static void logic(tv_ctx *t) {
  ALL512_2(and, epi32, __m512i, __mmask16, 16, TV_I32, TV_EXACT)
  ALL512_2(and, epi64, __m512i, __mmask8, 8, TV_I64, TV_EXACT)
  ALL512_2(and, ps, __m512, __mmask16, 16, TV_LF32, TV_EXACT)
  ALL512_2(and, pd, __m512d, __mmask8, 8, TV_LF64, TV_EXACT)
  ALL512_2(andnot, epi32, __m512i, __mmask16, 16, TV_I32, TV_EXACT)
  ALL512_2(andnot, epi64, __m512i, __mmask8, 8, TV_I64, TV_EXACT)
  ALL512_2(andnot, ps, __m512, __mmask16, 16, TV_LF32, TV_EXACT)
  ALL512_2(andnot, pd, __m512d, __mmask8, 8, TV_LF64, TV_EXACT)
  CASE512_2(_mm512_and_si512, __m512i, TV_I64, TV_EXACT)
  CASE512_2(_mm512_andnot_si512, __m512i, TV_I64, TV_EXACT)
}

void tv_family_run(tv_ctx *t) {
  saturating(t);
  absolute(t);
  logic(t);
}
