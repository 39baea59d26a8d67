/* Shapes of the 256-bit integer families: an unmasked form and its
 * write-masked and zero-masked pair from one lane expression of the SVE
 * vectors va (and vb) under the governing predicate pg; `pred` is the
 * MaskToPredicate form the family uses, an expression of k. */
#ifndef TV_SVE256_INT_COMMON_H
#define TV_SVE256_INT_COMMON_H

#include "tv_sve256.h"

/* Unmasked two-operand form: a and b are loaded as lanes of sfx under that width's governing
   predicate, and expr, which may name va, vb and pg, becomes the result. The (void)pg cast keeps
   expressions that never read pg, such as the plain svqadd and svqsub calls, from drawing an
   unused-variable warning. */
#define TV_I256_UNMASKED2(name, sfx, expr)                                   \
  TV_SVE256(__m256i, name, (__m256i a, __m256i b)) {                         \
    svbool_t pg = TV_PG(sfx);                                                \
    TV_SV_##sfx va = TV_LD(sfx, &a), vb = TV_LD(sfx, &b);                    \
    (void)pg;                                                                \
    return TV_VALUE(__m256i, sfx, (expr));                                   \
  }
/* Write-masked form, taking src, k, a, b in the x86 order. expr is first computed over every lane,
   then TV_MERGE picks each lane from it or from src by pred. pred is pasted in as text where k is
   in scope, so it must be written in terms of k. That lets names of one family read k through
   different MaskToPredicate forms, as int_addsub.c does. */
#define TV_I256_MASK2(name, sfx, mtype, pred, expr)                          \
  TV_SVE256(__m256i, name, (__m256i src, mtype k, __m256i a, __m256i b)) {   \
    svbool_t pg = TV_PG(sfx);                                                \
    TV_SV_##sfx va = TV_LD(sfx, &a), vb = TV_LD(sfx, &b);                    \
    (void)pg;                                                                \
    return TV_VALUE(__m256i, sfx, TV_MERGE(sfx, (pred), (expr), TV_LD(sfx, &src))); \
  }
/* Zero-masked form: k comes first and there is no src operand. The same pred and expr go to
   TV_ZERO, so this form and the write-masked one select exactly the same lanes for a given k. */
#define TV_I256_MASKZ2(name, sfx, mtype, pred, expr)                         \
  TV_SVE256(__m256i, name, (mtype k, __m256i a, __m256i b)) {                \
    svbool_t pg = TV_PG(sfx);                                                \
    TV_SV_##sfx va = TV_LD(sfx, &a), vb = TV_LD(sfx, &b);                    \
    (void)pg;                                                                \
    return TV_VALUE(__m256i, sfx, TV_ZERO(sfx, (pred), (expr)));             \
  }
/* The unmasked form, _mask_ and _maskz_ of one operation. */
#define TV_I256_ALL2(op, sfx, mtype, pred, expr)                             \
  TV_I256_UNMASKED2(_mm256_##op, sfx, expr)                                  \
  TV_I256_MASK2(_mm256_mask_##op, sfx, mtype, pred, expr)                    \
  TV_I256_MASKZ2(_mm256_maskz_##op, sfx, mtype, pred, expr)

/* One-operand forms (abs). */
#define TV_I256_ALL1(op, sfx, mtype, pred, expr)                             \
  TV_SVE256(__m256i, _mm256_##op, (__m256i a)) {                             \
    svbool_t pg = TV_PG(sfx);                                                \
    TV_SV_##sfx va = TV_LD(sfx, &a);                                         \
    return TV_VALUE(__m256i, sfx, (expr));                                   \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_mask_##op, (__m256i src, mtype k, __m256i a)) {  \
    svbool_t pg = TV_PG(sfx);                                                \
    TV_SV_##sfx va = TV_LD(sfx, &a);                                         \
    return TV_VALUE(__m256i, sfx, TV_MERGE(sfx, (pred), (expr), TV_LD(sfx, &src))); \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_maskz_##op, (mtype k, __m256i a)) {              \
    svbool_t pg = TV_PG(sfx);                                                \
    TV_SV_##sfx va = TV_LD(sfx, &a);                                         \
    return TV_VALUE(__m256i, sfx, TV_ZERO(sfx, (pred), (expr)));             \
  }

#endif
