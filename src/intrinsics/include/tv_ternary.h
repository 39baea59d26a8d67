/* The ternary-logic kernels (kernels/ternary_neon.c for 128-bit values,
 * kernels/ternary_sve256.c for 256-bit values).
 *
 * Row i of g_FunListMM128Ternarylogic and of g_FunListMM256Ternarylogic
 * holds the kernel whose truth table is i: result bit = bit (4a + 2b + c)
 * of i at every bit position. Callers index with imm & 0xFF; the tables
 * have exactly 256 rows. A 256-bit kernel reads only the operands its
 * function depends on and writes all 32 bytes of its result; the 512-bit
 * forms call it once per half. */
#ifndef TV_TERNARY_H
#define TV_TERNARY_H

#include "tv_tables.h"

typedef __m128i (*TernarylogicKernel128)(__m128i a, __m128i b, __m128i c);
typedef __m256i (*TernarylogicKernel256)(__m256i a, __m256i b, __m256i c);

extern TV_HIDDEN const FunListEntry g_FunListMM128Ternarylogic[256];
extern TV_HIDDEN const FunListEntry g_FunListMM256Ternarylogic[256];

/* The 256-bit kernel of truth table imm & 0xFF. */
static inline TernarylogicKernel256 tv_ternary256_kernel(int imm) {
  return (TernarylogicKernel256)g_FunListMM256Ternarylogic[imm & 0xFF].fn;
}

#endif
