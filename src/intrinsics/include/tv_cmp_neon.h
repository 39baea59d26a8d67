/* Per-predicate floating-point compare kernels (kernels/cmp_neon.c).
 *
 * Row p of each table holds the kernel of x86 compare predicate p (0 to 31);
 * a kernel returns the lane mask: all ones where the predicate holds. */
#ifndef TV_CMP_NEON_H
#define TV_CMP_NEON_H

#include <arm_neon.h>

#include "tv_tables.h"

typedef uint8x16_t (*CmpKernelNeon)(__m128 a, __m128 b);

extern TV_HIDDEN const FunListEntry g_FunListCmpPsNeon[32];
extern TV_HIDDEN const FunListEntry g_FunListCmpPdNeon[32];

/* The lane mask of predicate imm (bits above bit 4 ignored). */
static inline uint8x16_t tv_cmp_neon(const FunListEntry *table, int imm, __m128 a, __m128 b) {
  return ((CmpKernelNeon)table[imm & 31].fn)(a, b);
}

#endif
