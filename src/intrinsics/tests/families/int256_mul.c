/* 256-bit integer multiplication, multiply-adds and the masked
 * double-block sums against x86 silicon (AVX2, AVX-512VL/BW), with the
 * masked forms over the edge masks and dbsad under every immediate.
 * Random lanes carry 0, +-1, minimum and maximum; a fixed round pins the
 * overflow edges ((-32768)^2 pairs, saturated byte pairs). The 52-bit
 * multiply-adds and the dot products are family dot256. */
#include "int256_cases.h"

const char tv_family_name[] = "int256_mul";

static void fixed_edges(tv_ctx *t) {
  __m256i a, b, r;
  int16_t x[16];
  for (int i = 0; i < 16; i++) x[i] = -32768;
  memcpy(&a, x, 32);
#define E(fn) r = fn(a, a); TV_OUT(t, #fn, r);
  E(_mm256_mulhi_epi16) E(_mm256_mulhi_epu16) E(_mm256_mulhrs_epi16) E(_mm256_madd_epi16)
  E(_mm256_mul_epi32) E(_mm256_mul_epu32) E(_mm256_mullo_epi64)
  memset(&a, 0xFF, 32); /* bytes 255 */
  memset(&b, 0x7F, 32);
  r = _mm256_maddubs_epi16(a, b); TV_OUT(t, "_mm256_maddubs_epi16", r);
  memset(&b, 0x80, 32);
  r = _mm256_maddubs_epi16(a, b); TV_OUT(t, "_mm256_maddubs_epi16", r);
  r = _mm256_mul_epu32(a, a); TV_OUT(t, "_mm256_mul_epu32", r);
  r = _mm256_mulhi_epu16(a, a); TV_OUT(t, "_mm256_mulhi_epu16", r);
#undef E
}

#define DBSAD(imm)                                                           \
  {                                                                          \
    __m256i r = _mm256_mask_dbsad_epu8(src, (__mmask16)k, a, b, imm);        \
    TV_OUT(t, "_mm256_mask_dbsad_epu8", r);                                  \
    r = _mm256_maskz_dbsad_epu8((__mmask16)k, a, b, imm);                    \
    TV_OUT(t, "_mm256_maskz_dbsad_epu8", r);                                 \
  }

void tv_family_run(tv_ctx *t) {
  fixed_edges(t);
  ALL2(mul_epi32, __mmask8, 4, TV_I32)
  ALL2(mul_epu32, __mmask8, 4, TV_I32)
  ALL2(mulhi_epi16, __mmask16, 16, TV_I16)
  ALL2(mulhi_epu16, __mmask16, 16, TV_I16)
  ALL2(mulhrs_epi16, __mmask16, 16, TV_I16)
  MASK2(mullo_epi16, __mmask16, 16, TV_I16) MASKZ2(mullo_epi16, __mmask16, 16, TV_I16)
  MASK2(mullo_epi32, __mmask8, 8, TV_I32) MASKZ2(mullo_epi32, __mmask8, 8, TV_I32)
  ALL2(mullo_epi64, __mmask8, 4, TV_I64)
  ALL2(madd_epi16, __mmask8, 8, TV_I16)
  ALL2(maddubs_epi16, __mmask16, 16, TV_I8)
  for (int i = 0; i < 2; i++) {
    uint32_t k = i ? 0x80000001u : (uint32_t)tv_rand(t);
    TV_RAND(__m256i, src, TV_BYTES);
    TV_RAND(__m256i, a, TV_BYTES);
    TV_RAND(__m256i, b, TV_BYTES);
    TV_REP256(DBSAD)
  }
}
