/* Scale by a power of two on SVE: the packed forms are the 256-bit ones on
 * widened operands; the scalar float and double forms take floor(b) from
 * the 256-bit round (toward minus infinity) and FSCALE lane 0; the
 * half-precision ones work lane 0 inline. The scalar forms test the raw b
 * lane for the special rows (tv_scalef.h), so a NaN b comes back as it
 * is, made quiet; upper lanes come from a.
 *
 * The _round_ forms read bits 0 to 2 of the rounding argument: 0 to 3
 * select nearest, down, up, toward zero (as 8 to 11 do), 4 to 7 keep the
 * caller's direction. */
#include "masked_common.h"
#include "tv_fp_round.h"
#include "tv_scalef.h"

/* The low 16 bytes of a 256-bit result of fn on a and b widened (upper
 * halves zero; they never reach the low lanes). */
#define TV_SCALEF_PACKED(s, fn)                                              \
  TV_SVE_FORM(__m128i, _mm_scalef_##s, (__m128i a, __m128i b)) {             \
    __m256 wa = {{a.__whole, 0}}, wb = {{b.__whole, 0}};                     \
    __m128i r;                                                               \
    r.__whole = fn(wa, wb).__half[0];                                        \
    return r;                                                                \
  }
TV_SCALEF_PACKED(ps, _mm256_scalef_ps)
TV_SCALEF_PACKED(pd, _mm256_scalef_pd)

/* floor(b lane 0) by the exported 256-bit round. */
static inline float tv_floor_ss(__m128i b) {
  __m256 w = {{b.__whole, 0}};
  return _mm256_round_ps(w, 1).__f32[0];
}
static inline double tv_floor_sd(__m128i b) {
  __m256d w = {{b.__whole, 0}};
  return _mm256_round_pd(w, 1).__f64[0];
}

/* Lane 0 of a scaled by 2^n (n from the floor fb), fixed up against the
 * raw b, stored into a's image. */
#define TV_SCALEF_LANE0(bits, sfx, ftype, a, b, fb)                          \
  TV_SCALEF_CALL(TV_SCALEF_LANE0_, bits, sfx, ftype, a, b, fb, TV_SCALEF_CONSTS_##bits)
#define TV_SCALEF_LANE0_(bits, sfx, ftype, a, b, fb, inf, quiet, dnan)       \
  do {                                                                       \
    svbool_t p0 = tv_lane0_pred();                                           \
    svfloat##bits##_t va = TV_SV_LOAD(sfx, a);                               \
    svint##bits##_t n = svcvt_s##bits##_f##bits##_x(p0, svdup_n_f##bits(fb)); \
    svuint##bits##_t r = svreinterpret_u##bits##_f##bits(svscale_f##bits##_x(p0, va, n)); \
    r = TV_SCALEF_FIXUP(bits, p0, svreinterpret_u##bits##_f##bits(va),      \
                        svld1_u##bits(p0, (const uint##bits##_t *)&(b)), r, inf, quiet, dnan); \
    svst1_u##bits(p0, (uint##bits##_t *)&(a), r);                            \
  } while (0)

/* The scaling runs under the requested direction; floor(b) is exact in
 * every direction. */
#define TV_SCALEF_SCALAR(s, bits, sfx, ftype)                                \
  TV_SVE_FORM(__m128i, _mm_scalef_##s, (__m128i a, __m128i b)) {             \
    ftype fb = tv_floor_##s(b);                                              \
    TV_SCALEF_LANE0(bits, sfx, ftype, a, b, fb);                             \
    return a;                                                                \
  }                                                                          \
  TV_SVE_FORM(__m128i, _mm_scalef_round_##s, (__m128i a, __m128i b, int rounding)) { \
    ftype fb = tv_floor_##s(b);                                              \
    uint64_t saved = tv_fpcr_read(), wanted = tv_fpcr_low_bits(saved, rounding); \
    if (wanted != saved) tv_fpcr_write(wanted);                              \
    TV_SCALEF_LANE0(bits, sfx, ftype, a, b, fb);                             \
    if (wanted != saved) tv_fpcr_write(saved);                               \
    return a;                                                                \
  }
TV_SCALEF_SCALAR(ss, 32, f32, float)
TV_SCALEF_SCALAR(sd, 64, f64, double)

/* Half precision: floor, conversion and scaling all in half lanes. */
static inline __m128i tv_scalef_sh(__m128i a, __m128i b) {
  svbool_t p0 = tv_lane0_pred();
  svfloat16_t va = svld1_f16(p0, (const float16_t *)&a);
  svuint16_t ub = svld1_u16(p0, b.__u16);
  svint16_t n = svcvt_s16_f16_x(p0, svrintm_f16_x(p0, svreinterpret_f16_u16(ub)));
  svuint16_t r = svreinterpret_u16_f16(svscale_f16_x(p0, va, n));
  r = TV_SCALEF_CALL(TV_SCALEF_FIXUP, 16, p0, svreinterpret_u16_f16(va), ub, r,
                     TV_SCALEF_CONSTS_16);
  svst1_u16(p0, a.__u16, r);
  return a;
}
TV_SVE_ONLY_FORM(__m128i, _mm_scalef_sh, (__m128i a, __m128i b)) { return tv_scalef_sh(a, b); }
TV_SVE_ONLY_FORM(__m128i, _mm_scalef_round_sh, (__m128i a, __m128i b, int rounding)) {
  uint64_t saved = tv_fpcr_read(), wanted = tv_fpcr_low_bits(saved, rounding);
  if (wanted != saved) tv_fpcr_write(wanted);
  __m128i r = tv_scalef_sh(a, b);
  if (wanted != saved) tv_fpcr_write(saved);
  return r;
}
