/* The 256-bit half-precision permutes against x86 silicon: index vectors
 * whose unused high bits are random, lanes of any bit pattern. These
 * names exist only as SVE forms, so both builds run this family (the
 * other permutes are in permute256, libtrovec's only for now).
 *
 * They move 16-bit lanes exactly as the 16-bit integer permutes do; the
 * host has no half-precision silicon, so their x86 side is the 16-bit
 * integer form. */
#include "lanes256_cases.h"

const char tv_family_name[] = "permute256_ph";

#if TV_REFERENCE_SIDE
#define _mm256_permutexvar_ph _mm256_permutexvar_epi16
#define _mm256_permutex2var_ph _mm256_permutex2var_epi16
#endif

void tv_family_run(tv_ctx *t) {
  for (int i = 0; i < 64; i++) {
    TV_RAND(__m256i, h, TV_LF16);
    TV_RAND(__m256i, g, TV_BYTES);
    TV_RAND(__m256i, idx, TV_BYTES);
    __m256i r[2] = {_mm256_permutexvar_ph(idx, h), _mm256_permutex2var_ph(h, idx, g)};
    TV_OUT(t, "half-precision permutes", r);
  }
}
