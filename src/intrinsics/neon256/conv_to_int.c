/* 256-bit floating-point to integer conversions on two 128-bit halves,
 * with x86's results for every lane: cvt rounds in the caller's direction
 * (FPCR is read by the rounding instruction, never written), cvtt toward
 * zero; then a NaN, an infinity or a value out of the destination's range
 * gives the integer indefinite value (0x80000000... for signed results,
 * all ones for unsigned ones) and a value rounded to zero or -0 gives 0.
 * Floats go to 64-bit integers through exact doubles. */
#include "conv_neon.h"
#include "tv_to_int.h"

/* The two roundings: current direction (frinti) or toward zero (frintz). */
#define TV_RND_cvt(view, x) vrndiq_##view(x)
#define TV_RND_cvtt(view, x) vrndq_##view(x)

/* Half h of each conversion, R the rounding. Floats to 64-bit integers
 * take floats 2h and 2h + 1 of the 128-bit source. */
#define TV_PS_I32(R, a) tv_integral_f32_i32(TV_RND_##R(f32, TV_HQ(f32, a, h)))
#define TV_PS_U32(R, a) tv_integral_f32_u32(TV_RND_##R(f32, TV_HQ(f32, a, h)))
#define TV_PD_I64(R, a) tv_integral_f64_i64(TV_RND_##R(f64, TV_HQ(f64, a, h)))
#define TV_PD_U64(R, a) tv_integral_f64_u64(TV_RND_##R(f64, TV_HQ(f64, a, h)))
#define TV_PS_WIDE(a) (h ? vcvt_high_f64_f32(tv_q_f32(a)) : vcvt_f64_f32(vget_low_f32(tv_q_f32(a))))
#define TV_PS_I64(R, a) tv_integral_f64_i64(TV_RND_##R(f64, TV_PS_WIDE(a)))
#define TV_PS_U64(R, a) tv_integral_f64_u64(TV_RND_##R(f64, TV_PS_WIDE(a)))
/* Doubles to 32-bit integers: both halves joined into one 128-bit result. */
#define TV_PD_32(R, to, v, a)                                                \
  vcombine_##v(tv_integral_f64_##to(TV_RND_##R(f64, TV_HQ(f64, a, 0))),      \
               tv_integral_f64_##to(TV_RND_##R(f64, TV_HQ(f64, a, 1))))

#define N2 TV_NEON256
/* Both roundings of one conversion, with their masked forms. */
#define TV_TO_INT(src, to, rt, at, width, Q)                                 \
  TV_CV3(N2, N2, N2, cvt##src##_##to, rt, at, __mmask8, width, Q(cvt, a))    \
  TV_CV3(N2, N2, N2, cvtt##src##_##to, rt, at, __mmask8, width, Q(cvtt, a))
TV_TO_INT(ps, epi32, __m256i, __m256, 32, TV_PS_I32)
TV_TO_INT(ps, epu32, __m256i, __m256, 32, TV_PS_U32)
TV_TO_INT(ps, epi64, __m256i, __m128, 64, TV_PS_I64)
TV_TO_INT(ps, epu64, __m256i, __m128, 64, TV_PS_U64)
TV_TO_INT(pd, epi64, __m256i, __m256d, 64, TV_PD_I64)
TV_TO_INT(pd, epu64, __m256i, __m256d, 64, TV_PD_U64)

#define TV_PD_TO_32(to, v, x86to)                                            \
  TV_CN3(N2, N2, N2, cvtpd_##x86to, __m128i, __m256d, __mmask8, 32, 16, TV_AS_U8(TV_PD_32(cvt, to, v, a))) \
  TV_CN3(N2, N2, N2, cvttpd_##x86to, __m128i, __m256d, __mmask8, 32, 16, TV_AS_U8(TV_PD_32(cvtt, to, v, a)))
TV_PD_TO_32(i32, s32, epi32)
TV_PD_TO_32(u32, u32, epu32)
