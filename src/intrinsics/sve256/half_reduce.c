/* 256-bit half-precision horizontal reductions.
 *
 * Sum and product: one vector step
 * over the two 128-bit halves, s_i = a_i op a_{i+8}, then the fixed tree
 * ((s4 op s0) op (s6 op s2)) op ((s3 op s7) op (s5 op s1)), every step a
 * half-precision operation rounded in the caller's direction, left
 * operand first. NEON code on the two halves, the same in both builds.
 * The half comes back in the floating-point result register (__fp16 is
 * C++'s spelling of the same type). */
#include <arm_fp16.h>

#include "tv_internal.h"

#define TV256_REDUCE_PH(op, vop, sop)                                        \
  __extension__ TV_HIDDEN _Float16 _mm256_reduce_##op##_ph_sve(__m256h a) {  \
    float16x8_t s = vop(vld1q_f16((const float16_t *)(const void *)a.__u16), \
                        vld1q_f16((const float16_t *)(const void *)(a.__u16 + 8))); \
    float16_t s0 = vgetq_lane_f16(s, 0), s1 = vgetq_lane_f16(s, 1), s2 = vgetq_lane_f16(s, 2), \
              s3 = vgetq_lane_f16(s, 3), s4 = vgetq_lane_f16(s, 4), s5 = vgetq_lane_f16(s, 5), \
              s6 = vgetq_lane_f16(s, 6), s7 = vgetq_lane_f16(s, 7);         \
    return sop(sop(sop(s4, s0), sop(s6, s2)), sop(sop(s3, s7), sop(s5, s1))); \
  }                                                                          \
  TROVEC_EXPORT_TWIN(_mm256_reduce_##op##_ph, _mm256_reduce_##op##_ph_sve)

TV256_REDUCE_PH(add, vaddq_f16, vaddh_f16)
TV256_REDUCE_PH(mul, vmulq_f16, vmulh_f16)

/* Maximum and minimum: m_i = _mm256_max_ph(a, hi)_i, that is max(a_i,
 * a_{i+8}) by that export's rule (a_{i+8} for equal operands and NaNs),
 * then the 128-bit reduction's fixed tree over m_0 to m_7. Lanes 8-15 of
 * the second operand and of m are never used. */
#define TV256_REDUCE_PICK_PH(op)                                             \
  __extension__ TV_HIDDEN _Float16 _mm256_reduce_##op##_ph_sve(__m256h a) { \
    __m256h hi;                                                              \
    hi.__half[0] = hi.__half[1] = a.__half[1];                               \
    __m256h m = _mm256_##op##_ph(a, hi);                                     \
    return _mm_reduce_##op##_ph(TV_PART128(m, 0));                           \
  }                                                                          \
  TROVEC_EXPORT_TWIN(_mm256_reduce_##op##_ph, _mm256_reduce_##op##_ph_sve)

TV256_REDUCE_PICK_PH(max)
TV256_REDUCE_PICK_PH(min)
