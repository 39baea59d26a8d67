/* The aggregation kernels of the string compares, shared by the entry
 * points. */
#ifndef TV_STRING128_H
#define TV_STRING128_H

#include <arm_neon.h>

#include "tv_tables.h"

/* (a, valid elements of a, b, valid elements of b) -> IntRes1: one bit per
 * element of b (16 for bytes, 8 for words), bits at n and above 0. */
typedef uint32_t CmpStrKernel(uint8x16_t a, int la, uint8x16_t b, int lb);

/* Row k is the kernel for immediate bits 3..0 = k. */
extern TV_HIDDEN const FunListEntry g_FunListCmpStr[16];

#endif
