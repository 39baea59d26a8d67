/* 256-bit integer compares: to a vector (eq and signed gt, all ones in
 * true lanes), the fixed relations to a mask (eq, neq, lt, le, gt, ge on
 * signed and unsigned lanes, plain and write-masked), and the forms with a
 * predicate operand, of which only the low three bits count: FALSE (3)
 * and TRUE (7) are answered at once, every other predicate calls the fixed
 * compare of its row in g_FunListM256<T>. */
#include "tv_sve256.h"
#include "tv_cmp_int.h"

#if !TV_BUILD_512


#define TV_CMP_VEC256(rel, bits)                                             \
  TV_HIDDEN __m256i _mm256_cmp##rel##_epi##bits##_sve(__m256i a, __m256i b) { \
    svbool_t pg = tv_pg256(bits);                                            \
    svbool_t r = svcmp##rel##_s##bits(pg, svld1_s##bits(pg, a.__i##bits),    \
                                      svld1_s##bits(pg, b.__i##bits));       \
    return TV_VALUE(__m256i, u##bits, svsel_u##bits(r, svdup_n_u##bits(~(uint##bits##_t)0), \
                                              svdup_n_u##bits(0)));          \
  }                                                                          \
  TROVEC_EXPORT_TWIN(_mm256_cmp##rel##_epi##bits, _mm256_cmp##rel##_epi##bits##_sve)

TV_CMP_VEC256(eq, 8)
TV_CMP_VEC256(eq, 16)
TV_CMP_VEC256(eq, 32)
TV_CMP_VEC256(eq, 64)
TV_CMP_VEC256(gt, 8)
TV_CMP_VEC256(gt, 16)
TV_CMP_VEC256(gt, 32)
TV_CMP_VEC256(gt, 64)

/* The relation's name, the ACLE compare it is, lane kind (s or u, and the
 * trovec view i or u), lane bits and mask type. The write-masked form ANDs
 * the mask (only its lane bits reach the result). */
#define TV_CMP_REL256(rel, op, name, s, v, bits, ktype)                      \
  static inline ktype cmp##rel##_##name(const __m256i *a, const __m256i *b) { \
    svbool_t pg = tv_pg256(bits);                                            \
    return (ktype)PredicateToMask(                                           \
        svcmp##op##_##s##bits(pg, svld1_##s##bits(pg, a->__##v##bits),      \
                              svld1_##s##bits(pg, b->__##v##bits)), bits);   \
  }                                                                          \
  TV_HIDDEN ktype _mm256_cmp##rel##_##name##_mask_sve(__m256i a, __m256i b) { \
    return cmp##rel##_##name(&a, &b);                                        \
  }                                                                          \
  TV_HIDDEN ktype _mm256_mask_cmp##rel##_##name##_mask_sve(ktype k, __m256i a, __m256i b) { \
    return cmp##rel##_##name(&a, &b) & k;                                    \
  }                                                                          \
  TROVEC_EXPORT_TWIN(_mm256_cmp##rel##_##name##_mask, _mm256_cmp##rel##_##name##_mask_sve) \
  TROVEC_EXPORT_TWIN(_mm256_mask_cmp##rel##_##name##_mask, _mm256_mask_cmp##rel##_##name##_mask_sve)

#define TV_CMP_RELS256(name, s, v, bits, ktype)                              \
  TV_CMP_REL256(eq, eq, name, s, v, bits, ktype)                             \
  TV_CMP_REL256(neq, ne, name, s, v, bits, ktype)                            \
  TV_CMP_REL256(lt, lt, name, s, v, bits, ktype)                             \
  TV_CMP_REL256(le, le, name, s, v, bits, ktype)                             \
  TV_CMP_REL256(gt, gt, name, s, v, bits, ktype)                             \
  TV_CMP_REL256(ge, ge, name, s, v, bits, ktype)

TV_CMP_RELS256(epi8, s, i, 8, __mmask32)
TV_CMP_RELS256(epi16, s, i, 16, __mmask16)
TV_CMP_RELS256(epi32, s, i, 32, __mmask8)
TV_CMP_RELS256(epi64, s, i, 64, __mmask8)
TV_CMP_RELS256(epu8, u, u, 8, __mmask32)
TV_CMP_RELS256(epu16, u, u, 16, __mmask16)
TV_CMP_RELS256(epu32, u, u, 32, __mmask8)
TV_CMP_RELS256(epu64, u, u, 64, __mmask8)

/* Row p holds the fixed compare of predicate p; FALSE and TRUE have none. */
TV_HIDDEN const FunListEntry g_FunListM256Epi8[8] = TV_CMP_INT_ROWS(_mm256, epi8);
TV_HIDDEN const FunListEntry g_FunListM256Epi16[8] = TV_CMP_INT_ROWS(_mm256, epi16);
TV_HIDDEN const FunListEntry g_FunListM256Epi32[8] = TV_CMP_INT_ROWS(_mm256, epi32);
TV_HIDDEN const FunListEntry g_FunListM256Epi64[8] = TV_CMP_INT_ROWS(_mm256, epi64);
TV_HIDDEN const FunListEntry g_FunListM256Epu8[8] = TV_CMP_INT_ROWS(_mm256, epu8);
TV_HIDDEN const FunListEntry g_FunListM256Epu16[8] = TV_CMP_INT_ROWS(_mm256, epu16);
TV_HIDDEN const FunListEntry g_FunListM256Epu32[8] = TV_CMP_INT_ROWS(_mm256, epu32);
TV_HIDDEN const FunListEntry g_FunListM256Epu64[8] = TV_CMP_INT_ROWS(_mm256, epu64);

/* name, table, mask type, all lane bits. */
#define TV_CMP_PRED256(name, table, ktype, all)                              \
  TV_HIDDEN ktype _mm256_cmp_##name##_mask_sve(__m256i a, __m256i b, int imm) { \
    int p = imm & 7;                                                         \
    if (p == 3) return 0;                                                    \
    if (p == 7) return (ktype)(all);                                         \
    return ((ktype (*)(__m256i, __m256i))table[p].fn)(a, b);                 \
  }                                                                          \
  TV_HIDDEN ktype _mm256_mask_cmp_##name##_mask_sve(ktype k, __m256i a, __m256i b, int imm) { \
    int p = imm & 7;                                                         \
    if (p == 3) return 0;                                                    \
    if (p == 7) return (ktype)(k & (all));                                   \
    return ((ktype (*)(__m256i, __m256i))table[p].fn)(a, b) & k;             \
  }                                                                          \
  TROVEC_EXPORT_TWIN(_mm256_cmp_##name##_mask, _mm256_cmp_##name##_mask_sve) \
  TROVEC_EXPORT_TWIN(_mm256_mask_cmp_##name##_mask, _mm256_mask_cmp_##name##_mask_sve)

TV_CMP_PRED256(epi8, g_FunListM256Epi8, __mmask32, 0xFFFFFFFFu)
TV_CMP_PRED256(epi16, g_FunListM256Epi16, __mmask16, 0xFFFFu)
TV_CMP_PRED256(epi32, g_FunListM256Epi32, __mmask8, 0xFFu)
TV_CMP_PRED256(epi64, g_FunListM256Epi64, __mmask8, 0xFu)
TV_CMP_PRED256(epu8, g_FunListM256Epu8, __mmask32, 0xFFFFFFFFu)
TV_CMP_PRED256(epu16, g_FunListM256Epu16, __mmask16, 0xFFFFu)
TV_CMP_PRED256(epu32, g_FunListM256Epu32, __mmask8, 0xFFu)
TV_CMP_PRED256(epu64, g_FunListM256Epu64, __mmask8, 0xFu)

#endif
