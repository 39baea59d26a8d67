/* The integer compare-predicate tables (see tv_cmp_int.h). They live with
 * the kernels so that each relocatable object carries its own copy; the
 * rows refer to the exports by name, resolved wherever the object is
 * linked. */
#include "tv_cmp_int.h"

#define TV_ROW(key, fn) {(key), (const void *)(fn)}
#define TV_CMP_ROWS(t)                                                       \
  {TV_ROW(0, _mm_cmpeq_##t##_mask),  TV_ROW(1, _mm_cmplt_##t##_mask),        \
   TV_ROW(2, _mm_cmple_##t##_mask),  TV_ROW(3, 0),                           \
   TV_ROW(4, _mm_cmpneq_##t##_mask), TV_ROW(5, _mm_cmpge_##t##_mask),        \
   TV_ROW(6, _mm_cmpgt_##t##_mask),  TV_ROW(7, 0)}
TV_HIDDEN const FunListEntry g_FunListM128Epi8[8] = TV_CMP_ROWS(epi8);
TV_HIDDEN const FunListEntry g_FunListM128Epi16[8] = TV_CMP_ROWS(epi16);
TV_HIDDEN const FunListEntry g_FunListM128Epi32[8] = TV_CMP_ROWS(epi32);
TV_HIDDEN const FunListEntry g_FunListM128Epi64[8] = TV_CMP_ROWS(epi64);
TV_HIDDEN const FunListEntry g_FunListM128Epu8[8] = TV_CMP_ROWS(epu8);
TV_HIDDEN const FunListEntry g_FunListM128Epu16[8] = TV_CMP_ROWS(epu16);
TV_HIDDEN const FunListEntry g_FunListM128Epu32[8] = TV_CMP_ROWS(epu32);
TV_HIDDEN const FunListEntry g_FunListM128Epu64[8] = TV_CMP_ROWS(epu64);
