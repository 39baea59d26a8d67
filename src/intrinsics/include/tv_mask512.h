/* Splitting a 512-bit write mask into the masks of two 256-bit halves,
 * shared by the SVE and the NEON 512-bit frames. */
#ifndef TV_MASK512_H
#define TV_MASK512_H

#include <stdint.h>

/* The mask the high-half call receives; the low-half call gets k itself
 * (a 256-bit callee reads only the bits of its own lanes). */
static inline uint64_t tv5_khigh(uint64_t k, int width) {
  switch (width) {
    case 8: return k >> 32;
    case 16: return k >> 16;
    case 32: return (k >> 8) & 0xFF;
    default: return (k & 0xFF) >> 4;
  }
}

#endif
