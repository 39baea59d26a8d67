/* The integer compare-predicate tables (see tv_cmp_int.h). They live with
 * the kernels so that each relocatable object carries its own copy; the
 * rows refer to the exports by name, resolved wherever the object is
 * linked. */
#include "tv_cmp_int.h"

TV_HIDDEN const FunListEntry g_FunListM128Epi8[8] = TV_CMP_INT_ROWS(_mm, epi8);
TV_HIDDEN const FunListEntry g_FunListM128Epi16[8] = TV_CMP_INT_ROWS(_mm, epi16);
TV_HIDDEN const FunListEntry g_FunListM128Epi32[8] = TV_CMP_INT_ROWS(_mm, epi32);
TV_HIDDEN const FunListEntry g_FunListM128Epi64[8] = TV_CMP_INT_ROWS(_mm, epi64);
TV_HIDDEN const FunListEntry g_FunListM128Epu8[8] = TV_CMP_INT_ROWS(_mm, epu8);
TV_HIDDEN const FunListEntry g_FunListM128Epu16[8] = TV_CMP_INT_ROWS(_mm, epu16);
TV_HIDDEN const FunListEntry g_FunListM128Epu32[8] = TV_CMP_INT_ROWS(_mm, epu32);
TV_HIDDEN const FunListEntry g_FunListM128Epu64[8] = TV_CMP_INT_ROWS(_mm, epu64);
