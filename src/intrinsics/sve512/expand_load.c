/* 512-bit zero-masked expanding loads: the merge-masked expand-load
 * (libtrovec's NEON form) on a zero source. Exactly popcount(k) elements
 * are read, and nothing for a zero mask. The floating-point forms start
 * from the same 64 zero bytes as the integer ones. */
#include "move512.h"

#define TV_MASKZ_EXPANDLOAD(sfx, type, mtype)                                \
  TV_SVE512(type, _mm512_maskz_expandloadu_##sfx, (mtype k, void const *p)) { \
    type z = _mm512_setzero_si512();                                         \
    return _mm512_mask_expandloadu_##sfx(z, k, p);                           \
  }
TV_MASKZ_EXPANDLOAD(epi8, __m512i, __mmask64)
TV_MASKZ_EXPANDLOAD(epi16, __m512i, __mmask32)
TV_MASKZ_EXPANDLOAD(epi32, __m512i, __mmask16)
TV_MASKZ_EXPANDLOAD(epi64, __m512i, __mmask8)
TV_MASKZ_EXPANDLOAD(ps, __m512, __mmask16)
TV_MASKZ_EXPANDLOAD(pd, __m512d, __mmask8)
