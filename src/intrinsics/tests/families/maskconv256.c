/* 256-bit moves between vectors, masks and flags against x86 silicon
 * (AVX, AVX2, AVX-512VL with BW and DQ): sign bits to an int or a
 * mask (byte 31 negative included), the flag tests on random and corner inputs (zero, equal, disjoint, subset
 * and sign-bit-only operands) and the lane tests. Masks: 0, all ones,
 * lanes 0 and 31 only, and random masks with bits above the lane count.
 * Masks to lanes and the masked moves are family blend256; bitshuffle is
 * family bits256. */
#include "vec128_cases.h"

const char tv_family_name[] = "maskconv256";

static uint32_t round_mask(tv_ctx *t, int i) {
  static const uint32_t fixed[3] = {0, ~0u, 0x80000001u};
  return i < 3 ? fixed[i] : (uint32_t)tv_rand(t);
}

static void signs(tv_ctx *t) {
  static const enum tv_lanes kinds[4] = {TV_I8, TV_I16, TV_LF32, TV_LF64};
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_RAND(__m256i, a, kinds[i & 3]);
    if (i == 4) memset(&a, 0x80, 32); /* every sign set: a negative int */
    __m256 fa = TV_AS(__m256, a);
    __m256d da = TV_AS(__m256d, a);
    int ints[3] = {_mm256_movemask_epi8(a), _mm256_movemask_ps(fa), _mm256_movemask_pd(da)};
    uint32_t masks[4] = {_mm256_movepi8_mask(a), _mm256_movepi16_mask(a), _mm256_movepi32_mask(a),
                         _mm256_movepi64_mask(a)};
    TV_OUT(t, "movemask epi8/ps/pd", ints);
    TV_OUT(t, "movepi8-64_mask", masks);
  }
}

/* Operand pairs for the flag tests: random, then the corners. */
static void test_operands(tv_ctx *t, int i, __m256i *a, __m256i *b) {
  TV_FILL(t, *a, TV_BYTES);
  TV_FILL(t, *b, TV_BYTES);
  unsigned char x[32], y[32];
  memcpy(x, a, 32);
  memcpy(y, b, 32);
  switch (i % 8) {
    case 1: memset(x, 0, 32); break;                               /* a zero */
    case 2: memcpy(y, x, 32); break;                               /* equal */
    case 3: for (int j = 0; j < 32; j++) y[j] = (unsigned char)~x[j]; break; /* disjoint */
    case 4: for (int j = 0; j < 32; j++) y[j] &= x[j]; break;      /* b within a */
    case 5: /* a AND b non-zero only outside the sign bits */
      for (int j = 0; j < 32; j++) x[j] &= 0x7F, y[j] &= 0x7F;
      break;
    case 6: /* only sign bits, and only in one lane */
      memset(x, 0, 32), memset(y, 0, 32);
      x[31] = y[31] = 0x80;
      x[(i * 5) % 32] |= 0x80, y[(i * 5) % 32] |= 0x80;
      break;
    default: break;
  }
  memcpy(a, x, 32);
  memcpy(b, y, 32);
}

static void tests(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    __m256i a, b;
    test_operands(t, i, &a, &b);
    uint32_t k = round_mask(t, i / 2);
    __m256 fa = TV_AS(__m256, a), fb = TV_AS(__m256, b);
    __m256d da = TV_AS(__m256d, a), db = TV_AS(__m256d, b);
    int flags[9] = {_mm256_testz_ps(fa, fb),   _mm256_testc_ps(fa, fb),   _mm256_testnzc_ps(fa, fb),
                    _mm256_testz_pd(da, db),   _mm256_testc_pd(da, db),   _mm256_testnzc_pd(da, db),
                    _mm256_testz_si256(a, b),  _mm256_testc_si256(a, b),  _mm256_testnzc_si256(a, b)};
    uint32_t lanes[16] = {_mm256_test_epi8_mask(a, b),   _mm256_testn_epi8_mask(a, b),
                          _mm256_test_epi16_mask(a, b),  _mm256_testn_epi16_mask(a, b),
                          _mm256_test_epi32_mask(a, b),  _mm256_testn_epi32_mask(a, b),
                          _mm256_test_epi64_mask(a, b),  _mm256_testn_epi64_mask(a, b),
                          _mm256_mask_test_epi8_mask(k, a, b),  _mm256_mask_testn_epi8_mask(k, a, b),
                          _mm256_mask_test_epi16_mask((__mmask16)k, a, b),
                          _mm256_mask_testn_epi16_mask((__mmask16)k, a, b),
                          _mm256_mask_test_epi32_mask((__mmask8)k, a, b),
                          _mm256_mask_testn_epi32_mask((__mmask8)k, a, b),
                          _mm256_mask_test_epi64_mask((__mmask8)k, a, b),
                          _mm256_mask_testn_epi64_mask((__mmask8)k, a, b)};
    TV_OUT(t, "testz/testc/testnzc ps/pd/si256", flags);
    TV_OUT(t, "[mask_]test[n]_epi8-64_mask", lanes);
  }
}

void tv_family_run(tv_ctx *t) {
  signs(t);
  tests(t);
}
