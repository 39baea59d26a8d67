/* The unit's integer compare-predicate tables: row p (x86 predicate p,
 * 0 to 7) holds the exported compare of that predicate; rows 3 (false)
 * and 7 (true) are empty, their callers answer without a call. The rows
 * name the exported functions. */
#include "tv_sve512.h"

#define TV_ROW(key, fn) {(key), (const void *)(fn)}
#define TV_CMP512_ROWS(t)                                                      \
  {TV_ROW(0, _mm512_cmpeq_##t##_mask),  TV_ROW(1, _mm512_cmplt_##t##_mask),    \
   TV_ROW(2, _mm512_cmple_##t##_mask),  TV_ROW(3, 0),                          \
   TV_ROW(4, _mm512_cmpneq_##t##_mask), TV_ROW(5, _mm512_cmpge_##t##_mask),    \
   TV_ROW(6, _mm512_cmpgt_##t##_mask),  TV_ROW(7, 0)}
TV_HIDDEN const FunListEntry g_FunListM512Epi8[8] = TV_CMP512_ROWS(epi8);
TV_HIDDEN const FunListEntry g_FunListM512Epi16[8] = TV_CMP512_ROWS(epi16);
TV_HIDDEN const FunListEntry g_FunListM512Epi32[8] = TV_CMP512_ROWS(epi32);
TV_HIDDEN const FunListEntry g_FunListM512Epi64[8] = TV_CMP512_ROWS(epi64);
TV_HIDDEN const FunListEntry g_FunListM512Epu8[8] = TV_CMP512_ROWS(epu8);
TV_HIDDEN const FunListEntry g_FunListM512Epu16[8] = TV_CMP512_ROWS(epu16);
TV_HIDDEN const FunListEntry g_FunListM512Epu32[8] = TV_CMP512_ROWS(epu32);
TV_HIDDEN const FunListEntry g_FunListM512Epu64[8] = TV_CMP512_ROWS(epu64);
