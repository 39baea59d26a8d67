/* Shapes of the 512-bit lane-wise arithmetic forms on SVE, the 512-bit
 * counterparts of sve256/shapes256.h: a type suffix (ps, pd, ph, epi8 ...
 * epu64) names the x86 vector and mask types and, through shapes256.h, the
 * SVE vector and element types; a form is one SVE expression of the
 * loaded operands (va, vb, vc) under the piece's governing predicate pg,
 * the same expressions the 256-bit forms use. Each function works the
 * 64-byte value piece by piece (two 32-byte halves in libtrovec, one
 * 64-byte vector in libtrovec512); masked forms compute every lane and
 * then select with the piece's mask predicate, so an unselected lane is
 * its pass-through bit for bit.
 *
 * The _round forms set FPCR from their argument around the whole
 * computation (decoding C unless a member says otherwise), pinning each
 * piece's result before FPCR is restored. */
#ifndef TV_SHAPES512_H
#define TV_SHAPES512_H

#include <arm_sve.h>

#include "tv_sve512.h"
#include "tv_fp_round.h"
#include "../sve256/shapes256.h"

#define TV512_T_ps __m512
#define TV512_T_pd __m512d
#define TV512_T_ph __m512h
#define TV512_T_epi8 __m512i
#define TV512_T_epi16 __m512i
#define TV512_T_epi32 __m512i
#define TV512_T_epi64 __m512i
#define TV512_T_epu8 __m512i
#define TV512_T_epu16 __m512i
#define TV512_T_epu32 __m512i
#define TV512_T_epu64 __m512i
#define TV512_K_ps __mmask16
#define TV512_K_pd __mmask8
#define TV512_K_ph __mmask32
#define TV512_K_epi8 __mmask64
#define TV512_K_epi16 __mmask32
#define TV512_K_epi32 __mmask16
#define TV512_K_epi64 __mmask8
#define TV512_K_epu8 __mmask64
#define TV512_K_epu16 __mmask32
#define TV512_K_epu32 __mmask16
#define TV512_K_epu64 __mmask8
#define TV512_W_ps 32
#define TV512_W_pd 64
#define TV512_W_ph 16
#define TV512_W_epi8 8
#define TV512_W_epi16 16
#define TV512_W_epi32 32
#define TV512_W_epi64 64
#define TV512_W_epu8 8
#define TV512_W_epu16 16
#define TV512_W_epu32 32
#define TV512_W_epu64 64

#define TV512_T(sfx) TV512_T_##sfx
#define TV512_K(sfx) TV512_K_##sfx
#define TV512_V(sfx) TV256_V_##sfx

/* Piece h of the 64-byte value v as a vector of sfx lanes, under pg. */
#define TV512_LD(sfx, v, h)                                                  \
  svld1(pg, (const TV256_E_##sfx *)(const void *)((v).__u8 + (h) * TV5_PBYTES))
#define TV512_ST(sfx, v, h, x)                                               \
  svst1(pg, (TV256_E_##sfx *)(void *)((v).__u8 + (h) * TV5_PBYTES), (x))
/* The piece's lane predicate of mask k. */
#define TV512_KP(sfx, k) MaskToPredicate512((uint64_t)(k), h, TV512_W_##sfx)
#define TV512_ZERO(sfx) TV256_DUP_##sfx(0)

/* Defines the export `name` (and its hidden name_sve) with parameters
 * `params`; the variadic body runs per piece h with pg set, loads its
 * operands and assigns the piece's result to out_. */
#define TV512_DEF(name, sfx, params, ...)                                    \
  TV_SVE512(TV512_T(sfx), name, params) {                                    \
    TV512_T(sfx) r_;                                                         \
    TV5_FOR(h) {                                                             \
      svbool_t pg = tv_pg512(TV512_W_##sfx);                                 \
      TV512_V(sfx) out_;                                                     \
      __VA_ARGS__;                                                           \
      TV512_ST(sfx, r_, h, out_);                                            \
    }                                                                        \
    return r_;                                                               \
  }
/* The same under the rounding mode `setter(rounding)` chooses (FPCR
 * restored before returning). */
#define TV512_DEF_ROUND(name, sfx, setter, params, ...)                      \
  TV_SVE512(TV512_T(sfx), name, params) {                                    \
    TV512_T(sfx) r_;                                                         \
    uint64_t saved_ = setter(rounding);                                      \
    TV5_FOR(h) {                                                             \
      svbool_t pg = tv_pg512(TV512_W_##sfx);                                 \
      TV512_V(sfx) out_;                                                     \
      __VA_ARGS__;                                                           \
      TV_FP_PIN(out_);                                                       \
      TV512_ST(sfx, r_, h, out_);                                            \
    }                                                                        \
    RestoreRoundingMode(saved_);                                             \
    return r_;                                                               \
  }

/* Loads of the operands named in a form. */
#define TV512_LD_A(sfx) TV512_V(sfx) va = TV512_LD(sfx, a, h)
#define TV512_LD_AB(sfx) TV512_LD_A(sfx), vb = TV512_LD(sfx, b, h)
#define TV512_LD_ABC(sfx) TV512_LD_AB(sfx), vc = TV512_LD(sfx, c, h)

/* _mm512_<op>_<sfx>(a) and mask_ (src, k, a), maskz_ (k, a). */
#define TV512_UNARY_PLAIN(op, sfx, expr)                                     \
  TV512_DEF(_mm512_##op##_##sfx, sfx, (TV512_T(sfx) a), {                    \
    TV512_LD_A(sfx);                                                         \
    out_ = (expr);                                                           \
  })
#define TV512_UNARY_MASK(op, sfx, expr)                                      \
  TV512_DEF(_mm512_mask_##op##_##sfx, sfx, (TV512_T(sfx) src, TV512_K(sfx) k, TV512_T(sfx) a), { \
    TV512_LD_A(sfx);                                                         \
    out_ = svsel(TV512_KP(sfx, k), (expr), TV512_LD(sfx, src, h));           \
  })
#define TV512_UNARY_MASKZ(op, sfx, expr)                                     \
  TV512_DEF(_mm512_maskz_##op##_##sfx, sfx, (TV512_K(sfx) k, TV512_T(sfx) a), { \
    TV512_LD_A(sfx);                                                         \
    out_ = svsel(TV512_KP(sfx, k), (expr), TV512_ZERO(sfx));                 \
  })
/* _round forms of a unary operation: (a, r), mask_ (src, k, a, r). */
#define TV512_UNARY_ROUND(op, sfx, setter, expr)                             \
  TV512_DEF_ROUND(_mm512_##op##_round_##sfx, sfx, setter, (TV512_T(sfx) a, int rounding), { \
    TV512_LD_A(sfx);                                                         \
    out_ = (expr);                                                           \
  })

/* _mm512_<op>_<sfx>(a, b), mask_ (src, k, a, b), maskz_ (k, a, b). */
#define TV512_BINARY_PLAIN(op, sfx, expr)                                    \
  TV512_DEF(_mm512_##op##_##sfx, sfx, (TV512_T(sfx) a, TV512_T(sfx) b), {    \
    TV512_LD_AB(sfx);                                                        \
    out_ = (expr);                                                           \
  })
#define TV512_BINARY_MASKED(op, sfx, expr)                                   \
  TV512_DEF(_mm512_mask_##op##_##sfx, sfx,                                   \
            (TV512_T(sfx) src, TV512_K(sfx) k, TV512_T(sfx) a, TV512_T(sfx) b), { \
    TV512_LD_AB(sfx);                                                        \
    out_ = svsel(TV512_KP(sfx, k), (expr), TV512_LD(sfx, src, h));           \
  })                                                                         \
  TV512_DEF(_mm512_maskz_##op##_##sfx, sfx, (TV512_K(sfx) k, TV512_T(sfx) a, TV512_T(sfx) b), { \
    TV512_LD_AB(sfx);                                                        \
    out_ = svsel(TV512_KP(sfx, k), (expr), TV512_ZERO(sfx));                 \
  })
#define TV512_BINARY(op, sfx, expr)                                          \
  TV512_BINARY_PLAIN(op, sfx, expr)                                          \
  TV512_BINARY_MASKED(op, sfx, expr)
/* _round forms: (a, b, r), mask_ (src, k, a, b, r), maskz_ (k, a, b, r). */
#define TV512_BINARY_ROUND_PLAIN(op, sfx, setter, expr)                      \
  TV512_DEF_ROUND(_mm512_##op##_round_##sfx, sfx, setter,                    \
                  (TV512_T(sfx) a, TV512_T(sfx) b, int rounding), {          \
    TV512_LD_AB(sfx);                                                        \
    out_ = (expr);                                                           \
  })
#define TV512_BINARY_ROUND(op, sfx, setter, expr)                            \
  TV512_BINARY_ROUND_PLAIN(op, sfx, setter, expr)                            \
  TV512_DEF_ROUND(_mm512_mask_##op##_round_##sfx, sfx, setter,               \
                  (TV512_T(sfx) src, TV512_K(sfx) k, TV512_T(sfx) a, TV512_T(sfx) b, int rounding), { \
    TV512_LD_AB(sfx);                                                        \
    out_ = svsel(TV512_KP(sfx, k), (expr), TV512_LD(sfx, src, h));           \
  })                                                                         \
  TV512_DEF_ROUND(_mm512_maskz_##op##_round_##sfx, sfx, setter,              \
                  (TV512_K(sfx) k, TV512_T(sfx) a, TV512_T(sfx) b, int rounding), { \
    TV512_LD_AB(sfx);                                                        \
    out_ = svsel(TV512_KP(sfx, k), (expr), TV512_ZERO(sfx));                 \
  })

/* The fused family: (a, b, c), mask_ (a, k, b, c; unselected lanes a),
 * mask3_ (a, b, c, k; unselected c), maskz_ (k, a, b, c); the _round
 * forms take the rounding argument last. `K` is the mask form list:
 * TV512_FUSED_ALL for all four, TV512_FUSED_PLAIN for the plain one. */
#define TV512_TERNARY_FORMS(DEF, op, sfx, expr, ...)                         \
  DEF(_mm512_mask_##op##_##sfx, sfx, (TV512_T(sfx) a, TV512_K(sfx) k, TV512_T(sfx) b, TV512_T(sfx) c __VA_ARGS__), { \
    TV512_LD_ABC(sfx);                                                       \
    out_ = svsel(TV512_KP(sfx, k), (expr), va);                              \
  })                                                                         \
  DEF(_mm512_mask3_##op##_##sfx, sfx, (TV512_T(sfx) a, TV512_T(sfx) b, TV512_T(sfx) c, TV512_K(sfx) k __VA_ARGS__), { \
    TV512_LD_ABC(sfx);                                                       \
    out_ = svsel(TV512_KP(sfx, k), (expr), vc);                              \
  })                                                                         \
  DEF(_mm512_maskz_##op##_##sfx, sfx, (TV512_K(sfx) k, TV512_T(sfx) a, TV512_T(sfx) b, TV512_T(sfx) c __VA_ARGS__), { \
    TV512_LD_ABC(sfx);                                                       \
    out_ = svsel(TV512_KP(sfx, k), (expr), TV512_ZERO(sfx));                 \
  })
#define TV512_TERNARY_PLAIN(op, sfx, expr)                                   \
  TV512_DEF(_mm512_##op##_##sfx, sfx, (TV512_T(sfx) a, TV512_T(sfx) b, TV512_T(sfx) c), { \
    TV512_LD_ABC(sfx);                                                       \
    out_ = (expr);                                                           \
  })
#define TV512_TERNARY_ROUND_PLAIN(op, sfx, setter, expr)                     \
  TV512_DEF_ROUND(_mm512_##op##_round_##sfx, sfx, setter,                    \
                  (TV512_T(sfx) a, TV512_T(sfx) b, TV512_T(sfx) c, int rounding), { \
    TV512_LD_ABC(sfx);                                                       \
    out_ = (expr);                                                           \
  })
#define TV512_DEF_ROUND_C(name, sfx, params, ...) TV512_DEF_ROUND(name, sfx, SetRoundingMode, params, __VA_ARGS__)
/* All eight forms of one fused operation; the plain _round form decodes
 * its argument with `setter`, the masked ones with decoding C. */
#define TV512_TERNARY(op, sfx, setter, expr)                                 \
  TV512_TERNARY_PLAIN(op, sfx, expr)                                         \
  TV512_TERNARY_FORMS(TV512_DEF, op, sfx, expr)                              \
  TV512_TERNARY_ROUND_PLAIN(op, sfx, setter, expr)                           \
  TV512_TERNARY_FORMS(TV512_DEF_ROUND_C, op##_round, sfx, expr, , int rounding)

#endif
