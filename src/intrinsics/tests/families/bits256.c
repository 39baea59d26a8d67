/* 256-bit population and leading-zero counts, conflict detection,
 * multishift and bit shuffle against x86 silicon (AVX-512VL with CD,
 * BITALG, VPOPCNTDQ and VBMI): random lanes with 0, +-1, minimum and
 * maximum mixed in, masks 0, all ones, lanes 0 and 31 only, and random
 * masks with bits above the lane count; conflict on lanes drawn from few
 * values so that equal lanes are common; multishift and bit shuffle with
 * every control byte 0 to 255. */
#include "int256_cases.h"

const char tv_family_name[] = "bits256";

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

/* Bit-selector bytes: rounds 0-7 step through every bit offset in order
 * (round i's byte j is i * 32 + j), later rounds are random. */
static __m256i bit_selectors(tv_ctx *t, int i) {
  unsigned char control[32];
  for (int j = 0; j < 32; j++) control[j] = (unsigned char)(i < 8 ? i * 32 + j : tv_rand(t));
  __m256i v;
  memcpy(&v, control, 32);
  return v;
}

static void multishifts(tv_ctx *t) {
  for (int i = 0; i < 16; i++) {
    __m256i a = bit_selectors(t, i);
    TV_RAND(__m256i, b, TV_BYTES);
    TV_RAND(__m256i, s, TV_BYTES);
    __mmask32 k = tv_round_mask256(t, i);
    __m256i r[3] = {_mm256_multishift_epi64_epi8(a, b), _mm256_mask_multishift_epi64_epi8(s, k, a, b),
                    _mm256_maskz_multishift_epi64_epi8(k, a, b)};
    TV_OUT(t, "[mask[z]_]multishift_epi64_epi8", r);
  }
}

static void bitshuffles(tv_ctx *t) {
  for (int i = 0; i < 16; i++) {
    __m256i c = bit_selectors(t, i);
    TV_RAND(__m256i, b, TV_BYTES);
    __mmask32 k = tv_round_mask256(t, i);
    __mmask32 r[2] = {_mm256_bitshuffle_epi64_mask(b, c), _mm256_mask_bitshuffle_epi64_mask(k, b, c)};
    TV_OUT(t, "[mask_]bitshuffle_epi64_mask", r);
  }
}

void tv_family_run(tv_ctx *t) {
  counts(t);
  conflicts(t);
  multishifts(t);
  bitshuffles(t);
}
