/* 256-bit bitwise logic, population and leading-zero counts, conflict
 * detection and multishift against x86 silicon (AVX, AVX2, AVX-512VL with
 * CD, BITALG, VPOPCNTDQ and VBMI): random and edge lanes, masks 0, all
 * ones, lanes 0 and 31 only, and random masks with bits above the lane
 * count; conflict on lanes drawn from few values so that equal lanes are
 * common; multishift with every control byte 0 to 255. The whole-vector
 * and, andnot, or and xor, or_ps/pd and the andnot of ps and pd with
 * their masked forms are family frame256. */
#include "int256_cases.h"

const char tv_family_name[] = "logic256";

/* Lanes of lane_bytes bytes holding one of three values, so that equal
 * lanes are frequent. */
static __m256i few_values(tv_ctx *t, unsigned lane_bytes) {
  unsigned char p[32];
  for (unsigned i = 0; i < 32; i += lane_bytes) {
    uint64_t v = tv_rand(t) % 3 * 0x0101010101010101ULL;
    memcpy(p + i, &v, lane_bytes);
  }
  __m256i r;
  memcpy(&r, p, 32);
  return r;
}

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

#define COUNT_FORMS(op, w, k) \
  _mm256_##op##_epi##w(a), _mm256_mask_##op##_epi##w(s, (k), a), _mm256_maskz_##op##_epi##w((k), a)
static void counts(tv_ctx *t) {
  static const enum tv_lanes kinds[4] = {TV_I8, TV_I16, TV_I32, TV_I64};
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_RAND(__m256i, a, kinds[i & 3]);
    TV_RAND(__m256i, s, TV_BYTES);
    uint32_t k = tv_round_mask256(t, i);
    __m256i r[18] = {COUNT_FORMS(popcnt, 8, k),         COUNT_FORMS(popcnt, 16, (__mmask16)k),
                     COUNT_FORMS(popcnt, 32, (__mmask8)k), COUNT_FORMS(popcnt, 64, (__mmask8)k),
                     COUNT_FORMS(lzcnt, 32, (__mmask8)k),  COUNT_FORMS(lzcnt, 64, (__mmask8)k)};
    TV_OUT(t, "[mask[z]_]popcnt epi8-64, lzcnt epi32/64", r);
  }
}

static void conflicts(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    __m256i a = i & 1 ? few_values(t, 4) : few_values(t, 8);
    if (i == 0) memset(&a, 7, 32); /* all lanes equal */
    TV_RAND(__m256i, s, TV_BYTES);
    __mmask8 k = (__mmask8)tv_round_mask256(t, i);
    __m256i r[6] = {COUNT_FORMS(conflict, 32, k), COUNT_FORMS(conflict, 64, k)};
    TV_OUT(t, "[mask[z]_]conflict epi32/epi64", r);
  }
}

static void multishifts(tv_ctx *t) {
  for (int i = 0; i < 16; i++) {
    unsigned char control[32];
    for (int j = 0; j < 32; j++) control[j] = (unsigned char)(i < 8 ? i * 32 + j : tv_rand(t));
    __m256i a;
    memcpy(&a, control, 32);
    TV_RAND(__m256i, b, TV_BYTES);
    TV_RAND(__m256i, s, TV_BYTES);
    __mmask32 k = tv_round_mask256(t, i);
    __m256i r[3] = {_mm256_multishift_epi64_epi8(a, b), _mm256_mask_multishift_epi64_epi8(s, k, a, b),
                    _mm256_maskz_multishift_epi64_epi8(k, a, b)};
    TV_OUT(t, "[mask[z]_]multishift_epi64_epi8", r);
  }
}

void tv_family_run(tv_ctx *t) {
  logic(t);
  counts(t);
  conflicts(t);
  multishifts(t);
}
