/* The 512-bit sums of absolute differences and the byte shift right
 * within 128-bit lanes (every immediate), against x86 silicon
 * (AVX-512BW), on both builds. */
#include "arith512_cases.h"

const char tv_family_name[] = "sad512";

#define BSRLI_CASE(imm)                                                      \
  {                                                                          \
    TV_RAND(__m512i, a, TV_BYTES);                                           \
    __m512i r = _mm512_bsrli_epi128(a, imm);                                 \
    TV_OUT(t, TV_IMM_WHAT("_mm512_bsrli_epi128 ", imm), r);                  \
  }
static void byte_shifts(tv_ctx *t) { TV_REP256(BSRLI_CASE) }

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 16;
  TV512_LOOP({
    TV_RAND(__m512i, a, TV_BYTES);
    TV_RAND(__m512i, b, TV_BYTES);
    __m512i r = _mm512_sad_epu8(a, b);
    TV_OUT(t, "_mm512_sad_epu8", r);
  })
  byte_shifts(t);
}
