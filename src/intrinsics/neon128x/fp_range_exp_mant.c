/* Range, exponent and mantissa of single and double lanes. The scalar
 * forms compute lane 0 from b (range: from a and b) and keep a's upper
 * lanes; exception-suppression arguments are accepted and never read. */
#include <math.h>

#include "ext_common.h"
#include "tv_fp_round.h"
#include "tv_fp_special.h"

static inline __m128 lane0_f32(__m128 a, uint32_t r0) {
  a.__u32[0] = r0;
  return a;
}
static inline __m128d lane0_f64(__m128d a, uint64_t r0) {
  a.__u64[0] = r0;
  return a;
}

/* Range. */
TROVEC_API __m128 _mm_range_ps(__m128 a, __m128 b, int imm) {
  return tv_m128_u32(tv_range_u32(tv_q_u32(a), tv_q_u32(b), (unsigned)imm));
}
TROVEC_API __m128d _mm_range_pd(__m128d a, __m128d b, int imm) {
  return tv_m128_u64(tv_range_u64(tv_q_u64(a), tv_q_u64(b), (unsigned)imm));
}
TROVEC_API __m128 _mm_range_round_ss(__m128 a, __m128 b, int imm, int sae) {
  (void)sae;
  return lane0_f32(a, vgetq_lane_u32(tv_range_u32(tv_q_u32(a), tv_q_u32(b), (unsigned)imm), 0));
}
TROVEC_API __m128d _mm_range_round_sd(__m128d a, __m128d b, int imm, int sae) {
  (void)sae;
  return lane0_f64(a, vgetq_lane_u64(tv_range_u64(tv_q_u64(a), tv_q_u64(b), (unsigned)imm), 0));
}

/* Exponent: floor(log2 |x|), log2 evaluated rounding toward minus
 * infinity, so that a value just below a power of two never rounds up to
 * that power's exponent (float lanes narrow the double logarithm in the
 * same direction). Zeros give -inf, infinities +inf, NaNs a quiet NaN. */
#define TV_DOWN(tv_saved_) tv_fpcr_with_direction(tv_saved_, 1)
static inline float64x2_t log2_f64x2(float64x2_t v) {
  return (float64x2_t){log2(vgetq_lane_f64(v, 0)), log2(vgetq_lane_f64(v, 1))};
}
static inline float32x4_t log2_f32x4(float32x4_t v) {
  float64x2_t lo = vcvt_f64_f32(vget_low_f32(v)), hi = vcvt_high_f64_f32(v);
  return vcvt_high_f32_f64(vcvt_f32_f64(log2_f64x2(lo)), log2_f64x2(hi));
}
static inline double getexp_f64(double x) {
  return floor(TV_UNDER_FPCR(TV_DOWN(tv_saved_), double, log2(fabs(x)), x));
}
static inline float getexp_f32(float x) {
  return floorf(TV_UNDER_FPCR(TV_DOWN(tv_saved_), float, (float)log2(fabs((double)x)), x));
}

TROVEC_API __m128 _mm_getexp_ps(__m128 a) {
  float32x4_t v = vabsq_f32(tv_q_f32(a));
  return tv_m128_f32(vrndmq_f32(TV_UNDER_FPCR(TV_DOWN(tv_saved_), float32x4_t, log2_f32x4(v), v)));
}
TROVEC_API __m128d _mm_getexp_pd(__m128d a) {
  float64x2_t v = vabsq_f64(tv_q_f64(a));
  return tv_m128_f64(vrndmq_f64(TV_UNDER_FPCR(TV_DOWN(tv_saved_), float64x2_t, log2_f64x2(v), v)));
}
TROVEC_API __m128 _mm_getexp_ss(__m128 a, __m128 b) {
  a.__f32[0] = getexp_f32(b.__f32[0]);
  return a;
}
TROVEC_API __m128d _mm_getexp_sd(__m128d a, __m128d b) {
  a.__f64[0] = getexp_f64(b.__f64[0]);
  return a;
}
TROVEC_API __m128 _mm_getexp_round_ss(__m128 a, __m128 b, int sae) {
  (void)sae;
  a.__f32[0] = getexp_f32(b.__f32[0]);
  return a;
}
TROVEC_API __m128d _mm_getexp_round_sd(__m128d a, __m128d b, int sae) {
  (void)sae;
  a.__f64[0] = getexp_f64(b.__f64[0]);
  return a;
}

/* Mantissa, on the bits of w-bit lanes (f fraction bits, bias `bias`,
 * indefinite NaN `indef`). interv picks the interval by its low two bits:
 * 0 [1, 2), 1 [1/2, 2) (by the parity of the exponent), 2 [1/2, 1), 3
 * [3/4, 3/2) (by the top fraction bit). sc 1 clears the sign, sc 2 turns
 * a negative source (-0 excepted) into the indefinite NaN, any other value
 * keeps the sign. NaNs come back quiet, zeros and infinities give 1.0 of
 * the sign so decided, denormals are normalised first: the leading one of
 * the fraction becomes the hidden bit. Whole vectors, no branch. */
static inline uint32x4_t clz_u32(uint32x4_t v) { return vclzq_u32(v); }
static inline uint64x2_t clz_u64(uint64x2_t v) {
  uint64x2_t c = vreinterpretq_u64_u32(vclzq_u32(vreinterpretq_u32_u64(v)));
  uint64x2_t hi = vshrq_n_u64(c, 32), lo = vandq_u64(c, vdupq_n_u64(0xFFFFFFFFu));
  return vbslq_u64(vceqq_u64(hi, vdupq_n_u64(32)), vaddq_u64(lo, vdupq_n_u64(32)), hi);
}
#define TV_DEFINE_GETMANT(w, n, f, bias, indef)                              \
  static inline uint##w##x##n##_t getmant_u##w(uint##w##x##n##_t x, unsigned interv, \
                                               unsigned sc) {                \
    typedef uint##w##x##n##_t vu;                                            \
    typedef int##w##x##n##_t vs;                                             \
    const vu sign = vdupq_n_u##w((uint##w##_t)1 << (w - 1));                 \
    const vu frac_mask = vdupq_n_u##w(((uint##w##_t)1 << f) - 1);            \
    const vu inf = vdupq_n_u##w(((uint##w##_t)1 << (w - 1)) - ((uint##w##_t)1 << f)); \
    const vu one = vdupq_n_u##w((uint##w##_t)bias << f);                     \
    const vu zero = vdupq_n_u##w(0);                                         \
    vu clear_sign = vdupq_n_u##w((uint##w##_t)0 - (sc == 1));                \
    vu nan_if_negative = vdupq_n_u##w((uint##w##_t)0 - (sc == 2));           \
    vu by_parity = vdupq_n_u##w((uint##w##_t)0 - ((interv & 3) == 1));       \
    vu halved = vdupq_n_u##w((uint##w##_t)0 - ((interv & 3) == 2));          \
    vu by_top = vdupq_n_u##w((uint##w##_t)0 - ((interv & 3) == 3));          \
    vu mag = vbicq_u##w(x, sign);                                            \
    vu s = vbicq_u##w(vandq_u##w(x, sign), clear_sign);                      \
    vu e = vshrq_n_u##w(mag, f);                                             \
    vu frac = vandq_u##w(mag, frac_mask);                                    \
    /* Denormals: shift the leading one up to the hidden bit. */             \
    vu denormal = vceqq_u##w(e, zero);                                       \
    vu shift = vandq_u##w(denormal, vsubq_u##w(clz_u##w(frac), vdupq_n_u##w(w - 1 - f))); \
    frac = vandq_u##w(vshlq_u##w(frac, (vs)shift), frac_mask);               \
    e = vbslq_u##w(denormal, vsubq_u##w(vdupq_n_u##w(1), shift), e);         \
    /* e - bias is the unbiased exponent; bias is odd. */                    \
    vu odd = vceqq_u##w(vandq_u##w(e, vdupq_n_u##w(1)), zero);               \
    vu top = vtstq_u##w(frac, vdupq_n_u##w((uint##w##_t)1 << (f - 1)));      \
    vu half = vorrq_u##w(halved, vorrq_u##w(vandq_u##w(by_parity, odd), vandq_u##w(by_top, top))); \
    vu r = vorrq_u##w(vorrq_u##w(s, frac),                                   \
                      vsubq_u##w(one, vandq_u##w(half, vdupq_n_u##w((uint##w##_t)1 << f)))); \
    vu special = vorrq_u##w(vceqq_u##w(mag, zero), vceqq_u##w(mag, inf));    \
    r = vbslq_u##w(special, vorrq_u##w(s, one), r);                          \
    vu negative = vbicq_u##w(vtstq_u##w(x, sign), vceqq_u##w(mag, zero));    \
    r = vbslq_u##w(vandq_u##w(negative, nan_if_negative), vdupq_n_u##w(indef), r); \
    vu nan = vcgtq_u##w(mag, inf);                                           \
    return vbslq_u##w(nan, vorrq_u##w(x, vdupq_n_u##w((uint##w##_t)1 << (f - 1))), r); \
  }
TV_DEFINE_GETMANT(32, 4, 23, 127, 0xFFC00000u)
TV_DEFINE_GETMANT(64, 2, 52, 1023, 0xFFF8000000000000ull)
#undef TV_DEFINE_GETMANT

TROVEC_API __m128 _mm_getmant_ps(__m128 a, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc) {
  return tv_m128_u32(getmant_u32(tv_q_u32(a), (unsigned)interv, (unsigned)sc));
}
TROVEC_API __m128d _mm_getmant_pd(__m128d a, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc) {
  return tv_m128_u64(getmant_u64(tv_q_u64(a), (unsigned)interv, (unsigned)sc));
}
TROVEC_API __m128 _mm_getmant_ss(__m128 a, __m128 b, _MM_MANTISSA_NORM_ENUM interv,
                                 _MM_MANTISSA_SIGN_ENUM sc) {
  return lane0_f32(a, vgetq_lane_u32(getmant_u32(tv_q_u32(b), (unsigned)interv, (unsigned)sc), 0));
}
TROVEC_API __m128d _mm_getmant_sd(__m128d a, __m128d b, _MM_MANTISSA_NORM_ENUM interv,
                                  _MM_MANTISSA_SIGN_ENUM sc) {
  return lane0_f64(a, vgetq_lane_u64(getmant_u64(tv_q_u64(b), (unsigned)interv, (unsigned)sc), 0));
}
TROVEC_API __m128 _mm_getmant_round_ss(__m128 a, __m128 b, _MM_MANTISSA_NORM_ENUM interv,
                                       _MM_MANTISSA_SIGN_ENUM sc, int sae) {
  (void)sae;
  return _mm_getmant_ss(a, b, interv, sc);
}
TROVEC_API __m128d _mm_getmant_round_sd(__m128d a, __m128d b, _MM_MANTISSA_NORM_ENUM interv,
                                        _MM_MANTISSA_SIGN_ENUM sc, int sae) {
  (void)sae;
  return _mm_getmant_sd(a, b, interv, sc);
}
