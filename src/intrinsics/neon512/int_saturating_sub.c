/* Masked 512-bit saturating subtraction of 8- and 16-bit lanes, on NEON:
 * a - b clamped to the lane type's range where the mask bit is set. The
 * merge-masked forms take each half from the 256-bit export; the zero-
 * masked ones are the merge-masked 512-bit export over a zero source
 * built here. Both builds export the SVE forms under these names. */
#include "shift_shapes512.h"

#define SUBS(sfx, W, K)                                                      \
  TV_SHAPE_H(TV_NEON512_NEITHER, _mm512_mask_subs_##sfx, (__m512i src, K k, __m512i a, __m512i b), \
             _mm256_mask_subs_##sfx(TV_H(src), TV_KH(k, W), TV_H(a), TV_H(b))) \
  TV_SHAPE_Z(TV_NEON512_NEITHER, _mm512_maskz_subs_##sfx, (K k, __m512i a, __m512i b), \
             tv_zero512(), _mm512_mask_subs_##sfx, k, a, b)
SUBS(epi8, 8, __mmask64)
SUBS(epu8, 8, __mmask64)
SUBS(epi16, 16, __mmask32)
SUBS(epu16, 16, __mmask32)
