/* The 512-bit double-block sums of absolute differences beside the SVE
 * exports both builds keep: the 256-bit export on each half (the
 * immediate's four 2-bit selectors apply per 128-bit lane there), then
 * the 32 16-bit sums merged with src or zeroed under k. */
#include "tv_neon512.h"

#define DBSAD(a, b, imm)                                                     \
  ({                                                                         \
    __m512i tv_d_;                                                           \
    TV_PUT_HALF512(tv_d_, 0, _mm256_dbsad_epu8(TV_HALF512(__m256i, a, 0), TV_HALF512(__m256i, b, 0), imm)); \
    TV_PUT_HALF512(tv_d_, 1, _mm256_dbsad_epu8(TV_HALF512(__m256i, a, 1), TV_HALF512(__m256i, b, 1), imm)); \
    tv_d_;                                                                   \
  })

TV_NEON512_NEITHER(__m512i, _mm512_dbsad_epu8, (__m512i a, __m512i b, int imm)) {
  return DBSAD(a, b, imm);
}
TV_NEON512_NEITHER(__m512i, _mm512_mask_dbsad_epu8, (__m512i src, __mmask32 k, __m512i a, __m512i b, int imm)) {
  TV_RETURN_MERGED512(__m512i, src, k, 16, DBSAD(a, b, imm));
}
TV_NEON512_NEITHER(__m512i, _mm512_maskz_dbsad_epu8, (__mmask32 k, __m512i a, __m512i b, int imm)) {
  TV_RETURN_ZEROED512(__m512i, k, 16, DBSAD(a, b, imm));
}
