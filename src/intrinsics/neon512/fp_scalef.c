/* 512-bit scalef on NEON: each quarter through the 128-bit export, so the
 * special operands (zeros, infinities and NaNs in either operand,
 * overflow and denormal results) are that form's, which are x86's. The
 * _round forms make the four calls under the direction their argument
 * selects (8 to 11; any other value keeps the caller's), restoring FPCR
 * before they return. The masked forms select each computed quarter
 * against src or zero. The plain forms stand beside the SVE exports
 * (libtrovec512 exports these); the masked ones have no SVE form (both
 * builds). */
#include "tv_neon512.h"

#define SCALEF_Q(s) _mm_scalef_##s(TV_QUARTER(a, q), TV_QUARTER(b, q))
#define SCALEF6(s, type, kt, width)                                          \
  TV_N512_PLAIN(TV_NEON512, type, _mm512_scalef_##s, SCALEF_Q(s), type a, type b) \
  TV_N512_MASK(TV_NEON512_BOTH, type, scalef_##s, kt, width, SCALEF_Q(s), type a, type b) \
  TV_N512_MASKZ(TV_NEON512_BOTH, type, scalef_##s, kt, width, SCALEF_Q(s), type a, type b) \
  TV_N512R_PLAIN(TV_NEON512, type, _mm512_scalef_round_##s, SCALEF_Q(s), type a, type b) \
  TV_N512R_MASK(TV_NEON512_BOTH, type, scalef_round_##s, kt, width, SCALEF_Q(s), type a, type b) \
  TV_N512R_MASKZ(TV_NEON512_BOTH, type, scalef_round_##s, kt, width, SCALEF_Q(s), type a, type b)

SCALEF6(pd, __m512d, __mmask8, 64)
SCALEF6(ps, __m512, __mmask16, 32)
