/* 512-bit integer compares to mask: the fixed-predicate forms and their
 * write-masked forms (the result ANDed with k), and the forms whose
 * predicate is an argument (its low three bits: 0 eq, 1 lt, 2 le, 3
 * false, 4 neq, 5 ge, 6 gt, 7 true). The byte form switches on the
 * predicate inline; the others call row p of their type's table with
 * copies of a and b (false and true need no call). */
#include "tv_sve512.h"

typedef __mmask64 (*tv_cmp512_mask64_fn)(__m512i a, __m512i b);
typedef __mmask32 (*tv_cmp512_mask32_fn)(__m512i a, __m512i b);
typedef __mmask16 (*tv_cmp512_mask16_fn)(__m512i a, __m512i b);
typedef __mmask8 (*tv_cmp512_mask8_fn)(__m512i a, __m512i b);

/* `test` is a compare of va and vb under pg. */
#define TV5_CMP_MASK(name, mtype, sfx, test)                                   \
  TV_SVE512(mtype, name, (__m512i a, __m512i b)) {                             \
    uint64_t m = 0;                                                            \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx);                                               \
      TV_SV_##sfx va = TV5_LD(sfx, &a, h), vb = TV5_LD(sfx, &b, h);            \
      m |= PredicateToMask512(test, h, TV_W_##sfx);                            \
    }                                                                          \
    return (mtype)m;                                                           \
  }
#define TV5_CMP_MASKED(name, mtype, sfx, test)                                 \
  TV_SVE512(mtype, name, (mtype k, __m512i a, __m512i b)) {                    \
    uint64_t m = 0;                                                            \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx);                                               \
      TV_SV_##sfx va = TV5_LD(sfx, &a, h), vb = TV5_LD(sfx, &b, h);            \
      m |= PredicateToMask512(test, h, TV_W_##sfx);                            \
    }                                                                          \
    return (mtype)(m & k);                                                     \
  }
#define TV5_CMP_PAIR(P, t, mtype, sfx, test)                                   \
  TV5_CMP_MASK(_mm512_cmp##P##_##t##_mask, mtype, sfx, test)                   \
  TV5_CMP_MASKED(_mm512_mask_cmp##P##_##t##_mask, mtype, sfx, test)
/* Every fixed predicate of one type; lt and le swap the operands. */
#define TV5_CMP_TYPE(t, mtype, sfx)                                            \
  TV5_CMP_PAIR(eq, t, mtype, sfx, svcmpeq_##sfx(pg, va, vb))                   \
  TV5_CMP_PAIR(gt, t, mtype, sfx, svcmpgt_##sfx(pg, va, vb))                   \
  TV5_CMP_PAIR(ge, t, mtype, sfx, svcmpge_##sfx(pg, va, vb))                   \
  TV5_CMP_PAIR(lt, t, mtype, sfx, svcmpgt_##sfx(pg, vb, va))                   \
  TV5_CMP_PAIR(le, t, mtype, sfx, svcmpge_##sfx(pg, vb, va))
#define TV5_CMP_TYPE_NEQ(t, mtype, sfx) TV5_CMP_PAIR(neq, t, mtype, sfx, svcmpne_##sfx(pg, va, vb))

TV5_CMP_TYPE(epi8, __mmask64, s8)
TV5_CMP_TYPE(epi16, __mmask32, s16)
TV5_CMP_TYPE(epi32, __mmask16, s32)
TV5_CMP_TYPE(epi64, __mmask8, s64)
TV5_CMP_TYPE(epu8, __mmask64, u8)
TV5_CMP_TYPE(epu16, __mmask32, u16)
TV5_CMP_TYPE(epu32, __mmask16, u32)
TV5_CMP_TYPE(epu64, __mmask8, u64)
TV5_CMP_TYPE_NEQ(epi16, __mmask32, s16)
TV5_CMP_TYPE_NEQ(epi32, __mmask16, s32)
TV5_CMP_TYPE_NEQ(epi64, __mmask8, s64)
TV5_CMP_TYPE_NEQ(epu8, __mmask64, u8)
TV5_CMP_TYPE_NEQ(epu16, __mmask32, u16)
TV5_CMP_TYPE_NEQ(epu32, __mmask16, u32)
TV5_CMP_TYPE_NEQ(epu64, __mmask8, u64)

/* Signed bytes not equal: the complement of the equal mask. Its masked
 * form calls it through the hidden name. */
TV_SVE512(__mmask64, _mm512_cmpneq_epi8_mask, (__m512i a, __m512i b)) {
  uint64_t m = 0;
  TV5_FOR(h) {
    svbool_t pg = TV5_PG(s8);
    m |= PredicateToMask512(svcmpeq_s8(pg, TV5_LD(s8, &a, h), TV5_LD(s8, &b, h)), h, 8);
  }
  return ~m;
}
TV_SVE512(__mmask64, _mm512_mask_cmpneq_epi8_mask, (__mmask64 k, __m512i a, __m512i b)) {
  return _mm512_cmpneq_epi8_mask_sve(a, b) & k;
}

/* Predicate argument, signed bytes: inline. */
TV_SVE512(__mmask64, _mm512_cmp_epi8_mask, (__m512i a, __m512i b, int imm)) {
  int p = imm & 7;
  uint64_t m = 0;
  TV5_FOR(h) {
    svbool_t pg = TV5_PG(s8), r;
    svint8_t va = TV5_LD(s8, &a, h), vb = TV5_LD(s8, &b, h);
    switch (p) {
      case 0: r = svcmpeq_s8(pg, va, vb); break;
      case 1: r = svcmpgt_s8(pg, vb, va); break;
      case 2: r = svcmpge_s8(pg, vb, va); break;
      case 3: r = svpfalse_b(); break;
      case 4: r = svcmpne_s8(pg, va, vb); break;
      case 5: r = svcmpge_s8(pg, va, vb); break;
      case 6: r = svcmpgt_s8(pg, va, vb); break;
      default: r = pg; break;
    }
    m |= PredicateToMask512(r, h, 8);
  }
  return m;
}

/* Predicate argument through the tables: row p & 7; rows 3 and 7 are
 * false and every lane (k in the masked forms). */
#define TV5_CMP_TABLE(t, T, mtype, fn_t)                                       \
  TV_SVE512(mtype, _mm512_cmp_##t##_mask, (__m512i a, __m512i b, int imm)) {   \
    int p = imm & 7;                                                           \
    if (p == 3) return 0;                                                      \
    if (p == 7) return (mtype)~(mtype)0;                                       \
    return (mtype)((fn_t)g_FunListM512##T[p].fn)(a, b);                        \
  }                                                                            \
  TV_SVE512(mtype, _mm512_mask_cmp_##t##_mask, (mtype k, __m512i a, __m512i b, int imm)) { \
    int p = imm & 7;                                                           \
    if (p == 3) return 0;                                                      \
    if (p == 7) return k;                                                      \
    return (mtype)(((fn_t)g_FunListM512##T[p].fn)(a, b) & k);                  \
  }
TV5_CMP_TABLE(epi16, Epi16, __mmask32, tv_cmp512_mask32_fn)
TV5_CMP_TABLE(epi32, Epi32, __mmask16, tv_cmp512_mask16_fn)
TV5_CMP_TABLE(epi64, Epi64, __mmask8, tv_cmp512_mask8_fn)
TV5_CMP_TABLE(epu8, Epu8, __mmask64, tv_cmp512_mask64_fn)
TV5_CMP_TABLE(epu16, Epu16, __mmask32, tv_cmp512_mask32_fn)
TV5_CMP_TABLE(epu32, Epu32, __mmask16, tv_cmp512_mask16_fn)
TV5_CMP_TABLE(epu64, Epu64, __mmask8, tv_cmp512_mask8_fn)
/* The masked byte form goes through its table too. */
TV_SVE512(__mmask64, _mm512_mask_cmp_epi8_mask, (__mmask64 k, __m512i a, __m512i b, int imm)) {
  int p = imm & 7;
  if (p == 3) return 0;
  if (p == 7) return k;
  return ((tv_cmp512_mask64_fn)g_FunListM512Epi8[p].fn)(a, b) & k;
}
