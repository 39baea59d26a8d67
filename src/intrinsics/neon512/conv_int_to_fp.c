/* 512-bit integer-to-float conversions on NEON quarters, in the current
 * direction or under a rounding argument (8 to 11 nearest, down, up,
 * toward zero; any other value keeps the caller's direction; FPCR is the
 * caller's again before the result is stored). 32-bit integers to double
 * are exact. 64-bit integers to float round once, as x86 does: each lane
 * converts straight to single precision (rounding through double first
 * could round twice). */
#include "conv512.h"

#define I512 __m512i
#define I256 __m256i

#define Q_AS(view, v, q) vreinterpretq_##view##_u8(TV_QUARTERQ(v, q))
/* Quarter q of the result from quarter q of a. */
#define I32_PS(q) vcvtq_f32_s32(Q_AS(s32, a, q))
#define U32_PS(q) vcvtq_f32_u32(Q_AS(u32, a, q))
#define I64_PD(q) vcvtq_f64_s64(Q_AS(s64, a, q))
#define U64_PD(q) vcvtq_f64_u64(Q_AS(u64, a, q))
/* Quarter q of the result from 32-bit lanes 2q and 2q + 1 of a. */
#define I32_PD(q) vcvtq_f64_s64(vmovl_s32(vld1_s32((const int32_t *)(const void *)a.__u8 + 2 * (q))))
#define U32_PD(q) vcvtq_f64_u64(vmovl_u32(vld1_u32((const uint32_t *)(const void *)a.__u8 + 2 * (q))))

/* Every form of one conversion: F_PLAIN, F_MASK, F_MASKZ are the export
 * classes of the unmasked, merge- and zero-masked forms. */
#define FORMS(F_PLAIN, F_MASK, F_MASKZ, rt, op, kt, width, x, at)            \
  TV_N512_PLAIN(F_PLAIN, rt, _mm512_##op, x, at a)                           \
  TV_N512_MASK(F_MASK, rt, op, kt, width, x, at a)                           \
  TV_N512_MASKZ(F_MASKZ, rt, op, kt, width, x, at a)
#define FORMS_R(F_PLAIN, F_MASK, F_MASKZ, rt, op, kt, width, x, at)          \
  TV_N512R_PLAIN(F_PLAIN, rt, _mm512_##op, x, at a)                          \
  TV_N512R_MASK(F_MASK, rt, op, kt, width, x, at a)                          \
  TV_N512R_MASKZ(F_MASKZ, rt, op, kt, width, x, at a)
/* A form the family lacks: compiled, never emitted. */
#define NONE(rt, name, params) static inline __attribute__((unused)) rt tv_unused##name params

FORMS(TV_NEON512_NEITHER, TV_NEON512, TV_NEON512, __m512, cvtepi32_ps, __mmask16, 32, I32_PS(q), I512)
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, __m512, cvtepu32_ps, __mmask16, 32, U32_PS(q), I512)
FORMS_R(TV_NEON512_BOTH, TV_NEON512_BOTH, TV_NEON512_BOTH, __m512, cvt_roundepi32_ps, __mmask16, 32, I32_PS(q), I512)
FORMS_R(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, __m512, cvt_roundepu32_ps, __mmask16, 32, U32_PS(q), I512)

FORMS(TV_NEON512_NEITHER, TV_NEON512, TV_NEON512, __m512d, cvtepi32_pd, __mmask8, 64, I32_PD(q), I256)
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, __m512d, cvtepu32_pd, __mmask8, 64, U32_PD(q), I256)
/* The lo forms read the low 8 lanes (bytes 0-31) of a 512-bit value. */
TV_N512_PLAIN(TV_NEON512_NEITHER, __m512d, _mm512_cvtepi32lo_pd, I32_PD(q), I512 a)
TV_N512_MASK(TV_NEON512, __m512d, cvtepi32lo_pd, __mmask8, 64, I32_PD(q), I512 a)
TV_N512_PLAIN(TV_NEON512_NEITHER, __m512d, _mm512_cvtepu32lo_pd, U32_PD(q), I512 a)
TV_N512_MASK(TV_NEON512_BOTH, __m512d, cvtepu32lo_pd, __mmask8, 64, U32_PD(q), I512 a)

FORMS(TV_NEON512_NEITHER, TV_NEON512, TV_NEON512, __m512d, cvtepi64_pd, __mmask8, 64, I64_PD(q), I512)
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, __m512d, cvtepu64_pd, __mmask8, 64, U64_PD(q), I512)
FORMS_R(TV_NEON512_NEITHER, TV_NEON512, TV_NEON512_BOTH, __m512d, cvt_roundepi64_pd, __mmask8, 64, I64_PD(q), I512)
FORMS_R(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, __m512d, cvt_roundepu64_pd, __mmask8, 64, U64_PD(q), I512)

/* 64-bit integers to float: result quarter q (of two) from lanes 4q to
 * 4q + 3, each converted once in the direction in force. */
static inline float32x4_t tv_i64x4_to_f32(const __m512i *a, int q) {
  const int64_t *s = (const int64_t *)(const void *)a->__u8 + 4 * q;
  float32x4_t r = {(float)s[0], (float)s[1], (float)s[2], (float)s[3]};
  return r;
}
static inline float32x4_t tv_u64x4_to_f32(const __m512i *a, int q) {
  const uint64_t *s = (const uint64_t *)(const void *)a->__u8 + 4 * q;
  float32x4_t r = {(float)s[0], (float)s[1], (float)s[2], (float)s[3]};
  return r;
}
#define RETURN_PS256(x)                                                      \
  __m256 tv_r_;                                                              \
  for (int q = 0; q < 2; q++) TV_PUT_QUARTERQ(tv_r_, q, (x));                \
  return tv_r_
/* The same under a rounding argument (as TV_RETURN_ROUNDED512). */
#define RETURN_PS256_ROUNDED(rounding, x)                                    \
  __m256 tv_r_;                                                              \
  uint8x16_t tv_q_[2];                                                       \
  uint64_t tv_saved_ = tv_fpcr_read();                                       \
  uint64_t tv_wanted_ = tv_fpcr_for_rounding(tv_saved_, (rounding));         \
  _Bool tv_switch_ = tv_wanted_ != tv_saved_;                                \
  if (tv_switch_) tv_fpcr_write(tv_wanted_);                                 \
  for (int q = 0; q < 2; q++) {                                              \
    tv_q_[q] = TV_AS_U8(x);                                                  \
    TV_FP_PIN(tv_q_[q]);                                                     \
  }                                                                          \
  if (tv_switch_) tv_fpcr_write(tv_saved_);                                  \
  for (int q = 0; q < 2; q++) TV_PUT_QUARTERQ(tv_r_, q, tv_q_[q]);           \
  return tv_r_
#define TO_PS(F_PLAIN, F_MASK, F_MASKZ, op, conv)                            \
  F_PLAIN(__m256, _mm512_##op, (I512 a)) { RETURN_PS256(conv(&a, q)); }      \
  F_MASK(__m256, _mm512_mask_##op, (__m256 src, __mmask8 k, I512 a)) {       \
    RETURN_PS256(TV_MERGE_QUARTER(src, k, 32, q, conv(&a, q)));              \
  }                                                                          \
  F_MASKZ(__m256, _mm512_maskz_##op, (__mmask8 k, I512 a)) {                 \
    RETURN_PS256(TV_ZERO_QUARTER(k, 32, q, conv(&a, q)));                    \
  }
#define TO_PS_R(F_PLAIN, F_MASK, F_MASKZ, op, conv)                          \
  F_PLAIN(__m256, _mm512_##op, (I512 a, int rounding)) {                     \
    RETURN_PS256_ROUNDED(rounding, conv(&a, q));                             \
  }                                                                          \
  F_MASK(__m256, _mm512_mask_##op, (__m256 src, __mmask8 k, I512 a, int rounding)) { \
    RETURN_PS256_ROUNDED(rounding, TV_MERGE_QUARTER(src, k, 32, q, conv(&a, q))); \
  }                                                                          \
  F_MASKZ(__m256, _mm512_maskz_##op, (__mmask8 k, I512 a, int rounding)) {   \
    RETURN_PS256_ROUNDED(rounding, TV_ZERO_QUARTER(k, 32, q, conv(&a, q)));  \
  }
TO_PS(TV_NEON512_NEITHER, TV_NEON512, TV_NEON512, cvtepi64_ps, tv_i64x4_to_f32)
TO_PS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvtepu64_ps, tv_u64x4_to_f32)
TO_PS_R(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvt_roundepi64_ps, tv_i64x4_to_f32)
TO_PS_R(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvt_roundepu64_ps, tv_u64x4_to_f32)
