/* 512-bit element-wise arithmetic on NEON quarters: wrapping and
 * saturating addition and subtraction, floating-point add, subtract,
 * multiply and divide (the current FPCR mode), the integer
 * multiplications, the byte multiply-add and the full permutes by an
 * index vector. Each lane is computed inline, one NEON sequence per
 * quarter; the 64-bit products take the general registers, which NEON
 * has no multiply for. All of them stand beside the SVE exports, but for
 * the masked multiply-adds, which have no SVE form (both builds). */
#include "tv_neon512.h"

/* Quarter q of a and b as NEON vectors of one lane view. */
#define VIEW(view, x) ((__typeof__(vdupq_n_##view(0)))(x))
#define A(view) VIEW(view, TV_QUARTERQ(a, q))
#define B(view) VIEW(view, TV_QUARTERQ(b, q))

#define BINARY(type, name, x) TV_N512_PLAIN(TV_NEON512_NEITHER, type, name, x, type a, type b)
/* op on every lane view it serves: name suffix, NEON view, instruction. */
#define INT_OPS(M)                                                           \
  M(add_epi8, s8, vaddq) M(add_epi16, s16, vaddq) M(add_epi32, s32, vaddq)   \
  M(add_epi64, s64, vaddq) M(sub_epi8, s8, vsubq) M(sub_epi16, s16, vsubq)   \
  M(sub_epi32, s32, vsubq) M(sub_epi64, s64, vsubq)                          \
  M(adds_epi8, s8, vqaddq) M(adds_epi16, s16, vqaddq)                        \
  M(adds_epu8, u8, vqaddq) M(adds_epu16, u16, vqaddq)                        \
  M(subs_epi8, s8, vqsubq) M(subs_epi16, s16, vqsubq)                        \
  M(subs_epu8, u8, vqsubq) M(subs_epu16, u16, vqsubq)                        \
  M(mullo_epi16, s16, vmulq) M(mullo_epi32, s32, vmulq)
#define INT_OP(sfx, view, insn) BINARY(__m512i, _mm512_##sfx, insn##_##view(A(view), B(view)))
INT_OPS(INT_OP)

#define FP_OPS(M)                                                            \
  M(add, vaddq) M(sub, vsubq) M(mul, vmulq) M(div, vdivq)
#define FP_OP(op, insn)                                                      \
  BINARY(__m512, _mm512_##op##_ps, insn##_f32(A(f32), B(f32)))               \
  BINARY(__m512d, _mm512_##op##_pd, insn##_f64(A(f64), B(f64)))
FP_OPS(FP_OP)

/* The low 32 bits of each 64-bit lane, narrowed, then one widening
 * multiply: the full signed or unsigned product. */
BINARY(__m512i, _mm512_mul_epi32, vmull_s32(vmovn_s64(A(s64)), vmovn_s64(B(s64))))
BINARY(__m512i, _mm512_mul_epu32, vmull_u32(vmovn_u64(A(u64)), vmovn_u64(B(u64))))

/* High halves of the 32-bit products: the odd 16-bit halves of the two
 * widening multiplies. */
#define MULHI(view, wide)                                                    \
  vuzp2q_##view(vreinterpretq_##view##_##wide(vmull_##view(vget_low_##view(A(view)), vget_low_##view(B(view)))), \
                vreinterpretq_##view##_##wide(vmull_high_##view(A(view), B(view))))
BINARY(__m512i, _mm512_mulhi_epi16, MULHI(s16, s32))
BINARY(__m512i, _mm512_mulhi_epu16, MULHI(u16, u32))
/* (a b + 2^14) >> 15, kept to 16 bits by a narrowing shift that does not
 * saturate: -32768 * -32768 gives -32768 as on x86. */
BINARY(__m512i, _mm512_mulhrs_epi16,
       vcombine_s16(vrshrn_n_s32(vmull_s16(vget_low_s16(A(s16)), vget_low_s16(B(s16))), 15),
                    vrshrn_n_s32(vmull_high_s16(A(s16), B(s16)), 15)))

/* Pairs of unsigned bytes of a times signed bytes of b (each product fits
 * 16 bits), the two products of an element added with signed saturation. */
static inline int16x8_t tv_maddubs_q(uint8x16_t a, uint8x16_t b) {
  int16x8_t lo = vmulq_s16(vreinterpretq_s16_u16(vmovl_u8(vget_low_u8(a))),
                           vmovl_s8(vget_low_s8(vreinterpretq_s8_u8(b))));
  int16x8_t hi = vmulq_s16(vreinterpretq_s16_u16(vmovl_high_u8(a)),
                           vmovl_high_s8(vreinterpretq_s8_u8(b)));
  return vqaddq_s16(vuzp1q_s16(lo, hi), vuzp2q_s16(lo, hi));
}
#define MADDUBS_Q tv_maddubs_q(TV_QUARTERQ(a, q), TV_QUARTERQ(b, q))
BINARY(__m512i, _mm512_maddubs_epi16, MADDUBS_Q)
TV_N512_MASK(TV_NEON512_BOTH, __m512i, maddubs_epi16, __mmask32, 16, MADDUBS_Q, __m512i a, __m512i b)
TV_N512_MASKZ(TV_NEON512_BOTH, __m512i, maddubs_epi16, __mmask32, 16, MADDUBS_Q, __m512i a, __m512i b)

/* The low 64 bits of each 64-bit product, in the general registers. */
#define MULLO64(name)                                                        \
  TV_NEON512_NEITHER(__m512i, name, (__m512i a, __m512i b)) {                \
    __m512i r;                                                               \
    for (int i = 0; i < 8; i++) r.__u64[i] = a.__u64[i] * b.__u64[i];       \
    return r;                                                                \
  }
MULLO64(_mm512_mullo_epi64)
MULLO64(_mm512_mullox_epi64)

/* Full permutes: each quarter of byte indices into the 64 bytes of a
 * (index elements cut to 4 or 3 bits), one four-register TBL. */
static inline uint8x16x4_t tv_table512(const __m512i *a) {
  return (uint8x16x4_t){{vld1q_u8(a->__u8), vld1q_u8(a->__u8 + 16), vld1q_u8(a->__u8 + 32),
                         vld1q_u8(a->__u8 + 48)}};
}
TV_NEON512_NEITHER(__m512i, _mm512_permutexvar_epi32, (__m512i idx, __m512i a)) {
  uint8x16x4_t tbl = tv_table512(&a);
  __m512i r;
  for (int q = 0; q < 4; q++) {
    uint32x4_t e = vandq_u32(vreinterpretq_u32_u8(TV_QUARTERQ(idx, q)), vdupq_n_u32(15));
    uint32x4_t bytes = vmlaq_n_u32(vdupq_n_u32(0x03020100u), e, 0x04040404u);
    TV_PUT_QUARTERQ(r, q, vqtbl4q_u8(tbl, vreinterpretq_u8_u32(bytes)));
  }
  return r;
}
TV_NEON512_NEITHER(__m512i, _mm512_permutexvar_epi64, (__m512i idx, __m512i a)) {
  uint8x16x4_t tbl = tv_table512(&a);
  __m512i r;
  for (int q = 0; q < 4; q++) {
    uint64x2_t e = vandq_u64(vreinterpretq_u64_u8(TV_QUARTERQ(idx, q)), vdupq_n_u64(7));
    /* Element e's bytes 8e to 8e + 7: the low byte 8e spread over its
     * lane, plus 0 to 7. */
    static const uint8_t spread[16] = {0, 0, 0, 0, 0, 0, 0, 0, 8, 8, 8, 8, 8, 8, 8, 8};
    static const uint8_t step[16] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7};
    uint8x16_t base = vqtbl1q_u8(vreinterpretq_u8_u64(vshlq_n_u64(e, 3)), vld1q_u8(spread));
    TV_PUT_QUARTERQ(r, q, vqtbl4q_u8(tbl, vaddq_u8(base, vld1q_u8(step))));
  }
  return r;
}
