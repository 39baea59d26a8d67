/* The 512-bit sums of absolute differences, against x86 silicon
 * (AVX-512BW), on both builds (libtrovec512's form is the NEON one). */
#include "arith512_cases.h"

const char tv_family_name[] = "sad512";

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 16;
  TV512_LOOP({
    TV_RAND(__m512i, a, TV_BYTES);
    TV_RAND(__m512i, b, TV_BYTES);
    __m512i r = _mm512_sad_epu8(a, b);
    TV_OUT(t, "_mm512_sad_epu8", r);
  })
}
