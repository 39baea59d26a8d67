/* Round-scale and reduction of single and double lanes, and the scalar
 * 14-bit reciprocal. imm: M = bits 7-4 (the result of round-scaling is a
 * multiple of 2^-M), bits 2-0 the rounding selector (0 nearest even, 1
 * down, 2 up, 3 toward zero, 4-7 the current FPCR direction); bit 3 and
 * bits above 7 are ignored, as are exception-suppression arguments. The
 * scalar forms compute lane 0 from b and keep a's upper lanes. */
#include "ext_common.h"
#include "tv_fp_round.h"
#include "tv_fp_special.h"

static inline __m128 lane0_f32(__m128 a, __m128 r) {
  a.__u32[0] = r.__u32[0];
  return a;
}
static inline __m128d lane0_f64(__m128d a, __m128d r) {
  a.__u64[0] = r.__u64[0];
  return a;
}

TROVEC_API __m128 _mm_roundscale_ps(__m128 a, int imm) {
  return tv_m128_f32(TV_ROUNDSCALE(32, tv_q_f32(a), imm));
}
TROVEC_API __m128d _mm_roundscale_pd(__m128d a, int imm) {
  return tv_m128_f64(TV_ROUNDSCALE(64, tv_q_f64(a), imm));
}
TROVEC_API __m128 _mm_roundscale_ss(__m128 a, __m128 b, int imm) {
  return lane0_f32(a, tv_m128_f32(TV_ROUNDSCALE(32, tv_q_f32(b), imm)));
}
TROVEC_API __m128d _mm_roundscale_sd(__m128d a, __m128d b, int imm) {
  return lane0_f64(a, tv_m128_f64(TV_ROUNDSCALE(64, tv_q_f64(b), imm)));
}
TROVEC_API __m128 _mm_roundscale_round_ss(__m128 a, __m128 b, int imm, int sae) {
  (void)sae;
  return lane0_f32(a, tv_m128_f32(TV_ROUNDSCALE(32, tv_q_f32(b), imm)));
}
TROVEC_API __m128d _mm_roundscale_round_sd(__m128d a, __m128d b, int imm, int sae) {
  (void)sae;
  return lane0_f64(a, tv_m128_f64(TV_ROUNDSCALE(64, tv_q_f64(b), imm)));
}

/* Reduction: x minus its round-scaled value, the subtraction rounded in
 * the selector's direction (as x86 does), so an exact zero is -0.0 only
 * when that direction is down. A lane too large to scale is its own
 * round-scaled value and reduces to such a zero; infinities give +0.0,
 * NaNs a quiet NaN. FPCR is written only when the selector names a
 * direction other than the caller's, and restored. */
#define TV_REDUCE(w, n, v, imm)                                              \
  ({                                                                         \
    const uint##w##x##n##_t sign_ = vdupq_n_u##w((uint##w##_t)1 << (w - 1)); \
    float##w##x##n##_t x_ = (v);                                             \
    unsigned imm_ = (unsigned)(imm);                                         \
    float##w##x##n##_t y_ = TV_ROUNDSCALE(w, x_, imm_);                      \
    float##w##x##n##_t d_ = TV_UNDER_FPCR(                                   \
        (imm_ & 4) ? tv_saved_ : tv_fpcr_with_direction(tv_saved_, imm_ & 3), \
        float##w##x##n##_t, vsubq_f##w(x_, y_), x_, y_);                     \
    uint##w##x##n##_t inf_ = vceqq_u##w(vbicq_u##w((uint##w##x##n##_t)x_, sign_), \
                                        vdupq_n_u##w(TV_FPS_INF_##w));       \
    vbslq_f##w(inf_, vdupq_n_f##w(0), d_);                                   \
  })

TROVEC_API __m128 _mm_reduce_ps(__m128 a, int imm) {
  return tv_m128_f32(TV_REDUCE(32, 4, tv_q_f32(a), imm));
}
TROVEC_API __m128d _mm_reduce_pd(__m128d a, int imm) {
  return tv_m128_f64(TV_REDUCE(64, 2, tv_q_f64(a), imm));
}
TROVEC_API __m128 _mm_reduce_ss(__m128 a, __m128 b, int imm) {
  return lane0_f32(a, tv_m128_f32(TV_REDUCE(32, 4, tv_q_f32(b), imm)));
}
TROVEC_API __m128d _mm_reduce_sd(__m128d a, __m128d b, int imm) {
  return lane0_f64(a, tv_m128_f64(TV_REDUCE(64, 2, tv_q_f64(b), imm)));
}
TROVEC_API __m128 _mm_reduce_round_ss(__m128 a, __m128 b, int imm, int sae) {
  (void)sae;
  return _mm_reduce_ss(a, b, imm);
}
TROVEC_API __m128d _mm_reduce_round_sd(__m128d a, __m128d b, int imm, int sae) {
  (void)sae;
  return _mm_reduce_sd(a, b, imm);
}

TROVEC_API __m128 _mm_rcp14_ss(__m128 a, __m128 b) { return lane0_f32(a, _mm_rcp14_ps(b)); }
