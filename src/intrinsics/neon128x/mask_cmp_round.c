/* Write-masked scalar compares with an exception-suppression argument.
 * Both builds bind them directly to the NEON compare (no interposition
 * through the exported name). */
#include "tv_internal.h"

TV_HIDDEN __mmask8 _mm_cmp_round_ss_mask_neon(__m128 a, __m128 b, int imm8, int sae);
TV_HIDDEN __mmask8 _mm_cmp_round_sd_mask_neon(__m128d a, __m128d b, int imm8, int sae);

TROVEC_API __mmask8 _mm_mask_cmp_round_ss_mask(__mmask8 k, __m128 a, __m128 b, int imm8, int sae) {
  return (__mmask8)(k & _mm_cmp_round_ss_mask_neon(a, b, imm8, sae));
}
TROVEC_API __mmask8 _mm_mask_cmp_round_sd_mask(__mmask8 k, __m128d a, __m128d b, int imm8, int sae) {
  return (__mmask8)(k & _mm_cmp_round_sd_mask_neon(a, b, imm8, sae));
}
