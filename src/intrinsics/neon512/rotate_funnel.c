/* 512-bit rotates and funnel shifts, on NEON. Rotates of 32- and 64-bit
 * lanes: the count (the
 * immediate, or the lane of b) counts modulo the lane width, so every
 * value is valid. Each half comes from the 256-bit export of the same
 * operation; the zero-masked forms are the merge-masked form here over
 * zero. The masked rotates have no SVE form: both builds export these.
 * The plain ones stand beside the SVE exports. */
#include "shift_shapes512.h"

#define ROTATE(op, W, K, ct, x, C)                                            \
  TV_SHAPE_H(TV_NEON512_NEITHER, _mm512_##op##_epi##W, (__m512i a, ct), _mm256_##op##_epi##W(TV_H(a), C)) \
  TV_SHAPE_H(TV_NEON512_BOTH, _mm512_mask_##op##_epi##W, (__m512i src, K k, __m512i a, ct), \
             _mm256_mask_##op##_epi##W(TV_H(src), TV_KH(k, W), TV_H(a), C))  \
  TV_SHAPE_Z(TV_NEON512_BOTH, _mm512_maskz_##op##_epi##W, (K k, __m512i a, ct), \
             _mm512_setzero_si512(), _mm512_mask_##op##_epi##W, k, a, x)
#define BY_IMM(op, W, K) ROTATE(op, W, K, int imm, imm, imm)
#define BY_LANE(op, W, K) ROTATE(op, W, K, __m512i b, b, TV_H(b))
#define WIDTHS(M, op) M(op, 32, __mmask16) M(op, 64, __mmask8)
WIDTHS(BY_IMM, rol)
WIDTHS(BY_IMM, ror)
WIDTHS(BY_LANE, rolv)
WIDTHS(BY_LANE, rorv)

/* Funnel shifts of 16-, 32- and 64-bit lanes, plain forms only: the count
 * (the immediate, or the lane of c) counts modulo the lane width. Each
 * half comes from the 256-bit export; they stand beside the SVE exports. */
#define FUNNEL_IMM(op, W)                                                    \
  TV_SHAPE_H(TV_NEON512_NEITHER, _mm512_##op##_epi##W, (__m512i a, __m512i b, int imm), \
             _mm256_##op##_epi##W(TV_H(a), TV_H(b), imm))
#define FUNNEL_LANE(op, W)                                                   \
  TV_SHAPE_H(TV_NEON512_NEITHER, _mm512_##op##_epi##W, (__m512i a, __m512i b, __m512i c), \
             _mm256_##op##_epi##W(TV_H(a), TV_H(b), TV_H(c)))
#define FUNNEL_WIDTHS(M, op) M(op, 16) M(op, 32) M(op, 64)
FUNNEL_WIDTHS(FUNNEL_IMM, shldi)
FUNNEL_WIDTHS(FUNNEL_IMM, shrdi)
FUNNEL_WIDTHS(FUNNEL_LANE, shldv)
FUNNEL_WIDTHS(FUNNEL_LANE, shrdv)
