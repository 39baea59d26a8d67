/* AES rounds. x86 applies the round key after MixColumns, Arm's AESE/AESD
 * before SubBytes: with a zero key the Arm instruction is the plain
 * (Inv)SubBytes + (Inv)ShiftRows step, then AESMC/AESIMC mixes and the x86
 * round key is XORed last. */
/* GCC 12 gates the AES and 64-bit polynomial intrinsics of arm_neon.h on
 * "+crypto"; "+aes" in -march alone does not open them. */
#pragma GCC target("+crypto")

#include "tv_neon.h"

#define TV_AES_ROUND(name, step, mix)                                        \
  TROVEC_API __m128i name(__m128i state, __m128i rk) {                       \
    uint8x16_t s = step(tv_q_u8(state), vdupq_n_u8(0));                      \
    return tv_m128_u8(veorq_u8(mix(s), tv_q_u8(rk)));                        \
  }
#define TV_NO_MIX(s) (s)
TV_AES_ROUND(_mm_aesenc_si128, vaeseq_u8, vaesmcq_u8)
TV_AES_ROUND(_mm_aesenclast_si128, vaeseq_u8, TV_NO_MIX)
TV_AES_ROUND(_mm_aesdec_si128, vaesdq_u8, vaesimcq_u8)
TV_AES_ROUND(_mm_aesdeclast_si128, vaesdq_u8, TV_NO_MIX)

TROVEC_API __m128i _mm_aesimc_si128(__m128i a) {
  return tv_m128_u8(vaesimcq_u8(tv_q_u8(a)));
}

/* SubWord(X1), RotWord(SubWord(X1)) ^ rcon, SubWord(X3),
 * RotWord(SubWord(X3)) ^ rcon. The last encryption round of a zero key
 * yields SubBytes(a) in ShiftRows order: byte j of a lands at
 * r + 4 * ((j / 4 - r) & 3) with r = j & 3; the table gathers bytes 4..7
 * and 12..15 back into place, rotated where RotWord asks. */
TROVEC_API __m128i _mm_aeskeygenassist_si128(__m128i a, int imm) {
  static const uint8_t k_gather[16] = {4,  1, 14, 11, 1, 14, 11, 4,
                                       12, 9, 6,  3,  9, 6,  3,  12};
  uint8x16_t sub = tv_q_u8(_mm_aesenclast_si128(a, _mm_setzero_si128()));
  uint8x16_t words = vqtbl1q_u8(sub, vld1q_u8(k_gather));
  uint32x4_t rcon = {0, (uint8_t)imm, 0, (uint8_t)imm};
  return tv_m128_u32(veorq_u32(vreinterpretq_u32_u8(words), rcon));
}
