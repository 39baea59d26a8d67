/* 512-bit element lists, block broadcasts and masked set1 on NEON
 * quarters, and the NEON twins of the SVE broadcasts.
 *
 * Lanes move bit for bit (a floating-point argument is stored as it is,
 * NaN payloads and denormals included); an integer argument keeps its low
 * lane-width bits. A set list names its lanes from the highest down, a
 * setr list from lane 0 up; set4/setr4 repeat four lanes. The masked
 * set1 forms are two calls of the 256-bit form per half; the broadcast
 * twins build their 128-bit pattern once (two, alternating by quarter,
 * for a 256-bit source) and blend it per quarter at the width of their
 * destination lanes. */
#include "tv_neon512.h"

/* Parameter lists, highest lane first (set) or lane 0 first (setr), and
 * the lanes in memory order. */
#define SET_PARAMS8(T) T e7, T e6, T e5, T e4, T e3, T e2, T e1, T e0
#define SET_PARAMS16(T) \
  T e15, T e14, T e13, T e12, T e11, T e10, T e9, T e8, T e7, T e6, T e5, \
  T e4, T e3, T e2, T e1, T e0
#define SET_PARAMS32(T) \
  T e31, T e30, T e29, T e28, T e27, T e26, T e25, T e24, T e23, T e22, \
  T e21, T e20, T e19, T e18, T e17, T e16, T e15, T e14, T e13, T e12, \
  T e11, T e10, T e9, T e8, T e7, T e6, T e5, T e4, T e3, T e2, T e1, T e0
#define SET_PARAMS64(T) \
  T e63, T e62, T e61, T e60, T e59, T e58, T e57, T e56, T e55, T e54, \
  T e53, T e52, T e51, T e50, T e49, T e48, T e47, T e46, T e45, T e44, \
  T e43, T e42, T e41, T e40, T e39, T e38, T e37, T e36, T e35, T e34, \
  T e33, T e32, T e31, T e30, T e29, T e28, T e27, T e26, T e25, T e24, \
  T e23, T e22, T e21, T e20, T e19, T e18, T e17, T e16, T e15, T e14, \
  T e13, T e12, T e11, T e10, T e9, T e8, T e7, T e6, T e5, T e4, T e3, \
  T e2, T e1, T e0
#define SETR_PARAMS8(T) T e0, T e1, T e2, T e3, T e4, T e5, T e6, T e7
#define SETR_PARAMS16(T) \
  T e0, T e1, T e2, T e3, T e4, T e5, T e6, T e7, T e8, T e9, T e10, T e11, \
  T e12, T e13, T e14, T e15
#define LANES8 e0, e1, e2, e3, e4, e5, e6, e7
#define LANES16 e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15
#define LANES32 \
  e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16, \
  e17, e18, e19, e20, e21, e22, e23, e24, e25, e26, e27, e28, e29, e30, e31
#define LANES64 \
  e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16, \
  e17, e18, e19, e20, e21, e22, e23, e24, e25, e26, e27, e28, e29, e30, e31, \
  e32, e33, e34, e35, e36, e37, e38, e39, e40, e41, e42, e43, e44, e45, e46, \
  e47, e48, e49, e50, e51, e52, e53, e54, e55, e56, e57, e58, e59, e60, e61, \
  e62, e63

/* The lanes x[] (in memory order) as the result, quarter by quarter. */
#define FROM_LANES(type, et, n, lanes)                                       \
  {                                                                          \
    const et x[n] = {lanes};                                                 \
    TV_RETURN_QUARTERSQ(type, q, vld1q_u8((const uint8_t *)x + 16 * q));     \
  }
TV_NEON512_BOTH(__m512i, _mm512_set_epi8, (SET_PARAMS64(char))) FROM_LANES(__m512i, int8_t, 64, LANES64)
TV_NEON512_BOTH(__m512i, _mm512_set_epi16, (SET_PARAMS32(short))) FROM_LANES(__m512i, int16_t, 32, LANES32)
TV_NEON512_BOTH(__m512i, _mm512_set_epi32, (SET_PARAMS16(int))) FROM_LANES(__m512i, int32_t, 16, LANES16)
TV_NEON512_BOTH(__m512i, _mm512_set_epi64, (SET_PARAMS8(long long))) FROM_LANES(__m512i, int64_t, 8, LANES8)
TV_NEON512_BOTH(__m512, _mm512_set_ps, (SET_PARAMS16(float))) FROM_LANES(__m512, float, 16, LANES16)
TV_NEON512_BOTH(__m512d, _mm512_set_pd, (SET_PARAMS8(double))) FROM_LANES(__m512d, double, 8, LANES8)
TV_NEON512_BOTH(__m512i, _mm512_setr_epi32, (SETR_PARAMS16(int))) FROM_LANES(__m512i, int32_t, 16, LANES16)
TV_NEON512_BOTH(__m512i, _mm512_setr_epi64, (SETR_PARAMS8(long long))) FROM_LANES(__m512i, int64_t, 8, LANES8)
TV_NEON512_BOTH(__m512, _mm512_setr_ps, (SETR_PARAMS16(float))) FROM_LANES(__m512, float, 16, LANES16)
TV_NEON512_BOTH(__m512d, _mm512_setr_pd, (SETR_PARAMS8(double))) FROM_LANES(__m512d, double, 8, LANES8)

/* Four lanes a, b, c, d from lane 0 up, repeated: one quarter of 32-bit
 * lanes, or half of the 64-bit ones (quarters alternate). */
#define FOUR(type, et, name, params)                                         \
  TV_NEON512_BOTH(type, name, params) {                                      \
    const et x[4] = {a, b, c, d};                                            \
    const uint8_t *p = (const uint8_t *)x;                                   \
    TV_RETURN_QUARTERSQ(type, q, vld1q_u8(p + (sizeof(et) == 8 ? 16 * (q & 1) : 0))); \
  }
FOUR(__m512i, int32_t, _mm512_set4_epi32, (int d, int c, int b, int a))
FOUR(__m512, float, _mm512_set4_ps, (float d, float c, float b, float a))
FOUR(__m512i, int64_t, _mm512_set4_epi64, (long long d, long long c, long long b, long long a))
FOUR(__m512d, double, _mm512_set4_pd, (double d, double c, double b, double a))
FOUR(__m512i, int32_t, _mm512_setr4_epi32, (int a, int b, int c, int d))
FOUR(__m512, float, _mm512_setr4_ps, (float a, float b, float c, float d))
FOUR(__m512i, int64_t, _mm512_setr4_epi64, (long long a, long long b, long long c, long long d))
FOUR(__m512d, double, _mm512_setr4_pd, (double a, double b, double c, double d))

/* Broadcast patterns: lane 0 of a 128-bit argument repeated, its low 64
 * bits repeated (x2), the whole argument, or quarter q & 1 of a 256-bit
 * argument. */
#define LANE8 vdupq_laneq_u8(tv_q_u8(a), 0)
#define LANE16 TV_AS_U8(vdupq_laneq_u16(tv_q_u16(a), 0))
#define LANE32 TV_AS_U8(vdupq_laneq_u32(tv_q_u32(a), 0))
#define LANE64 TV_AS_U8(vdupq_laneq_u64(tv_q_u64(a), 0))
#define WHOLE128 tv_q_u8(a)
#define HALF256 TV_QUARTERQ(a, q & 1)

TV_N512_PLAIN(TV_NEON512_BOTH, __m512i, _mm512_broadcast_i32x4, WHOLE128, __m128i a)
TV_N512_PLAIN(TV_NEON512_BOTH, __m512i, _mm512_broadcast_i64x4, HALF256, __m256i a)

/* Masked set1: the 256-bit form on each half of src, with the half's
 * mask bits (the scalar passed to both). */
#define SET1_MASKED(sfx, kt, w, at)                                          \
  TV_NEON512_BOTH(__m512i, _mm512_mask_set1_##sfx, (__m512i src, kt k, at a)) { \
    TV_RETURN_HALVES512(__m512i, h, _mm256_mask_set1_##sfx(TV_HALF512(__m256i, src, h), tv_khalf512(k, w, h), a)); \
  }                                                                          \
  TV_NEON512_BOTH(__m512i, _mm512_maskz_set1_##sfx, (kt k, at a)) {          \
    TV_RETURN_HALVES512(__m512i, h, _mm256_maskz_set1_##sfx(tv_khalf512(k, w, h), a)); \
  }
SET1_MASKED(epi8, __mmask64, 8, char)
SET1_MASKED(epi16, __mmask32, 16, short)
SET1_MASKED(epi32, __mmask16, 32, int)
SET1_MASKED(epi64, __mmask8, 64, long long)

/* Twins of the SVE set1_epi16 and broadcasts. */
TV_NEON512_NEITHER(__m512i, _mm512_set1_epi16, (short a)) {
  TV_RETURN_HALVES512(__m512i, h, _mm256_set1_epi16(a));
}
#define BCAST3(op, type, at, kt, w, x)                                       \
  TV_N512_PLAIN(TV_NEON512_NEITHER, type, _mm512_##op, x, at a)              \
  TV_N512_MASK(TV_NEON512_NEITHER, type, op, kt, w, x, at a)                 \
  TV_N512_MASKZ(TV_NEON512_NEITHER, type, op, kt, w, x, at a)
#define BCAST2(op, type, at, kt, w, x)                                       \
  TV_N512_MASK(TV_NEON512_NEITHER, type, op, kt, w, x, at a)                 \
  TV_N512_MASKZ(TV_NEON512_NEITHER, type, op, kt, w, x, at a)
BCAST3(broadcastb_epi8, __m512i, __m128i, __mmask64, 8, LANE8)
BCAST3(broadcastw_epi16, __m512i, __m128i, __mmask32, 16, LANE16)
BCAST3(broadcastd_epi32, __m512i, __m128i, __mmask16, 32, LANE32)
BCAST3(broadcastss_ps, __m512, __m128, __mmask16, 32, LANE32)
BCAST3(broadcastq_epi64, __m512i, __m128i, __mmask8, 64, LANE64)
BCAST3(broadcastsd_pd, __m512d, __m128d, __mmask8, 64, LANE64)
BCAST3(broadcast_f32x2, __m512, __m128, __mmask16, 32, LANE64)
BCAST3(broadcast_i32x2, __m512i, __m128i, __mmask16, 32, LANE64)
BCAST3(broadcast_f32x4, __m512, __m128, __mmask16, 32, WHOLE128)
BCAST2(broadcast_i32x4, __m512i, __m128i, __mmask16, 32, WHOLE128)
BCAST3(broadcast_f64x2, __m512d, __m128d, __mmask8, 64, WHOLE128)
BCAST3(broadcast_i64x2, __m512i, __m128i, __mmask8, 64, WHOLE128)
BCAST3(broadcast_f32x8, __m512, __m256, __mmask16, 32, HALF256)
BCAST3(broadcast_i32x8, __m512i, __m256i, __mmask16, 32, HALF256)
BCAST3(broadcast_f64x4, __m512d, __m256d, __mmask8, 64, HALF256)
BCAST2(broadcast_i64x4, __m512i, __m256i, __mmask8, 64, HALF256)

/* A mask in every lane: the 256-bit form's result in both halves. */
#define BCASTM(name, kt, call)                                               \
  TV_NEON512_NEITHER(__m512i, name, (kt k)) {                                \
    __m256i x = call(k);                                                     \
    TV_RETURN_QUARTERSQ(__m512i, q, TV_QUARTERQ(x, q & 1));                  \
  }
BCASTM(_mm512_broadcastmb_epi64, __mmask8, _mm256_broadcastmb_epi64)
BCASTM(_mm512_broadcastmw_epi32, __mmask16, _mm256_broadcastmw_epi32)
