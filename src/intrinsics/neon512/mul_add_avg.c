/* 512-bit 16-bit multiply-add, rounding averages of unsigned bytes and
 * words, and the masked rounded high product, on NEON quarters, each
 * quarter computed inline and then selected under its lane mask. The
 * masked multiply-adds and rounded high products have no SVE form (both
 * builds export them); the unmasked multiply-add and the averages stand
 * beside the exported SVE forms. */
#include "tv_neon512.h"

#define VIEW(view, x) ((__typeof__(vdupq_n_##view(0)))(x))
#define A(view) VIEW(view, TV_QUARTERQ(a, q))
#define B(view) VIEW(view, TV_QUARTERQ(b, q))

/* Lanes 2j and 2j + 1 multiplied into 32 bits and added, the sum wrapping
 * (four factors of -32768 give 0x80000000). */
static inline int32x4_t tv_madd16_q(int16x8_t a, int16x8_t b) {
  return vpaddq_s32(vmull_s16(vget_low_s16(a), vget_low_s16(b)), vmull_high_s16(a, b));
}

/* (a b + 2^14) >> 15, kept to 16 bits without saturation: -32768 times
 * -32768 gives -32768. */
static inline int16x8_t tv_mulhrs16_q(int16x8_t a, int16x8_t b) {
  return vcombine_s16(vrshrn_n_s32(vmull_s16(vget_low_s16(a), vget_low_s16(b)), 15),
                      vrshrn_n_s32(vmull_high_s16(a, b), 15));
}

/* The merge- and zero-masked forms of _mm512_<op> from quarter expression
 * x, for lanes of `width` bits. */
#define MASKED(F, op, type, kt, width, x)                                    \
  TV_N512_MASK(F, type, op, kt, width, x, type a, type b)                    \
  TV_N512_MASKZ(F, type, op, kt, width, x, type a, type b)

#define MADD_Q tv_madd16_q(A(s16), B(s16))
TV_N512_PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_madd_epi16, MADD_Q, __m512i a, __m512i b)
MASKED(TV_NEON512_BOTH, madd_epi16, __m512i, __mmask16, 32, MADD_Q)
MASKED(TV_NEON512_BOTH, mulhrs_epi16, __m512i, __mmask32, 16, tv_mulhrs16_q(A(s16), B(s16)))

/* (a + b + 1) >> 1 without overflow: one rounding halving add. */
#define AVG(sfx, kt, width)                                                  \
  TV_N512_PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_avg_##sfx, vrhaddq_u##width(A(u##width), B(u##width)), \
                __m512i a, __m512i b)                                        \
  MASKED(TV_NEON512_NEITHER, avg_##sfx, __m512i, kt, width, vrhaddq_u##width(A(u##width), B(u##width)))
AVG(epu8, __mmask64, 8)
AVG(epu16, __mmask32, 16)
