/* The 512-bit saturating packs and their masked forms against x86
 * silicon (AVX-512BW): lanes mixing 0, +-1, the limits of the narrow
 * types and random values, under masks with no lane, every lane, one
 * half's lanes, then random ones; src random. */
#include "conv256_cases.h"

const char tv_family_name[] = "permute512_neon";

#define I __m512i

#define PACK(op, kt, n, lanes)                                               \
  for (int i_ = 0; i_ < 16; i_++) {                                          \
    kt k = (kt)tv_half_mask_case(t, i_, n, 5);                               \
    TV_RAND(I, src, TV_BYTES);                                               \
    TV_CRAND(I, a, lanes);                                                   \
    TV_CRAND(I, b, lanes);                                                   \
    I r_[3] = {_mm512_##op(a, b), _mm512_mask_##op(src, k, a, b), _mm512_maskz_##op(k, a, b)}; \
    TV_OUT(t, "_mm512_[mask[z]_]" #op, r_);                                  \
  }

void tv_family_run(tv_ctx *t) {
  PACK(packs_epi16, __mmask64, 64, TV_I16)
  PACK(packus_epi16, __mmask64, 64, TV_I16)
  PACK(packs_epi32, __mmask32, 32, TV_I32)
  PACK(packus_epi32, __mmask32, 32, TV_I32)
}
