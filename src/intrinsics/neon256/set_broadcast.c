/* 256-bit zero values, set1, broadcasts, inserts, casts, zero-extensions
 * and the sign-extending widenings, on two 128-bit halves. A broadcast's
 * 128-bit pattern is built once and serves both halves; the masked forms
 * blend it per half under the mask bits of their lane width (64-bit
 * lanes ignore bits 4-7). Lanes move bit for bit, floating-point ones
 * included; nothing reads or changes FPCR (the one integer-to-double
 * conversion is exact). */
#include "tv_neon256.h"

#define TV_ZERO_FORM(name, type) TV_N256_PLAIN(TV_NEON256, type, name, vdupq_n_u8(0), void)
TV_ZERO_FORM(_mm256_setzero_si256, __m256i)
TV_ZERO_FORM(_mm256_setzero_ps, __m256)
TV_ZERO_FORM(_mm256_setzero_pd, __m256d)

/* set1: the scalar in every lane; the masked forms blend it. */
#define TV_SET1(sfx, type, at, q)                                            \
  TV_N256_PLAIN(TV_NEON256, type, _mm256_set1_##sfx, q, at a)
#define TV_SET1_MASKED(sfx, kt, w, at, q)                                    \
  TV_N256_MASKED(TV_NEON256, __m256i, set1_##sfx, kt, w, q, at a)
TV_SET1(epi8, __m256i, char, vdupq_n_u8((uint8_t)a))
TV_SET1(epi16, __m256i, short, vdupq_n_u16((uint16_t)a))
TV_SET1(epi32, __m256i, int, vdupq_n_u32((uint32_t)a))
TV_SET1(epi64x, __m256i, long long, vdupq_n_u64((uint64_t)a))
TV_SET1(ps, __m256, float, vdupq_n_f32(a))
TV_SET1(pd, __m256d, double, vdupq_n_f64(a))
TV_SET1_MASKED(epi8, __mmask32, 8, char, vdupq_n_u8((uint8_t)a))
TV_SET1_MASKED(epi16, __mmask16, 16, short, vdupq_n_u16((uint16_t)a))
TV_SET1_MASKED(epi32, __mmask8, 32, int, vdupq_n_u32((uint32_t)a))
TV_SET1_MASKED(epi64, __mmask8, 64, long long, vdupq_n_u64((uint64_t)a))

/* Broadcast patterns of a 128-bit argument: lane 0 repeated, the low 64
 * bits repeated (x2), or the whole argument (x4, 64x2, si128). */
#define TV_BC_LANE8(a) vdupq_laneq_u8(tv_q_u8(a), 0)
#define TV_BC_LANE16(a) vdupq_laneq_u16(tv_q_u16(a), 0)
#define TV_BC_LANE32(a) vdupq_laneq_u32(tv_q_u32(a), 0)
#define TV_BC_LANE64(a) vdupq_laneq_u64(tv_q_u64(a), 0)
#define TV_BC_X2(a) vdupq_laneq_u64(tv_q_u64(a), 0)
#define TV_BC_WHOLE(a) tv_q_u8(a)

/* The plain (P), merge (M) and zero-masked (Z) forms of one broadcast;
 * TV_BC_SKIP where the form does not exist, TV_BC_MASKZ_ONLY where it has
 * no SVE twin. */
#define TV_BC_SKIP(...)
#define TV_BROADCAST(P, M, Z, op, type, at, kt, w, q)                       \
  P(type, _mm256_##op, q, at a)                                              \
  M(type, op, kt, w, q, at a)                                                \
  Z(type, op, kt, w, q, at a)
#define TV_BC_PLAIN(type, name, q, ...) TV_N256_PLAIN(TV_NEON256, type, name, q, __VA_ARGS__)
#define TV_BC_MASK(...) TV_N256_MASK(TV_NEON256, __VA_ARGS__)
#define TV_BC_MASKZ(...) TV_N256_MASKZ(TV_NEON256, __VA_ARGS__)
#define TV_BC_MASKZ_ONLY(...) TV_N256_MASKZ(TV_NEON256_ONLY, __VA_ARGS__)
TV_BROADCAST(TV_BC_PLAIN, TV_BC_MASK, TV_BC_MASKZ, broadcastb_epi8, __m256i, __m128i, __mmask32, 8, TV_BC_LANE8(a))
TV_BROADCAST(TV_BC_PLAIN, TV_BC_MASK, TV_BC_MASKZ, broadcastw_epi16, __m256i, __m128i, __mmask16, 16, TV_BC_LANE16(a))
TV_BROADCAST(TV_BC_PLAIN, TV_BC_MASK, TV_BC_MASKZ, broadcastd_epi32, __m256i, __m128i, __mmask8, 32, TV_BC_LANE32(a))
TV_BROADCAST(TV_BC_PLAIN, TV_BC_MASK, TV_BC_MASKZ, broadcastq_epi64, __m256i, __m128i, __mmask8, 64, TV_BC_LANE64(a))
TV_BROADCAST(TV_BC_PLAIN, TV_BC_MASK, TV_BC_MASKZ, broadcastss_ps, __m256, __m128, __mmask8, 32, TV_BC_LANE32(a))
TV_BROADCAST(TV_BC_PLAIN, TV_BC_MASK, TV_BC_MASKZ, broadcastsd_pd, __m256d, __m128d, __mmask8, 64, TV_BC_LANE64(a))
TV_BROADCAST(TV_BC_PLAIN, TV_BC_MASK, TV_BC_MASKZ, broadcast_f32x2, __m256, __m128, __mmask8, 32, TV_BC_X2(a))
TV_BROADCAST(TV_BC_PLAIN, TV_BC_MASK, TV_BC_MASKZ_ONLY, broadcast_i32x2, __m256i, __m128i, __mmask8, 32, TV_BC_X2(a))
TV_BROADCAST(TV_BC_PLAIN, TV_BC_MASK, TV_BC_MASKZ_ONLY, broadcast_f32x4, __m256, __m128, __mmask8, 32, TV_BC_WHOLE(a))
TV_BROADCAST(TV_BC_PLAIN, TV_BC_MASK, TV_BC_MASKZ_ONLY, broadcast_f64x2, __m256d, __m128d, __mmask8, 64, TV_BC_WHOLE(a))
TV_BROADCAST(TV_BC_SKIP, TV_BC_MASK, TV_BC_MASKZ_ONLY, broadcast_i32x4, __m256i, __m128i, __mmask8, 32, TV_BC_WHOLE(a))
TV_BROADCAST(TV_BC_SKIP, TV_BC_MASK, TV_BC_MASKZ_ONLY, broadcast_i64x2, __m256i, __m128i, __mmask8, 64, TV_BC_WHOLE(a))
TV_BC_PLAIN(__m256i, _mm256_broadcastsi128_si256, TV_BC_WHOLE(a), __m128i a)
TV_BC_PLAIN(__m256i, _mm_broadcastsi128_si256, TV_BC_WHOLE(a), __m128i a)

/* From memory: exactly the 4, 8 or 16 bytes at p, any alignment. */
TV_BC_PLAIN(__m256, _mm256_broadcast_ss, vld1q_dup_u32((const uint32_t *)(const void *)p), const float *p)
TV_BC_PLAIN(__m256d, _mm256_broadcast_sd, vld1q_dup_u64((const uint64_t *)(const void *)p), const double *p)
TV_BC_PLAIN(__m256, _mm256_broadcast_ps, vld1q_u8((const uint8_t *)(const void *)p), const __m128 *p)
TV_BC_PLAIN(__m256d, _mm256_broadcast_pd, vld1q_u8((const uint8_t *)(const void *)p), const __m128d *p)

/* Inserts (no SVE form): the lane index is read modulo the lane count,
 * the value's low bits are stored into the caller's copy of a. */
TV_NEON256_ONLY(__m256i, _mm256_insert_epi16, (__m256i a, int i, int index)) {
  a.__u16[index & 15] = (uint16_t)i;
  return a;
}
TV_NEON256_ONLY(__m256i, _mm256_insert_epi8, (__m256i a, int i, int index)) {
  a.__u8[index & 31] = (uint8_t)i;
  return a;
}

/* Casts keep every bit; zero-extensions put a in the low half and zeros
 * in the high one. */
#define TV_CAST256(name, to, from) TV_BC_PLAIN(to, name, TV_HALFQ(a, h), from a)
TV_CAST256(_mm256_castsi256_ps, __m256, __m256i)
TV_CAST256(_mm256_castsi256_pd, __m256d, __m256i)
TV_CAST256(_mm256_castps_si256, __m256i, __m256)
TV_CAST256(_mm256_castps_pd, __m256d, __m256)
TV_CAST256(_mm256_castpd_si256, __m256i, __m256d)
TV_CAST256(_mm256_castpd_ps, __m256, __m256d)
#define TV_ZEXT256(name, to, from)                                           \
  TV_N256_PLAIN(TV_NEON256_ONLY, to, name, h ? vdupq_n_u8(0) : tv_q_u8(a), from a)
TV_ZEXT256(_mm256_zextsi128_si256, __m256i, __m128i)
TV_ZEXT256(_mm256_zextps128_ps256, __m256, __m128)
TV_ZEXT256(_mm256_zextpd128_pd256, __m256d, __m128d)

/* Sign-extending widenings: the low half from the low source lanes. The
 * 16-to-64-bit form reads 16-bit lanes 0-3 only. */
static inline int64x2_t widen16_64(__m128i a, int h) {
  int32x4_t w = vmovl_s16(vget_low_s16(tv_q_s16(a)));
  return h ? vmovl_high_s32(w) : vmovl_s32(vget_low_s32(w));
}
static inline int64x2_t widen32_64(__m128i a, int h) {
  int32x4_t v = tv_q_s32(a);
  return h ? vmovl_high_s32(v) : vmovl_s32(vget_low_s32(v));
}
TV_BC_PLAIN(__m256i, _mm256_cvtepi16_epi32,
            h ? vmovl_high_s16(tv_q_s16(a)) : vmovl_s16(vget_low_s16(tv_q_s16(a))), __m128i a)
TV_BC_PLAIN(__m256i, _mm256_cvtepi16_epi64, widen16_64(a, h), __m128i a)
TV_BC_MASK(__m256i, cvtepi16_epi64, __mmask8, 64, widen16_64(a, h), __m128i a)
TV_BC_MASKZ(__m256i, cvtepi16_epi64, __mmask8, 64, widen16_64(a, h), __m128i a)
TV_BC_PLAIN(__m256i, _mm256_cvtepi32_epi64, widen32_64(a, h), __m128i a)
TV_BC_PLAIN(__m256d, _mm256_cvtepi32_pd, vcvtq_f64_s64(widen32_64(a, h)), __m128i a)
