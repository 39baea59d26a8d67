/* The integer compare-predicate tables: row p (key p) of
 * g_FunListM128<T> holds the exported named compare of x86 integer
 * predicate p (0 eq, 1 lt, 2 le, 4 neq, 5 ge, 6 gt) on 128-bit vectors of
 * element type T; rows 3 (false) and 7 (true) are null, since callers
 * answer those without a compare. The rows name the exports, so they
 * reach whatever function the loaded library exports under each name. */
#ifndef TV_CMP_INT_H
#define TV_CMP_INT_H

#include "tv_tables.h"

/* The eight rows of one table, naming the fixed compares
 * <prefix>_cmp<rel>_<T>_mask (prefix _mm, _mm256 or _mm512). */
#define TV_CMP_INT_ROW(key, fn) {(key), (const void *)(fn)}
#define TV_CMP_INT_ROWS(pre, t)                                              \
  {TV_CMP_INT_ROW(0, pre##_cmpeq_##t##_mask),                                \
   TV_CMP_INT_ROW(1, pre##_cmplt_##t##_mask),                                \
   TV_CMP_INT_ROW(2, pre##_cmple_##t##_mask),  TV_CMP_INT_ROW(3, 0),         \
   TV_CMP_INT_ROW(4, pre##_cmpneq_##t##_mask),                               \
   TV_CMP_INT_ROW(5, pre##_cmpge_##t##_mask),                                \
   TV_CMP_INT_ROW(6, pre##_cmpgt_##t##_mask),  TV_CMP_INT_ROW(7, 0)}

typedef __mmask16 (*tv_cmp_mask16_fn)(__m128i a, __m128i b);
typedef __mmask8 (*tv_cmp_mask8_fn)(__m128i a, __m128i b);

extern TV_HIDDEN const FunListEntry g_FunListM128Epi8[8];
extern TV_HIDDEN const FunListEntry g_FunListM128Epi16[8];
extern TV_HIDDEN const FunListEntry g_FunListM128Epi32[8];
extern TV_HIDDEN const FunListEntry g_FunListM128Epi64[8];
extern TV_HIDDEN const FunListEntry g_FunListM128Epu8[8];
extern TV_HIDDEN const FunListEntry g_FunListM128Epu16[8];
extern TV_HIDDEN const FunListEntry g_FunListM128Epu32[8];
extern TV_HIDDEN const FunListEntry g_FunListM128Epu64[8];

/* The same for 256-bit vectors (sve256/compare_int.c; libtrovec only). */
extern TV_HIDDEN const FunListEntry g_FunListM256Epi8[8];
extern TV_HIDDEN const FunListEntry g_FunListM256Epi16[8];
extern TV_HIDDEN const FunListEntry g_FunListM256Epi32[8];
extern TV_HIDDEN const FunListEntry g_FunListM256Epi64[8];
extern TV_HIDDEN const FunListEntry g_FunListM256Epu8[8];
extern TV_HIDDEN const FunListEntry g_FunListM256Epu16[8];
extern TV_HIDDEN const FunListEntry g_FunListM256Epu32[8];
extern TV_HIDDEN const FunListEntry g_FunListM256Epu64[8];

#endif
