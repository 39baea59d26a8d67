/* 256-bit bitwise logic against x86 silicon (AVX, AVX2, AVX-512VL with
 * DQ): random lanes, masks 0, all ones, lanes 0 and 31 only, and random
 * masks with bits above the lane count. The whole-vector and, andnot, or
 * and xor, or_ps/pd and the andnot of ps and pd with their masked forms
 * are family frame256; the counts, conflict detection and multishift are
 * family bits256. */
#include "int256_cases.h"

const char tv_family_name[] = "logic256";

static void logic(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_LOGIC256_OPERANDS
    __mmask8 k = (__mmask8)tv_round_mask256(t, i);
    __m256i whole[1] = {_mm256_or_epi64(a, b)};
    __m256i lanes[2] = {_mm256_xor_epi32(a, b), _mm256_xor_epi64(a, b)};
    __m256 f[2] = {_mm256_and_ps(fa, fb), _mm256_xor_ps(fa, fb)};
    __m256d d[2] = {_mm256_and_pd(da, db), _mm256_xor_pd(da, db)};
    __m256i mi[8] = {_mm256_mask_and_epi32(s, k, a, b),    _mm256_maskz_and_epi32(k, a, b),
                     _mm256_mask_and_epi64(s, k, a, b),    _mm256_maskz_and_epi64(k, a, b),
                     _mm256_mask_andnot_epi32(s, k, a, b), _mm256_maskz_andnot_epi32(k, a, b),
                     _mm256_mask_andnot_epi64(s, k, a, b), _mm256_maskz_andnot_epi64(k, a, b)};
    __m256 mf[2] = {_mm256_mask_and_ps(fs, k, fa, fb), _mm256_maskz_and_ps(k, fa, fb)};
    __m256d md[2] = {_mm256_mask_and_pd(ds, k, da, db), _mm256_maskz_and_pd(k, da, db)};
    TV_OUT(t, "or_epi64", whole);
    TV_OUT(t, "xor_epi32/epi64", lanes);
    TV_OUT(t, "and/xor ps", f);
    TV_OUT(t, "and/xor pd", d);
    TV_OUT(t, "mask[z]_and/andnot epi32/epi64", mi);
    TV_OUT(t, "mask[z]_and ps", mf);
    TV_OUT(t, "mask[z]_and pd", md);
  }
}

void tv_family_run(tv_ctx *t) { logic(t); }
