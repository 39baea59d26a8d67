/* The 512-bit byte shift within 128-bit lanes and the sums of absolute
 * byte differences, on NEON quarters; libtrovec512 exports them under
 * their plain names, libtrovec keeps its SVE forms.
 *
 * Byte shift left: byte i of each lane takes byte i - n, zeros entering
 * at byte 0. n is imm's low byte; a negative imm, or n of 16 or more,
 * gives zero. One table lookup per quarter: the index i - n wraps past
 * 15 for the bytes below n (and for all of them once n is 16), and an
 * index past the table reads 0. */
#include "tv_neon512.h"

static inline uint8x16_t tv_bslli_index(int imm) {
  static const uint8_t iota[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  unsigned n = imm < 0 ? 16u : (unsigned)imm & 0xFFu;
  if (n > 16) n = 16;
  return vsubq_u8(vld1q_u8(iota), vdupq_n_u8((uint8_t)n));
}

TV_NEON512(__m512i, _mm512_bslli_epi128, (__m512i a, int imm)) {
  const uint8x16_t from = tv_bslli_index(imm);
  TV_RETURN_QUARTERSQ(__m512i, q, vqtbl1q_u8(TV_QUARTERQ(a, q), from));
}

/* Each 64-bit lane: the sum of |a - b| over its eight unsigned bytes. */
TV_NEON512(__m512i, _mm512_sad_epu8, (__m512i a, __m512i b)) {
  TV_RETURN_QUARTERSQ(__m512i, q,
                      vpaddlq_u32(vpaddlq_u16(vpaddlq_u8(vabdq_u8(TV_QUARTERQ(a, q), TV_QUARTERQ(b, q))))));
}
