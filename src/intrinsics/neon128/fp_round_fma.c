/* 128-bit rounding to integral values, fused multiply-add and dot
 * products. */
#include "fp_common.h"

TROVEC_API __m128 _mm_ceil_ps(__m128 a) { return tv_m128_f32(vrndpq_f32(tv_q_f32(a))); }
TROVEC_API __m128d _mm_ceil_pd(__m128d a) { return tv_m128_f64(vrndpq_f64(tv_q_f64(a))); }
TROVEC_API __m128 _mm_floor_ps(__m128 a) { return tv_m128_f32(vrndmq_f32(tv_q_f32(a))); }
TROVEC_API __m128d _mm_floor_pd(__m128d a) { return tv_m128_f64(vrndmq_f64(tv_q_f64(a))); }
TROVEC_API __m128 _mm_trunc_ps(__m128 a) { return tv_m128_f32(vrndq_f32(tv_q_f32(a))); }
TROVEC_API __m128d _mm_trunc_pd(__m128d a) { return tv_m128_f64(vrndq_f64(tv_q_f64(a))); }
TROVEC_API __m128 _mm_ceil_ss(__m128 a, __m128 b) { return tv_lane0_f32(a, _mm_ceil_ps(b)); }
TROVEC_API __m128d _mm_ceil_sd(__m128d a, __m128d b) { return tv_lane0_f64(a, _mm_ceil_pd(b)); }
TROVEC_API __m128 _mm_floor_ss(__m128 a, __m128 b) {
  return tv_lane0_f32(a, tv_m128_f32(vrndmq_f32(tv_q_f32(b))));
}
TROVEC_API __m128d _mm_floor_sd(__m128d a, __m128d b) {
  return tv_lane0_f64(a, tv_m128_f64(vrndmq_f64(tv_q_f64(b))));
}

/* Rounding control: 0/8 nearest (ties to even), 1/9 down, 2/10 up, 3/11
 * toward zero, anything else the current direction. Each direction has
 * its own instruction, so FPCR is never written; the control picks it
 * through one table of 16 entries (a jump table: no compare chain). */
#define TV_ROUND_BY_CONTROL(name, type, view)                                \
  TROVEC_API type name(type a, int r) {                                      \
    static const void *const to[16] = {                                      \
        &&nearest, &&down, &&up, &&zero, &&current, &&current, &&current,    \
        &&current, &&nearest, &&down, &&up, &&zero, &&current, &&current,    \
        &&current, &&current};                                               \
    __typeof__(tv_q_##view(a)) v = tv_q_##view(a);                           \
    goto *to[(unsigned)r <= 15 ? (unsigned)r : 4];                           \
  nearest:                                                                   \
    return tv_m128_##view(vrndnq_##view(v));                                 \
  down:                                                                      \
    return tv_m128_##view(vrndmq_##view(v));                                 \
  up:                                                                        \
    return tv_m128_##view(vrndpq_##view(v));                                 \
  zero:                                                                      \
    return tv_m128_##view(vrndq_##view(v));                                  \
  current:                                                                   \
    return tv_m128_##view(vrndiq_##view(v));                                 \
  }
TV_ROUND_BY_CONTROL(_mm_round_ps, __m128, f32)
TV_ROUND_BY_CONTROL(_mm_round_pd, __m128d, f64)
TROVEC_API __m128 _mm_round_ss(__m128 a, __m128 b, int r) {
  return tv_lane0_f32(a, _mm_round_ps(b, r));
}
TROVEC_API __m128d _mm_round_sd(__m128d a, __m128d b, int r) {
  return tv_lane0_f64(a, _mm_round_pd(b, r));
}

/* Fused forms, one rounding each. Negating an addend or a factor is exact,
 * so every x86 sign variant is one NEON fused operation:
 *   fmadd  a*b + c = fma(c, a, b)     fmsub  a*b - c = fma(-c, a, b)
 *   fnmadd c - a*b = fms(c, a, b)     fnmsub -c - a*b = fms(-c, a, b) */
#define TV_FMA_FORMS(view, vtype)                                            \
  static inline vtype fmadd_##view(vtype a, vtype b, vtype c) { return vfmaq_##view(c, a, b); } \
  static inline vtype fmsub_##view(vtype a, vtype b, vtype c) {              \
    return vfmaq_##view(vnegq_##view(c), a, b);                              \
  }                                                                          \
  static inline vtype fnmadd_##view(vtype a, vtype b, vtype c) { return vfmsq_##view(c, a, b); } \
  static inline vtype fnmsub_##view(vtype a, vtype b, vtype c) {             \
    return vfmsq_##view(vnegq_##view(c), a, b);                              \
  }
TV_FMA_FORMS(f32, float32x4_t)
TV_FMA_FORMS(f64, float64x2_t)

#define TV_FMA3(name, type, view, op)                                        \
  TROVEC_API type name(type a, type b, type c) {                             \
    return TV_BITCAST(type, op(tv_q_##view(a), tv_q_##view(b), tv_q_##view(c))); \
  }
#define TV_FMA3_SCALAR(name, type, view, op)                                 \
  TROVEC_API type name(type a, type b, type c) {                             \
    return tv_lane0_##view(a, TV_BITCAST(type, op(tv_q_##view(a), tv_q_##view(b), tv_q_##view(c)))); \
  }
#define TV_FMA_FAMILY(stem)                                                  \
  TV_FMA3(_mm_##stem##_ps, __m128, f32, stem##_f32)                          \
  TV_FMA3(_mm_##stem##_pd, __m128d, f64, stem##_f64)                         \
  TV_FMA3_SCALAR(_mm_##stem##_ss, __m128, f32, stem##_f32)                   \
  TV_FMA3_SCALAR(_mm_##stem##_sd, __m128d, f64, stem##_f64)
TV_FMA_FAMILY(fmadd)
TV_FMA_FAMILY(fmsub)
TV_FMA_FAMILY(fnmadd)
TV_FMA_FAMILY(fnmsub)

/* Alternating forms: the addend's sign flipped in the lanes that
 * subtract (fmaddsub subtracts in even lanes, fmsubadd in odd ones). */
static const uint32_t k_sign_even32[4] = {0x80000000u, 0, 0x80000000u, 0};
static const uint32_t k_sign_odd32[4] = {0, 0x80000000u, 0, 0x80000000u};
static const uint64_t k_sign_even64[2] = {0x8000000000000000ull, 0};
static const uint64_t k_sign_odd64[2] = {0, 0x8000000000000000ull};
#define TV_FMA_ALTERNATING(name, type, view, ut, signs)                      \
  TROVEC_API type name(type a, type b, type c) {                             \
    __m128i flipped = tv_m128_##ut(veorq_##ut(tv_q_##ut(c), vld1q_##ut(signs))); \
    return tv_m128_##view(vfmaq_##view(tv_q_##view(flipped), tv_q_##view(a), tv_q_##view(b))); \
  }
TV_FMA_ALTERNATING(_mm_fmaddsub_ps, __m128, f32, u32, k_sign_even32)
TV_FMA_ALTERNATING(_mm_fmsubadd_ps, __m128, f32, u32, k_sign_odd32)
TV_FMA_ALTERNATING(_mm_fmaddsub_pd, __m128d, f64, u64, k_sign_even64)
TV_FMA_ALTERNATING(_mm_fmsubadd_pd, __m128d, f64, u64, k_sign_odd64)

/* Dot products: products of the lanes that imm bits 4 and up select (the
 * others +0, so a NaN there never reaches the sum), summed pairwise, the
 * sum written to the lanes that imm bits 0 and up select (others +0). */
TROVEC_API __m128 _mm_dp_ps(__m128 a, __m128 b, int imm8) {
  uint32x4_t bits = vld1q_u32(g_mask_epi32);
  uint32x4_t take = vtstq_u32(vdupq_n_u32((unsigned)imm8 >> 4), bits);
  uint32x4_t put = vtstq_u32(vdupq_n_u32((unsigned)imm8), bits);
  float32x4_t p = vmulq_f32(tv_q_f32(a), tv_q_f32(b));
  p = vreinterpretq_f32_u32(vandq_u32(vreinterpretq_u32_f32(p), take));
  float32x4_t pairs = vpaddq_f32(p, p);      /* p0 + p1, p2 + p3, ... */
  float32x4_t sum = vpaddq_f32(pairs, pairs); /* (p0 + p1) + (p2 + p3) */
  return tv_m128_u32(vandq_u32(vreinterpretq_u32_f32(sum), put));
}
TROVEC_API __m128d _mm_dp_pd(__m128d a, __m128d b, int imm8) {
  uint64x2_t bits = vld1q_u64(g_mask_epi64);
  uint64x2_t take = vtstq_u64(vdupq_n_u64((unsigned)imm8 >> 4), bits);
  uint64x2_t put = vtstq_u64(vdupq_n_u64((unsigned)imm8), bits);
  float64x2_t p = vmulq_f64(tv_q_f64(a), tv_q_f64(b));
  p = vreinterpretq_f64_u64(vandq_u64(vreinterpretq_u64_f64(p), take));
  float64x2_t sum = vpaddq_f64(p, p);
  return tv_m128_u64(vandq_u64(vreinterpretq_u64_f64(sum), put));
}
