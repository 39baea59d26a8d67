/* Integer compares with a predicate operand, to mask, in their SVE form:
 * they compute nothing themselves. Predicates 3 (false) and 7 (true) are
 * answered here; every other one is the named compare in row p of the
 * element type's table, called with the operands unchanged, so the result
 * is whatever the running build exports under that name. */
#include "sve_twin.h"
#include "tv_cmp_int.h"

#define TV_SV_CMP_INT(t, T, kmask, lanes)                                    \
  TV_SVE_FORM(kmask, _mm_cmp_##t##_mask, (__m128i a, __m128i b, int imm8)) { \
    int p = imm8 & 7;                                                        \
    if (p == 3) return 0;                                                    \
    if (p == 7) return (kmask)(lanes);                                       \
    return ((kmask (*)(__m128i, __m128i))g_FunListM128##T[p].fn)(a, b);      \
  }                                                                          \
  TV_SVE_FORM(kmask, _mm_mask_cmp_##t##_mask,                                \
              (kmask k, __m128i a, __m128i b, int imm8)) {                   \
    int p = imm8 & 7;                                                        \
    if (p == 3) return 0;                                                    \
    if (p == 7) return (kmask)(k & (lanes));                                 \
    return (kmask)(k & ((kmask (*)(__m128i, __m128i))g_FunListM128##T[p].fn)(a, b)); \
  }
TV_SV_CMP_INT(epi8, Epi8, __mmask16, 0xFFFF)
TV_SV_CMP_INT(epi16, Epi16, __mmask8, 0xFF)
TV_SV_CMP_INT(epi32, Epi32, __mmask8, 0xF)
TV_SV_CMP_INT(epi64, Epi64, __mmask8, 0x3)
TV_SV_CMP_INT(epu8, Epu8, __mmask16, 0xFFFF)
TV_SV_CMP_INT(epu16, Epu16, __mmask8, 0xFF)
TV_SV_CMP_INT(epu32, Epu32, __mmask8, 0xF)
TV_SV_CMP_INT(epu64, Epu64, __mmask8, 0x3)
