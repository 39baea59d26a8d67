/* 512-bit sign and zero extension on NEON quarters: result quarter q
 * takes the source lanes it widens (SSHLL/USHLL, chained for two or three
 * doublings), so result lane i comes from source lane i. 128-bit sources
 * arrive in registers; wider ones are read a quarter's source bytes at a
 * time, never past the argument. */
#include "conv512.h"

#define I512 __m512i
#define I256 __m256i
#define I128 __m128i

#define ELEM_s8 int8_t
#define ELEM_u8 uint8_t
#define ELEM_s16 int16_t
#define ELEM_u16 uint16_t
#define ELEM_s32 int32_t
#define ELEM_u32 uint32_t
/* The elements of a wide source, and a 128-bit source as a vector. */
#define AT(v, n) ((const ELEM_##v##n *)(const void *)a.__u8)
#define REG(v, n) REG_##v##n
#define REG_u8 tv_q_u8(a)
#define REG_s8 vreinterpretq_s8_u8(tv_q_u8(a))
#define REG_u16 vreinterpretq_u16_u8(tv_q_u8(a))
#define REG_s16 vreinterpretq_s16_u8(tv_q_u8(a))
#define PICK(v, n, x, h) ((h) ? vget_high_##v##n(x) : vget_low_##v##n(x))

/* Result quarter q, for signedness v (s or u). */
#define W8_16(v, q) vmovl_##v##8(vld1_##v##8(AT(v, 8) + 8 * (q)))
#define W16_32(v, q) vmovl_##v##16(vld1_##v##16(AT(v, 16) + 4 * (q)))
#define W32_64(v, q) vmovl_##v##32(vld1_##v##32(AT(v, 32) + 2 * (q)))
#define W8_32(v, q) vmovl_##v##16(PICK(v, 16, vmovl_##v##8(PICK(v, 8, REG(v, 8), (q) >> 1)), (q)&1))
#define W8_64(v, q)                                                          \
  vmovl_##v##32(PICK(v, 32, vmovl_##v##16(PICK(v, 16, vmovl_##v##8(vget_low_##v##8(REG(v, 8))), (q) >> 1)), (q)&1))
#define W16_64(v, q) vmovl_##v##32(PICK(v, 32, vmovl_##v##16(PICK(v, 16, REG(v, 16), (q) >> 1)), (q)&1))

#define FORMS(F_PLAIN, F_MASK, F_MASKZ, op, kt, width, x, at)                \
  TV_N512_PLAIN(F_PLAIN, I512, _mm512_##op, x, at a)                         \
  TV_N512_MASK(F_MASK, I512, op, kt, width, x, at a)                         \
  TV_N512_MASKZ(F_MASKZ, I512, op, kt, width, x, at a)

/* Sign extension. */
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512, cvtepi8_epi16, __mmask32, 16, W8_16(s, q), I256)
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512, cvtepi8_epi32, __mmask16, 32, W8_32(s, q), I128)
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512, cvtepi8_epi64, __mmask8, 64, W8_64(s, q), I128)
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvtepi16_epi32, __mmask16, 32, W16_32(s, q), I256)
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvtepi16_epi64, __mmask8, 64, W16_64(s, q), I128)
FORMS(TV_NEON512_NEITHER, TV_NEON512, TV_NEON512_BOTH, cvtepi32_epi64, __mmask8, 64, W32_64(s, q), I256)
/* Zero extension. */
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvtepu8_epi16, __mmask32, 16, W8_16(u, q), I256)
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvtepu8_epi32, __mmask16, 32, W8_32(u, q), I128)
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvtepu8_epi64, __mmask8, 64, W8_64(u, q), I128)
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvtepu16_epi32, __mmask16, 32, W16_32(u, q), I256)
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvtepu16_epi64, __mmask8, 64, W16_64(u, q), I128)
FORMS(TV_NEON512_NEITHER, TV_NEON512_BOTH, TV_NEON512_BOTH, cvtepu32_epi64, __mmask8, 64, W32_64(u, q), I256)
