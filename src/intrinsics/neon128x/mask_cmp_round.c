/* The write-masked scalar compare with an exception-suppression argument
 * (single precision: the library has no double-precision one). Both
 * builds bind it directly to the NEON compare (no interposition through
 * the exported name). */
#include "tv_internal.h"

TV_HIDDEN __mmask8 _mm_cmp_round_ss_mask_neon(__m128 a, __m128 b, int imm8, int sae);

TROVEC_API __mmask8 _mm_mask_cmp_round_ss_mask(__mmask8 k, __m128 a, __m128 b, int imm8, int sae) {
  return (__mmask8)(k & _mm_cmp_round_ss_mask_neon(a, b, imm8, sae));
}
