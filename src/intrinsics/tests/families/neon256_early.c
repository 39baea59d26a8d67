/* The first 256-bit NEON forms against x86 silicon (AVX-512VL/BW): the
 * double-block sums under every immediate, and the masked byte alignment
 * under every immediate 0 to 255 over the edge masks. Both libraries
 * export them. Offsets outside 0 to 255 are unit tests. */
#include "int256_cases.h"

const char tv_family_name[] = "neon256_early";

#define DBSAD(imm)                                                           \
  {                                                                          \
    __m256i r = _mm256_dbsad_epu8(a, b, imm);                                \
    TV_OUT(t, "_mm256_dbsad_epu8", r);                                       \
  }
#define ALIGNR(imm)                                                          \
  {                                                                          \
    __m256i r = _mm256_mask_alignr_epi8(src, k, a, b, imm);                  \
    TV_OUT(t, "_mm256_mask_alignr_epi8", r);                                 \
    r = _mm256_maskz_alignr_epi8(k, a, b, imm);                              \
    TV_OUT(t, "_mm256_maskz_alignr_epi8", r);                                \
  }

void tv_family_run(tv_ctx *t) {
  for (int i = 0; i < 3; i++) {
    TV_RAND(__m256i, a, TV_BYTES);
    TV_RAND(__m256i, b, TV_BYTES);
    if (i == 0) { /* extremes: every difference 255 */
      memset(&a, 0xFF, 32);
      memset(&b, 0, 32);
    }
    TV_REP256(DBSAD)
  }
  static const uint32_t masks[] = {0xFFFFFFFFu, 0x80000001u, 0, 0x5A0FF00Fu};
  for (int i = 0; i < 4; i++) {
    __mmask32 k = masks[i];
    TV_RAND(__m256i, src, TV_BYTES);
    TV_RAND(__m256i, a, TV_BYTES);
    TV_RAND(__m256i, b, TV_BYTES);
    TV_REP256(ALIGNR)
  }
}
