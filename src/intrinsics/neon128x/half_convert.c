/* Half-precision conversions: integers to half and back, half to and from
 * float and double. Every conversion rounds once: a 32- or 64-bit integer
 * and a double go straight to half, never through float.
 *
 * Half to integer follows x86: a NaN, an infinity or a value whose
 * integral value does not fit gives 0x8000... (signed) or all ones
 * (unsigned); -0.4 rounded to -0 is no negative value. */
#include "tv_half.h"

/* ---- integers to half ---------------------------------------------------- */

TROVEC_API __m128h _mm_cvtepi16_ph(__m128i a) { return tv_m128_f16(vcvtq_f16_s16(tv_q_s16(a))); }
TROVEC_API __m128h _mm_cvtepu16_ph(__m128i a) { return tv_m128_f16(vcvtq_f16_u16(tv_q_u16(a))); }
/* Lane by lane into the low lanes; the others stay +0. */
#define TV_H_LANE(view, v, i) (__trovec_f16)vgetq_lane_##view(v, i)
TROVEC_API __m128h _mm_cvtepi32_ph(__m128i a) {
  int32x4_t v = tv_q_s32(a);
  float16x4_t r = {TV_H_LANE(s32, v, 0), TV_H_LANE(s32, v, 1), TV_H_LANE(s32, v, 2), TV_H_LANE(s32, v, 3)};
  return tv_m128_f16(vcombine_f16(r, vdup_n_f16(0)));
}
TROVEC_API __m128h _mm_cvtepu32_ph(__m128i a) {
  uint32x4_t v = tv_q_u32(a);
  float16x4_t r = {TV_H_LANE(u32, v, 0), TV_H_LANE(u32, v, 1), TV_H_LANE(u32, v, 2), TV_H_LANE(u32, v, 3)};
  return tv_m128_f16(vcombine_f16(r, vdup_n_f16(0)));
}
TROVEC_API __m128h _mm_cvtepi64_ph(__m128i a) {
  int64x2_t v = tv_q_s64(a);
  float16x4_t r = {TV_H_LANE(s64, v, 0), TV_H_LANE(s64, v, 1), 0, 0};
  return tv_m128_f16(vcombine_f16(r, vdup_n_f16(0)));
}
TROVEC_API __m128h _mm_cvtepu64_ph(__m128i a) {
  uint64x2_t v = tv_q_u64(a);
  float16x4_t r = {TV_H_LANE(u64, v, 0), TV_H_LANE(u64, v, 1), 0, 0};
  return tv_m128_f16(vcombine_f16(r, vdup_n_f16(0)));
}

/* The conversion of b pinned between the FPCR writes of the rounding
 * argument's direction (bits 0 to 2). */
#define TV_H_SCALAR_FROM(name, rname, type)                                  \
  TROVEC_API __m128h name(__m128h a, type b) {                               \
    return tv_m128_f16(vsetq_lane_f16((__trovec_f16)b, tv_q_f16(a), 0));     \
  }                                                                          \
  TROVEC_API __m128h rname(__m128h a, type b, int rounding) {                \
    uint64_t saved = tv_fpcr_read(), wanted = tv_fpcr_low_bits(saved, rounding); \
    if (wanted != saved) tv_fpcr_write(wanted);                              \
    __asm__ volatile("" : "+r"(b));                                          \
    __trovec_f16 h = (__trovec_f16)b;                                        \
    TV_FP_PIN(h);                                                            \
    if (wanted != saved) tv_fpcr_write(saved);                               \
    return tv_m128_f16(vsetq_lane_f16(h, tv_q_f16(a), 0));                   \
  }
TV_H_SCALAR_FROM(_mm_cvti32_sh, _mm_cvt_roundi32_sh, int)
TV_H_SCALAR_FROM(_mm_cvti64_sh, _mm_cvt_roundi64_sh, long long)
TV_H_SCALAR_FROM(_mm_cvtu32_sh, _mm_cvt_roundu32_sh, unsigned int)
TV_H_SCALAR_FROM(_mm_cvtu64_sh, _mm_cvt_roundu64_sh, unsigned long long)

/* ---- half to integers ------------------------------------------------------
 * r holds the lanes already rounded to integral values. Constants are bit
 * patterns: a float constant would be narrowed at run time, in the
 * caller's direction. */
#define TV_H_CONST(bits) vreinterpretq_f16_u16(vdupq_n_u16(bits))
static inline int16x8_t tv_h_to_i16(float16x8_t r) {
  uint16x8_t bad = vmvnq_u16(vcltq_f16(r, TV_H_CONST(0x7800))); /* NaN, +inf, too large */
  return vbslq_s16(bad, vdupq_n_s16(INT16_MIN), vcvtq_s16_f16(r));    /* the rest saturates at 0x8000 */
}
/* Neither a NaN nor below zero (-0 is not), and finite (finite halves
 * fit every unsigned width). */
static inline uint16x8_t tv_h_unsigned_ok(float16x8_t r) {
  return vandq_u16(vcgeq_f16(r, TV_H_CONST(0)), vcltq_f16(r, TV_H_CONST(0x7C00)));
}
static inline uint16x8_t tv_h_to_u16(float16x8_t r) {
  return vbslq_u16(tv_h_unsigned_ok(r), vcvtq_u16_f16(r), vdupq_n_u16(0xFFFF));
}
/* Lanes 0-3 widened exactly; finite ones fit an int32. */
static inline int32x4_t tv_h_to_i32(float16x8_t r) {
  float32x4_t w = vcvt_f32_f16(vget_low_f16(r));
  uint32x4_t ok = vcltq_f32(vabsq_f32(w), vdupq_n_f32(__builtin_inff()));
  return vbslq_s32(ok, vcvtq_s32_f32(w), vdupq_n_s32(INT32_MIN));
}
static inline uint32x4_t tv_h_to_u32(float16x8_t r) {
  /* The 16-bit lane masks sign-extended to 32 and 64 bits. */
  uint32x4_t ok = vreinterpretq_u32_s32(vmovl_s16(vreinterpret_s16_u16(vget_low_u16(tv_h_unsigned_ok(r)))));
  return vbslq_u32(ok, vcvtq_u32_f32(vcvt_f32_f16(vget_low_f16(r))), vdupq_n_u32(UINT32_MAX));
}
static inline float64x2_t tv_h_low2_f64(float16x8_t r) {
  return vcvt_f64_f32(vget_low_f32(vcvt_f32_f16(vget_low_f16(r))));
}
static inline int64x2_t tv_h_to_i64(float16x8_t r) {
  float64x2_t w = tv_h_low2_f64(r);
  uint64x2_t ok = vcltq_f64(vabsq_f64(w), vdupq_n_f64(__builtin_inf()));
  return vbslq_s64(ok, vcvtq_s64_f64(w), vdupq_n_s64(INT64_MIN));
}
static inline uint64x2_t tv_h_to_u64(float16x8_t r) {
  uint64x2_t ok = vreinterpretq_u64_s64(
      vmovl_s32(vget_low_s32(vmovl_s16(vreinterpret_s16_u16(vget_low_u16(tv_h_unsigned_ok(r)))))));
  return vbslq_u64(ok, vcvtq_u64_f64(tv_h_low2_f64(r)), vdupq_n_u64(UINT64_MAX));
}

/* Packed: the current direction (frinti) or toward zero (frintz). */
#define TV_H_TO_INT(suffix, kind, view)                                      \
  TROVEC_API __m128i _mm_cvtph_##suffix(__m128h a) {                         \
    return tv_m128_##view(tv_h_to_##kind(vrndiq_f16(tv_q_f16(a))));         \
  }                                                                          \
  TROVEC_API __m128i _mm_cvttph_##suffix(__m128h a) {                        \
    return tv_m128_##view(tv_h_to_##kind(vrndq_f16(tv_q_f16(a))));          \
  }
TV_H_TO_INT(epi16, i16, s16)
TV_H_TO_INT(epu16, u16, u16)
TV_H_TO_INT(epi32, i32, s32)
TV_H_TO_INT(epu32, u32, u32)
TV_H_TO_INT(epi64, i64, s64)
TV_H_TO_INT(epu64, u64, u64)

/* Lane 0 rounded as a rounding argument of the integer conversions says,
 * without writing FPCR: 0 or 8 to nearest, 1 or 9 down, 2 or 10 up, 3 or
 * 11 toward zero, any other value the current direction. */
static inline float16x8_t tv_h_round_arg(float16x8_t v, int rounding) {
  static const uint8_t ctl[12] = {0, 1, 2, 3, 4, 4, 4, 4, 0, 1, 2, 3};
  switch ((unsigned)rounding < 12 ? ctl[rounding] : 4) {
    case 0: return vrndnq_f16(v);
    case 1: return vrndmq_f16(v);
    case 2: return vrndpq_f16(v);
    case 3: return vrndq_f16(v);
    default: return vrndiq_f16(v);
  }
}
#define TV_H_SCALAR_TO(suffix, type, kind, get)                              \
  TROVEC_API type _mm_cvtsh_##suffix(__m128h a) { return (type)get(tv_h_to_##kind(vrndiq_f16(tv_q_f16(a))), 0); } \
  TROVEC_API type _mm_cvt_roundsh_##suffix(__m128h a, int rounding) {        \
    return (type)get(tv_h_to_##kind(tv_h_round_arg(tv_q_f16(a), rounding)), 0); \
  }                                                                          \
  TROVEC_API type _mm_cvttsh_##suffix(__m128h a) { return (type)get(tv_h_to_##kind(vrndq_f16(tv_q_f16(a))), 0); } \
  TROVEC_API type _mm_cvtt_roundsh_##suffix(__m128h a, int sae) {            \
    (void)sae;                                                               \
    return (type)get(tv_h_to_##kind(vrndq_f16(tv_q_f16(a))), 0);             \
  }
TV_H_SCALAR_TO(i32, int, i32, vgetq_lane_s32)
TV_H_SCALAR_TO(i64, long long, i64, vgetq_lane_s64)
TV_H_SCALAR_TO(u32, unsigned int, u32, vgetq_lane_u32)
TV_H_SCALAR_TO(u64, unsigned long long, u64, vgetq_lane_u64)

/* ---- half and float, half and double --------------------------------------- */

TROVEC_API __m128 _mm_cvtxph_ps(__m128h a) { return tv_m128_f32(vcvt_f32_f16(vget_low_f16(tv_q_f16(a)))); }
TROVEC_API __m128h _mm_cvtxps_ph(__m128 a) {
  return tv_m128_f16(vcombine_f16(vcvt_f16_f32(tv_q_f32(a)), vdup_n_f16(0)));
}
TROVEC_API __m128d _mm_cvtph_pd(__m128h a) { return tv_m128_f64(tv_h_low2_f64(tv_q_f16(a))); }
/* Each double narrowed straight to half (a vector narrowing would pass
 * through float and round twice). */
TROVEC_API __m128h _mm_cvtpd_ph(__m128d a) {
  float64x2_t v = tv_q_f64(a);
  float16x8_t r = vdupq_n_f16(0);
  r = vsetq_lane_f16((__trovec_f16)vgetq_lane_f64(v, 0), r, 0);
  r = vsetq_lane_f16((__trovec_f16)vgetq_lane_f64(v, 1), r, 1);
  return tv_m128_f16(r);
}
TROVEC_API __m128 _mm_cvtsh_ss(__m128 a, __m128h b) {
  return tv_m128_f32(vsetq_lane_f32((float)vgetq_lane_f16(tv_q_f16(b), 0), tv_q_f32(a), 0));
}
TROVEC_API __m128 _mm_cvt_roundsh_ss(__m128 a, __m128h b, int sae) {
  (void)sae;
  return _mm_cvtsh_ss(a, b);
}
TROVEC_API __m128d _mm_cvtsh_sd(__m128d a, __m128h b) {
  return tv_m128_f64(vsetq_lane_f64((double)vgetq_lane_f16(tv_q_f16(b), 0), tv_q_f64(a), 0));
}
TROVEC_API __m128d _mm_cvt_roundsh_sd(__m128d a, __m128h b, int sae) {
  (void)sae;
  return _mm_cvtsh_sd(a, b);
}
#define TV_H_NARROW_SCALAR(name, rname, view, get)                           \
  TROVEC_API __m128h name(__m128h a, __m128 b) {                             \
    return tv_m128_f16(vsetq_lane_f16((__trovec_f16)get(tv_q_##view(b), 0), tv_q_f16(a), 0)); \
  }                                                                          \
  TROVEC_API __m128h rname(__m128h a, __m128 b, int rounding) {              \
    __typeof__(tv_q_##view(b)) vb = tv_q_##view(b);                          \
    uint64_t saved = tv_fpcr_read(), wanted = tv_fpcr_low_bits(saved, rounding); \
    if (wanted != saved) tv_fpcr_write(wanted);                              \
    TV_FP_PIN(vb);                                                           \
    __trovec_f16 h = (__trovec_f16)get(vb, 0);                               \
    TV_FP_PIN(h);                                                            \
    if (wanted != saved) tv_fpcr_write(saved);                               \
    return tv_m128_f16(vsetq_lane_f16(h, tv_q_f16(a), 0));                   \
  }
TV_H_NARROW_SCALAR(_mm_cvtss_sh, _mm_cvt_roundss_sh, f32, vgetq_lane_f32)
TV_H_NARROW_SCALAR(_mm_cvtsd_sh, _mm_cvt_roundsd_sh, f64, vgetq_lane_f64)
