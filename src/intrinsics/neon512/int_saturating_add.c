/* 512-bit merge- and zero-masked saturating additions of signed and
 * unsigned bytes and words on NEON quarters: each quarter's saturated sums
 * (one instruction), selected under its lane mask. They stand beside the
 * SVE forms both builds export. */
#include "tv_neon512.h"

#define VIEW(view, x) ((__typeof__(vdupq_n_##view(0)))(x))
#define ADDS_Q(view) vqaddq_##view(VIEW(view, TV_QUARTERQ(a, q)), VIEW(view, TV_QUARTERQ(b, q)))

#define ADDS(sfx, view, kt, width)                                           \
  TV_N512_MASK(TV_NEON512_NEITHER, __m512i, adds_##sfx, kt, width, ADDS_Q(view), __m512i a, __m512i b) \
  TV_N512_MASKZ(TV_NEON512_NEITHER, __m512i, adds_##sfx, kt, width, ADDS_Q(view), __m512i a, __m512i b)
ADDS(epi8, s8, __mmask64, 8)
ADDS(epu8, u8, __mmask64, 8)
ADDS(epi16, s16, __mmask32, 16)
ADDS(epu16, u16, __mmask32, 16)
