/* 512-bit conversions between floating-point widths on NEON quarters.
 * Widening (half to float, float to double) is exact; narrowing rounds in
 * the current direction, under a rounding argument (double to float: 8 to
 * 11 choose the direction, any other value keeps the caller's), or under
 * the half-precision control (float to half: bit 2 keeps the caller's
 * direction, otherwise bits 0-1 choose it; a value that is no byte keeps
 * it too). FPCR is the caller's again before any result is stored. The
 * pslo forms fill lanes 8 to 15 with zeros. */
#include "conv512.h"

#define I512 __m512i
#define I256 __m256i

/* Result quarter q of the widening forms. */
#define PS_PD(q) vcvt_f64_f32(vld1_f32(a.__f32 + 2 * (q)))
#define PH_PS(q) vcvt_f32_f16(vld1_f16((const float16_t *)(const void *)a.__u8 + 4 * (q)))
/* Result quarter q (of two) of the narrowing forms. */
#define PD_PS(q) vcombine_f32(vcvt_f32_f64(TV_F64Q(a, 2 * (q))), vcvt_f32_f64(TV_F64Q(a, 2 * (q) + 1)))
#define PS_PH(q)                                                             \
  vreinterpretq_u8_f16(vcombine_f16(vcvt_f16_f32(TV_F32Q(a, 2 * (q))), vcvt_f16_f32(TV_F32Q(a, 2 * (q) + 1))))

/* Float to double. */
#define WIDEN_PS(F_PLAIN, F_MASK, F_MASKZ, name, at, ...)                    \
  F_PLAIN(__m512d, _mm512_##name, (at a __VA_ARGS__)) { TV_RETURN_QUARTERSQ(__m512d, q, PS_PD(q)); } \
  F_MASK(__m512d, _mm512_mask_##name, (__m512d src, __mmask8 k, at a __VA_ARGS__)) { \
    TV_RETURN_QUARTERSQ(__m512d, q, TV_MERGE_QUARTER(src, k, 64, q, PS_PD(q))); \
  }                                                                          \
  F_MASKZ(__m512d, _mm512_maskz_##name, (__mmask8 k, at a __VA_ARGS__)) {    \
    TV_RETURN_QUARTERSQ(__m512d, q, TV_ZERO_QUARTER(k, 64, q, PS_PD(q)));    \
  }
/* A form the family lacks: compiled, never emitted. */
#define NONE(rt, name, params) static inline __attribute__((unused)) rt tv_unused##name params
WIDEN_PS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvtps_pd, __m256)
WIDEN_PS(TV_NEON512_NEITHER, TV_NEON512_BOTH, NONE, cvtpslo_pd, __m512)
WIDEN_PS(TV_NEON512_BOTH, TV_NEON512, TV_NEON512, cvt_roundps_pd, __m256, , int sae)

/* Half to float. */
#define WIDEN_PH(F_PLAIN, F_MASK, F_MASKZ, name, ...)                        \
  F_PLAIN(__m512, _mm512_##name, (I256 a __VA_ARGS__)) { TV_RETURN_QUARTERSQ(__m512, q, PH_PS(q)); } \
  F_MASK(__m512, _mm512_mask_##name, (__m512 src, __mmask16 k, I256 a __VA_ARGS__)) { \
    TV_RETURN_QUARTERSQ(__m512, q, TV_MERGE_QUARTER(src, k, 32, q, PH_PS(q))); \
  }                                                                          \
  F_MASKZ(__m512, _mm512_maskz_##name, (__mmask16 k, I256 a __VA_ARGS__)) {  \
    TV_RETURN_QUARTERSQ(__m512, q, TV_ZERO_QUARTER(k, 32, q, PH_PS(q)));     \
  }
WIDEN_PH(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvtph_ps)
WIDEN_PH(TV_NEON512_BOTH, TV_NEON512, TV_NEON512, cvt_roundph_ps, , int sae)

/* Double to float: the current direction, or a rounding argument. */
#define CURRENT (tv_saved_)
#define ARGUMENT tv_fpcr_for_rounding(tv_saved_, rounding)
#define NARROW_PD(F_PLAIN, F_MASK, F_MASKZ, rt, name, fpcr, ...)             \
  F_PLAIN(rt, _mm512_##name, (__m512d a __VA_ARGS__)) {                      \
    TV_RETURN_UNDER_FPCR(rt, 2, fpcr, q, PD_PS(q));                          \
  }                                                                          \
  F_MASK(rt, _mm512_mask_##name, (rt src, __mmask8 k, __m512d a __VA_ARGS__)) { \
    TV_RETURN_UNDER_FPCR(rt, 2, fpcr, q, TV_MERGE_QUARTER(src, k, 32, q, PD_PS(q))); \
  }                                                                          \
  F_MASKZ(rt, _mm512_maskz_##name, (__mmask8 k, __m512d a __VA_ARGS__)) {    \
    TV_RETURN_UNDER_FPCR(rt, 2, fpcr, q, TV_ZERO_QUARTER(k, 32, q, PD_PS(q))); \
  }
NARROW_PD(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, __m256, cvtpd_ps, CURRENT)
NARROW_PD(TV_NEON512_NEITHER, TV_NEON512_BOTH, NONE, __m512, cvtpd_pslo, CURRENT)
NARROW_PD(TV_NEON512_BOTH, TV_NEON512, TV_NEON512, __m256, cvt_roundpd_ps, ARGUMENT, , int rounding)
NARROW_PD(TV_NEON512_NEITHER, TV_NEON512, NONE, __m512, cvt_roundpd_pslo, ARGUMENT, , int rounding)

/* Float to half, under the control byte (the immediate of cvtps_ph, the
 * rounding argument of cvt_roundps_ph, read alike). */
#define CONTROL tv_fpcr_for_half(tv_saved_, rounding)
#define NARROW_PS(F_PLAIN, F_MASK, F_MASKZ, name)                            \
  F_PLAIN(I256, _mm512_##name, (__m512 a, int rounding)) {                   \
    TV_RETURN_UNDER_FPCR(I256, 2, CONTROL, q, PS_PH(q));                     \
  }                                                                          \
  F_MASK(I256, _mm512_mask_##name, (I256 src, __mmask16 k, __m512 a, int rounding)) { \
    TV_RETURN_UNDER_FPCR(I256, 2, CONTROL, q, TV_MERGE_QUARTER(src, k, 16, q, PS_PH(q))); \
  }                                                                          \
  F_MASKZ(I256, _mm512_maskz_##name, (__mmask16 k, __m512 a, int rounding)) { \
    TV_RETURN_UNDER_FPCR(I256, 2, CONTROL, q, TV_ZERO_QUARTER(k, 16, q, PS_PH(q))); \
  }
NARROW_PS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvtps_ph)
NARROW_PS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512, cvt_roundps_ph)
