/* The double-block sums of absolute differences and the byte alignment,
 * on two 128-bit halves. The sums and the masked alignment have no SVE
 * form, so both libraries export them; the unmasked alignment is the
 * SVE form's twin.
 *
 * _mm256_dbsad_epu8 writes the low half of its result before it reads the
 * high halves of a and b, so its result buffer must not be an operand's. */
#include "tv_neon256.h"

TV_NEON256_ONLY(__m256i, _mm256_dbsad_epu8, (__m256i a, __m256i b, int imm)) {
  TV_RETURN_HALVES(__m256i, h, _mm_dbsad_epu8(TV_HALF(a, h), TV_HALF(b, h), imm));
}

/* Per 128-bit lane, a's lane above b's shifted right by s bytes with zeros
 * shifted in. The offset is read unsigned, s = min(imm, 32), so every
 * value outside 0 to 32 gives zeros. */
static inline uint8x16_t align_lane(uint8x16_t hi, uint8x16_t lo, unsigned s) {
  /* Bytes 0-15 lo, 16-31 hi, 32-47 zero: index s + i, clamped past the end
   * (tbl gives 0 for indices of 48 and more). */
  uint8x16x3_t t = {{lo, hi, vdupq_n_u8(0)}};
  uint8x16_t index = vaddq_u8(vcombine_u8(vcreate_u8(0x0706050403020100ull), vcreate_u8(0x0F0E0D0C0B0A0908ull)),
                              vdupq_n_u8((uint8_t)s));
  return vqtbl3q_u8(t, index);
}
static inline uint8x16_t align_half(__m256i a, __m256i b, int imm, int h) {
  unsigned s = (unsigned)imm > 32u ? 32u : (unsigned)imm;
  return align_lane(TV_HALFQ(a, h), TV_HALFQ(b, h), s);
}
TV_NEON256(__m256i, _mm256_alignr_epi8, (__m256i a, __m256i b, int imm)) {
  __m256i r;
  for (int h = 0; h < 2; h++) TV_PUT_HALFQ(r, h, align_half(a, b, imm, h));
  return r;
}
TV_NEON256_ONLY(__m256i, _mm256_mask_alignr_epi8, (__m256i src, __mmask32 k, __m256i a, __m256i b, int imm)) {
  __m256i r;
  for (int h = 0; h < 2; h++) TV_PUT_HALFQ(r, h, TV_MERGE_HALF(src, k, 8, h, align_half(a, b, imm, h)));
  return r;
}
TV_NEON256_ONLY(__m256i, _mm256_maskz_alignr_epi8, (__mmask32 k, __m256i a, __m256i b, int imm)) {
  __m256i r;
  for (int h = 0; h < 2; h++) TV_PUT_HALFQ(r, h, TV_ZERO_HALF(k, 8, h, align_half(a, b, imm, h)));
  return r;
}
