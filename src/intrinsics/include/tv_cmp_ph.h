/* Half-precision compare kernels (kernels/cmp_ph.c).
 *
 * Row p of g_FunListCmpPh holds the kernel of x86 compare predicate p; rows
 * p and p + 16 hold the same kernel, since the two differ only in whether
 * x86 signals on quiet NaNs, which this library does not emulate. A kernel
 * takes two vectors of eight half-precision lanes and returns the lane
 * mask: all ones where the predicate holds, zero elsewhere. */
#ifndef TV_CMP_PH_H
#define TV_CMP_PH_H

#include <arm_neon.h>

#include "tv_neon.h"
#include "tv_tables.h"

typedef uint16x8_t (*CmpKernelPh)(__m128h a, __m128h b);

extern TV_HIDDEN const FunListEntry g_FunListCmpPh[32];

/* The lane mask of predicate imm (bits above bit 3 ignored). */
static inline uint16x8_t tv_cmp_ph(int imm, __m128h a, __m128h b) {
  return ((CmpKernelPh)g_FunListCmpPh[imm & 15].fn)(a, b);
}

#endif
