/* Half-precision complex products and conjugates as SVE expressions of
 * va, vb (and vc) under pg, shared by the 256-bit and 512-bit forms (the
 * rule: sve256/half_complex.c). A vector holds whole complex numbers,
 * number i in half lanes 2i (real) and 2i + 1 (imaginary). */
#ifndef TV_COMPLEX_OPS_H
#define TV_COMPLEX_OPS_H

#include <arm_sve.h>

static inline svfloat16_t re_times(svbool_t pg, svfloat16_t a, svfloat16_t b) {
  return svmul_x(pg, a, svtrn1(b, b));
}
#define TV256_MUL_PCH(va, vb) svcmla_x(pg, re_times(pg, va, vb), vb, va, 90)
#define TV256_CMUL_PCH(va, vb) svcmla_x(pg, re_times(pg, va, vb), vb, va, 270)
#define TV256_FMADD_PCH(va, vb, vc) svcmla_x(pg, svcmla_x(pg, vc, vb, va, 0), vb, va, 90)
#define TV256_FCMADD_PCH(va, vb, vc) svcmla_x(pg, svcmla_x(pg, vc, vb, va, 0), vb, va, 270)

/* The conjugate flips the sign bit of each imaginary lane and copies
 * every other bit, as x86's XOR does (a NaN stays as it is). */
#define TV256_CONJ(va)                                                       \
  svreinterpret_f16_u16(sveor_n_u16_m(svtrn1_b16(svpfalse_b(), pg), svreinterpret_u16_f16(va), 0x8000))

#endif
