/* 512-bit merge- and zero-masked multiplications on NEON quarters:
 * floating-point products in the current FPCR mode, the low halves of
 * equal-width integer products, the widening products of the even 32-bit
 * lanes and the high halves of 16-bit products. Every quarter is computed
 * inline, then selected under its lane mask. None has an SVE form: both
 * builds export them. */
#include "tv_neon512.h"

#define VIEW(view, x) ((__typeof__(vdupq_n_##view(0)))(x))
#define A(view) VIEW(view, TV_QUARTERQ(a, q))
#define B(view) VIEW(view, TV_QUARTERQ(b, q))

/* The signed or unsigned high halves of the eight 32-bit products. */
#define MULHI_Q(view, wide)                                                  \
  vuzp2q_##view(vreinterpretq_##view##_##wide(vmull_##view(vget_low_##view(A(view)), vget_low_##view(B(view)))), \
                vreinterpretq_##view##_##wide(vmull_high_##view(A(view), B(view))))

/* The low 64 bits of the two 64-bit products of a quarter (NEON has no
 * 64-bit multiply: the general registers). */
static inline uint64x2_t tv_mullo64_q(uint64x2_t a, uint64x2_t b) {
  uint64x2_t r = vdupq_n_u64(vgetq_lane_u64(a, 0) * vgetq_lane_u64(b, 0));
  return vsetq_lane_u64(vgetq_lane_u64(a, 1) * vgetq_lane_u64(b, 1), r, 1);
}

/* The merge- and zero-masked forms of _mm512_<op> from quarter expression
 * x, for lanes of `width` bits. */
#define MASKED(F, op, type, kt, width, x)                                    \
  TV_N512_MASK(F, type, op, kt, width, x, type a, type b)                    \
  TV_N512_MASKZ(F, type, op, kt, width, x, type a, type b)

MASKED(TV_NEON512_BOTH, mul_pd, __m512d, __mmask8, 64, vmulq_f64(A(f64), B(f64)))
MASKED(TV_NEON512_BOTH, mul_ps, __m512, __mmask16, 32, vmulq_f32(A(f32), B(f32)))
MASKED(TV_NEON512_BOTH, mullo_epi16, __m512i, __mmask32, 16, vmulq_u16(A(u16), B(u16)))
MASKED(TV_NEON512_BOTH, mullo_epi32, __m512i, __mmask16, 32, vmulq_u32(A(u32), B(u32)))
MASKED(TV_NEON512_BOTH, mullo_epi64, __m512i, __mmask8, 64, tv_mullo64_q(A(u64), B(u64)))
/* x86 has the merge form only. */
TV_N512_MASK(TV_NEON512_BOTH, __m512i, mullox_epi64, __mmask8, 64, tv_mullo64_q(A(u64), B(u64)),
             __m512i a, __m512i b)
/* The low 32 bits of each 64-bit lane, narrowed, then one widening
 * multiply: the full signed or unsigned product. */
MASKED(TV_NEON512_BOTH, mul_epi32, __m512i, __mmask8, 64, vmull_s32(vmovn_s64(A(s64)), vmovn_s64(B(s64))))
MASKED(TV_NEON512_BOTH, mul_epu32, __m512i, __mmask8, 64, vmull_u32(vmovn_u64(A(u64)), vmovn_u64(B(u64))))
MASKED(TV_NEON512_BOTH, mulhi_epi16, __m512i, __mmask32, 16, MULHI_Q(s16, s32))
MASKED(TV_NEON512_BOTH, mulhi_epu16, __m512i, __mmask32, 16, MULHI_Q(u16, u32))
