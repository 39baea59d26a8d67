/* Shapes of the SVE masked 128-bit forms. Each form loads its operands
 * from their images under the operand predicate (src as vs, a as va, b as
 * vb), turns its mask into the mask predicate pk, and returns the operand
 * lanes of one SVE expression; pg is the operand predicate. Unselected
 * lanes come from the expression itself (a merging or zeroing predicated
 * instruction, or a select), so no lane is ever blended by hand. */
#ifndef TV_SVE128_MASKED_COMMON_H
#define TV_SVE128_MASKED_COMMON_H

#include "sve_twin.h"
#include "tv_pred128.h"

#define TV_SV_PREDS(sfx, k)                                                  \
  svbool_t pg = tv_operand_pred(TV_W_##sfx);                                 \
  svbool_t pk = MaskToPredicate((k), TV_W_##sfx);                            \
  (void)pg

/* _mm_mask_<op>(src, k, a, b) */
#define TV_SV_MASK2(name, sfx, expr)                                         \
  TV_SVE_FORM(__m128i, name, (__m128i src, TV_K##sfx##_W k, __m128i a, __m128i b)) { \
    TV_SV_PREDS(sfx, k);                                                     \
    TV_SV_##sfx vs = TV_SV_LOAD(sfx, src), va = TV_SV_LOAD(sfx, a),          \
                vb = TV_SV_LOAD(sfx, b);                                     \
    (void)vs, (void)va, (void)vb;                                            \
    return TV_SV_VALUE(sfx, expr);                                           \
  }
/* _mm_maskz_<op>(k, a, b) and _mm_mask_blend_<t>(k, a, b) */
#define TV_SV_MASKZ2(name, sfx, expr)                                        \
  TV_SVE_FORM(__m128i, name, (TV_K##sfx##_W k, __m128i a, __m128i b)) {      \
    TV_SV_PREDS(sfx, k);                                                     \
    TV_SV_##sfx va = TV_SV_LOAD(sfx, a), vb = TV_SV_LOAD(sfx, b);            \
    return TV_SV_VALUE(sfx, expr);                                           \
  }
/* _mm_mask_<op>(src, k, a) */
#define TV_SV_MASK1(name, sfx, expr)                                         \
  TV_SVE_FORM(__m128i, name, (__m128i src, TV_K##sfx##_W k, __m128i a)) {    \
    TV_SV_PREDS(sfx, k);                                                     \
    TV_SV_##sfx vs = TV_SV_LOAD(sfx, src), va = TV_SV_LOAD(sfx, a);          \
    (void)vs, (void)va;                                                      \
    return TV_SV_VALUE(sfx, expr);                                           \
  }
/* _mm_maskz_<op>(k, a) */
#define TV_SV_MASKZ1(name, sfx, expr)                                        \
  TV_SVE_FORM(__m128i, name, (TV_K##sfx##_W k, __m128i a)) {                 \
    TV_SV_PREDS(sfx, k);                                                     \
    TV_SV_##sfx va = TV_SV_LOAD(sfx, a);                                     \
    (void)va;                                                                \
    return TV_SV_VALUE(sfx, expr);                                           \
  }

/* The write-mask type of an element suffix. */
#define TV_Ks8_W __mmask16
#define TV_Ku8_W __mmask16
#define TV_Ks16_W __mmask8
#define TV_Ku16_W __mmask8
#define TV_Ks32_W __mmask8
#define TV_Ku32_W __mmask8
#define TV_Kf32_W __mmask8
#define TV_Ks64_W __mmask8
#define TV_Ku64_W __mmask8
#define TV_Kf64_W __mmask8

/* Direct-bits decoding of a rounding argument: with r3 = r AND 7, 4 keeps
 * the current direction; any other value sets FPCR.RMode to
 * ((r3 << 1) | (r3 >> 1)) AND 3, so 0 to 3 (and 8 to 11) give nearest,
 * down, up and toward zero, 5 down and 6 and 7 toward zero. Bits 3 and up
 * never matter. Returns the FPCR value to compute under. */
static inline uint64_t tv_fpcr_direct_bits(uint64_t fpcr, int r) {
  unsigned r3 = (unsigned)r & 7;
  if (r3 == 4) return fpcr;
  uint64_t rmode = ((r3 << 1) | (r3 >> 1)) & 3;
  return (fpcr & ~(3ull << 22)) | rmode << 22;
}

#endif
