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

/* Mantissa, on the bits of one lane of w bits (f fraction bits, bias
 * `bias`, indefinite NaN `indef`). interv picks the interval by its low
 * two bits: 0 [1, 2), 1 [1/2, 2) (by the parity of the exponent), 2
 * [1/2, 1), 3 [3/4, 3/2) (by the top fraction bit). sc 1 clears the sign,
 * sc 2 turns a negative source (-0 excepted) into the indefinite NaN, any
 * other value keeps the sign. NaNs come back quiet, zeros and infinities
 * give 1.0 of the sign so decided, denormals are normalised first. */
#define TV_DEFINE_GETMANT(w, f, bias, indef)                                 \
  static inline uint##w##_t getmant_u##w(uint##w##_t x, unsigned interv, unsigned sc) { \
    const uint##w##_t sign = (uint##w##_t)1 << (w - 1);                      \
    const uint##w##_t frac_mask = ((uint##w##_t)1 << f) - 1;                 \
    const uint##w##_t inf = ((uint##w##_t)1 << (w - 1)) - ((uint##w##_t)1 << f); \
    const uint##w##_t one = (uint##w##_t)bias << f;                          \
    uint##w##_t mag = x & ~sign;                                             \
    uint##w##_t s = sc == 1 ? 0 : x & sign;                                  \
    if (mag > inf) return x | ((uint##w##_t)1 << (f - 1));                   \
    if (sc == 2 && (x & sign) && mag != 0) return indef;                     \
    if (mag == 0 || mag == inf) return s | one;                              \
    int e = (int)(mag >> f);                                                 \
    uint##w##_t frac = mag & frac_mask;                                      \
    if (e == 0) { /* denormal: the leading one becomes the hidden bit */     \
      int shift = (int)__builtin_clzll((unsigned long long)frac) - (63 - f); \
      frac = (frac << shift) & frac_mask;                                    \
      e = 1 - shift;                                                         \
    }                                                                        \
    /* e - bias is the unbiased exponent; bias is odd. */                    \
    unsigned odd = !(e & 1);                                                 \
    unsigned top = (unsigned)(frac >> (f - 1));                              \
    unsigned half = (interv & 3) == 2 || ((interv & 3) == 1 && odd) || ((interv & 3) == 3 && top); \
    return s | (one - ((uint##w##_t)half << f)) | frac;                      \
  }
TV_DEFINE_GETMANT(32, 23, 127, 0xFFC00000u)
TV_DEFINE_GETMANT(64, 52, 1023, 0xFFF8000000000000ull)
#undef TV_DEFINE_GETMANT

TROVEC_API __m128 _mm_getmant_ps(__m128 a, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc) {
  for (int i = 0; i < 4; i++) a.__u32[i] = getmant_u32(a.__u32[i], (unsigned)interv, (unsigned)sc);
  return a;
}
TROVEC_API __m128d _mm_getmant_pd(__m128d a, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc) {
  for (int i = 0; i < 2; i++) a.__u64[i] = getmant_u64(a.__u64[i], (unsigned)interv, (unsigned)sc);
  return a;
}
TROVEC_API __m128 _mm_getmant_ss(__m128 a, __m128 b, _MM_MANTISSA_NORM_ENUM interv,
                                 _MM_MANTISSA_SIGN_ENUM sc) {
  return lane0_f32(a, getmant_u32(b.__u32[0], (unsigned)interv, (unsigned)sc));
}
TROVEC_API __m128d _mm_getmant_sd(__m128d a, __m128d b, _MM_MANTISSA_NORM_ENUM interv,
                                  _MM_MANTISSA_SIGN_ENUM sc) {
  return lane0_f64(a, getmant_u64(b.__u64[0], (unsigned)interv, (unsigned)sc));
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
