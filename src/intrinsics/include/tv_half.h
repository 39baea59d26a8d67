/* Half-precision lanes of the 128-bit types, and the shapes the half
 * families share. */
#ifndef TV_HALF_H
#define TV_HALF_H

#include "tv_fp_round.h"
#include "tv_neon.h"

static inline float16x8_t tv_q_f16(__m128i a) { return (float16x8_t)tv_v128_q(a); }
static inline __m128i tv_m128_f16(float16x8_t v) { return tv_q_v128((uint64x2_t)v); }

/* Lane 0 of r in a copy of a (the scalar forms). */
static inline __m128h tv_h_lane0(float16x8_t a, float16x8_t r) {
  return tv_m128_u16(vcopyq_laneq_u16((uint16x8_t)a, 0, (uint16x8_t)r, 0));
}
/* Complex number 0 (lanes 0 and 1) of r in a copy of a. */
static inline __m128h tv_h_complex0(__m128h a, __m128h r) {
  return tv_m128_u32(vcopyq_laneq_u32(tv_q_u32(a), 0, tv_q_u32(r), 0));
}

/* A half vector expression of the pinned inputs under rounding argument
 * bits 0 to 2 (0 to 3 a direction, 4 to 7 the caller's). */
#define TV_H_UNDER(rounding, expr, ...)                                      \
  TV_UNDER_FPCR(tv_fpcr_low_bits(tv_saved_, rounding), float16x8_t, expr, __VA_ARGS__)

/* A call of another export under rounding argument bits 0 to 2. The call
 * cannot move across the FPCR writes, which are volatile and clobber
 * memory. */
#define TV_H_CALL_UNDER(rounding, call)                                      \
  ({                                                                         \
    uint64_t tv_saved_ = tv_fpcr_read();                                     \
    uint64_t tv_wanted_ = tv_fpcr_low_bits(tv_saved_, rounding);             \
    if (tv_wanted_ != tv_saved_) tv_fpcr_write(tv_wanted_);                  \
    __m128h tv_result_ = (call);                                             \
    if (tv_wanted_ != tv_saved_) tv_fpcr_write(tv_saved_);                   \
    tv_result_;                                                              \
  })

#endif
