/* 512-bit floating-point compares to mask. The fixed predicates and the
 * predicate-argument forms build the compare inline per piece; the
 * rounding forms (the exception-suppression argument is not used) and the
 * write-masked predicate forms call the compare kernel of row imm & 31
 * once per piece, the masked ones with the mask's predicate as the
 * governing one, so unselected lanes come back false. Predicates p and
 * p + 16 give the same lanes; TRUE gives every lane. */
#include "tv_cmp_sve.h"
#include "tv_sve512.h"

/* Each piece is compared under its full predicate, and PredicateToMask512 places the result at
   that piece's bits for the lane width; OR-ing the pieces gives the whole mask, cut to mtype. The
   masked form compares every lane and then ANDs with k, so an unselected lane's bit is 0 whatever
   the compare gave. For example, with k = 0x00FF on the ps form, only bits 0 to 7 can be set. The
   kernel forms get the same false lanes differently: the mask predicate governs the compare
   itself. */
#define TV5_FCMP(P, x, mtype, sfx, pred)                                       \
  TV_SVE512(mtype, _mm512_cmp##P##_##x##_mask, (TV5_FT_##x a, TV5_FT_##x b)) { \
    uint64_t m = 0;                                                            \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx);                                               \
      m |= PredicateToMask512(                                                 \
          tv_sve_pred_##x(pg, TV5_LD(sfx, &a, h), TV5_LD(sfx, &b, h), pred), h, TV_W_##sfx); \
    }                                                                          \
    return (mtype)m;                                                           \
  }                                                                            \
  TV_SVE512(mtype, _mm512_mask_cmp##P##_##x##_mask, (mtype k, TV5_FT_##x a, TV5_FT_##x b)) { \
    uint64_t m = 0;                                                            \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx);                                               \
      m |= PredicateToMask512(                                                 \
          tv_sve_pred_##x(pg, TV5_LD(sfx, &a, h), TV5_LD(sfx, &b, h), pred), h, TV_W_##sfx); \
    }                                                                          \
    return (mtype)(m & k);                                                     \
  }
/* The register type for suffix x, pasted through TV5_FT_##x into the parameter lists; any new x
   given to TV5_FCMP, TV5_FCMP_ARG or TV5_FCMP_KERNEL needs a matching line here. */
#define TV5_FT_ps __m512
#define TV5_FT_pd __m512d
/* The eight fixed predicates and their x86 constants. O (ordered) forms are false when either lane
   is NaN, and U (unordered) forms are true. So eq (EQ_OQ) gives false for a NaN lane while neq
   (NEQ_UQ) gives true, and nlt and nle are the exact complements of lt and le, NaN lanes included.
   unord and ord split the lanes by whether either operand is NaN. The S and Q letters only set
   signalling behaviour, not which bits come back. */
#define TV5_FCMP_ALL(x, mtype, sfx)                                            \
  TV5_FCMP(eq, x, mtype, sfx, _CMP_EQ_OQ)                                      \
  TV5_FCMP(lt, x, mtype, sfx, _CMP_LT_OS)                                      \
  TV5_FCMP(le, x, mtype, sfx, _CMP_LE_OS)                                      \
  TV5_FCMP(unord, x, mtype, sfx, _CMP_UNORD_Q)                                 \
  TV5_FCMP(neq, x, mtype, sfx, _CMP_NEQ_UQ)                                    \
  TV5_FCMP(nlt, x, mtype, sfx, _CMP_NLT_US)                                    \
  TV5_FCMP(nle, x, mtype, sfx, _CMP_NLE_US)                                    \
  TV5_FCMP(ord, x, mtype, sfx, _CMP_ORD_Q)
/* 512 / 32 gives 16 float lanes and 512 / 64 gives 8 double lanes, so each mask type has exactly
   one bit per lane. TV_W_f32 and TV_W_f64 give the bit offsets of each piece inside that mask. */
TV5_FCMP_ALL(ps, __mmask16, f32)
TV5_FCMP_ALL(pd, __mmask8, f64)

/* Predicate argument, inline. */
#define TV5_FCMP_ARG(x, mtype, sfx)                                            \
  TV_SVE512(mtype, _mm512_cmp_##x##_mask, (TV5_FT_##x a, TV5_FT_##x b, int imm)) { \
    int p = imm & 31;                                                          \
    uint64_t m = 0;                                                            \
    TV5_FOR(h) {                                                               \
      svbool_t pg = TV5_PG(sfx);                                               \
      m |= PredicateToMask512(                                                 \
          tv_sve_pred_##x(pg, TV5_LD(sfx, &a, h), TV5_LD(sfx, &b, h), p), h, TV_W_##sfx); \
    }                                                                          \
    return (mtype)m;                                                           \
  }
TV5_FCMP_ARG(ps, __mmask16, f32)
TV5_FCMP_ARG(pd, __mmask8, f64)

/* Kernel of row imm & 31 per piece, under the full piece or the mask. */
#define TV5_FCMP_KERNEL(name, x, mtype, sfx, params, GOVERN, ...)              \
  TV_SVE512(mtype, name, params) {                                             \
    uint64_t m = 0;                                                            \
    TV5_FOR(h) {                                                               \
      svbool_t g = GOVERN;                                                     \
      m |= PredicateToMask512(                                                 \
          tv_cmp_sve_##x(imm, g, TV5_LD(sfx, &a, h), TV5_LD(sfx, &b, h)), h, TV_W_##sfx); \
    }                                                                          \
    __VA_ARGS__;                                                               \
    return (mtype)m;                                                           \
  }
TV5_FCMP_KERNEL(_mm512_cmp_round_ps_mask, ps, __mmask16, f32,
                (__m512 a, __m512 b, int imm, int sae), TV5_PG(f32), (void)sae)
TV5_FCMP_KERNEL(_mm512_cmp_round_pd_mask, pd, __mmask8, f64,
                (__m512d a, __m512d b, int imm, int sae), TV5_PG(f64), (void)sae)
TV5_FCMP_KERNEL(_mm512_mask_cmp_ps_mask, ps, __mmask16, f32,
                (__mmask16 k, __m512 a, __m512 b, int imm), MaskToPredicate512_3(k, h, 32))
TV5_FCMP_KERNEL(_mm512_mask_cmp_pd_mask, pd, __mmask8, f64,
                (__mmask8 k, __m512d a, __m512d b, int imm), MaskToPredicate512_3(k, h, 64))
TV5_FCMP_KERNEL(_mm512_mask_cmp_round_ps_mask, ps, __mmask16, f32,
                (__mmask16 k, __m512 a, __m512 b, int imm, int sae),
                MaskToPredicate512_3(k, h, 32), (void)sae)
