/* The 512-bit NEON conversions' shared pieces: the float-to-integer
 * kernels under a rounding argument (conv_fp_to_int_round.c), which the
 * masked forms of other sources call directly, and the lane work they
 * share. */
#ifndef TV_NEON512_CONV512_H
#define TV_NEON512_CONV512_H

#include "tv_neon512.h"
#include "tv_to_int.h"

/* A rounding argument as the float-to-integer kernels read it: 4 becomes
 * the direction FPCR.RMode names (nearest 8, up 10, down 9, toward zero
 * 11); 8 to 11 stand; anything else is returned unchanged (invalid). */
static inline int tv_conv_direction(int r) {
  if (r != 4) return r;
  unsigned rmode = (unsigned)(tv_fpcr_read() >> 22) & 3u;
  return rmode ? (int)g_rmode_to_round[rmode - 1] : 8;
}
/* BODY(d) once per direction, d a constant: 8 to 11, or 0 for an
 * argument that names none. The branch stays outside the lane work. */
#define TV_BY_DIRECTION(r, BODY)                                             \
  switch (tv_conv_direction(r)) {                                            \
    case 8: BODY(8); break;                                                  \
    case 9: BODY(9); break;                                                  \
    case 10: BODY(10); break;                                                \
    case 11: BODY(11); break;                                                \
    default: BODY(0); break;                                                 \
  }
/* Round to an integral value in direction d (8 to 11) by instruction;
 * FPCR is neither read nor written. */
static inline float32x4_t tv_rint_f32(float32x4_t x, int d) {
  return d == 8 ? vrndnq_f32(x) : d == 9 ? vrndmq_f32(x) : d == 10 ? vrndpq_f32(x) : vrndq_f32(x);
}
static inline float64x2_t tv_rint_f64(float64x2_t x, int d) {
  return d == 8 ? vrndnq_f64(x) : d == 9 ? vrndmq_f64(x) : d == 10 ? vrndpq_f64(x) : vrndq_f64(x);
}

#define TV_F32Q(v, q) vreinterpretq_f32_u8(TV_QUARTERQ(v, q))
#define TV_F64Q(v, q) vreinterpretq_f64_u8(TV_QUARTERQ(v, q))

/* Kernels (hidden, called directly by the masked forms). */
TV_HIDDEN __m512i _mm512_cvt_roundps_epu32_neon(__m512 a, int rounding);
TV_HIDDEN __m512i _mm512_cvt_roundpd_epu64_neon(__m512d a, int rounding);
TV_HIDDEN __m256i _mm512_cvt_roundpd_epi32_neon(__m512d a, int rounding);
TV_HIDDEN __m256i _mm512_cvt_roundpd_epu32_neon(__m512d a, int rounding);
/* The 8 floats of a, widened exactly. */
static inline __m512d tv_widen_ps256(__m256 a) {
  __m512d w;
  for (int q = 0; q < 4; q++)
    TV_PUT_QUARTERQ(w, q, vcvt_f64_f32(vld1_f32(a.__f32 + 2 * q)));
  return w;
}

/* A 256-bit result v (8 lanes of 32 bits) merged under k by its two
 * quarters (512-bit results: TV_RETURN_MERGED512 of the frame). */
#define TV_RETURN_MERGED256(src, k, v)                                       \
  __m256i tv_r_;                                                             \
  for (int q = 0; q < 2; q++)                                                \
    TV_PUT_QUARTERQ(tv_r_, q, TV_MERGE_QUARTER(src, k, 32, q, TV_QUARTERQ(v, q))); \
  return tv_r_
#define TV_RETURN_ZEROED256(k, v)                                            \
  __m256i tv_r_;                                                             \
  for (int q = 0; q < 2; q++)                                                \
    TV_PUT_QUARTERQ(tv_r_, q, TV_ZERO_QUARTER(k, 32, q, TV_QUARTERQ(v, q))); \
  return tv_r_

/* The merge- and zero-masked forms of a conversion to rt (__m512i, or
 * __m256i of 32-bit lanes), each opened by CLASS: the lane values are
 * `value`, an expression of a and of the int argument `arg`. */
#define TV_CONV512_MASK_PAIR(CLASS, rt, name, kt, width, at, arg, value)     \
  CLASS(rt, _mm512_mask_##name, (rt src, kt k, at a, int arg)) {             \
    (void)arg;                                                               \
    rt v = (value);                                                          \
    TV_RETURN_MERGED_##rt(src, k, width, v);                                 \
  }                                                                          \
  CLASS(rt, _mm512_maskz_##name, (kt k, at a, int arg)) {                    \
    (void)arg;                                                               \
    rt v = (value);                                                          \
    TV_RETURN_ZEROED_##rt(k, width, v);                                      \
  }
#define TV_RETURN_MERGED___m512i(src, k, width, v) TV_RETURN_MERGED512(__m512i, src, k, width, v)
#define TV_RETURN_ZEROED___m512i(k, width, v) TV_RETURN_ZEROED512(__m512i, k, width, v)
#define TV_RETURN_MERGED___m256i(src, k, width, v) TV_RETURN_MERGED256(src, k, v)
#define TV_RETURN_ZEROED___m256i(k, width, v) TV_RETURN_ZEROED256(k, v)

/* nq quarters x (an expression of q) computed with FPCR set to `wanted`
 * (an expression of the caller's value tv_saved_), written only when that
 * changes it and restored before the result is stored. */
#define TV_RETURN_UNDER_FPCR(type, nq, wanted, q, x)                         \
  type tv_r_;                                                                \
  uint8x16_t tv_q_[4];                                                       \
  uint64_t tv_saved_ = tv_fpcr_read();                                       \
  uint64_t tv_wanted_ = (wanted);                                            \
  _Bool tv_switch_ = tv_wanted_ != tv_saved_;                                \
  if (tv_switch_) tv_fpcr_write(tv_wanted_);                                 \
  for (int q = 0; q < (nq); q++) {                                           \
    tv_q_[q] = TV_AS_U8(x);                                                  \
    TV_FP_PIN(tv_q_[q]);                                                     \
  }                                                                          \
  if (tv_switch_) tv_fpcr_write(tv_saved_);                                  \
  for (int q = 0; q < (nq); q++) TV_PUT_QUARTERQ(tv_r_, q, tv_q_[q]);        \
  for (int q = (nq); q < (int)(sizeof tv_r_ / 16); q++)                      \
    TV_PUT_QUARTERQ(tv_r_, q, vdupq_n_u8(0));                                \
  return tv_r_

#endif
