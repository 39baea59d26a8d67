/* 256-bit dot-product accumulations and 52-bit multiply-adds against x86
 * silicon (AVX-512VL with VNNI and IFMA), the masked forms over the edge
 * masks. Random lanes carry 0, +-1, minimum and maximum; a fixed round
 * pins the edges: (-32768)^2 word pairs, whose sum 2^31 wraps or
 * saturates, byte pairs of 255 and -128 or 127, accumulators at the
 * limits, and 52-bit operand parts of all ones or zero under a set bit
 * 52. */
#include "int256_cases.h"

const char tv_family_name[] = "dot256";

/* Accumulating forms: mask(a, k, b, c) and maskz(k, a, b, c), the
 * accumulator a of lane kind acc. */
#define MASK3(op, acc, lanes)                                                \
  TV_MASK256_LOOP(8, {                                                       \
    TV_RAND(__m256i, a, acc);                                                \
    TV_RAND(__m256i, b, lanes);                                              \
    TV_RAND(__m256i, c, lanes);                                              \
    __m256i r = _mm256_mask_##op(a, (__mmask8)k, b, c);                      \
    TV_OUT(t, "_mm256_mask_" #op, r);                                        \
    r = _mm256_maskz_##op((__mmask8)k, a, b, c);                             \
    TV_OUT(t, "_mm256_maskz_" #op, r);                                       \
  })
#define ALL3(op, acc, lanes) CASE256_3(_mm256_##op, __m256i, lanes) MASK3(op, acc, lanes)

static void fixed_edges(tv_ctx *t) {
  __m256i a, b, c, r;
  int16_t x[16];
  for (int i = 0; i < 16; i++) x[i] = -32768;
  memcpy(&a, x, 32);
  int32_t s[8] = {2147483647, -2147483647 - 1, 0, 1, -1, 2147483000, -2147483000, 5};
  memcpy(&c, s, 32);
#define E(fn, x, y) r = fn(c, x, y); TV_OUT(t, #fn, r);
  E(_mm256_dpwssd_epi32, a, a) E(_mm256_dpwssds_epi32, a, a)
  memset(&a, 0xFF, 32); /* bytes 255 */
  memset(&b, 0x7F, 32);
  E(_mm256_dpbusd_epi32, a, b) E(_mm256_dpbusds_epi32, a, b)
  memset(&b, 0x80, 32);
  E(_mm256_dpbusd_epi32, a, b) E(_mm256_dpbusds_epi32, a, b)
  /* every bit set: the 52-bit parts are 2^52 - 1 */
  E(_mm256_madd52lo_epu64, a, a) E(_mm256_madd52hi_epu64, a, a)
  uint64_t bit52[4] = {1ull << 52, 1ull << 52, 3ull << 52, ~0ull << 52}; /* parts 0 */
  memcpy(&b, bit52, 32);
  E(_mm256_madd52lo_epu64, b, a) E(_mm256_madd52hi_epu64, a, b)
#undef E
}

void tv_family_run(tv_ctx *t) {
  fixed_edges(t);
  ALL3(madd52lo_epu64, TV_I64, TV_I64)
  ALL3(madd52hi_epu64, TV_I64, TV_I64)
  /* dot products: (src, a, b); mask(src, k, a, b); maskz(k, src, a, b) */
  ALL3(dpbusd_epi32, TV_I32, TV_I8)
  ALL3(dpbusds_epi32, TV_I32, TV_I8)
  ALL3(dpwssd_epi32, TV_I32, TV_I16)
  ALL3(dpwssds_epi32, TV_I32, TV_I16)
}
