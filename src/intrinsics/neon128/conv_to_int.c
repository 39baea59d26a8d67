/* Floating point to integer, rounding in the current direction or
 * truncating. A value that is NaN, infinite or out of the destination's
 * range after rounding gives the integer indefinite value (the most
 * negative integer), as on x86. */
#include "tv_to_int.h"

/* Current direction. */
TROVEC_API __m128i _mm_cvtps_epi32(__m128 a) {
  return tv_m128_s32(tv_integral_f32_i32(vrndiq_f32(tv_q_f32(a))));
}
TROVEC_API __m64 _mm_cvtpd_pi32(__m128d a) {
  return tv_m64_s32(tv_integral_f64_i32(vrndiq_f64(tv_q_f64(a))));
}
TROVEC_API __m128i _mm_cvtpd_epi32(__m128d a) { return _mm_movpi64_epi64(_mm_cvtpd_pi32(a)); }
TROVEC_API __m64 _mm_cvtps_pi32(__m128 a) { return _mm_movepi64_pi64(_mm_cvtps_epi32(a)); }
TROVEC_API __m64 _mm_cvt_ps2pi(__m128 a) { return _mm_cvtps_pi32(a); }
TROVEC_API int _mm_cvtss_si32(__m128 a) { return _mm_cvtps_epi32(a).__i32[0]; }
TROVEC_API int _mm_cvt_ss2si(__m128 a) { return _mm_cvtss_si32(a); }
TROVEC_API long long _mm_cvtss_si64(__m128 a) { return _mm_cvt_roundss_si64(a, _MM_FROUND_CUR_DIRECTION); }
TROVEC_API int _mm_cvtsd_si32(__m128d a) { return _mm_cvtsd_i32(a); }
TROVEC_API long long _mm_cvtsd_si64(__m128d a) { return _mm_cvtpd_epi64(a).__i64[0]; }
TROVEC_API long long _mm_cvtsd_si64x(__m128d a) { return _mm_cvtsd_si64(a); }

/* As x86 builds them: the 32-bit conversion (indefinite value included),
 * then signed saturation to 16 and to 8 bits. */
TROVEC_API __m64 _mm_cvtps_pi16(__m128 a) {
  return tv_m64_s16(vqmovn_s32(tv_q_s32(_mm_cvtps_epi32(a))));
}
TROVEC_API __m64 _mm_cvtps_pi8(__m128 a) {
  int8x8_t bytes = vqmovn_s16(vcombine_s16(tv_d_s16(_mm_cvtps_pi16(a)), vdup_n_s16(0)));
  return tv_m64_s8(bytes);
}

/* Truncating. */
TROVEC_API __m128i _mm_cvttps_epi32(__m128 a) {
  return tv_m128_s32(tv_integral_f32_i32(vrndq_f32(tv_q_f32(a))));
}
TROVEC_API __m64 _mm_cvttpd_pi32(__m128d a) {
  return tv_m64_s32(tv_integral_f64_i32(vrndq_f64(tv_q_f64(a))));
}
TROVEC_API __m128i _mm_cvttpd_epi32(__m128d a) { return _mm_movpi64_epi64(_mm_cvttpd_pi32(a)); }
TROVEC_API __m64 _mm_cvttps_pi32(__m128 a) { return _mm_movepi64_pi64(_mm_cvttps_epi32(a)); }
TROVEC_API __m64 _mm_cvtt_ps2pi(__m128 a) { return _mm_cvttps_pi32(a); }
TROVEC_API int _mm_cvttss_si32(__m128 a) { return tv_integral_to_i32(__builtin_trunc(a.__f32[0])); }
TROVEC_API int _mm_cvtt_ss2si(__m128 a) { return _mm_cvttps_epi32(a).__i32[0]; }
TROVEC_API long long _mm_cvttss_si64(__m128 a) { return tv_integral_to_i64(__builtin_trunc(a.__f32[0])); }
TROVEC_API int _mm_cvttsd_si32(__m128d a) { return tv_integral_to_i32(__builtin_trunc(a.__f64[0])); }
TROVEC_API long long _mm_cvttsd_si64(__m128d a) { return tv_integral_to_i64(__builtin_trunc(a.__f64[0])); }
TROVEC_API long long _mm_cvttsd_si64x(__m128d a) { return _mm_cvttsd_si64(a); }
