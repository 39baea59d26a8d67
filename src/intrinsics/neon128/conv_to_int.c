/* Floating point to integer, rounding in the current direction or
 * truncating. A value that is NaN, infinite or out of the destination's
 * range after rounding gives the integer indefinite value (the most
 * negative integer), as on x86. */
#include "tv_neon.h"

#define TV_TWO31F 2147483648.0f

/* The saturating conversion gives INT32_MIN below the range already;
 * NaN (0) and values from 2^31 up (INT32_MAX) need correcting. */
static inline int32x4_t integral_f32_to_i32(float32x4_t r) {
  uint32x4_t bad = vmvnq_u32(vcltq_f32(r, vdupq_n_f32(TV_TWO31F)));
  return vbslq_s32(bad, vdupq_n_s32(INT32_MIN), vcvtq_s32_f32(r));
}
/* Doubles: every integral value in [-2^31, 2^31 - 1] fits, nothing else
 * (2^31 - 0.5 rounding up included). */
static inline int32x2_t integral_f64_to_i32(float64x2_t r) {
  uint64x2_t ok = vandq_u64(vcgeq_f64(r, vdupq_n_f64(-2147483648.0)),
                            vcleq_f64(r, vdupq_n_f64(2147483647.0)));
  int32x2_t v = vmovn_s64(vcvtq_s64_f64(r));
  return vbsl_s32(vmovn_u64(ok), v, vdup_n_s32(INT32_MIN));
}
static inline int32_t integral_to_i32(double r) {
  return r >= -2147483648.0 && r <= 2147483647.0 ? (int32_t)r : INT32_MIN;
}
static inline int64_t integral_to_i64(double r) {
  return r >= -0x1p63 && r < 0x1p63 ? (int64_t)r : INT64_MIN;
}

/* Current direction. */
TROVEC_API __m128i _mm_cvtps_epi32(__m128 a) {
  return tv_m128_s32(integral_f32_to_i32(vrndiq_f32(tv_q_f32(a))));
}
TROVEC_API __m64 _mm_cvtpd_pi32(__m128d a) {
  return tv_m64_s32(integral_f64_to_i32(vrndiq_f64(tv_q_f64(a))));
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
  return tv_m128_s32(integral_f32_to_i32(vrndq_f32(tv_q_f32(a))));
}
TROVEC_API __m64 _mm_cvttpd_pi32(__m128d a) {
  return tv_m64_s32(integral_f64_to_i32(vrndq_f64(tv_q_f64(a))));
}
TROVEC_API __m128i _mm_cvttpd_epi32(__m128d a) { return _mm_movpi64_epi64(_mm_cvttpd_pi32(a)); }
TROVEC_API __m64 _mm_cvttps_pi32(__m128 a) { return _mm_movepi64_pi64(_mm_cvttps_epi32(a)); }
TROVEC_API __m64 _mm_cvtt_ps2pi(__m128 a) { return _mm_cvttps_pi32(a); }
TROVEC_API int _mm_cvttss_si32(__m128 a) { return integral_to_i32(__builtin_trunc(a.__f32[0])); }
TROVEC_API int _mm_cvtt_ss2si(__m128 a) { return _mm_cvttps_epi32(a).__i32[0]; }
TROVEC_API long long _mm_cvttss_si64(__m128 a) { return integral_to_i64(__builtin_trunc(a.__f32[0])); }
TROVEC_API int _mm_cvttsd_si32(__m128d a) { return integral_to_i32(__builtin_trunc(a.__f64[0])); }
TROVEC_API long long _mm_cvttsd_si64(__m128d a) { return integral_to_i64(__builtin_trunc(a.__f64[0])); }
TROVEC_API long long _mm_cvttsd_si64x(__m128d a) { return _mm_cvttsd_si64(a); }
