/* 128-bit integer addition, subtraction, products, averages, minimum and
 * maximum, absolute value, sign transfer and horizontal forms. */
#include "int_common.h"
#include "neon_twin.h"

#define TV_ADD_SUB(w)                                                        \
  TV_LANEWISE(_mm_add_epi##w, __m128i, s##w, vaddq_s##w)                     \
  TV_LANEWISE(_mm_sub_epi##w, __m128i, s##w, vsubq_s##w)
TV_ADD_SUB(8)
TV_ADD_SUB(16)
TV_ADD_SUB(32)
/* 64-bit lanes: one general-register instruction per half. */
TV_PAIRWISE(_mm_add_epi64, __m128i, a0 + b0, a1 + b1)
TV_PAIRWISE(_mm_sub_epi64, __m128i, a0 - b0, a1 - b1)
TROVEC_API __m64 _mm_add_si64(__m64 a, __m64 b) {
  a.__whole += b.__whole;
  return a;
}

#define TV_SATURATING(w)                                                     \
  TV_LANEWISE(_mm_adds_epi##w, __m128i, s##w, vqaddq_s##w)                   \
  TV_LANEWISE(_mm_adds_epu##w, __m128i, u##w, vqaddq_u##w)                   \
  TV_LANEWISE(_mm_subs_epi##w, __m128i, s##w, vqsubq_s##w)                   \
  TV_LANEWISE(_mm_subs_epu##w, __m128i, u##w, vqsubq_u##w)
TV_SATURATING(8)
TV_SATURATING(16)

/* Products. The high halves come from the full 32-bit products. */
TV_LANEWISE(_mm_mullo_epi16, __m128i, s16, vmulq_s16)
TV_LANEWISE(_mm_mullo_epi32, __m128i, s32, vmulq_s32)
TROVEC_API __m128i _mm_mullo_epi64(__m128i a, __m128i b) {
  a.__u64[0] *= b.__u64[0];
  a.__u64[1] *= b.__u64[1];
  return a;
}
#define TV_MULHI(v, vtype, wtype)                                            \
  static inline vtype mulhi_##v(vtype a, vtype b) {                          \
    wtype lo = vmull_##v(vget_low_##v(a), vget_low_##v(b));                  \
    wtype hi = vmull_high_##v(a, b);                                         \
    return vuzp2q_##v(TV_BITCAST(vtype, lo), TV_BITCAST(vtype, hi));         \
  }
TV_MULHI(s16, int16x8_t, int32x4_t)
TV_MULHI(u16, uint16x8_t, uint32x4_t)
TV_LANEWISE(_mm_mulhi_epi16, __m128i, s16, mulhi_s16)
TV_LANEWISE(_mm_mulhi_epu16, __m128i, u16, mulhi_u16)

/* 32-bit lanes 0 and 2 widened and multiplied. */
static inline int64x2_t mul_even_s32(int32x4_t a, int32x4_t b) {
  return vmull_s32(vmovn_s64(vreinterpretq_s64_s32(a)), vmovn_s64(vreinterpretq_s64_s32(b)));
}
static inline uint64x2_t mul_even_u32(uint32x4_t a, uint32x4_t b) {
  return vmull_u32(vmovn_u64(vreinterpretq_u64_u32(a)), vmovn_u64(vreinterpretq_u64_u32(b)));
}
TV_LANEWISE(_mm_mul_epi32, __m128i, s32, mul_even_s32)
TV_LANEWISE(_mm_mul_epu32, __m128i, u32, mul_even_u32)

/* ((a * b >> 14) + 1) >> 1 is a rounding shift by 15 of the 32-bit
 * product, truncated to 16 bits: -32768 * -32768 gives 0x8000. */
static inline int16x8_t mulhrs_s16(int16x8_t a, int16x8_t b) {
  int32x4_t lo = vmull_s16(vget_low_s16(a), vget_low_s16(b)), hi = vmull_high_s16(a, b);
  return vmovn_high_s32(vmovn_s32(vrshrq_n_s32(lo, 15)), vrshrq_n_s32(hi, 15));
}
TV_LANEWISE(_mm_mulhrs_epi16, __m128i, s16, mulhrs_s16)

/* Adjacent 32-bit products summed modulo 2^32. */
static inline int32x4_t madd_s16(int16x8_t a, int16x8_t b) {
  return vpaddq_s32(vmull_s16(vget_low_s16(a), vget_low_s16(b)), vmull_high_s16(a, b));
}
TV_LANEWISE(_mm_madd_epi16, __m128i, s16, madd_s16)

/* Unsigned bytes of a times signed bytes of b: every product fits 16 bits. */
static inline int16x8_t byte_products_lo(uint8x16_t a, int8x16_t b) {
  return vmulq_s16(vreinterpretq_s16_u16(vmovl_u8(vget_low_u8(a))), vmovl_s8(vget_low_s8(b)));
}
static inline int16x8_t byte_products_hi(uint8x16_t a, int8x16_t b) {
  return vmulq_s16(vreinterpretq_s16_u16(vmovl_high_u8(a)), vmovl_high_s8(b));
}
TROVEC_API __m128i _mm_maddubs_epi16(__m128i a, __m128i b) {
  int16x8_t lo = byte_products_lo(tv_q_u8(a), tv_q_s8(b));
  int16x8_t hi = byte_products_hi(tv_q_u8(a), tv_q_s8(b));
  return tv_m128_s16(vqaddq_s16(vuzp1q_s16(lo, hi), vuzp2q_s16(lo, hi)));
}

/* Sum of the four byte products of each 32-bit lane (at most 4 * 32640 in
 * magnitude, so the 32-bit sum is exact). */
static inline int32x4_t quad_products(__m128i a, __m128i b) {
  int16x8_t lo = byte_products_lo(tv_q_u8(a), tv_q_s8(b));
  int16x8_t hi = byte_products_hi(tv_q_u8(a), tv_q_s8(b));
  return vpaddq_s32(vpaddlq_s16(lo), vpaddlq_s16(hi));
}
TV_HIDDEN __m128i _mm_dpbusd_epi32_neon(__m128i src, __m128i a, __m128i b) {
  return tv_m128_s32(vaddq_s32(tv_q_s32(src), quad_products(a, b)));
}
TV_HIDDEN __m128i _mm_dpbusds_epi32_neon(__m128i src, __m128i a, __m128i b) {
  return tv_m128_s32(vqaddq_s32(tv_q_s32(src), quad_products(a, b)));
}
TV_EXPORT_NEON_TWIN(_mm_dpbusd_epi32, _mm_dpbusd_epi32_neon)
TV_EXPORT_NEON_TWIN(_mm_dpbusds_epi32, _mm_dpbusds_epi32_neon)

TV_LANEWISE(_mm_avg_epu8, __m128i, u8, vrhaddq_u8)
TV_LANEWISE(_mm_avg_epu16, __m128i, u16, vrhaddq_u16)

TROVEC_API __m128i _mm_sad_epu8(__m128i a, __m128i b) {
  __m64 alo = {a.__u64[0]}, ahi = {a.__u64[1]}, blo = {b.__u64[0]}, bhi = {b.__u64[1]};
  __m128i r;
  r.__u64[0] = _mm_sad_pu8(alo, blo).__whole;
  r.__u64[1] = _mm_sad_pu8(ahi, bhi).__whole;
  return r;
}

#define TV_MIN_MAX(w)                                                        \
  TV_LANEWISE(_mm_min_epi##w, __m128i, s##w, vminq_s##w)                     \
  TV_LANEWISE(_mm_min_epu##w, __m128i, u##w, vminq_u##w)                     \
  TV_LANEWISE(_mm_max_epi##w, __m128i, s##w, vmaxq_s##w)                     \
  TV_LANEWISE(_mm_max_epu##w, __m128i, u##w, vmaxq_u##w)
TV_MIN_MAX(8)
TV_MIN_MAX(16)
TV_MIN_MAX(32)

/* Smallest lane and its index; on ties the lowest index. */
TROVEC_API __m128i _mm_minpos_epu16(__m128i a) {
  uint16x8_t v = tv_q_u16(a);
  uint16_t m = vminvq_u16(v);
  uint16x8_t at = vandq_u16(vceqq_u16(v, vdupq_n_u16(m)), vld1q_u16(g_mask_epi16));
  __m128i r = {0};
  r.__u16[0] = m;
  r.__u16[1] = (uint16_t)__builtin_ctz(vaddvq_u16(at));
  return r;
}

/* NEON's absolute value wraps like x86: the most negative value stays. */
TV_UNARY(_mm_abs_epi8, s8, vabsq_s8)
TV_UNARY(_mm_abs_epi16, s16, vabsq_s16)
TV_UNARY(_mm_abs_epi32, s32, vabsq_s32)
TV_UNARY(_mm_abs_epi64, s64, vabsq_s64)

/* -a where b < 0, 0 where b = 0, a elsewhere (negation wraps). */
#define TV_SIGN(w, vtype)                                                    \
  static inline vtype sign_s##w(vtype a, vtype b) {                          \
    vtype s = vbslq_s##w(vcltzq_s##w(b), vnegq_s##w(a), a);                   \
    return vandq_s##w(s, vreinterpretq_s##w##_u##w(vtstq_s##w(b, b)));       \
  }                                                                          \
  TV_LANEWISE(_mm_sign_epi##w, __m128i, s##w, sign_s##w)
TV_SIGN(8, int8x16_t)
TV_SIGN(16, int16x8_t)
TV_SIGN(32, int32x4_t)

/* Horizontal forms: pairs of a, then pairs of b. Even lanes of a:b come
 * from the first half of an unzip, odd lanes from the second. */
TV_LANEWISE(_mm_hadd_epi16, __m128i, s16, vpaddq_s16)
TV_LANEWISE(_mm_hadd_epi32, __m128i, s32, vpaddq_s32)
#define TV_UNZIPPED(name, vtype, w, op)                                      \
  static inline vtype name(vtype a, vtype b) {                               \
    return op(vuzp1q_s##w(a, b), vuzp2q_s##w(a, b));                         \
  }
TV_UNZIPPED(hsub_s16, int16x8_t, 16, vsubq_s16)
TV_UNZIPPED(hsub_s32, int32x4_t, 32, vsubq_s32)
TV_UNZIPPED(hadds_s16, int16x8_t, 16, vqaddq_s16)
TV_UNZIPPED(hsubs_s16, int16x8_t, 16, vqsubq_s16)
TV_LANEWISE(_mm_hsub_epi16, __m128i, s16, hsub_s16)
TV_LANEWISE(_mm_hsub_epi32, __m128i, s32, hsub_s32)
TV_LANEWISE(_mm_hadds_epi16, __m128i, s16, hadds_s16)
TV_LANEWISE(_mm_hsubs_epi16, __m128i, s16, hsubs_s16)
