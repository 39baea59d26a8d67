/* The hidden NEON fused forms of alternates.h, one vector fused
 * multiply-add per 128-bit quarter: a*b - c is FMA(-c, a, b) and
 * -(a*b) - c is FMS(-c, a, b), each lane rounded once, exactly as the
 * fused subtractions of x86 (negating c changes at most a NaN's sign). The
 * alternating form negates c in the odd lanes only. */
#include <arm_neon.h>

#include "alternates.h"

#define TV_F64Q(v, q) vld1q_f64(&(v).__f64[2 * (q)])
#define TV_F32Q(v, q) vld1q_f32(&(v).__f32[4 * (q)])

/* c's odd double lanes negated (sign bit flipped). */
static inline float64x2_t tv_neg_odd_f64(float64x2_t c) {
  return vreinterpretq_f64_u64(veorq_u64(vreinterpretq_u64_f64(c), vcombine_u64(vcreate_u64(0), vcreate_u64(1ull << 63))));
}

#define TV_FUSED512(ret, name, view, Q, to_u8, expr)                                \
  TV_HIDDEN ret name(ret a, ret b, ret c) {                                  \
    ret r;                                                                   \
    _Pragma("GCC unroll 4")                                                  \
    for (int q = 0; q < 4; q++) {                                            \
      view va = Q(a, q), vb = Q(b, q), vc = Q(c, q);                         \
      vst1q_u8(r.__u8 + 16 * q, to_u8(expr));                             \
    }                                                                        \
    return r;                                                                \
  }
TV_FUSED512(__m512d, _mm512_fmsub_pd_neon, float64x2_t, TV_F64Q, vreinterpretq_u8_f64, vfmaq_f64(vnegq_f64(vc), va, vb))
TV_FUSED512(__m512, _mm512_fmsub_ps_neon, float32x4_t, TV_F32Q, vreinterpretq_u8_f32, vfmaq_f32(vnegq_f32(vc), va, vb))
TV_FUSED512(__m512d, _mm512_fmsubadd_pd_neon, float64x2_t, TV_F64Q, vreinterpretq_u8_f64, vfmaq_f64(tv_neg_odd_f64(vc), va, vb))
TV_FUSED512(__m512d, _mm512_fnmsub_pd_neon, float64x2_t, TV_F64Q, vreinterpretq_u8_f64, vfmsq_f64(vnegq_f64(vc), va, vb))
