/* 512-bit float-to-integer conversions under a rounding argument, on NEON
 * quarters. The argument picks the rounding instruction (8 nearest, 9
 * down, 10 up, 11 toward zero, 4 the direction FPCR names), so FPCR is
 * never written. Every lane x86 defines is x86's: a NaN, an infinity or a
 * rounded value outside the destination gives the most negative integer
 * (signed) or all ones (unsigned), tested on the rounded value.
 *
 * An argument naming no direction converts no lane: ordinary lanes give
 * 0, while lanes beyond the range keep a fixed value (signed 32- and
 * 64-bit from floats of the same width: all ones from 2^31 or 2^63 up;
 * doubles to signed 32-bit: 0x80000000 outside [-2^31, 2^31); unsigned:
 * all ones above 2^32 for floats, from 2^32 or 2^64 up for doubles).
 *
 * The truncating forms convert toward zero whatever their exception
 * argument holds. */
#include "conv512.h"

/* Kernels: one loop per direction, the lane rules branch-free. */
#define ALL_Q(n, body)                                                       \
  for (int q = 0; q < n; q++) { body; }

TV_NEON512_BOTH(__m512i, _mm512_cvt_roundps_epi32, (__m512 a, int rounding)) {
  __m512i r;
#define S32F(d)                                                              \
  ALL_Q(4, float32x4_t x = TV_F32Q(a, q);                                    \
        TV_PUT_QUARTERQ(r, q, (d) ? tv_integral_f32_i32(tv_rint_f32(x, d))   \
                                  : vreinterpretq_s32_u32(vcgeq_f32(x, vdupq_n_f32(0x1p31f)))))
  TV_BY_DIRECTION(rounding, S32F)
  return r;
}
TV_NEON512_BOTH(__m512i, _mm512_cvt_roundpd_epi64, (__m512d a, int rounding)) {
  __m512i r;
#define S64D(d)                                                              \
  ALL_Q(4, float64x2_t x = TV_F64Q(a, q);                                    \
        TV_PUT_QUARTERQ(r, q, (d) ? tv_integral_f64_i64(tv_rint_f64(x, d))   \
                                  : vreinterpretq_s64_u64(vcgeq_f64(x, vdupq_n_f64(0x1p63)))))
  TV_BY_DIRECTION(rounding, S64D)
  return r;
}
TV_NEON512_NEITHER(__m512i, _mm512_cvt_roundps_epu32, (__m512 a, int rounding)) {
  __m512i r;
#define U32F(d)                                                              \
  ALL_Q(4, float32x4_t x = TV_F32Q(a, q);                                    \
        TV_PUT_QUARTERQ(r, q, (d) ? tv_integral_f32_u32(tv_rint_f32(x, d))   \
                                  : vcgtq_f32(x, vdupq_n_f32(0x1p32f))))
  TV_BY_DIRECTION(rounding, U32F)
  return r;
}
TV_NEON512_NEITHER(__m512i, _mm512_cvt_roundpd_epu64, (__m512d a, int rounding)) {
  __m512i r;
#define U64D(d)                                                              \
  ALL_Q(4, float64x2_t x = TV_F64Q(a, q);                                    \
        TV_PUT_QUARTERQ(r, q, (d) ? tv_integral_f64_u64(tv_rint_f64(x, d))   \
                                  : vcgeq_f64(x, vdupq_n_f64(0x1p64))))
  TV_BY_DIRECTION(rounding, U64D)
  return r;
}
/* Doubles to 32-bit lanes: result quarter h from source quarters 2h and
 * 2h + 1. */
static inline int32x2_t s32d_invalid(float64x2_t x) {
  uint64x2_t out = vorrq_u64(vcgeq_f64(x, vdupq_n_f64(0x1p31)), vcltq_f64(x, vdupq_n_f64(-0x1p31)));
  return vreinterpret_s32_u32(vshl_n_u32(vmovn_u64(vshrq_n_u64(out, 63)), 31));
}
TV_NEON512_NEITHER(__m256i, _mm512_cvt_roundpd_epi32, (__m512d a, int rounding)) {
  __m256i r;
#define S32D_LANE(d, x) ((d) ? tv_integral_f64_i32(tv_rint_f64(x, d)) : s32d_invalid(x))
#define S32D(d)                                                              \
  ALL_Q(2, TV_PUT_QUARTERQ(r, q, vcombine_s32(S32D_LANE(d, TV_F64Q(a, 2 * q)),  \
                                              S32D_LANE(d, TV_F64Q(a, 2 * q + 1)))))
  TV_BY_DIRECTION(rounding, S32D)
  return r;
}
TV_NEON512_NEITHER(__m256i, _mm512_cvt_roundpd_epu32, (__m512d a, int rounding)) {
  __m256i r;
#define U32D_LANE(d, x)                                                      \
  ((d) ? tv_integral_f64_u32(tv_rint_f64(x, d)) : vmovn_u64(vcgeq_f64(x, vdupq_n_f64(0x1p32))))
#define U32D(d)                                                              \
  ALL_Q(2, TV_PUT_QUARTERQ(r, q, vcombine_u32(U32D_LANE(d, TV_F64Q(a, 2 * q)),  \
                                              U32D_LANE(d, TV_F64Q(a, 2 * q + 1)))))
  TV_BY_DIRECTION(rounding, U32D)
  return r;
}
/* Floats to 64-bit lanes: widened exactly, then the double kernels. */
TV_NEON512_BOTH(__m512i, _mm512_cvt_roundps_epi64, (__m256 a, int rounding)) {
  return _mm512_cvt_roundpd_epi64(tv_widen_ps256(a), rounding);
}
TV_NEON512_NEITHER(__m512i, _mm512_cvt_roundps_epu64, (__m256 a, int rounding)) {
  return _mm512_cvt_roundpd_epu64_neon(tv_widen_ps256(a), rounding);
}

/* Truncating forms: the kernels toward zero; the exception argument is
 * not read. Masked forms merge the whole result. */
#define TRUNC(rt, from, to, kt, width, at, kernel)                           \
  TV_NEON512_NEITHER(rt, _mm512_cvtt_round##from##_##to, (at a, int sae)) {  \
    (void)sae;                                                               \
    return kernel(a, 11);                                                    \
  }                                                                          \
  TV_CONV512_MASK_PAIR(TV_NEON512_BOTH, rt, cvtt_round##from##_##to, kt, width, at, sae, kernel(a, 11))
TRUNC(__m512i, ps, epi32, __mmask16, 32, __m512, _mm512_cvt_roundps_epi32)
TRUNC(__m512i, ps, epu32, __mmask16, 32, __m512, _mm512_cvt_roundps_epu32_neon)
TRUNC(__m512i, ps, epi64, __mmask8, 64, __m256, _mm512_cvt_roundps_epi64)
TRUNC(__m512i, ps, epu64, __mmask8, 64, __m256, _mm512_cvt_roundps_epu64_neon)
TRUNC(__m256i, pd, epi32, __mmask8, 32, __m512d, _mm512_cvt_roundpd_epi32_neon)
TRUNC(__m256i, pd, epu32, __mmask8, 32, __m512d, _mm512_cvt_roundpd_epu32_neon)
TRUNC(__m512i, pd, epu64, __mmask8, 64, __m512d, _mm512_cvt_roundpd_epu64_neon)
/* Doubles to signed 64-bit: the masked forms take the exported
 * truncation, whose NaN lanes are x86's 0x8000000000000000 too. */
TV_NEON512_NEITHER(__m512i, _mm512_cvtt_roundpd_epi64, (__m512d a, int sae)) {
  (void)sae;
  return _mm512_cvt_roundpd_epi64(a, 11);
}
TV_NEON512_BOTH(__m512i, _mm512_mask_cvtt_roundpd_epi64, (__m512i src, __mmask8 k, __m512d a, int sae)) {
  __m512i v = _mm512_cvtt_roundpd_epi64(a, sae);
  TV_RETURN_MERGED512(__m512i, src, k, 64, v);
}
TV_NEON512_BOTH(__m512i, _mm512_maskz_cvtt_roundpd_epi64, (__mmask8 k, __m512d a, int sae)) {
  __m512i v = _mm512_cvtt_roundpd_epi64(a, sae);
  TV_RETURN_ZEROED512(__m512i, k, 64, v);
}
