/* Shapes of the 256-bit shift, rotate and funnel-shift families.
 *
 * Every operand is loaded from its 32-byte image under the governing
 * predicate of its lane width and every result stored under it, so the
 * work never leaves the low 32 bytes at any vector length; that is what
 * lets the masked funnel shifts run unchanged in the 512-bit build.
 *
 * The SVE vector shifts read their count as an unsigned number in full:
 * a left or logical right shift by the lane width or more gives 0, an
 * arithmetic one the sign fill. The count-vector and immediate shifts
 * broadcast their 64-bit count and use the wide-element forms, so no
 * count is ever clamped or reduced by hand. */
#ifndef TV_SVE256_SHIFT_COMMON_H
#define TV_SVE256_SHIFT_COMMON_H

#include "lanes256.h"

/* The governing predicate of the helpers below: one 256-bit value here;
 * the 512-bit unit defines it as one piece of its values before including
 * this header, and shares the helpers. */
#ifndef TV_SHIFT_PG
#define TV_SHIFT_PG(W) TV_PG256(W)
#endif

/* Every lane of v shifted by the unsigned 64-bit n. 16- and 32-bit lanes
 * take the wide-element shift by a broadcast 64-bit count. */
#define TV_SHIFT_BY_N(W, WIDE)                                               \
  static inline TV_SU(W) tv_shl_n##W(TV_SU(W) v, uint64_t n) {                \
    return svlsl##WIDE##_u##W##_x(TV_SHIFT_PG(W), v, svdup_n_u64(n));            \
  }                                                                          \
  static inline TV_SU(W) tv_shr_n##W(TV_SU(W) v, uint64_t n) {                \
    return svlsr##WIDE##_u##W##_x(TV_SHIFT_PG(W), v, svdup_n_u64(n));            \
  }                                                                          \
  static inline TV_SU(W) tv_sar_n##W(TV_SU(W) v, uint64_t n) {                \
    return svreinterpret_u##W##_s##W(svasr##WIDE##_s##W##_x(                  \
        TV_SHIFT_PG(W), svreinterpret_s##W##_u##W(v), svdup_n_u64(n)));          \
  }                                                                          \
  /* Per lane: each lane by the matching lane of c, read unsigned. */        \
  static inline TV_SU(W) tv_shl_v##W(TV_SU(W) v, TV_SU(W) c) {                \
    return svlsl_u##W##_x(TV_SHIFT_PG(W), v, c);                                 \
  }                                                                          \
  static inline TV_SU(W) tv_shr_v##W(TV_SU(W) v, TV_SU(W) c) {                \
    return svlsr_u##W##_x(TV_SHIFT_PG(W), v, c);                                 \
  }                                                                          \
  static inline TV_SU(W) tv_sar_v##W(TV_SU(W) v, TV_SU(W) c) {                \
    return svreinterpret_u##W##_s##W(                                         \
        svasr_s##W##_x(TV_SHIFT_PG(W), svreinterpret_s##W##_u##W(v), c));        \
  }                                                                          \
  /* hi shifted left by n OR lo shifted right by W - n, per lane, for n in   \
   * 0..W-1: n = 0 shifts lo by W, which gives 0. Rotates pass hi = lo. */   \
  static inline TV_SU(W) tv_funnel_l##W(TV_SU(W) hi, TV_SU(W) lo, TV_SU(W) n) { \
    svbool_t pg = TV_SHIFT_PG(W);                                               \
    return svorr_u##W##_x(pg, svlsl_u##W##_x(pg, hi, n),                      \
                          svlsr_u##W##_x(pg, lo, svsubr_n_u##W##_x(pg, n, W))); \
  }                                                                          \
  /* lo shifted right by n OR hi shifted left by W - n. */                   \
  static inline TV_SU(W) tv_funnel_r##W(TV_SU(W) hi, TV_SU(W) lo, TV_SU(W) n) { \
    svbool_t pg = TV_SHIFT_PG(W);                                               \
    return svorr_u##W##_x(pg, svlsr_u##W##_x(pg, lo, n),                      \
                          svlsl_u##W##_x(pg, hi, svsubr_n_u##W##_x(pg, n, W))); \
  }                                                                          \
  /* Each lane of c modulo the lane width; an immediate modulo it. */        \
  static inline TV_SU(W) tv_mod_v##W(TV_SU(W) c) {                            \
    return svand_n_u##W##_x(TV_SHIFT_PG(W), c, W - 1);                           \
  }                                                                          \
  static inline TV_SU(W) tv_mod_i##W(int imm) {                               \
    return svdup_n_u##W((uint##W##_t)((unsigned)imm & (W - 1)));              \
  }
TV_SHIFT_BY_N(16, _wide)
TV_SHIFT_BY_N(32, _wide)
TV_SHIFT_BY_N(64, )


/* _mm256_<stem>, _mm256_mask_<stem> and _mm256_maskz_<stem> of one operand
 * a and the parameter X (XM in the masked forms, where x86 declares it
 * differently), each lane computed by EXPR from va. The masked forms take
 * src or zero in lanes whose mask bit is clear. */
#define TV_FORMS_A(stem, W, X, XM, EXPR)                                     \
  TV_SVE_FORM(__m256i, _mm256_##stem, (__m256i a, X)) {                           \
    TV_SU(W) va = TV_LDW(W, a);                                               \
    return TV_STW(W, EXPR);                                                   \
  }                                                                          \
  TV_SVE_FORM(__m256i, _mm256_mask_##stem, (__m256i src, TV_K##W k, __m256i a, XM)) { \
    TV_SU(W) va = TV_LDW(W, a);                                               \
    return TV_STW(W, svsel_u##W(MaskToPredicate(k, W), EXPR, TV_LDW(W, src))); \
  }                                                                          \
  TV_SVE_FORM(__m256i, _mm256_maskz_##stem, (TV_K##W k, __m256i a, XM)) {         \
    TV_SU(W) va = TV_LDW(W, a);                                               \
    return TV_STW(W, svsel_u##W(MaskToPredicate(k, W), EXPR, TV_ZEROW(W)));  \
  }

#endif
