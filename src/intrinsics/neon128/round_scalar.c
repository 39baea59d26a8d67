/* Scalar intrinsics with an embedded rounding operand: arithmetic and
 * format conversions under the table-decoded direction (8 nearest, 9
 * down, 10 up, 11 toward zero, anything else the current one), float to
 * integer conversions under the conversion decoding, and the compares
 * that only accept an exception-suppression operand. */
#include "tv_cmp_neon.h"
#include "tv_fp_round.h"
#include "tv_neon.h"

/* `expr` over the pinned inputs, under the direction r selects. */
#define TV_ROUNDED(r, type, expr, ...) \
  TV_UNDER_FPCR(tv_fpcr_for_rounding(tv_saved_, r), type, expr, __VA_ARGS__)

#define TV_ROUNDED_ARITH(stem, op)                                           \
  TROVEC_API __m128d _mm_##stem##_round_sd(__m128d a, __m128d b, int r) {    \
    double x = a.__f64[0], y = b.__f64[0];                                   \
    a.__f64[0] = TV_ROUNDED(r, double, x op y, x, y);                        \
    return a;                                                                \
  }                                                                          \
  TROVEC_API __m128 _mm_##stem##_round_ss(__m128 a, __m128 b, int r) {       \
    float x = a.__f32[0], y = b.__f32[0];                                    \
    a.__f32[0] = TV_ROUNDED(r, float, x op y, x, y);                         \
    return a;                                                                \
  }
TV_ROUNDED_ARITH(add, +)
TV_ROUNDED_ARITH(div, /)

TROVEC_API __m128 _mm_cvt_roundsd_ss(__m128 a, __m128d b, int r) {
  double x = b.__f64[0];
  a.__f32[0] = TV_ROUNDED(r, float, (float)x, x);
  return a;
}

/* Integer to floating point, converted in one rounding as x86 does (also
 * the 64-bit integers to single precision). */
#define TV_ROUNDED_FROM_INT(name, type, lane, itype)                         \
  TROVEC_API type name(type a, itype x, int r) {                             \
    a.lane[0] = TV_ROUNDED(r, __typeof__(a.lane[0]), x, x);                  \
    return a;                                                                \
  }
TV_ROUNDED_FROM_INT(_mm_cvt_roundi32_ss, __m128, __f32, int)
TV_ROUNDED_FROM_INT(_mm_cvt_roundsi32_ss, __m128, __f32, int)
TV_ROUNDED_FROM_INT(_mm_cvt_roundu32_ss, __m128, __f32, unsigned int)
TV_ROUNDED_FROM_INT(_mm_cvt_roundi64_ss, __m128, __f32, long long)
TV_ROUNDED_FROM_INT(_mm_cvt_roundsi64_ss, __m128, __f32, long long)
TV_ROUNDED_FROM_INT(_mm_cvt_roundu64_ss, __m128, __f32, unsigned long long)
TV_ROUNDED_FROM_INT(_mm_cvt_roundsi64_sd, __m128d, __f64, long long)
TV_ROUNDED_FROM_INT(_mm_cvt_roundu64_sd, __m128d, __f64, unsigned long long)

/* Exact widening; the exception-suppression operand changes nothing. */
TROVEC_API __m128d _mm_cvt_roundss_sd(__m128d a, __m128 b, int sae) {
  (void)sae;
  a.__f64[0] = b.__f32[0];
  return a;
}
TROVEC_API int _mm_comi_round_sd(__m128d a, __m128d b, int imm8, int sae) {
  (void)sae;
  return vgetq_lane_u8(tv_cmp_pd(tv_q_f64(a), tv_q_f64(b), imm8), 0) != 0;
}
TROVEC_API int _mm_comi_round_ss(__m128 a, __m128 b, int imm8, int sae) {
  (void)sae;
  return vgetq_lane_u8(tv_cmp_ps(tv_q_f32(a), tv_q_f32(b), imm8), 0) != 0;
}

/* Conversion decoding, through one table of 16 entries (no compare
 * chain): 4 rounds in the current direction (FRINTI reads it from FPCR),
 * 8 to 11 with the instruction of their direction (FPCR is not written).
 * Any other control is no x86 control: it gives 0.
 * Signed results: the most negative integer when the integral value does
 * not fit (NaN included); unsigned results: all ones. -0.4 rounds to -0,
 * which fits an unsigned result as 0. */
#define TV_INTEGRAL(op, x) vget_lane_f64(op(vdup_n_f64(x)), 0)
#define TV_CONVERT_ROUNDED(name, itype, lo_ok, hi_limit, indefinite)         \
  TROVEC_API itype name(__m128d a, int r) {                                  \
    static const void *const to[16] = {                                      \
        &&none, &&none, &&none, &&none, &&current, &&none, &&none, &&none,   \
        &&nearest, &&down, &&up, &&zero, &&none, &&none, &&none, &&none};    \
    double x = a.__f64[0], v;                                                \
    goto *to[(unsigned)r <= 15 ? (unsigned)r : 0];                           \
  none:                                                                      \
    return 0;                                                                \
  current:                                                                   \
    v = TV_INTEGRAL(vrndi_f64, x);                                           \
    goto convert;                                                            \
  nearest:                                                                   \
    v = TV_INTEGRAL(vrndn_f64, x);                                           \
    goto convert;                                                            \
  down:                                                                      \
    v = TV_INTEGRAL(vrndm_f64, x);                                           \
    goto convert;                                                            \
  up:                                                                        \
    v = TV_INTEGRAL(vrndp_f64, x);                                           \
    goto convert;                                                            \
  zero:                                                                      \
    v = TV_INTEGRAL(vrnd_f64, x);                                            \
  convert:                                                                   \
    return v >= (lo_ok) && v < (hi_limit) ? (itype)v : (itype)(indefinite);  \
  }
TV_CONVERT_ROUNDED(_mm_cvt_roundsd_i32, int, -0x1p31, 0x1p31, INT32_MIN)
TV_CONVERT_ROUNDED(_mm_cvt_roundsd_i64, long long, -0x1p63, 0x1p63, INT64_MIN)
TV_CONVERT_ROUNDED(_mm_cvt_roundsd_u32, unsigned int, 0.0, 0x1p32, UINT32_MAX)
TV_CONVERT_ROUNDED(_mm_cvt_roundsd_u64, unsigned long long, 0.0, 0x1p64, UINT64_MAX)
TROVEC_API int _mm_cvt_roundsd_si32(__m128d a, int r) { return _mm_cvt_roundsd_i32(a, r); }
TROVEC_API long long _mm_cvt_roundsd_si64(__m128d a, int r) { return _mm_cvt_roundsd_i64(a, r); }

/* Single precision widens exactly to double and converts as above. */
static inline __m128d widened(__m128 a) { return _mm_cvtps_pd(a); }
TROVEC_API int _mm_cvt_roundss_i32(__m128 a, int r) { return _mm_cvt_roundsd_i32(widened(a), r); }
TROVEC_API int _mm_cvt_roundss_si32(__m128 a, int r) { return _mm_cvt_roundss_i32(a, r); }
TROVEC_API long long _mm_cvt_roundss_i64(__m128 a, int r) {
  return _mm_cvt_roundsd_i64(widened(a), r);
}
TROVEC_API long long _mm_cvt_roundss_si64(__m128 a, int r) { return _mm_cvt_roundss_i64(a, r); }
TROVEC_API unsigned int _mm_cvt_roundss_u32(__m128 a, int r) {
  return _mm_cvt_roundsd_u32(widened(a), r);
}
TROVEC_API unsigned long long _mm_cvt_roundss_u64(__m128 a, int r) {
  return _mm_cvt_roundsd_u64(widened(a), r);
}
