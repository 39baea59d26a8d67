/* 512-bit minimum and maximum on both pieces, with the rule of the
 * 256-bit forms (sve256/min_max_ops.h): every integer width and sign, and
 * x86's second-operand rule for doubles, floats and halves (equal
 * operands, mixed zeros and NaNs give b), in both libraries. The _round
 * forms take an exception-suppression argument only; it is not read and
 * FPCR is not touched. */
#include "shapes512.h"
#include "../sve256/min_max_ops.h"

#define TV512_SAE(op, sfx, expr)                                             \
  TV512_DEF(_mm512_##op##_round_##sfx, sfx, (TV512_T(sfx) a, TV512_T(sfx) b, int sae), { \
    TV512_LD_AB(sfx);                                                        \
    out_ = (expr);                                                           \
  })
#define TV512_SAE_MASKED(op, sfx, expr)                                      \
  TV512_DEF(_mm512_mask_##op##_round_##sfx, sfx,                             \
            (TV512_T(sfx) src, TV512_K(sfx) k, TV512_T(sfx) a, TV512_T(sfx) b, int sae), { \
    TV512_LD_AB(sfx);                                                        \
    out_ = svsel(TV512_KP(sfx, k), (expr), TV512_LD(sfx, src, h));           \
  })                                                                         \
  TV512_DEF(_mm512_maskz_##op##_round_##sfx, sfx,                            \
            (TV512_K(sfx) k, TV512_T(sfx) a, TV512_T(sfx) b, int sae), {     \
    TV512_LD_AB(sfx);                                                        \
    out_ = svsel(TV512_KP(sfx, k), (expr), TV512_ZERO(sfx));                 \
  })
#define TV512_MIN_MAX_FP(op, sfx, expr)                                      \
  TV512_BINARY(op, sfx, expr)                                                \
  TV512_SAE(op, sfx, expr)                                                   \
  TV512_SAE_MASKED(op, sfx, expr)
#define TV512_MIN_MAX_PH(op, sfx, expr)                                      \
  TV512_BINARY_PLAIN(op, sfx, expr)                                          \
  TV512_SAE(op, sfx, expr)

TV_MIN_MAX_INT_OPS(TV512_BINARY, epi8)
TV_MIN_MAX_INT_OPS(TV512_BINARY, epi16)
TV_MIN_MAX_INT_OPS(TV512_BINARY, epi32)
TV_MIN_MAX_INT_OPS(TV512_BINARY, epi64)
TV_MIN_MAX_INT_OPS(TV512_BINARY, epu8)
TV_MIN_MAX_INT_OPS(TV512_BINARY, epu16)
TV_MIN_MAX_INT_OPS(TV512_BINARY, epu32)
TV_MIN_MAX_INT_OPS(TV512_BINARY, epu64)
TV_MIN_MAX_FP_OPS(TV512_MIN_MAX_FP, ps)
TV_MIN_MAX_FP_OPS(TV512_MIN_MAX_FP, pd)
TV_MIN_MAX_FP_OPS(TV512_MIN_MAX_PH, ph)
