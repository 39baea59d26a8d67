/* 512-bit float-to-integer conversions in the current direction and
 * truncating, on the narrower exports of the same conversion: every lane,
 * NaN and out-of-range ones included, is the callee's (x86's). The
 * unmasked forms stand beside the SVE exports; the masked ones have no
 * SVE form.
 *
 * Doubles to signed 32-bit lanes test the range on the rounded or
 * truncated value, inline per quarter: 2147483647.5 truncates to
 * 0x7FFFFFFF, and 2147483647.3 rounds to it at nearest. */
#include "conv512.h"

#define I512 __m512i
#define I256 __m256i
#define I128 __m128i

/* Shape H (unmasked), Hm (merge) and Hz (zero) on two 256-bit calls:
 * ht is the type of a's half, rt256 that of the call's result. */
#define H_PLAIN(rt, op, at, ht, rt256)                                       \
  TV_NEON512_NEITHER(rt, _mm512_##op, (at a)) {                              \
    TV_RETURN_HALVES512(rt, h, _mm256_##op(TV_HALF512(ht, a, h)));           \
  }
#define H_MASK(rt, op, kt, width, at, ht, rt256)                             \
  TV_NEON512_BOTH(rt, _mm512_mask_##op, (rt src, kt k, at a)) {              \
    TV_RETURN_HALVES512(rt, h, _mm256_mask_##op(TV_HALF512(rt256, src, h), (kt)tv_khalf512(k, width, h), \
                                                TV_HALF512(ht, a, h)));      \
  }
#define H_MASKZ(rt, op, kt, width, at, ht, rt256)                            \
  TV_NEON512_BOTH(rt, _mm512_maskz_##op, (kt k, at a)) {                     \
    TV_RETURN_HALVES512(rt, h, _mm256_maskz_##op((kt)tv_khalf512(k, width, h), TV_HALF512(ht, a, h))); \
  }
/* Shape B: the 512-bit SVE export, then the merge; Zb: the merge form
 * over zero. */
#define B_MASK(op, kt, width, at)                                            \
  TV_NEON512_BOTH(I512, _mm512_mask_##op, (I512 src, kt k, at a)) {          \
    I512 v = _mm512_##op(a);                                                 \
    TV_RETURN_MERGED512(I512, src, k, width, v);                             \
  }
#define ZB_MASKZ(rt, op, kt, at)                                             \
  TV_NEON512_BOTH(rt, _mm512_maskz_##op, (kt k, at a)) {                     \
    rt zero;                                                                 \
    __builtin_memset(&zero, 0, sizeof zero);                                 \
    return _mm512_mask_##op(zero, k, a);                                     \
  }

/* 16 floats to 32-bit lanes. */
H_PLAIN(I512, cvtps_epi32, __m512, __m256, I256)
B_MASK(cvtps_epi32, __mmask16, 32, __m512)
ZB_MASKZ(I512, cvtps_epi32, __mmask16, __m512)
H_PLAIN(I512, cvttps_epi32, __m512, __m256, I256)
H_MASK(I512, cvttps_epi32, __mmask16, 32, __m512, __m256, I256)
H_MASKZ(I512, cvttps_epi32, __mmask16, 32, __m512, __m256, I256)
H_PLAIN(I512, cvtps_epu32, __m512, __m256, I256)
H_MASK(I512, cvtps_epu32, __mmask16, 32, __m512, __m256, I256)
ZB_MASKZ(I512, cvtps_epu32, __mmask16, __m512)
H_PLAIN(I512, cvttps_epu32, __m512, __m256, I256)
H_MASK(I512, cvttps_epu32, __mmask16, 32, __m512, __m256, I256)
H_MASKZ(I512, cvttps_epu32, __mmask16, 32, __m512, __m256, I256)

/* 8 floats (two 128-bit halves) to 64-bit lanes. */
#define PS64(op, zshape)                                                     \
  H_PLAIN(I512, op, __m256, __m128, I256)                                    \
  H_MASK(I512, op, __mmask8, 64, __m256, __m128, I256)                       \
  zshape
PS64(cvtps_epi64, ZB_MASKZ(I512, cvtps_epi64, __mmask8, __m256))
PS64(cvttps_epi64, H_MASKZ(I512, cvttps_epi64, __mmask8, 64, __m256, __m128, I256))
PS64(cvtps_epu64, H_MASKZ(I512, cvtps_epu64, __mmask8, 64, __m256, __m128, I256))
PS64(cvttps_epu64, H_MASKZ(I512, cvttps_epu64, __mmask8, 64, __m256, __m128, I256))

/* 8 doubles to 32-bit lanes: 128-bit results. */
#define PD32_MASKED(op)                                                      \
  H_MASK(I256, op, __mmask8, 64, __m512d, __m256d, I128)                     \
  H_MASKZ(I256, op, __mmask8, 64, __m512d, __m256d, I128)
/* Signed: source quarters 2q and 2q + 1 rounded by `rnd` (the current
 * direction, or toward zero), then converted. */
#define PD32_SIGNED(op, rnd)                                                 \
  TV_NEON512_NEITHER(I256, _mm512_##op, (__m512d a)) {                       \
    I256 r;                                                                  \
    for (int q = 0; q < 2; q++)                                              \
      TV_PUT_QUARTERQ(r, q, vcombine_s32(tv_integral_f64_i32(rnd(TV_F64Q(a, 2 * q))), \
                                         tv_integral_f64_i32(rnd(TV_F64Q(a, 2 * q + 1))))); \
    return r;                                                                \
  }
PD32_SIGNED(cvtpd_epi32, vrndiq_f64)
PD32_SIGNED(cvttpd_epi32, vrndq_f64)
PD32_MASKED(cvtpd_epi32)
PD32_MASKED(cvttpd_epi32)
H_PLAIN(I256, cvtpd_epu32, __m512d, __m256d, I128)
PD32_MASKED(cvtpd_epu32)
H_PLAIN(I256, cvttpd_epu32, __m512d, __m256d, I128)
PD32_MASKED(cvttpd_epu32)

/* 8 doubles to 64-bit lanes. Shape Q: four 128-bit calls, quarter q
 * taking mask bits 2q and 2q + 1. */
#define RETURN_QUARTER_CALLS(call)                                           \
  I512 r;                                                                    \
  for (int q = 0; q < 4; q++) {                                              \
    I128 *parts_ = (I128 *)(void *)r.__u8;                                   \
    parts_[q] = (call);                                                      \
  }                                                                          \
  return r
#define Q_MASKED(op)                                                         \
  TV_NEON512_BOTH(I512, _mm512_mask_##op, (I512 src, __mmask8 k, __m512d a)) { \
    RETURN_QUARTER_CALLS(_mm_mask_##op(TV_PART128(src, q), (__mmask8)tv_kquarter(k, 64, q), TV_PART128(a, q))); \
  }                                                                          \
  TV_NEON512_BOTH(I512, _mm512_maskz_##op, (__mmask8 k, __m512d a)) {        \
    RETURN_QUARTER_CALLS(_mm_maskz_##op((__mmask8)tv_kquarter(k, 64, q), TV_PART128(a, q))); \
  }
H_PLAIN(I512, cvtpd_epi64, __m512d, __m256d, I256)
Q_MASKED(cvtpd_epi64)
H_PLAIN(I512, cvttpd_epi64, __m512d, __m256d, I256)
H_MASK(I512, cvttpd_epi64, __mmask8, 64, __m512d, __m256d, I256)
H_MASKZ(I512, cvttpd_epi64, __mmask8, 64, __m512d, __m256d, I256)
TV_NEON512_NEITHER(I512, _mm512_cvtpd_epu64, (__m512d a)) {
  RETURN_QUARTER_CALLS(_mm_cvtpd_epu64(TV_PART128(a, q)));
}
Q_MASKED(cvtpd_epu64)
H_PLAIN(I512, cvttpd_epu64, __m512d, __m256d, I256)
H_MASK(I512, cvttpd_epu64, __mmask8, 64, __m512d, __m256d, I256)
H_MASKZ(I512, cvttpd_epu64, __mmask8, 64, __m512d, __m256d, I256)
