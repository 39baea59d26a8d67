/* 512-bit masked addition, subtraction, division, reciprocal, AND,
 * AND-NOT, blends, masked moves and the additions under a rounding
 * argument against x86 silicon (AVX-512F/BW/DQ). Every call goes through
 * TV_NEON: the records are the plain names', and the alt512_arith_neon run
 * holds the library's hidden NEON forms of those names, which no build
 * exports, to them (the lane-wise AND-NOT set through TV_NEON_LANE, to
 * <name>_neon_lane). The reciprocal is x86's 1 / a (x86 names it only in
 * its short-vector math library). */
#include "arith512_cases.h"

const char tv_family_name[] = "alt512_arith";

#if TV_REFERENCE_SIDE
#define _mm512_recip_ps(a) _mm512_div_ps(_mm512_set1_ps(1.0f), a)
#define _mm512_recip_pd(a) _mm512_div_pd(_mm512_set1_pd(1.0), a)
#define _mm512_mask_recip_ps(s, k, a) _mm512_mask_div_ps(s, k, _mm512_set1_ps(1.0f), a)
#define _mm512_mask_recip_pd(s, k, a) _mm512_mask_div_pd(s, k, _mm512_set1_pd(1.0), a)
#define TV_NEON_LANE(name) name
#define TV_NEON_LANE_DECL(name)
#else
#define TV_NEON_LANE_DECL(name) extern __typeof__(name) name##_neon_lane __attribute__((weak));
#define TV_NEON_LANE(name)                                                   \
  ({                                                                         \
    __typeof__(name) *tv_form_ = name;                                       \
    if (tv_neon_forms) {                                                     \
      tv_form_ = name##_neon_lane;                                           \
      if (!tv_form_) tv_neon_missing(#name "_neon_lane");                    \
    }                                                                        \
    tv_form_;                                                                \
  })
#endif

#define DECL_PAIR(op) TV_NEON_DECL(_mm512_mask_##op) TV_NEON_DECL(_mm512_maskz_##op)
#define DECL_INT(op) DECL_PAIR(op##_epi8) DECL_PAIR(op##_epi16) DECL_PAIR(op##_epi32) DECL_PAIR(op##_epi64)
#define DECL_FP(op) DECL_PAIR(op##_ps) DECL_PAIR(op##_pd)
DECL_INT(add)
DECL_INT(sub)
DECL_INT(mov)
DECL_FP(add)
DECL_FP(sub)
DECL_FP(div)
DECL_FP(mov)
DECL_FP(and)
DECL_PAIR(and_epi32)
DECL_PAIR(and_epi64)
DECL_FP(add_round)
TV_NEON_DECL(_mm512_add_round_ps)
TV_NEON_DECL(_mm512_add_round_pd)
TV_NEON_DECL(_mm512_and_ps)
TV_NEON_DECL(_mm512_and_pd)
TV_NEON_DECL(_mm512_recip_ps)
TV_NEON_DECL(_mm512_recip_pd)
TV_NEON_DECL(_mm512_mask_recip_ps)
TV_NEON_DECL(_mm512_mask_recip_pd)
TV_NEON_DECL(_mm512_mask_blend_epi8)
TV_NEON_DECL(_mm512_mask_blend_epi16)
TV_NEON_DECL(_mm512_mask_blend_epi32)
TV_NEON_DECL(_mm512_mask_blend_epi64)
TV_NEON_DECL(_mm512_mask_blend_ps)
TV_NEON_DECL(_mm512_mask_blend_pd)
TV_NEON_LANE_DECL(_mm512_andnot_ps)
TV_NEON_LANE_DECL(_mm512_andnot_pd)
TV_NEON_LANE_DECL(_mm512_mask_andnot_ps)
TV_NEON_LANE_DECL(_mm512_mask_andnot_pd)
TV_NEON_LANE_DECL(_mm512_maskz_andnot_ps)
TV_NEON_LANE_DECL(_mm512_maskz_andnot_pd)

/* Lane types: suffix, vector type, mask type, lane count, lane kind,
 * comparison. */
#define INTS(M, ...)                                                         \
  M(__VA_ARGS__, epi8, __m512i, __mmask64, 64, TV_I8, TV_EXACT)              \
  M(__VA_ARGS__, epi16, __m512i, __mmask32, 32, TV_I16, TV_EXACT)            \
  M(__VA_ARGS__, epi32, __m512i, __mmask16, 16, TV_I32, TV_EXACT)            \
  M(__VA_ARGS__, epi64, __m512i, __mmask8, 8, TV_I64, TV_EXACT)
#define FPS(M, ...)                                                          \
  M(__VA_ARGS__, ps, __m512, __mmask16, 16, TV_LF32, TV_F32)                 \
  M(__VA_ARGS__, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64)

#define BINARY(op, s, T, kt, n, L, K) C512_BINARY_MASKED_W(TV_NEON, op, s, T, kt, n, L, K)
/* Blend (k, a, b) and the masked moves (src, k, a) and (k, a). */
#define MOVES(_, s, T, kt, n, L, K)                                          \
  TV512_MLOOP(n, {                                                           \
    TV_RAND(T, src, L);                                                      \
    TV_RAND(T, a, L);                                                        \
    T r[3] = {TV_NEON(_mm512_mask_blend_##s)((kt)k, src, a), TV_NEON(_mm512_mask_mov_##s)(src, (kt)k, a), \
              TV_NEON(_mm512_maskz_mov_##s)((kt)k, a)};                      \
    TV_OUT(t, "_mm512_mask_blend/mask(z)_mov_" #s, r);                       \
  })
/* The floating-point AND, AND-NOT and reciprocal, unmasked and masked;
 * bit patterns compare exactly but for the reciprocal's NaNs. */
#define FP_ONLY(_, s, T, kt, n, L, K)                                        \
  C512_BINARY_PLAIN_N(and, s, T, L, TV_EXACT)                                \
  BINARY(and, s, T, kt, n, L, TV_EXACT)                                      \
  C512_BINARY_CALL(TV_NEON_LANE(_mm512_andnot_##s), andnot, s, T, L, TV_EXACT) \
  C512_BINARY_MASKED_W(TV_NEON_LANE, andnot, s, T, kt, n, L, TV_EXACT)       \
  TV512_MLOOP(n, {                                                           \
    TV_RAND(T, src, L);                                                      \
    TV_RAND(T, a, L);                                                        \
    T r[2] = {TV_NEON(_mm512_recip_##s)(a), TV_NEON(_mm512_mask_recip_##s)(src, (kt)k, a)}; \
    TV_OUTK(t, "_mm512_(mask_)recip_" #s, r, K);                             \
  })
#define ADD_ROUND(R) FPS(ADD_ROUND_, R)
#define ADD_ROUND_(R, s, T, kt, n, L, K) C512_BINARY_ROUND_W(TV_NEON, add, s, T, kt, n, L, K, R)

static void rounded(tv_ctx *t) { TV512_EACH_ROUNDING(ADD_ROUND) }

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 12;
  INTS(BINARY, add)
  INTS(BINARY, sub)
  INTS(MOVES, )
  FPS(MOVES, )
  tv512_rounds = 8;
  FPS(BINARY, add)
  FPS(BINARY, sub)
  FPS(BINARY, div)
  BINARY(and, epi32, __m512i, __mmask16, 16, TV_I32, TV_EXACT)
  BINARY(and, epi64, __m512i, __mmask8, 8, TV_I64, TV_EXACT)
  FPS(FP_ONLY, )
  /* The rounding argument under each caller direction: 4 follows it. */
  tv512_rounds = 6;
  TV_EACH_DIRECTION(t, rounded(t));
}
