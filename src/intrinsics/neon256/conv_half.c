/* 256-bit conversions between single and half precision on two 128-bit
 * halves. Half to single is exact. Single to half rounds in the direction
 * the control names, read as x86 reads its byte: bit 2 set keeps the
 * caller's, otherwise bits 0 and 1 choose nearest, down, up or toward
 * zero, and bits 3 to 7 do not matter; a control that is no byte at all
 * (above 255, or negative) keeps the caller's direction. FPCR is set for
 * both halves' narrowing at once, only when the direction differs, and
 * is back as the caller had it before the function returns. */
#include "conv_neon.h"
#include "tv_fp_round.h"

#define TV_PH_PS(a)                                                          \
  vcvt_f32_f16(h ? vget_high_f16(vreinterpretq_f16_u8(tv_q_u8(a)))           \
                 : vget_low_f16(vreinterpretq_f16_u8(tv_q_u8(a))))
TV_CV3(TV_NEON256_ONLY, TV_NEON256, TV_NEON256, cvtph_ps, __m256, __m128i, __mmask8, 32, TV_PH_PS(a))

/* The eight floats of a as halves, under the control `rounding`. */
static inline uint8x16_t tv_ps_ph(const __m256 *a, int rounding) {
  float32x4_t lo = TV_HQ(f32, *a, 0), hi = TV_HQ(f32, *a, 1);
  float16x8_t r = TV_UNDER_FPCR(tv_fpcr_for_half(tv_saved_, rounding), float16x8_t,
                                vcvt_high_f16_f32(vcvt_f16_f32(lo), hi), lo, hi);
  return vreinterpretq_u8_f16(r);
}

TV_NEON256(__m128i, _mm256_cvtps_ph, (__m256 a, int imm)) { return tv_m128_u8(tv_ps_ph(&a, imm)); }
TV_NEON256(__m128i, _mm256_mask_cvtps_ph, (__m128i src, __mmask8 k, __m256 a, int imm)) {
  return tv_m128_u8(tv_cv_merge128(tv_q_u8(src), k, 16, 16, tv_ps_ph(&a, imm)));
}
TV_NEON256(__m128i, _mm256_maskz_cvtps_ph, (__mmask8 k, __m256 a, int imm)) {
  return tv_m128_u8(tv_cv_zero128(k, 16, tv_ps_ph(&a, imm)));
}
/* The rounding argument's bit 3 (no exceptions) changes nothing here. */
TV_NEON256_ONLY(__m128i, _mm256_mask_cvt_roundps_ph, (__m128i src, __mmask8 k, __m256 a, int rounding)) {
  return tv_m128_u8(tv_cv_merge128(tv_q_u8(src), k, 16, 16, tv_ps_ph(&a, rounding)));
}
TV_NEON256(__m128i, _mm256_maskz_cvt_roundps_ph, (__mmask8 k, __m256 a, int rounding)) {
  return tv_m128_u8(tv_cv_zero128(k, 16, tv_ps_ph(&a, rounding)));
}
