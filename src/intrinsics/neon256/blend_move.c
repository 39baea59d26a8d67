/* 256-bit blends, masked moves, duplicating moves and mask-to-vector on
 * two 128-bit halves. Each result lane is a copy of one candidate lane,
 * bit for bit (signalling NaNs, payloads and -0 included), chosen by a
 * bitwise select under the half's lane mask: the same lanes as a lane
 * loop, for a few instructions per half. */
#include "tv_neon256.h"

/* Write-masked blends (b where set, a elsewhere) and moves. */
#define TV_BLEND_MOV(sfx, type, kt, w)                                       \
  TV_NEON256(type, _mm256_mask_blend_##sfx, (kt k, type a, type b)) {        \
    TV_RETURN_HALVESQ(type, h, TV_MERGE_HALF(a, k, w, h, TV_HALFQ(b, h)));   \
  }                                                                          \
  TV_N256_MASK(TV_NEON256, type, mov_##sfx, kt, w, TV_HALFQ(a, h), type a)   \
  TV_N256_MASKZ(TV_NEON256, type, mov_##sfx, kt, w, TV_HALFQ(a, h), type a)
TV_BLEND_MOV(epi8, __m256i, __mmask32, 8)
TV_BLEND_MOV(epi16, __m256i, __mmask16, 16)
TV_BLEND_MOV(epi32, __m256i, __mmask8, 32)
TV_BLEND_MOV(ps, __m256, __mmask8, 32)
TV_BLEND_MOV(epi64, __m256i, __mmask8, 64)
TV_BLEND_MOV(pd, __m256d, __mmask8, 64)

/* Byte i of b where the top bit of selector byte i is set. */
TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_blendv_epi8,
              vbslq_u8(vreinterpretq_u8_s8(vshrq_n_s8(vreinterpretq_s8_u8(TV_HALFQ(mask, h)), 7)),
                       TV_HALFQ(b, h), TV_HALFQ(a, h)),
              __m256i a, __m256i b, __m256i mask)
/* Immediate blends: bits 0-7 of imm choose the eight 16-bit lanes of each
 * half, or the eight 32-bit lanes of the whole; higher bits do nothing. */
TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_blend_epi16,
              vbslq_u8(MaskToLaneMask((unsigned)imm & 0xFF, 16), TV_HALFQ(b, h), TV_HALFQ(a, h)),
              __m256i a, __m256i b, int imm)
TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_blend_epi32,
              vbslq_u8(tv_lanemask256((uint32_t)imm, 32, h), TV_HALFQ(b, h), TV_HALFQ(a, h)),
              __m256i a, __m256i b, int imm)

/* Duplicating moves within each half: the even double, the odd or the
 * even float of each pair in both places. */
#define TV_DUP_PD(a) vtrn1q_u64(vreinterpretq_u64_u8(TV_HALFQ(a, h)), vreinterpretq_u64_u8(TV_HALFQ(a, h)))
#define TV_DUP_HI_PS(a) vtrn2q_u32(vreinterpretq_u32_u8(TV_HALFQ(a, h)), vreinterpretq_u32_u8(TV_HALFQ(a, h)))
#define TV_DUP_LO_PS(a) vtrn1q_u32(vreinterpretq_u32_u8(TV_HALFQ(a, h)), vreinterpretq_u32_u8(TV_HALFQ(a, h)))
#define TV_DUP_MOVE(op, type, w, q) TV_N256_FORMS3(TV_NEON256, type, op, __mmask8, w, q, type a)
TV_DUP_MOVE(movedup_pd, __m256d, 64, TV_DUP_PD(a))
TV_DUP_MOVE(movehdup_ps, __m256, 32, TV_DUP_HI_PS(a))
TV_DUP_MOVE(moveldup_ps, __m256, 32, TV_DUP_LO_PS(a))

/* Mask to vector: all ones in the lanes whose bit is set. */
#define TV_MOVM(sfx, kt, w) TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_movm_##sfx, tv_lanemask256(k, w, h), kt k)
TV_MOVM(epi8, __mmask32, 8)
TV_MOVM(epi16, __mmask16, 16)
TV_MOVM(epi32, __mmask8, 32)
TV_MOVM(epi64, __mmask8, 64)
