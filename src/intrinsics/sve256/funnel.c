/* 256-bit funnel shifts of 16-, 32- and 64-bit lanes: shld takes the upper
 * half of the double-width a:b shifted left, shrd the lower half of b:a
 * shifted right, by an immediate or per lane, the count modulo the lane
 * width (a count of 0 returns a).
 *
 * The 24 masked forms exist only as SVE forms, so both builds export
 * them; the unmasked forms are libtrovec's only for now. */
#include "shift_common.h"

/* shld: a high, b low; shrd: b high, a low. */
#define TV_SHLD(W, n) tv_funnel_l##W(va, vb, n)
#define TV_SHRD(W, n) tv_funnel_r##W(vb, va, n)

/* Immediate forms: (a, b, imm); mask (src, k, a, b, imm), src in clear
 * lanes; maskz (k, a, b, imm). */
#define TV_FUNNEL_I_MASKED(op, W, EXPR)                                      \
  TV_SVE256(__m256i, _mm256_mask_##op##i_epi##W, (__m256i src, TV_K##W k, __m256i a, __m256i b, int imm)) { \
    TV_SU(W) va = TV_LDW(W, a), vb = TV_LDW(W, b);                             \
    return TV_STW(W, svsel_u##W(MaskToPredicate(k, W), EXPR, TV_LDW(W, src))); \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_maskz_##op##i_epi##W, (TV_K##W k, __m256i a, __m256i b, int imm)) { \
    TV_SU(W) va = TV_LDW(W, a), vb = TV_LDW(W, b);                             \
    return TV_STW(W, svsel_u##W(MaskToPredicate(k, W), EXPR, TV_ZEROW(W)));  \
  }
/* Per-lane forms: (a, b, c); mask (a, k, b, c), a in clear lanes; maskz
 * (k, a, b, c). */
#define TV_FUNNEL_V_MASKED(op, W, EXPR)                                      \
  TV_SVE256(__m256i, _mm256_mask_##op##v_epi##W, (__m256i a, TV_K##W k, __m256i b, __m256i c)) { \
    TV_SU(W) va = TV_LDW(W, a), vb = TV_LDW(W, b), vc = TV_LDW(W, c);           \
    return TV_STW(W, svsel_u##W(MaskToPredicate(k, W), EXPR, va));          \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_maskz_##op##v_epi##W, (TV_K##W k, __m256i a, __m256i b, __m256i c)) { \
    TV_SU(W) va = TV_LDW(W, a), vb = TV_LDW(W, b), vc = TV_LDW(W, c);           \
    return TV_STW(W, svsel_u##W(MaskToPredicate(k, W), EXPR, TV_ZEROW(W)));  \
  }
#define TV_FUNNEL_PLAIN(op, W, EXPR_I, EXPR_V)                               \
  TV_SVE_FORM(__m256i, _mm256_##op##i_epi##W, (__m256i a, __m256i b, int imm)) {  \
    TV_SU(W) va = TV_LDW(W, a), vb = TV_LDW(W, b);                             \
    return TV_STW(W, EXPR_I);                                                 \
  }                                                                          \
  TV_SVE_FORM(__m256i, _mm256_##op##v_epi##W, (__m256i a, __m256i b, __m256i c)) { \
    TV_SU(W) va = TV_LDW(W, a), vb = TV_LDW(W, b), vc = TV_LDW(W, c);           \
    return TV_STW(W, EXPR_V);                                                 \
  }

#define TV_FUNNELS(M, W)                                                     \
  M(shld, W, TV_SHLD(W, tv_mod_i##W(imm)), TV_SHLD(W, tv_mod_v##W(vc)))      \
  M(shrd, W, TV_SHRD(W, tv_mod_i##W(imm)), TV_SHRD(W, tv_mod_v##W(vc)))
#define TV_MASKED(op, W, EXPR_I, EXPR_V)                                     \
  TV_FUNNEL_I_MASKED(op, W, EXPR_I) TV_FUNNEL_V_MASKED(op, W, EXPR_V)

TV_FUNNELS(TV_MASKED, 16)
TV_FUNNELS(TV_MASKED, 32)
TV_FUNNELS(TV_MASKED, 64)

/* libtrovec512 exports the NEON forms of the unmasked ones (neon256/rotate_funnel.c). */
#if !TV_BUILD_512
TV_FUNNELS(TV_FUNNEL_PLAIN, 16)
TV_FUNNELS(TV_FUNNEL_PLAIN, 32)
TV_FUNNELS(TV_FUNNEL_PLAIN, 64)
#endif
