/* The 512-bit byte shifts within 128-bit lanes and the sums of absolute
 * byte differences, on NEON quarters. libtrovec512 exports the left shift
 * and the sums under their plain names (libtrovec keeps its SVE forms);
 * both builds export the right shift.
 *
 * Byte shifts: byte i of each lane takes byte i - n (left, zeros entering
 * at byte 0) or i + n (right, zeros entering at byte 15). n is imm's low
 * byte; a negative imm, or n of 16 or more, gives zero. One table lookup
 * per quarter: the index wraps past 15 (left) or reaches 16 or more
 * (right) for the bytes that shift in, and an index past the table reads
 * 0. */
#include "tv_neon512.h"

static const uint8_t g_byte_iota[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
static inline uint8x16_t tv_shift_count(int imm) {
  unsigned n = imm < 0 ? 16u : (unsigned)imm & 0xFFu;
  return vdupq_n_u8((uint8_t)(n > 16 ? 16 : n));
}

TV_NEON512(__m512i, _mm512_bslli_epi128, (__m512i a, int imm)) {
  const uint8x16_t from = vsubq_u8(vld1q_u8(g_byte_iota), tv_shift_count(imm));
  TV_RETURN_QUARTERSQ(__m512i, q, vqtbl1q_u8(TV_QUARTERQ(a, q), from));
}
TV_NEON512_BOTH(__m512i, _mm512_bsrli_epi128, (__m512i a, int imm)) {
  const uint8x16_t from = vaddq_u8(vld1q_u8(g_byte_iota), tv_shift_count(imm));
  TV_RETURN_QUARTERSQ(__m512i, q, vqtbl1q_u8(TV_QUARTERQ(a, q), from));
}

/* Each 64-bit lane: the sum of |a - b| over its eight unsigned bytes. */
TV_NEON512(__m512i, _mm512_sad_epu8, (__m512i a, __m512i b)) {
  TV_RETURN_QUARTERSQ(__m512i, q,
                      vpaddlq_u32(vpaddlq_u16(vpaddlq_u8(vabdq_u8(TV_QUARTERQ(a, q), TV_QUARTERQ(b, q))))));
}
