/* 512-bit mask-to-vector expansion against x86 silicon (AVX-512BW/DQ):
 * all-ones lanes where the mask bit is set, over the edge masks of
 * cases512.h. libtrovec512 takes these names from their NEON forms later,
 * so the family runs on libtrovec only. */
#include "cases512.h"

const char tv_family_name[] = "movm512";

void tv_family_run(tv_ctx *t) {
  TV512_MASK_LOOP(32, {
    __m512i r = _mm512_movm_epi16((__mmask32)k);
    TV_OUT(t, "_mm512_movm_epi16", r);
  })
  TV512_MASK_LOOP(8, {
    __m512i r = _mm512_movm_epi64((__mmask8)k);
    TV_OUT(t, "_mm512_movm_epi64", r);
  })
}
