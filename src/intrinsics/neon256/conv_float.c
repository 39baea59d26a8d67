/* 256-bit integer to floating-point and precision conversions on two
 * 128-bit halves. Each lane rounds once, in the caller's direction
 * (the conversion instructions read FPCR; nothing writes it), or is exact
 * (32-bit integers and floats to doubles). A 64-bit integer becomes a
 * float in one rounding, by the scalar conversion (NEON has no vector
 * one), never through a double. */
#include "conv_neon.h"

#define TV_I32_PS(a) vcvtq_f32_s32(TV_HQ(s32, a, h))
#define TV_I32_PD(a) vcvtq_f64_s64(h ? vmovl_high_s32(tv_q_s32(a)) : vmovl_s32(vget_low_s32(tv_q_s32(a))))
#define TV_U32_PD(a) vcvtq_f64_u64(h ? vmovl_high_u32(tv_q_u32(a)) : vmovl_u32(vget_low_u32(tv_q_u32(a))))
#define TV_I64_PD(a) vcvtq_f64_s64(TV_HQ(s64, a, h))
#define TV_U64_PD(a) vcvtq_f64_u64(TV_HQ(u64, a, h))
#define TV_PS_PD(a) (h ? vcvt_high_f64_f32(tv_q_f32(a)) : vcvt_f64_f32(vget_low_f32(tv_q_f32(a))))

/* Four 64-bit integers, each rounded once to a float. */
#define TV_I64_PS(T, a)                                                      \
  ({                                                                         \
    float32x4_t r_ = {(float)(T)(a).__u64[0], (float)(T)(a).__u64[1],        \
                      (float)(T)(a).__u64[2], (float)(T)(a).__u64[3]};       \
    vreinterpretq_u8_f32(r_);                                                \
  })
/* Four doubles narrowed to floats. */
#define TV_PD_PS(a)                                                          \
  vreinterpretq_u8_f32(vcvt_high_f32_f64(vcvt_f32_f64(TV_HQ(f64, a, 0)), TV_HQ(f64, a, 1)))

#define N2 TV_NEON256
#define NO TV_NEON256_ONLY
#define NONE TV_CV_NONE
#define K8 __mmask8

TV_CV3(N2, NO, N2, cvtepi32_ps, __m256, __m256i, K8, 32, TV_I32_PS(a))
TV_CV3(NONE, N2, N2, cvtepi32_pd, __m256d, __m128i, K8, 64, TV_I32_PD(a))
TV_CV3(N2, N2, N2, cvtepu32_pd, __m256d, __m128i, K8, 64, TV_U32_PD(a))
TV_CV3(N2, N2, N2, cvtepi64_pd, __m256d, __m256i, K8, 64, TV_I64_PD(a))
TV_CV3(N2, N2, N2, cvtepu64_pd, __m256d, __m256i, K8, 64, TV_U64_PD(a))
TV_CV3(N2, NONE, NONE, cvtps_pd, __m256d, __m128, K8, 64, TV_PS_PD(a))
TV_CN3(N2, N2, N2, cvtepi64_ps, __m128, __m256i, K8, 32, 16, TV_I64_PS(int64_t, a))
TV_CN3(N2, N2, N2, cvtepu64_ps, __m128, __m256i, K8, 32, 16, TV_I64_PS(uint64_t, a))
TV_CN3(N2, N2, N2, cvtpd_ps, __m128, __m256d, K8, 32, 16, TV_PD_PS(a))
