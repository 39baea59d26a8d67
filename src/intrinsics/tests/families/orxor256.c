/* 256-bit OR and XOR under a mask in every lane type, and the plain 32-bit
 * OR, against x86 silicon (AVX-512VL): random lanes, masks 0, all ones,
 * lanes 0 and 31 only, and random masks with bits above the lane count
 * (bits 4-7 reach no 64-bit lane). The other whole-vector and masked logic
 * forms are families frame256 and logic256. */
#include "int256_cases.h"

const char tv_family_name[] = "orxor256";

#define TV_ORXOR_MASKED(op, v, s, a, b)                                       \
  _mm256_mask_##op##_##v(s, k, a, b), _mm256_maskz_##op##_##v(k, a, b)

void tv_family_run(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_LOGIC256_OPERANDS
    __mmask8 k = (__mmask8)tv_round_mask256(t, i);
    __m256i whole[1] = {_mm256_or_epi32(a, b)};
    __m256i mi[8] = {TV_ORXOR_MASKED(or, epi32, s, a, b), TV_ORXOR_MASKED(or, epi64, s, a, b),
                     TV_ORXOR_MASKED(xor, epi32, s, a, b), TV_ORXOR_MASKED(xor, epi64, s, a, b)};
    __m256 mf[4] = {TV_ORXOR_MASKED(or, ps, fs, fa, fb), TV_ORXOR_MASKED(xor, ps, fs, fa, fb)};
    __m256d md[4] = {TV_ORXOR_MASKED(or, pd, ds, da, db), TV_ORXOR_MASKED(xor, pd, ds, da, db)};
    TV_OUT(t, "or_epi32", whole);
    TV_OUT(t, "mask[z]_or/xor epi32/epi64", mi);
    TV_OUT(t, "mask[z]_or/xor ps", mf);
    TV_OUT(t, "mask[z]_or/xor pd", md);
  }
}
