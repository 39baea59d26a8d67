/* Index vectors to table-lookup byte picks.
 *
 * A permute index lane is read only in its low bits: `sel` (lanes - 1 for
 * one table, 2 * lanes - 1 for the table pair a, b) picks the lane, every
 * other bit is ignored. The picks are the byte numbers of that lane in
 * the 16-byte (or 32-byte) table, so one tbl does the whole permute.
 * `wb` is the lane size in bytes; every caller passes constants. */
#ifndef TV_PERMUTE128_H
#define TV_PERMUTE128_H

#include "tv_neon.h"

static inline uint8x16_t tv_lane_picks(__m128i idx, int wb, unsigned sel) {
  switch (wb) {
    case 1:
      return vandq_u8(tv_q_u8(idx), vdupq_n_u8((uint8_t)sel));
    case 2:
      return vreinterpretq_u8_u16(vmlaq_n_u16(vdupq_n_u16(0x0100),
                                              vandq_u16(tv_q_u16(idx), vdupq_n_u16((uint16_t)sel)), 0x0202));
    case 4:
      return vreinterpretq_u8_u32(vmlaq_n_u32(vdupq_n_u32(0x03020100u),
                                              vandq_u32(tv_q_u32(idx), vdupq_n_u32(sel)), 0x04040404u));
    default: {
      /* Lane number times 8 in each lane's low byte, spread over the lane,
       * plus the byte's place within the lane. */
      static const uint8_t low_byte[16] = {0, 0, 0, 0, 0, 0, 0, 0, 8, 8, 8, 8, 8, 8, 8, 8};
      static const uint8_t place[16] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
      uint64x2_t base = vshlq_n_u64(vandq_u64(tv_q_u64(idx), vdupq_n_u64(sel)), 3);
      return vaddq_u8(vqtbl1q_u8(vreinterpretq_u8_u64(base), vld1q_u8(low_byte)), vld1q_u8(place));
    }
  }
}

/* Lane i of the pair (a, b) chosen by index lane i; lanes of wb bytes. */
static inline uint8x16_t tv_permute2(__m128i a, __m128i idx, __m128i b, int wb) {
  uint8x16x2_t table = {{tv_q_u8(a), tv_q_u8(b)}};
  return vqtbl2q_u8(table, tv_lane_picks(idx, wb, 32 / wb - 1));
}
/* Lane i of a chosen by index lane i. */
static inline uint8x16_t tv_permute1(__m128i idx, __m128i a, int wb) {
  return vqtbl1q_u8(tv_q_u8(a), tv_lane_picks(idx, wb, 16 / wb - 1));
}

/* The 16 bytes at byte n of the string b (bytes 0-15), a (16-31), zeros:
 * the alignr forms, by lanes or bytes (n = 32 gives all zeros). */
static inline uint8x16_t tv_bytes_from(__m128i a, __m128i b, unsigned n) {
  static const uint8_t iota[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  uint8x16x2_t ba = {{tv_q_u8(b), tv_q_u8(a)}};
  return vqtbl2q_u8(ba, vaddq_u8(vld1q_u8(iota), vdupq_n_u8((uint8_t)n)));
}

#endif
