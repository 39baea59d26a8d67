/* 128-bit broadcasts, scalar sets, zero and undefined values, and casts. */
#include "tv_neon.h"

/* The byte pattern of a is repeated in all 16 lanes, so a negative char and its unsigned
   counterpart give the same vector. */
TROVEC_API __m128i _mm_set1_epi8(char a) { return tv_m128_s8(vdupq_n_s8((int8_t)a)); }
TROVEC_API __m128i _mm_set1_epi16(short a) { return tv_m128_s16(vdupq_n_s16(a)); }
TROVEC_API __m128i _mm_set1_epi32(int a) { return tv_m128_s32(vdupq_n_s32(a)); }
TROVEC_API __m128i _mm_set1_epi64x(long long a) { return tv_m128_s64(vdupq_n_s64(a)); }
/* The whole 64-bit value of the __m64 is copied into both lanes. */
TROVEC_API __m128i _mm_set1_epi64(__m64 a) { return tv_m128_u64(vdupq_n_u64(a.__whole)); }
/* Floating-point broadcasts copy the bit pattern (signalling NaNs too). */
TROVEC_API __m128 _mm_set1_ps(float a) {
  /* The float is reinterpreted, not converted, so 1.0f puts its bits 0x3F800000 into each of the
     four lanes. */
  return tv_m128_u32(vdupq_n_u32(TV_BITCAST(uint32_t, a)));
}
TROVEC_API __m128 _mm_set_ps1(float a) { return _mm_set1_ps(a); }
TROVEC_API __m128d _mm_set1_pd(double a) {
  return tv_m128_u64(vdupq_n_u64(TV_BITCAST(uint64_t, a)));
}
TROVEC_API __m128d _mm_set_pd1(double a) { return _mm_set1_pd(a); }
TROVEC_API __m128 _mm_set_ss(float a) {
  /* Zero-initialising first leaves lanes 1 to 3 at zero, so only lane 0 carries a. */
  __m128 r = {0};
  r.__u32[0] = TV_BITCAST(uint32_t, a);
  return r;
}
TROVEC_API __m128d _mm_set_sd(double a) {
  /* Lane 1 stays zero, so only lane 0 carries a. */
  __m128d r = {0};
  r.__u64[0] = TV_BITCAST(uint64_t, a);
  return r;
}

/* "Undefined" values are zero, so no caller ever sees stale register
 * contents. */
#define TV_ZERO(name, type) \
  TROVEC_API type name(void) { return (type){0}; }
/* Each expansion returns a compound literal with every byte zero, so the setzero and undefined
   forms have identical results. */
TV_ZERO(_mm_setzero_si128, __m128i)
TV_ZERO(_mm_setzero_ps, __m128)
TV_ZERO(_mm_setzero_pd, __m128d)
TV_ZERO(_mm_undefined_si128, __m128i)
TV_ZERO(_mm_undefined_ps, __m128)
TV_ZERO(_mm_undefined_pd, __m128d)

#define TV_CAST(name, from, to) \
  TROVEC_API to name(from a) { return a; }
TV_CAST(_mm_castsi128_ps, __m128i, __m128)
TV_CAST(_mm_castsi128_pd, __m128i, __m128d)
TV_CAST(_mm_castps_si128, __m128, __m128i)
TV_CAST(_mm_castps_pd, __m128, __m128d)
TV_CAST(_mm_castpd_si128, __m128d, __m128i)
TV_CAST(_mm_castpd_ps, __m128d, __m128)
