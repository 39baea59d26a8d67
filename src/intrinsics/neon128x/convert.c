/* Unsigned and 64-bit integer conversions of the 128-bit AVX-512 set:
 * integers to floating point, floating point to 64-bit and unsigned
 * integers (rounded in the current direction or truncated), their scalar
 * forms, and the saturating narrowings of integer lanes.
 *
 * Floating point to integer follows x86: a NaN, an infinity or a value
 * whose integral value does not fit gives the destination's invalid value,
 * the most negative integer for signed destinations and all ones for
 * unsigned ones. A value that rounds to -0 converts to 0. */
#include "ext_common.h"
#include "tv_to_int.h"

/* ---- integers to floating point ---------------------------------------- */

TROVEC_API __m128d _mm_cvtepu32_pd(__m128i a) {
  return tv_m128_f64(vcvtq_f64_u64(vmovl_u32(vget_low_u32(tv_q_u32(a)))));
}
TROVEC_API __m128d _mm_cvtepu64_pd(__m128i a) { return tv_m128_f64(vcvtq_f64_u64(tv_q_u64(a))); }
/* Straight to single precision: one rounding per lane. */
TROVEC_API __m128 _mm_cvtepu64_ps(__m128i a) {
  __m128 r = {0};
  r.__f32[0] = (float)a.__u64[0];
  r.__f32[1] = (float)a.__u64[1];
  return r;
}

#define TV_SCALAR_FROM_INT(name, vt, lane, it)                               \
  TROVEC_API vt name(vt a, it b) {                                           \
    a.lane[0] = b;                                                           \
    return a;                                                                \
  }
TV_SCALAR_FROM_INT(_mm_cvti32_sd, __m128d, __f64, int)
TV_SCALAR_FROM_INT(_mm_cvti64_sd, __m128d, __f64, long long)
TV_SCALAR_FROM_INT(_mm_cvtu32_sd, __m128d, __f64, unsigned)
TV_SCALAR_FROM_INT(_mm_cvtu64_sd, __m128d, __f64, unsigned long long)
TV_SCALAR_FROM_INT(_mm_cvti32_ss, __m128, __f32, int)
TV_SCALAR_FROM_INT(_mm_cvti64_ss, __m128, __f32, long long)
TV_SCALAR_FROM_INT(_mm_cvtu32_ss, __m128, __f32, unsigned)
TV_SCALAR_FROM_INT(_mm_cvtu64_ss, __m128, __f32, unsigned long long)

/* ---- packed floating point to integer ----------------------------------- */

/* Float lanes 0 and 1, widened exactly. */
static inline float64x2_t tv_low_f32_f64(float32x4_t r) { return vcvt_f64_f32(vget_low_f32(r)); }

/* cvt: current direction (frinti); cvtt: toward zero (frintz). */
#define TV_PACKED_TO_INT(round, cvt)                                         \
  TROVEC_API __m128i _mm_##cvt##pd_epi64(__m128d a) {                        \
    return tv_m128_s64(tv_integral_f64_i64(round##_f64(tv_q_f64(a))));           \
  }                                                                          \
  TROVEC_API __m128i _mm_##cvt##pd_epu64(__m128d a) {                        \
    return tv_m128_u64(tv_integral_f64_u64(round##_f64(tv_q_f64(a))));           \
  }                                                                          \
  TROVEC_API __m128i _mm_##cvt##pd_epu32(__m128d a) {                        \
    return tv_m128_u32(vcombine_u32(tv_integral_f64_u32(round##_f64(tv_q_f64(a))), vdup_n_u32(0))); \
  }                                                                          \
  TROVEC_API __m128i _mm_##cvt##ps_epi64(__m128 a) {                         \
    return tv_m128_s64(tv_integral_f64_i64(tv_low_f32_f64(round##_f32(tv_q_f32(a))))); \
  }                                                                          \
  TROVEC_API __m128i _mm_##cvt##ps_epu64(__m128 a) {                         \
    return tv_m128_u64(tv_integral_f64_u64(tv_low_f32_f64(round##_f32(tv_q_f32(a))))); \
  }                                                                          \
  TROVEC_API __m128i _mm_##cvt##ps_epu32(__m128 a) {                         \
    return tv_m128_u32(tv_integral_f32_u32(round##_f32(tv_q_f32(a))));       \
  }
TV_PACKED_TO_INT(vrndiq, cvt)
TV_PACKED_TO_INT(vrndq, cvtt)

/* ---- scalar floating point to integer ----------------------------------- */

/* The four destinations of one source lane and one rounding. */
#define TV_SCALAR_TO_INT(cvt, s, vt, lane, round)                            \
  TROVEC_API int _mm_##cvt##s##_i32(vt a) { return tv_integral_to_i32(round(a.lane[0])); } \
  TROVEC_API long long _mm_##cvt##s##_i64(vt a) { return tv_integral_to_i64(round(a.lane[0])); } \
  TROVEC_API unsigned _mm_##cvt##s##_u32(vt a) { return tv_integral_to_u32(round(a.lane[0])); } \
  TROVEC_API unsigned long long _mm_##cvt##s##_u64(vt a) { return tv_integral_to_u64(round(a.lane[0])); }
TV_SCALAR_TO_INT(cvt, sd, __m128d, __f64, __builtin_nearbyint)
TV_SCALAR_TO_INT(cvtt, sd, __m128d, __f64, __builtin_trunc)
TV_SCALAR_TO_INT(cvt, ss, __m128, __f32, __builtin_nearbyintf)
TV_SCALAR_TO_INT(cvtt, ss, __m128, __f32, __builtin_truncf)

/* The exception-suppression operand selects nothing: the truncating
 * forms under two names each. */
#define TV_SCALAR_TO_INT_SAE(s, vt)                                          \
  TROVEC_API int _mm_cvtt_round##s##_i32(vt a, int sae) { (void)sae; return _mm_cvtt##s##_i32(a); } \
  TROVEC_API int _mm_cvtt_round##s##_si32(vt a, int sae) { (void)sae; return _mm_cvtt##s##_i32(a); } \
  TROVEC_API long long _mm_cvtt_round##s##_i64(vt a, int sae) { (void)sae; return _mm_cvtt##s##_i64(a); } \
  TROVEC_API long long _mm_cvtt_round##s##_si64(vt a, int sae) { (void)sae; return _mm_cvtt##s##_i64(a); } \
  TROVEC_API unsigned _mm_cvtt_round##s##_u32(vt a, int sae) { (void)sae; return _mm_cvtt##s##_u32(a); } \
  TROVEC_API unsigned long long _mm_cvtt_round##s##_u64(vt a, int sae) { (void)sae; return _mm_cvtt##s##_u64(a); }
TV_SCALAR_TO_INT_SAE(sd, __m128d)
TV_SCALAR_TO_INT_SAE(ss, __m128)

/* ---- saturating narrowing ------------------------------------------------ */

/* Narrowing by several steps saturates at each, which equals one clamp to
 * the final range. The results fill the low bytes; the rest is 0. */
static inline __m128i tv_low64(uint64x1_t v) { return tv_m128_u64(vcombine_u64(v, vdup_n_u64(0))); }

#define TV_NARROW_S16_8(a) vqmovn_s16(a)
#define TV_NARROW_S32_16(a) vqmovn_s32(a)
#define TV_NARROW_S64_32(a) vqmovn_s64(a)
#define TV_NARROW_S32_8(a) vqmovn_s16(vcombine_s16(vqmovn_s32(a), vdup_n_s16(0)))
#define TV_NARROW_S64_16(a) vqmovn_s32(vcombine_s32(vqmovn_s64(a), vdup_n_s32(0)))
#define TV_NARROW_S64_8(a) vqmovn_s16(vcombine_s16(TV_NARROW_S64_16(a), vdup_n_s16(0)))
#define TV_NARROW_U16_8(a) vqmovn_u16(a)
#define TV_NARROW_U32_16(a) vqmovn_u32(a)
#define TV_NARROW_U64_32(a) vqmovn_u64(a)
#define TV_NARROW_U32_8(a) vqmovn_u16(vcombine_u16(vqmovn_u32(a), vdup_n_u16(0)))
#define TV_NARROW_U64_16(a) vqmovn_u32(vcombine_u32(vqmovn_u64(a), vdup_n_u32(0)))
#define TV_NARROW_U64_8(a) vqmovn_u16(vcombine_u16(TV_NARROW_U64_16(a), vdup_n_u16(0)))

#define TV_SATURATE(from, to)                                                \
  TROVEC_API __m128i _mm_cvtsepi##from##_epi##to(__m128i a) {                \
    return tv_low64(vreinterpret_u64_s##to(TV_NARROW_S##from##_##to(tv_q_s##from(a)))); \
  }                                                                          \
  TROVEC_API __m128i _mm_cvtusepi##from##_epi##to(__m128i a) {               \
    return tv_low64(vreinterpret_u64_u##to(TV_NARROW_U##from##_##to(tv_q_u##from(a)))); \
  }
TV_SATURATE(16, 8)
TV_SATURATE(32, 16)
TV_SATURATE(32, 8)
TV_SATURATE(64, 32)
TV_SATURATE(64, 16)
TV_SATURATE(64, 8)
