/* 128-bit floating-point compares: the named predicates to lane masks,
 * the comi/ucomi scalar compares to int, and the compares with a predicate
 * operand through the compare kernels. */
#include "fp_common.h"
#include "tv_cmp_neon.h"

/* Bitwise NOT of a mask in any lane view. */
#define TV_NOT(v) TV_BITCAST(__typeof__(v), vmvnq_u8(TV_BITCAST(uint8x16_t, v)))

/* Each relation as a lane mask over float32x4_t (f32) and float64x2_t
 * (f64); the negated ones are true in unordered lanes. */
#define TV_FP_RELATIONS(view, vtype, ut, utype)                              \
  static inline vtype mask_##view(utype m) { return TV_BITCAST(vtype, m); }  \
  static inline vtype cmpeq_##view(vtype a, vtype b) { return mask_##view(vceqq_##view(a, b)); } \
  static inline vtype cmplt_##view(vtype a, vtype b) { return mask_##view(vcltq_##view(a, b)); } \
  static inline vtype cmple_##view(vtype a, vtype b) { return mask_##view(vcleq_##view(a, b)); } \
  static inline vtype cmpgt_##view(vtype a, vtype b) { return mask_##view(vcgtq_##view(a, b)); } \
  static inline vtype cmpge_##view(vtype a, vtype b) { return mask_##view(vcgeq_##view(a, b)); } \
  static inline vtype cmpneq_##view(vtype a, vtype b) { return TV_NOT(cmpeq_##view(a, b)); } \
  static inline vtype cmpnlt_##view(vtype a, vtype b) { return TV_NOT(cmplt_##view(a, b)); } \
  static inline vtype cmpnle_##view(vtype a, vtype b) { return TV_NOT(cmple_##view(a, b)); } \
  static inline vtype cmpngt_##view(vtype a, vtype b) { return TV_NOT(cmpgt_##view(a, b)); } \
  static inline vtype cmpnge_##view(vtype a, vtype b) { return TV_NOT(cmpge_##view(a, b)); } \
  static inline vtype cmpord_##view(vtype a, vtype b) {                      \
    return mask_##view(vandq_##ut(vceqq_##view(a, a), vceqq_##view(b, b)));  \
  }                                                                          \
  /* Unordered is the complement of ordered. */                              \
  static inline vtype cmpunord_##view(vtype a, vtype b) { return TV_NOT(cmpord_##view(a, b)); }
TV_FP_RELATIONS(f32, float32x4_t, u32, uint32x4_t)
TV_FP_RELATIONS(f64, float64x2_t, u64, uint64x2_t)

TV_FP_FOUR(cmpeq, cmpeq)
TV_FP_FOUR(cmplt, cmplt)
TV_FP_FOUR(cmple, cmple)
TV_FP_FOUR(cmpgt, cmpgt)
TV_FP_FOUR(cmpge, cmpge)
TV_FP_FOUR(cmpneq, cmpneq)
TV_FP_FOUR(cmpnlt, cmpnlt)
TV_FP_FOUR(cmpnle, cmpnle)
TV_FP_FOUR(cmpngt, cmpngt)
TV_FP_FOUR(cmpnge, cmpnge)
TV_FP_FOUR(cmpord, cmpord)
TV_FP_FOUR(cmpunord, cmpunord)

/* comi and ucomi give the same results (no exception state is kept):
 * the ordered relations are false for NaN, neq is true for it. */
#define TV_COMI(kind, ss, sd, t32, t64)                                     \
  TROVEC_API int _mm_##kind##eq_##ss(__m128 a, __m128 b) { return a.t32[0] == b.t32[0]; } \
  TROVEC_API int _mm_##kind##lt_##ss(__m128 a, __m128 b) { return a.t32[0] < b.t32[0]; } \
  TROVEC_API int _mm_##kind##le_##ss(__m128 a, __m128 b) { return a.t32[0] <= b.t32[0]; } \
  TROVEC_API int _mm_##kind##gt_##ss(__m128 a, __m128 b) { return a.t32[0] > b.t32[0]; } \
  TROVEC_API int _mm_##kind##ge_##ss(__m128 a, __m128 b) { return a.t32[0] >= b.t32[0]; } \
  TROVEC_API int _mm_##kind##neq_##ss(__m128 a, __m128 b) { return !(a.t32[0] == b.t32[0]); } \
  TROVEC_API int _mm_##kind##eq_##sd(__m128d a, __m128d b) { return a.t64[0] == b.t64[0]; } \
  TROVEC_API int _mm_##kind##lt_##sd(__m128d a, __m128d b) { return a.t64[0] < b.t64[0]; } \
  TROVEC_API int _mm_##kind##le_##sd(__m128d a, __m128d b) { return a.t64[0] <= b.t64[0]; } \
  TROVEC_API int _mm_##kind##gt_##sd(__m128d a, __m128d b) { return a.t64[0] > b.t64[0]; } \
  TROVEC_API int _mm_##kind##ge_##sd(__m128d a, __m128d b) { return a.t64[0] >= b.t64[0]; } \
  TROVEC_API int _mm_##kind##neq_##sd(__m128d a, __m128d b) { return !(a.t64[0] == b.t64[0]); }
TV_COMI(comi, ss, sd, __f32, __f64)
TV_COMI(ucomi, ss, sd, __f32, __f64)

/* Compares with a predicate operand (bits above bit 4 ignored): inline,
 * through the predicate's row of the truth table. */
TROVEC_API __m128 _mm_cmp_ps(__m128 a, __m128 b, int imm8) {
  return tv_m128_u8(tv_cmp_ps(tv_q_f32(a), tv_q_f32(b), imm8));
}
TROVEC_API __m128d _mm_cmp_pd(__m128d a, __m128d b, int imm8) {
  return tv_m128_u8(tv_cmp_pd(tv_q_f64(a), tv_q_f64(b), imm8));
}
TROVEC_API __m128 _mm_cmp_ss(__m128 a, __m128 b, int imm8) {
  uint32x4_t m = vreinterpretq_u32_u8(tv_cmp_ps(tv_q_f32(a), tv_q_f32(b), imm8));
  return tv_m128_u32(vcopyq_laneq_u32(tv_q_u32(a), 0, m, 0));
}
TROVEC_API __m128d _mm_cmp_sd(__m128d a, __m128d b, int imm8) {
  uint64x2_t m = vreinterpretq_u64_u8(tv_cmp_pd(tv_q_f64(a), tv_q_f64(b), imm8));
  return tv_m128_u64(vcopyq_laneq_u64(tv_q_u64(a), 0, m, 0));
}
