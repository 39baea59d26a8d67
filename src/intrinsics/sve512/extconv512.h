/* The down-conversions of the extended stores and scatters: the 16
 * elements of v converted by the code, element i written (for the lanes
 * selected by k) at out + i x (converted size). Returns the converted size
 * in bytes, or 0 (nothing written) for a code outside the table. */
#ifndef TV_EXTCONV512_H
#define TV_EXTCONV512_H

#include "move512.h"

static inline int tv512_downconv_size_epi32(int conv) {
  return conv == 0 ? 4 : conv == 1 || conv == 2 ? 1 : conv == 3 || conv == 4 ? 2 : 0;
}
static inline int tv512_downconv_size_ps(int conv) {
  return conv == 0 ? 4 : conv == 1 || conv == 4 || conv == 5 ? 2 : conv == 2 || conv == 3 ? 1 : 0;
}

/* One half of converted 32-bit containers written by size. */
static inline void tv512_store_narrow(void *out, svbool_t pk, svuint32_t x, int size) {
  if (size == 4)
    svst1_u32(pk, (uint32_t *)out, x);
  else if (size == 2)
    svst1h_u32(pk, (uint16_t *)out, x);
  else
    svst1b_u32(pk, (uint8_t *)out, x);
}

static inline int tv512_downconv_epi32(void *out, uint32_t k, const void *v, int conv) {
  int size = tv512_downconv_size_epi32(conv);
  if (size)
    for (int h = 0; h < 2; h++)
      tv512_store_narrow((char *)out + 8 * size * h, tv512_half_pred(k, 32, h), TV_LDH(u32, v, h), size);
  return size;
}

static inline int tv512_downconv_ps(void *out, uint32_t k, const void *v, int conv) {
  int size = tv512_downconv_size_ps(conv);
  if (!size) return 0;
  svbool_t pg = TV_PG(u32);
  for (int h = 0; h < 2; h++) {
    svfloat32_t f = TV_LDH(f32, v, h);
    svuint32_t x;
    switch (conv) {
      case 0: x = svreinterpret_u32_f32(f); break;
      case 1: x = svreinterpret_u32_f16(svcvt_f16_f32_x(pg, f)); break;
      case 2: case 4: x = svcvt_u32_f32_x(pg, f); break;
      default: x = svreinterpret_u32_s32(svcvt_s32_f32_x(pg, f)); break;
    }
    tv512_store_narrow((char *)out + 8 * size * h, tv512_half_pred(k, 32, h), x, size);
  }
  return size;
}

#endif
