/* 512-bit multiplications on both pieces: the integer products (the
 * 256-bit forms' kernels, sve256/int_mul_kernels.h), the float, double
 * and half products, rounded once in the caller's direction or the one a
 * rounding argument names, and the bfloat16 dot product (the 256-bit
 * kernel: nearest-even with flush-to-zero whatever the caller's FPCR).
 *
 * mul_round_pd and mul_round_ps decode their argument by bits 0-2 in
 * libtrovec with 5 down and 6 and 7 toward zero, as the other _round
 * forms do for 0-3 (libtrovec512 keeps the caller's direction for 4-7). */
#include "shapes512.h"
#include "../sve256/int_mul_kernels.h"
#include "../sve256/bf16_dot_kernel.h"

#define INT2(name, sfx, expr)                                                \
  TV512_DEF(_mm512_##name, sfx, (__m512i a, __m512i b), {                    \
    TV512_LD_AB(sfx);                                                        \
    out_ = (expr);                                                           \
  })

INT2(mul_epi32, epi64, svmul_x(pg, svextw_x(pg, va), svextw_x(pg, vb)))
INT2(mul_epu32, epu64, svmul_x(pg, svand_x(pg, va, 0xFFFFFFFFu), svand_x(pg, vb, 0xFFFFFFFFu)))
INT2(mulhi_epi16, epi16, svmulh_x(pg, va, vb))
INT2(mulhi_epu16, epu16, svmulh_x(pg, va, vb))
INT2(mulhrs_epi16, epi16, mulhrs16(tv_pg512(32), va, vb))
INT2(mullo_epi16, epi16, svmul_x(pg, va, vb))
INT2(mullo_epi32, epi32, svmul_x(pg, va, vb))
INT2(mullo_epi64, epi64, svmul_x(pg, va, vb))
INT2(mullox_epi64, epi64, svmul_x(pg, va, vb))

#if TV_BUILD_512
#define TV512_SET_MUL SetRoundingMode
#else
#define TV512_SET_MUL SetRoundingModeB
#endif

TV512_BINARY_PLAIN(mul, ps, svmul_x(pg, va, vb))
TV512_BINARY_PLAIN(mul, pd, svmul_x(pg, va, vb))
TV512_BINARY_PLAIN(mul, ph, svmul_x(pg, va, vb))
TV512_BINARY_ROUND_PLAIN(mul, ps, TV512_SET_MUL, svmul_x(pg, va, vb))
TV512_BINARY_ROUND_PLAIN(mul, pd, TV512_SET_MUL, svmul_x(pg, va, vb))
TV512_BINARY_ROUND_PLAIN(mul, ph, SetRoundingMode, svmul_x(pg, va, vb))

TV512_DEF(_mm512_dpbf16_ps, ps, (__m512 src, __m512bh a, __m512bh b), {
  const size_t at = (size_t)h * TV5_PBYTES;
  out_ = dpbf16(pg, tv_pg512(16), src.__u8 + at, a.__u8 + at, b.__u8 + at);
})
