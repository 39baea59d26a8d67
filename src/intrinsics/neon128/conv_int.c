/* 128-bit conversions without rounding decisions of their own: scalar
 * moves, integer widening and narrowing, and integer to floating point
 * (each rounding once in the current FPCR direction). */
#include "int_common.h"

/* Zero-initialising r makes lanes 1 to 3 zero; only lane 0 takes a. */
TROVEC_API __m128i _mm_cvtsi32_si128(int a) {
  __m128i r = {0};
  r.__i32[0] = a;
  return r;
}
TROVEC_API __m128i _mm_cvtsi64_si128(long long a) {
  __m128i r = {0};
  r.__i64[0] = a;
  return r;
}
TROVEC_API __m128i _mm_cvtsi64x_si128(long long a) { return _mm_cvtsi64_si128(a); }
TROVEC_API int _mm_cvtsi128_si32(__m128i a) { return a.__i32[0]; }
TROVEC_API long long _mm_cvtsi128_si64(__m128i a) { return a.__i64[0]; }
TROVEC_API long long _mm_cvtsi128_si64x(__m128i a) { return a.__i64[0]; }
TROVEC_API float _mm_cvtss_f32(__m128 a) { return a.__f32[0]; }
TROVEC_API double _mm_cvtsd_f64(__m128d a) { return a.__f64[0]; }

/* Widening: the low lanes extended one step at a time. */
#define W16(s, v) vmovl_##s##8(vget_low_##s##8(v))
#define W32(s, v) vmovl_##s##16(vget_low_##s##16(v))
#define W64(s, v) vmovl_##s##32(vget_low_##s##32(v))
/* Each helper widens the low half of its input to lanes twice as wide, so chaining them reaches
   further down: _mm_cvtepi8_epi64 widens 16 bytes to 8 halfwords, then to 4 words, then to 2
   doublewords, keeping only bytes 0 and 1. The s or u prefix chooses sign or zero extension. */
#define TV_WIDENINGS(s, t)                                                   \
  static inline __m128i widen_##s##8_16(__m128i a) { return TV_BITCAST(__m128i, W16(s, tv_q_##s##8(a))); } \
  static inline __m128i widen_##s##16_32(__m128i a) { return TV_BITCAST(__m128i, W32(s, tv_q_##s##16(a))); } \
  static inline __m128i widen_##s##32_64(__m128i a) { return TV_BITCAST(__m128i, W64(s, tv_q_##s##32(a))); } \
  TROVEC_API __m128i _mm_cvt##t##8_epi16(__m128i a) { return widen_##s##8_16(a); } \
  TROVEC_API __m128i _mm_cvt##t##8_epi32(__m128i a) { return widen_##s##16_32(widen_##s##8_16(a)); } \
  TROVEC_API __m128i _mm_cvt##t##8_epi64(__m128i a) {                        \
    return widen_##s##32_64(widen_##s##16_32(widen_##s##8_16(a)));           \
  }                                                                          \
  TROVEC_API __m128i _mm_cvt##t##16_epi32(__m128i a) { return widen_##s##16_32(a); } \
  TROVEC_API __m128i _mm_cvt##t##16_epi64(__m128i a) { return widen_##s##32_64(widen_##s##16_32(a)); } \
  TROVEC_API __m128i _mm_cvt##t##32_epi64(__m128i a) { return widen_##s##32_64(a); }
/* The signed view gives the epi names, and the unsigned view gives the epu names. */
TV_WIDENINGS(s, epi)
TV_WIDENINGS(u, epu)

/* Truncating narrowing: the low half of every lane, packed into the low
 * bytes, all other bytes 0. */
static inline __m128i narrow16(__m128i a) {
  /* vmovn keeps the low bits of each lane, and the upper 64 bits are zero. */
  return tv_m128_u8(vcombine_u8(vmovn_u16(tv_q_u16(a)), vdup_n_u8(0)));
}
static inline __m128i narrow32(__m128i a) {
  return tv_m128_u16(vcombine_u16(vmovn_u32(tv_q_u32(a)), vdup_n_u16(0)));
}
static inline __m128i narrow64(__m128i a) {
  return tv_m128_u32(vcombine_u32(vmovn_u64(tv_q_u64(a)), vdup_n_u32(0)));
}
TROVEC_API __m128i _mm_cvtepi16_epi8(__m128i a) { return narrow16(a); }
TROVEC_API __m128i _mm_cvtepi32_epi16(__m128i a) { return narrow32(a); }
TROVEC_API __m128i _mm_cvtepi64_epi32(__m128i a) { return narrow64(a); }
/* narrow32 packs four halfwords into bytes 0 to 7 and zeroes the rest. narrow16 then keeps the low
   byte of all eight halfwords, so bytes 4 to 15 end up zero. */
TROVEC_API __m128i _mm_cvtepi32_epi8(__m128i a) { return narrow16(narrow32(a)); }
TROVEC_API __m128i _mm_cvtepi64_epi16(__m128i a) { return narrow32(narrow64(a)); }
/* Only two 64-bit lanes exist, and bytes 0 and 8 are where they begin. Copying those two bytes
   gives the same result as three chained narrowings. */
TROVEC_API __m128i _mm_cvtepi64_epi8(__m128i a) {
  __m128i r = _mm_setzero_si128();
  r.__u8[0] = a.__u8[0];
  r.__u8[1] = a.__u8[8];
  return r;
}

/* Integer to floating point. */
TROVEC_API __m128 _mm_cvtepi32_ps(__m128i a) { return tv_m128_f32(vcvtq_f32_s32(tv_q_s32(a))); }
TROVEC_API __m128d _mm_cvtepi32_pd(__m128i a) {
  /* vcvtq_f64_s64 needs 64-bit lanes, so the low two int32 lanes are widened first. Every int32
     converts to double exactly. */
  return tv_m128_f64(vcvtq_f64_s64(vmovl_s32(vget_low_s32(tv_q_s32(a)))));
}
TROVEC_API __m128d _mm_cvtepi64_pd(__m128i a) { return tv_m128_f64(vcvtq_f64_s64(tv_q_s64(a))); }
/* 64-bit integers go to single precision in one rounding. */
TROVEC_API __m128 _mm_cvtepi64_ps(__m128i a) {
  /* Lanes 2 and 3 stay zero. A direct long long to float cast rounds once, whereas going through
     double could round twice. */
  __m128 r = {0};
  r.__f32[0] = (float)a.__i64[0];
  r.__f32[1] = (float)a.__i64[1];
  return r;
}
TROVEC_API __m128 _mm_cvtsi32_ss(__m128 a, int b) {
  a.__f32[0] = (float)b;
  return a;
}
TROVEC_API __m128 _mm_cvt_si2ss(__m128 a, int b) { return _mm_cvtsi32_ss(a, b); }
TROVEC_API __m128 _mm_cvtsi64_ss(__m128 a, long long b) {
  a.__f32[0] = (float)b;
  return a;
}
TROVEC_API __m128d _mm_cvtsi32_sd(__m128d a, int b) {
  /* Every int converts to double exactly, so the current rounding direction has no effect here. */
  a.__f64[0] = b;
  return a;
}
TROVEC_API __m128d _mm_cvtsi64_sd(__m128d a, long long b) {
  a.__f64[0] = (double)b;
  return a;
}
TROVEC_API __m128d _mm_cvtsi64x_sd(__m128d a, long long b) { return _mm_cvtsi64_sd(a, b); }

/* From __m64 lanes. */
static inline float32x2_t pi32_to_ps(__m64 b) { return vcvt_f32_s32(tv_d_s32(b)); }
/* Lanes 0 and 1 come from b converted, and lanes 2 and 3 keep a unchanged. */
TROVEC_API __m128 _mm_cvtpi32_ps(__m128 a, __m64 b) {
  return tv_m128_f32(vcombine_f32(pi32_to_ps(b), vget_high_f32(tv_q_f32(a))));
}
TROVEC_API __m128 _mm_cvt_pi2ps(__m128 a, __m64 b) { return _mm_cvtpi32_ps(a, b); }
/* a fills lanes 0 and 1 and b fills lanes 2 and 3. */
TROVEC_API __m128 _mm_cvtpi32x2_ps(__m64 a, __m64 b) {
  return tv_m128_f32(vcombine_f32(pi32_to_ps(a), pi32_to_ps(b)));
}
/* 16-bit and 8-bit integers convert exactly. */
TROVEC_API __m128 _mm_cvtpi16_ps(__m64 a) { return tv_m128_f32(vcvtq_f32_s32(vmovl_s16(tv_d_s16(a)))); }
TROVEC_API __m128 _mm_cvtpu16_ps(__m64 a) { return tv_m128_f32(vcvtq_f32_u32(vmovl_u16(tv_d_u16(a)))); }
TROVEC_API __m128 _mm_cvtpi8_ps(__m64 a) {
  /* The low four bytes of a are widened twice, 8 to 16 to 32 bits, before conversion; the upper
     four bytes are discarded. */
  return tv_m128_f32(vcvtq_f32_s32(vmovl_s16(vget_low_s16(vmovl_s8(tv_d_s8(a))))));
}
TROVEC_API __m128 _mm_cvtpu8_ps(__m64 a) {
  return tv_m128_f32(vcvtq_f32_u32(vmovl_u16(vget_low_u16(vmovl_u8(tv_d_u8(a))))));
}
/* Both int32 lanes are widened to 64 bits so a 64-bit-lane conversion can turn them into doubles
   exactly. */
TROVEC_API __m128d _mm_cvtpi32_pd(__m64 a) {
  return tv_m128_f64(vcvtq_f64_s64(vmovl_s32(tv_d_s32(a))));
}
