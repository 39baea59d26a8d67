/* 512-bit horizontal reductions. Integers are exact (modular sums and
 * products), so each piece is reduced across its lanes and the pieces
 * combined. Floating-point lanes combine in x86's fixed tree, the one its
 * compiler headers use, halving the vector each step (the two 256-bit
 * halves lane by lane, then the two 128-bit quarters of that, then within
 * 128 bits), every step rounded in the caller's direction:
 *   add/mul ps: ((t0 op t2) op (t1 op t3)), t_j = s_j op s_(j+4),
 *               s_j = a_j op a_(j+8)
 *   add/mul pd: (s0 op s2) op (s1 op s3), s_j = a_j op a_(j+4)
 *   add/mul ph: the 256-bit tree on s_j = a_j op a_(j+16)
 * The maxima and minima take x86's rule at every step, M(x, y) = x where
 * x > y (x < y) and y otherwise, with the headers' operand order: the
 * high half first for ps and pd (M(a_(j+8), a_j), ...), the low half
 * first for ph. So a NaN or a tie returns the step's second operand and
 * the result is bit for bit x86's. NEON code on the quarters, the same in
 * both builds; the float and double trees are tv_reduce512.h's, which
 * the NEON forms and the masked reductions share. */
#include <arm_fp16.h>
#include <arm_neon.h>

#include "shapes512.h"
#include "tv_reduce512.h"

/* Integer sums, OR, maxima and minima over the pieces. */
#define RED_INT(name, ret, sfx, across, join)                                \
  TV_SVE512(ret, name, (__m512i a)) {                                        \
    ret r = 0;                                                               \
    TV5_FOR(h) {                                                             \
      svbool_t pg = tv_pg512(TV512_W_##sfx);                                 \
      ret piece = (ret)across(pg, TV512_LD(sfx, a, h));                      \
      r = h == 0 ? piece : join(r, piece);                                   \
    }                                                                        \
    return r;                                                                \
  }
#define ADD(x, y) ((x) + (y))
#define OR(x, y) ((x) | (y))
#define AND(x, y) ((x) & (y))
#define MAX(x, y) ((x) >= (y) ? (x) : (y))
#define MIN(x, y) ((x) <= (y) ? (x) : (y))
RED_INT(_mm512_reduce_add_epi32, int, epu32, svaddv, ADD)
RED_INT(_mm512_reduce_add_epi64, long long, epu64, svaddv, ADD)
RED_INT(_mm512_reduce_or_epi32, int, epu32, svorv, OR)
RED_INT(_mm512_reduce_or_epi64, long long, epu64, svorv, OR)
RED_INT(_mm512_reduce_max_epi32, int, epi32, svmaxv, MAX)
RED_INT(_mm512_reduce_max_epi64, long long, epi64, svmaxv, MAX)
RED_INT(_mm512_reduce_max_epu32, unsigned int, epu32, svmaxv, MAX)
RED_INT(_mm512_reduce_max_epu64, unsigned long long, epu64, svmaxv, MAX)
RED_INT(_mm512_reduce_min_epi32, int, epi32, svminv, MIN)
RED_INT(_mm512_reduce_min_epi64, long long, epi64, svminv, MIN)
RED_INT(_mm512_reduce_min_epu32, unsigned int, epu32, svminv, MIN)
RED_INT(_mm512_reduce_min_epu64, unsigned long long, epu64, svminv, MIN)

/* Floating-point lanes: x86's tree (tv_reduce512.h). */
TV_SVE512(float, _mm512_reduce_add_ps, (__m512 a)) { return TV_RED_PS(add, &a); }
TV_SVE512(double, _mm512_reduce_add_pd, (__m512d a)) { return TV_RED_PD(add, &a); }
TV_SVE512(float, _mm512_reduce_max_ps, (__m512 a)) { return TV_RED_PS(max, &a); }
TV_SVE512(double, _mm512_reduce_max_pd, (__m512d a)) { return TV_RED_PD(max, &a); }

/* x86's maximum and minimum step on halves. */
static inline float16x8_t max_ph(float16x8_t x, float16x8_t y) { return vbslq_f16(vcgtq_f16(x, y), x, y); }
static inline float16x8_t min_ph(float16x8_t x, float16x8_t y) { return vbslq_f16(vcltq_f16(x, y), x, y); }

/* Half precision: lanes j and j + 16 first (low half first), then the
 * 256-bit forms' steps on those 16 lanes. */
#define Q16(a, i) vld1q_f16((const float16_t *)(const void *)&(a).__u16[8 * (i)])
static inline __m256h half_pairs(const __m512h *a, int mul) {
  __m256h s;
  float16x8_t lo = mul ? vmulq_f16(Q16(*a, 0), Q16(*a, 2)) : vaddq_f16(Q16(*a, 0), Q16(*a, 2));
  float16x8_t hi = mul ? vmulq_f16(Q16(*a, 1), Q16(*a, 3)) : vaddq_f16(Q16(*a, 1), Q16(*a, 3));
  vst1q_f16((float16_t *)(void *)s.__u16, lo);
  vst1q_f16((float16_t *)(void *)(s.__u16 + 8), hi);
  return s;
}
TV_SVE512(__trovec_f16, _mm512_reduce_add_ph, (__m512h a)) {
  return _mm256_reduce_add_ph(half_pairs(&a, 0));
}
TV_SVE512(__trovec_f16, _mm512_reduce_mul_ph, (__m512h a)) {
  return _mm256_reduce_mul_ph(half_pairs(&a, 1));
}
/* r_j = M(a_j, a_(j+16)), s_j = M(r_j, r_(j+8)), then
 * M(M(M(s0, s2), M(s4, s6)), M(M(s1, s3), M(s5, s7))). */
#define RED_PH(op)                                                           \
  TV_SVE512(__trovec_f16, _mm512_reduce_##op##_ph, (__m512h a)) {  \
    float16x8_t s = op##_ph(op##_ph(Q16(a, 0), Q16(a, 2)), op##_ph(Q16(a, 1), Q16(a, 3))); \
    float16x8_t u = op##_ph(s, vreinterpretq_f16_u32(vrev64q_u32(vreinterpretq_u32_f16(s)))); \
    float16x8_t v = op##_ph(u, vextq_f16(u, u, 4));                          \
    float16x8_t w = op##_ph(v, vreinterpretq_f16_u16(vrev32q_u16(vreinterpretq_u16_f16(v)))); \
    return vgetq_lane_f16(w, 0);                                             \
  }
RED_PH(max)
RED_PH(min)

#if !TV_BUILD_512
/* libtrovec only (libtrovec512 takes the NEON forms): products and AND. */
RED_INT(_mm512_reduce_and_epi32, int, epu32, svandv, AND)
RED_INT(_mm512_reduce_and_epi64, long long, epu64, svandv, AND)
TV_SVE512(int, _mm512_reduce_mul_epi32, (__m512i a)) {
  uint32_t r = 1;
  for (int i = 0; i < 16; i++) r *= a.__u32[i];
  return (int)r;
}
TV_SVE512(long long, _mm512_reduce_mul_epi64, (__m512i a)) {
  uint64_t r = 1;
  for (int i = 0; i < 8; i++) r *= a.__u64[i];
  return (long long)r;
}
TV_SVE512(float, _mm512_reduce_mul_ps, (__m512 a)) { return TV_RED_PS(mul, &a); }
TV_SVE512(double, _mm512_reduce_mul_pd, (__m512d a)) { return TV_RED_PD(mul, &a); }
#endif
