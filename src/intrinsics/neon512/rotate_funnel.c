/* 512-bit rotates and funnel shifts, on NEON. Rotates of 32- and 64-bit
 * lanes: the count (the immediate, or the lane of b) counts modulo the
 * lane width, so every value is valid. The plain rotates take each half
 * from the 256-bit export and stand beside the SVE exports. The masked
 * rotates have no SVE form, so both builds export these; they rotate
 * inline per quarter, as two shifts by register (a count of r and one of
 * r - w, which shifts right by w - r and gives 0 for r = 0), and blend. */
#include "shift_shapes512.h"

#define PLAIN_ROTATE(op, W, ct, C)                                           \
  TV_SHAPE_H(TV_NEON512_NEITHER, _mm512_##op##_epi##W, (__m512i a, ct), _mm256_##op##_epi##W(TV_H(a), C))
PLAIN_ROTATE(rol, 32, int imm, imm)
PLAIN_ROTATE(rol, 64, int imm, imm)
PLAIN_ROTATE(ror, 32, int imm, imm)
PLAIN_ROTATE(ror, 64, int imm, imm)
PLAIN_ROTATE(rolv, 32, __m512i b, TV_H(b))
PLAIN_ROTATE(rolv, 64, __m512i b, TV_H(b))
PLAIN_ROTATE(rorv, 32, __m512i b, TV_H(b))
PLAIN_ROTATE(rorv, 64, __m512i b, TV_H(b))

/* Lanes of x rotated left by n (each 0 to w - 1). */
static inline uint32x4_t tv_rol32(uint32x4_t x, int32x4_t n) {
  return vorrq_u32(vshlq_u32(x, n), vshlq_u32(x, vsubq_s32(n, vdupq_n_s32(32))));
}
static inline uint64x2_t tv_rol64(uint64x2_t x, int64x2_t n) {
  return vorrq_u64(vshlq_u64(x, n), vshlq_u64(x, vsubq_s64(n, vdupq_n_s64(64))));
}
/* Quarter q of a rotated left by the left counts n (a vector of the
 * quarter number q). */
#define ROT_Q(W, n) tv_rol##W(vreinterpretq_u##W##_u8(TV_QUARTERQ(a, q)), n)
#define B_Q(W) vreinterpretq_s##W##_u8(TV_QUARTERQ(b, q))
/* Left counts: immediate rol, ror (a right rotation by r is a left one
 * by -r), per-lane rolv, rorv. */
#define N_rol(W) vdupq_n_s##W(imm & (W - 1))
#define N_ror(W) vdupq_n_s##W(-imm & (W - 1))
#define N_rolv(W) vandq_s##W(B_Q(W), vdupq_n_s##W(W - 1))
#define N_rorv(W) vandq_s##W(vnegq_s##W(B_Q(W)), vdupq_n_s##W(W - 1))
#define MASKED_ROTATE(op, W, K, ct)                                          \
  TV_N512_MASK(TV_NEON512_BOTH, __m512i, op##_epi##W, K, W, ROT_Q(W, N_##op(W)), __m512i a, ct) \
  TV_N512_MASKZ(TV_NEON512_BOTH, __m512i, op##_epi##W, K, W, ROT_Q(W, N_##op(W)), __m512i a, ct)
MASKED_ROTATE(rol, 32, __mmask16, int imm)
MASKED_ROTATE(rol, 64, __mmask8, int imm)
MASKED_ROTATE(ror, 32, __mmask16, int imm)
MASKED_ROTATE(ror, 64, __mmask8, int imm)
MASKED_ROTATE(rolv, 32, __mmask16, __m512i b)
MASKED_ROTATE(rolv, 64, __mmask8, __m512i b)
MASKED_ROTATE(rorv, 32, __mmask16, __m512i b)
MASKED_ROTATE(rorv, 64, __mmask8, __m512i b)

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
