/* Compares of lane 0 to 0 or 1: the ordered relations are false when
 * either lane is a NaN, not-equal is true then; quiet and signalling NaNs
 * alike, +0 equal to -0. The predicate forms read their compare from the
 * half-precision kernel table. */
#include "tv_cmp_ph.h"
#include "tv_half.h"

#define TV_H_COMI(rel, expr)                                                 \
  TROVEC_API int _mm_comi##rel##_sh(__m128h a, __m128h b) {                  \
    __trovec_f16 x = vgetq_lane_f16(tv_q_f16(a), 0), y = vgetq_lane_f16(tv_q_f16(b), 0); \
    return (expr) & 1;                                                       \
  }                                                                          \
  TROVEC_API int _mm_ucomi##rel##_sh(__m128h a, __m128h b) {                 \
    __trovec_f16 x = vgetq_lane_f16(tv_q_f16(a), 0), y = vgetq_lane_f16(tv_q_f16(b), 0); \
    return (expr) & 1;                                                       \
  }
TV_H_COMI(eq, vceqh_f16(x, y))
TV_H_COMI(lt, vclth_f16(x, y))
TV_H_COMI(le, vcleh_f16(x, y))
TV_H_COMI(gt, vcgth_f16(x, y))
TV_H_COMI(ge, vcgeh_f16(x, y))
TV_H_COMI(neq, ~vceqh_f16(x, y))

/* Predicate imm AND 15 (rows 16 to 31 repeat 0 to 15). */
TROVEC_API int _mm_comi_sh(__m128h a, __m128h b, int imm) { return vgetq_lane_u16(tv_cmp_ph(imm, a, b), 0) & 1; }
TROVEC_API int _mm_comi_round_sh(__m128h a, __m128h b, int imm, int sae) {
  (void)sae;
  return vgetq_lane_u16(tv_cmp_ph(imm, a, b), 0) & 1;
}
