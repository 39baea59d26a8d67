/* The signed compare kernels of the 512-bit NEON forms.
 *
 * Bytes, reached through
 * g_FunListCmpEpi8Neon: row p (x86 integer predicate p, 0 to 7, key p)
 * compares 64 signed bytes of a and b and returns bit i set when the
 * predicate holds for lane i. Rows 3 (false) and 7 (true) are null, the
 * caller answers them; row 4 is the exported _mm512_cmpneq_epi8_mask, so it
 * reaches the build's export. A row is called as tv_cmp512_epi8_fn.
 *
 * Dwords, reached through g_FunListCmpEpi32Neon (used by
 * _mm512_cmp_epi32_mask_neon): row p compares 16 signed dwords and
 * returns bit i for lane i; rows 3 and 7 are null, row 4 its own
 * not-equal kernel. A row is called as tv_cmp512_epi32_fn. */
#ifndef TV_NEON512_EARLY_CMP_H
#define TV_NEON512_EARLY_CMP_H

#include "tv_tables.h"

typedef __mmask64 (*tv_cmp512_epi8_fn)(__m512i a, __m512i b);
extern TV_HIDDEN const FunListEntry g_FunListCmpEpi8Neon[8];
typedef __mmask16 (*tv_cmp512_epi32_fn)(__m512i a, __m512i b);
extern TV_HIDDEN const FunListEntry g_FunListCmpEpi32Neon[8];

#endif
