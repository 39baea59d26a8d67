/* The 128-bit ternary-logic kernels (kernels/ternary_neon.c).
 *
 * Row i of g_FunListMM128Ternarylogic holds the kernel whose truth table
 * is i: result bit = bit (4a + 2b + c) of i at every bit position. */
#ifndef TV_TERNARY_H
#define TV_TERNARY_H

#include "tv_tables.h"

typedef __m128i (*TernarylogicKernel128)(__m128i a, __m128i b, __m128i c);

extern TV_HIDDEN const FunListEntry g_FunListMM128Ternarylogic[256];

#endif
