/* 1/sqrt(a) of half lanes rounded once, in the caller's direction, shared
 * by the 256-bit and 512-bit rsqrt_ph (the NEON _mm_rsqrt_ph computes the
 * same steps on 128-bit vectors).
 *
 * The lanes go to single precision (exact), where the square root and the
 * quotient land within about 2^-22 (relative) of the exact value whatever
 * the direction.
 * No half midpoint lies that close to 1/sqrt(a) for any half a (the
 * nearest is 2^-21.4 away), so v, the quotient rounded to the nearest
 * half value by its bits, is the half value nearest the exact result. The
 * fused a * v * v - 1 (v * v is exact) has the sign of v - 1/sqrt(a)
 * exactly, and the quotient is replaced by v moved one single-precision
 * step toward the exact result (v itself where that is exact): no half
 * boundary separates the two, so narrowing rounds it in any direction as
 * the exact value would be rounded. Computing in half precision instead
 * rounds twice (square root, then quotient) and misses by one unit for
 * about a quarter of the inputs; single precision without the fix misses
 * 15 inputs under each directed mode.
 *
 * Zeros, infinities and NaNs keep the quotient's value (their fused term
 * is a NaN): +0 gives +inf, -0 -inf, +inf +0, negatives and NaNs NaN. */
#ifndef TV_RSQRT_PH_KERNEL_H
#define TV_RSQRT_PH_KERNEL_H

#include <arm_sve.h>

static inline svfloat32_t tv_rsqrt_once_f32(svbool_t pg, svfloat32_t a) {
  svfloat32_t q = svdiv_x(pg, svdup_n_f32(1.0f), svsqrt_x(pg, a));
  svuint32_t v = svand_x(pg, svadd_x(pg, svreinterpret_u32(q), 0x1000u), ~0x1FFFu);
  svfloat32_t vf = svreinterpret_f32(v);
  svfloat32_t t = svmla_x(pg, svdup_n_f32(-1.0f), a, svmul_x(pg, vf, vf));
  v = svsub_m(svcmpgt(pg, t, 0.0f), v, 1u); /* exact value below v */
  v = svadd_m(svcmplt(pg, t, 0.0f), v, 1u); /* above v */
  return svreinterpret_f32(v);
}

/* pg governs half lanes; as a predicate of 32-bit lanes it governs the
 * same bytes (its bit for each lane's first byte). Even lanes sit in the
 * low halves of the 32-bit containers the conversions read and write. */
static inline svfloat16_t tv_rsqrt_ph_sve(svbool_t pg, svfloat16_t a) {
  svfloat32_t even = svcvt_f32_f16_x(pg, a);
  svfloat32_t odd = svcvt_f32_f16_x(pg, svtrn2(a, a));
  svfloat16_t re = svcvt_f16_f32_x(pg, tv_rsqrt_once_f32(pg, even));
  svfloat16_t ro = svcvt_f16_f32_x(pg, tv_rsqrt_once_f32(pg, odd));
  return svtrn1(re, ro);
}

#endif
