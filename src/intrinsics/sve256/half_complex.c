/* 256-bit half-precision complex products and conjugates: eight complex
 * numbers, number i in half lanes 2i (real) and 2i + 1 (imaginary).
 *
 * Each component is rounded twice, as x86 does: the first partial
 * product alone, then the second added to it in one fused step (FCMLA).
 *   mul:  re = ar*br - ai*bi,  im = ai*br + ar*bi      (rotation 90)
 *   cmul: re = ar*br + ai*bi,  im = ai*br - ar*bi      (rotation 270,
 *         a times the conjugate of b)
 * The products take their first partial product from a plain multiply
 * of a by b's real parts, so a zero first step has the sign x86 gives it
 * in every rounding direction (an accumulator of -0.0 would add +0.0 to
 * make -0.0 when rounding down). The fused forms start from c instead:
 * re = (cr + ar*br) - ai*bi, each step fused.
 *
 * conj flips the sign bit of the imaginary parts and copies every other
 * bit (a NaN stays as it is). Masked forms select whole complex numbers
 * (32-bit lanes). */
#include "shapes256.h"
#include "complex_ops.h"

/* Whole complex numbers: r where bit i of k is set, else other. */
static inline svfloat16_t pick_pch(unsigned k, svfloat16_t r, svfloat16_t other) {
  return svreinterpret_f16_u32(svsel(TV256_KPRED(k, 32), svreinterpret_u32_f16(r),
                                     svreinterpret_u32_f16(other)));
}

#define TV256_PCH2(op, expr)                                                 \
  TV256_DEF(_mm256_##op##_pch, ph, (__m256h a, __m256h b), {                 \
    svfloat16_t va = TV256_LD(ph, a), vb = TV256_LD(ph, b);                  \
    out_ = expr;                                                             \
  })                                                                         \
  TV256_DEF(_mm256_mask_##op##_pch, ph, (__m256h src, __mmask8 k, __m256h a, __m256h b), { \
    svfloat16_t va = TV256_LD(ph, a), vb = TV256_LD(ph, b);                  \
    out_ = pick_pch(k, expr, TV256_LD(ph, src));                             \
  })                                                                         \
  TV256_DEF(_mm256_maskz_##op##_pch, ph, (__mmask8 k, __m256h a, __m256h b), { \
    svfloat16_t va = TV256_LD(ph, a), vb = TV256_LD(ph, b);                  \
    out_ = pick_pch(k, expr, TV256_ZERO(ph));                                \
  })
#define TV256_PCH3(op, expr)                                                 \
  TV256_DEF(_mm256_##op##_pch, ph, (__m256h a, __m256h b, __m256h c), {      \
    svfloat16_t va = TV256_LD(ph, a), vb = TV256_LD(ph, b), vc = TV256_LD(ph, c); \
    out_ = expr;                                                             \
  })                                                                         \
  TV256_DEF(_mm256_mask_##op##_pch, ph, (__m256h a, __mmask8 k, __m256h b, __m256h c), { \
    svfloat16_t va = TV256_LD(ph, a), vb = TV256_LD(ph, b), vc = TV256_LD(ph, c); \
    out_ = pick_pch(k, expr, va);                                            \
  })                                                                         \
  TV256_DEF(_mm256_mask3_##op##_pch, ph, (__m256h a, __m256h b, __m256h c, __mmask8 k), { \
    svfloat16_t va = TV256_LD(ph, a), vb = TV256_LD(ph, b), vc = TV256_LD(ph, c); \
    out_ = pick_pch(k, expr, vc);                                            \
  })                                                                         \
  TV256_DEF(_mm256_maskz_##op##_pch, ph, (__mmask8 k, __m256h a, __m256h b, __m256h c), { \
    svfloat16_t va = TV256_LD(ph, a), vb = TV256_LD(ph, b), vc = TV256_LD(ph, c); \
    out_ = pick_pch(k, expr, TV256_ZERO(ph));                                \
  })

TV256_PCH2(mul, TV256_MUL_PCH(va, vb))
TV256_PCH2(fmul, TV256_MUL_PCH(va, vb))
TV256_PCH2(cmul, TV256_CMUL_PCH(va, vb))
TV256_PCH2(fcmul, TV256_CMUL_PCH(va, vb))
TV256_PCH3(fmadd, TV256_FMADD_PCH(va, vb, vc))
TV256_PCH3(fcmadd, TV256_FCMADD_PCH(va, vb, vc))

TV256_DEF(_mm256_conj_pch, ph, (__m256h a), { out_ = TV256_CONJ(TV256_LD(ph, a)); })
TV256_DEF(_mm256_mask_conj_pch, ph, (__m256h src, __mmask8 k, __m256h a), {
  out_ = pick_pch(k, TV256_CONJ(TV256_LD(ph, a)), TV256_LD(ph, src));
})
TV256_DEF(_mm256_maskz_conj_pch, ph, (__mmask8 k, __m256h a), {
  out_ = pick_pch(k, TV256_CONJ(TV256_LD(ph, a)), TV256_ZERO(ph));
})
