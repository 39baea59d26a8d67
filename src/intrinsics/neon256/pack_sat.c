/* 256-bit saturating packs, per 128-bit half by x86's definition: the low
 * result half packs the low halves of a (its low 8 bytes) and b, the high
 * half the high halves. Signed packs clamp to the narrow signed range;
 * unsigned ones clear negative lanes, then clamp to the unsigned range:
 * one saturating narrow (SQXTN, SQXTUN) of each operand's half. */
#include "tv_neon256.h"

#define TV_PACK(h, narrow, wide, half)                                      \
  vcombine_##half(narrow(vreinterpretq_##wide##_u8(TV_HALFQ(a, h))), narrow(vreinterpretq_##wide##_u8(TV_HALFQ(b, h))))
#define TV_PACKS16(h) TV_PACK(h, vqmovn_s16, s16, s8)
#define TV_PACKUS16(h) TV_PACK(h, vqmovun_s16, s16, u8)
#define TV_PACKS32(h) TV_PACK(h, vqmovn_s32, s32, s16)
#define TV_PACKUS32(h) TV_PACK(h, vqmovun_s32, s32, u16)

/* Each form and its write-masked and zero-masked forms (per narrow lane). */
#define TV_PACK3(op, kt, w, q) TV_N256_FORMS3(TV_NEON256, __m256i, op, kt, w, q, __m256i a, __m256i b)
TV_PACK3(packs_epi16, __mmask32, 8, TV_PACKS16(h))
TV_PACK3(packus_epi16, __mmask32, 8, TV_PACKUS16(h))
TV_PACK3(packs_epi32, __mmask16, 16, TV_PACKS32(h))
TV_PACK3(packus_epi32, __mmask16, 16, TV_PACKUS32(h))
