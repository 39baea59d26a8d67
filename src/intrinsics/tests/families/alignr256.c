/* _mm256_alignr_epi8 against x86 silicon (AVX2) under every immediate
 * 0-255, a few rounds each. libtrovec512 exports the NEON form of this
 * name (neon256), so the family runs on libtrovec. */
#include "lanes256_cases.h"

const char tv_family_name[] = "alignr256";

#define IMM_CASE(imm)                                                        \
  for (int r_ = 0; r_ < 2; r_++) {                                           \
    TV_RAND(__m256i, a, TV_BYTES);                                           \
    TV_RAND(__m256i, b, TV_BYTES);                                           \
    __m256i r = _mm256_alignr_epi8(a, b, imm);                               \
    TV_OUT(t, "_mm256_alignr_epi8", r);                                      \
  }
void tv_family_run(tv_ctx *t) { TV_REP256(IMM_CASE) }
