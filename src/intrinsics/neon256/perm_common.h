/* Index vectors for the 256-bit rearrangements on two 128-bit halves.
 *
 * Every rearrangement here is a table lookup (TBL) of byte indices into
 * one to four 16-byte registers: a half, both halves of a (32 bytes) or
 * both halves of a and of b (64 bytes). Element indices become byte
 * indices once, so no element is moved by a lane loop, and an index
 * never reaches past the table: only the index bits the table needs are
 * kept, every higher bit of an index element is ignored. */
#ifndef TV_PERM_COMMON_H
#define TV_PERM_COMMON_H

#include "tv_neon256.h"

/* Byte indices for elements of 1 << wlog bytes: byte j of element i of
 * the result reads byte j of the element that bits `emask` of the low
 * byte of control element i name. wlog and emask are constants at every
 * call, so the shift and the masks fold. */
static inline uint8x16_t tv_elem_index(uint8x16_t ctl, int wlog, unsigned emask) {
  static const uint8_t low_byte[4][16] = {
      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
      {0, 0, 2, 2, 4, 4, 6, 6, 8, 8, 10, 10, 12, 12, 14, 14},
      {0, 0, 0, 0, 4, 4, 4, 4, 8, 8, 8, 8, 12, 12, 12, 12},
      {0, 0, 0, 0, 0, 0, 0, 0, 8, 8, 8, 8, 8, 8, 8, 8}};
  static const uint8_t within[4][16] = {
      {0}, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1},
      {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3},
      {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7}};
  uint8x16_t e = wlog ? vqtbl1q_u8(ctl, vld1q_u8(low_byte[wlog])) : ctl;
  e = vandq_u8(e, vdupq_n_u8((uint8_t)emask));
  return vorrq_u8(vshlq_u8(e, vdupq_n_s8((int8_t)wlog)), vld1q_u8(within[wlog]));
}

/* Byte indices of two 64-bit elements, numbers s0 and s1 (0 to 7). */
static inline uint8x16_t tv_pick64_index(unsigned s0, unsigned s1) {
  const uint64_t iota = 0x0706050403020100ull, step = 0x0808080808080808ull;
  return vcombine_u8(vcreate_u8(iota + s0 * step), vcreate_u8(iota + s1 * step));
}

/* 0, 1, ..., 15. */
static inline uint8x16_t tv_iota16(void) {
  return vcombine_u8(vcreate_u8(0x0706050403020100ull), vcreate_u8(0x0F0E0D0C0B0A0908ull));
}

/* The 32 bytes of v, the 64 bytes of v then w, as TBL tables. */
#define TV_TABLE32(v) ((uint8x16x2_t){{TV_HALFQ(v, 0), TV_HALFQ(v, 1)}})
#define TV_TABLE64(v, w) ((uint8x16x4_t){{TV_HALFQ(v, 0), TV_HALFQ(v, 1), TV_HALFQ(w, 0), TV_HALFQ(w, 1)}})


#endif
