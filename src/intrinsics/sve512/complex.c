/* 512-bit half-precision complex products, fused complex multiply-adds
 * and conjugates on both pieces, with the 256-bit forms' expressions
 * (sve256/complex_ops.h: each component rounded twice, as x86 does). The
 * _round forms decode their argument by bits 0-2 (4-7 the caller's
 * direction). */
#include "shapes512.h"
#include "../sve256/complex_ops.h"

/* Builds the plain form and the _round form from one expression, so the two differ only in the
   rounding mode that TV512_DEF_ROUND sets from `rounding` around the body. va and vb are the
   pieces loaded by TV512_LD_AB, and out_ is the piece result that the TV512_DEF shapes store. */
#define PCH2(op, expr)                                                       \
  TV512_DEF(_mm512_##op##_pch, ph, (__m512h a, __m512h b), {                 \
    TV512_LD_AB(ph);                                                         \
    out_ = expr;                                                             \
  })                                                                         \
  TV512_DEF_ROUND(_mm512_##op##_round_pch, ph, SetRoundingMode, (__m512h a, __m512h b, int rounding), { \
    TV512_LD_AB(ph);                                                         \
    out_ = expr;                                                             \
  })
/* The three-operand shape of PCH2, with TV512_LD_ABC also loading vc from c. */
#define PCH3(op, expr)                                                       \
  TV512_DEF(_mm512_##op##_pch, ph, (__m512h a, __m512h b, __m512h c), {      \
    TV512_LD_ABC(ph);                                                        \
    out_ = expr;                                                             \
  })                                                                         \
  TV512_DEF_ROUND(_mm512_##op##_round_pch, ph, SetRoundingMode,              \
                  (__m512h a, __m512h b, __m512h c, int rounding), {         \
    TV512_LD_ABC(ph);                                                        \
    out_ = expr;                                                             \
  })

/* mul and fmul share one expression, and so do cmul and fcmul. Each pair therefore gives
   bit-identical results, and a change to one expression changes both names. conj only flips signs,
   so it has no _round form. */
PCH2(mul, TV256_MUL_PCH(va, vb))
PCH2(fmul, TV256_MUL_PCH(va, vb))
PCH2(cmul, TV256_CMUL_PCH(va, vb))
PCH2(fcmul, TV256_CMUL_PCH(va, vb))
PCH3(fmadd, TV256_FMADD_PCH(va, vb, vc))
PCH3(fcmadd, TV256_FCMADD_PCH(va, vb, vc))
TV512_DEF(_mm512_conj_pch, ph, (__m512h a), {
  TV512_LD_A(ph);
  out_ = TV256_CONJ(va);
})
