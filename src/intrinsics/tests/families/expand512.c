/* The zero 512-bit value and the merge-masked expand-loads against x86
 * silicon (AVX-512F, VBMI2 for bytes and words), over the edge masks of
 * cases512.h, from a buffer of random bytes at varying offsets. */
#include "cases512.h"

const char tv_family_name[] = "expand512";

#define EXPAND(fn, T, kt, n, L)                                                \
  TV512_MASK_LOOP(n, {                                                         \
    unsigned char mem[80];                                                     \
    TV_FILL(t, mem, L);                                                        \
    TV_RAND(T, src, L);                                                        \
    T r = fn(src, (kt)k, mem + i_ % 16);                                       \
    TV_OUT(t, #fn, r);                                                         \
  })

void tv_family_run(tv_ctx *t) {
  __m512i z = _mm512_setzero_si512();
  TV_OUT(t, "_mm512_setzero_si512", z);
  EXPAND(_mm512_mask_expandloadu_epi8, __m512i, __mmask64, 64, TV_I8)
  EXPAND(_mm512_mask_expandloadu_epi16, __m512i, __mmask32, 32, TV_I16)
  EXPAND(_mm512_mask_expandloadu_epi32, __m512i, __mmask16, 16, TV_I32)
  EXPAND(_mm512_mask_expandloadu_epi64, __m512i, __mmask8, 8, TV_I64)
  EXPAND(_mm512_mask_expandloadu_ps, __m512, __mmask16, 16, TV_LF32)
  EXPAND(_mm512_mask_expandloadu_pd, __m512d, __mmask8, 8, TV_LF64)
}
