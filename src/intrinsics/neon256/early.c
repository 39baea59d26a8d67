/* The first 256-bit NEON forms, which have no SVE form: the double-block
 * sums of absolute differences and the masked byte alignment, on two
 * 128-bit halves. Both libraries export them.
 *
 * _mm256_dbsad_epu8 writes the low half of its result before it reads the
 * high halves of a and b, so its result buffer must not be an operand's. */
#include "tv_mask128.h"

TROVEC_API __m256i _mm256_dbsad_epu8(__m256i a, __m256i b, int imm) {
  __m256i r;
  __trovec_v128 *half = (__trovec_v128 *)(void *)r.__u8;
  half[0] = _mm_dbsad_epu8(TV_PART128(a, 0), TV_PART128(b, 0), imm);
  half[1] = _mm_dbsad_epu8(TV_PART128(a, 1), TV_PART128(b, 1), imm);
  return r;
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
TV_HIDDEN __m256i _mm256_alignr_epi8_neon(__m256i a, __m256i b, int imm) {
  unsigned s = (unsigned)imm > 32u ? 32u : (unsigned)imm;
  __m256i r;
  for (int i = 0; i < 2; i++) {
    uint8x16_t v = align_lane(tv_q_u8(TV_PART128(a, i)), tv_q_u8(TV_PART128(b, i)), s);
    vst1q_u8(r.__u8 + 16 * i, v);
  }
  return r;
}

/* Byte i from the alignment where bit i of k is set, else from src (or 0). */
static inline __m256i select_bytes(__m256i src, uint32_t k, __m256i v) {
  __m256i r;
  for (int i = 0; i < 2; i++) {
    uint8x16_t m = MaskToLaneMask(k >> (16 * i), 8);
    vst1q_u8(r.__u8 + 16 * i, vbslq_u8(m, vld1q_u8(v.__u8 + 16 * i), vld1q_u8(src.__u8 + 16 * i)));
  }
  return r;
}
TROVEC_API __m256i _mm256_mask_alignr_epi8(__m256i src, __mmask32 k, __m256i a, __m256i b, int imm) {
  return select_bytes(src, k, _mm256_alignr_epi8_neon(a, b, imm));
}
TROVEC_API __m256i _mm256_maskz_alignr_epi8(__mmask32 k, __m256i a, __m256i b, int imm) {
  __m256i zero;
  memset(&zero, 0, sizeof zero);
  return select_bytes(zero, k, _mm256_alignr_epi8_neon(a, b, imm));
}
