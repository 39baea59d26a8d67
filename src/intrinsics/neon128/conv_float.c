/* Conversions between half, single and double precision. Narrowing
 * rounds in the current direction, or for the half-precision forms in
 * the direction their rounding operand selects. */
#include "tv_fp_round.h"
#include "tv_neon.h"

TROVEC_API __m128d _mm_cvtps_pd(__m128 a) { return tv_m128_f64(vcvt_f64_f32(vget_low_f32(tv_q_f32(a)))); }
TROVEC_API __m128 _mm_cvtpd_ps(__m128d a) {
  return tv_m128_f32(vcombine_f32(vcvt_f32_f64(tv_q_f64(a)), vdup_n_f32(0)));
}
TROVEC_API __m128d _mm_cvtss_sd(__m128d a, __m128 b) {
  a.__f64[0] = b.__f32[0];
  return a;
}
TROVEC_API __m128 _mm_cvtsd_ss(__m128 a, __m128d b) {
  a.__f32[0] = (float)b.__f64[0];
  return a;
}

TROVEC_API __m128 _mm_cvtph_ps(__m128i a) {
  return tv_m128_f32(vcvt_f32_f16(vreinterpret_f16_u16(vget_low_u16(tv_q_u16(a)))));
}
TROVEC_API float _cvtsh_ss(unsigned short a) {
  return vgetq_lane_f32(vcvt_f32_f16(vreinterpret_f16_u16(vdup_n_u16(a))), 0);
}

TROVEC_API __m128i _mm_cvtps_ph(__m128 a, int rounding) {
  __m128i r = _mm_setzero_si128();
  r.__u64[0] = vget_lane_u64(vreinterpret_u64_f16(tv_narrow_to_half(tv_q_f32(a), rounding)), 0);
  return r;
}
TROVEC_API unsigned short _cvtss_sh(float a, int rounding) {
  return vget_lane_u16(vreinterpret_u16_f16(tv_narrow_to_half(vdupq_n_f32(a), rounding)), 0);
}
