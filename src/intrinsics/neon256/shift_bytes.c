/* 256-bit byte shifts: each 128-bit half moved towards its high end
 * (slli_si256, bslli_epi128) or its low end (srli_si256, bsrli_epi128) by
 * n bytes with zero fill; no byte crosses from one half to the other. n is
 * the count read as an unsigned 32-bit number, so 16 and up (255, 256 and
 * every negative count included) give all zero.
 *
 * One table lookup per half: byte i takes byte i - n (left) or i + n
 * (right) of its half; n is limited to 16, so an index whose source lies
 * outside the half is 16 or more (below zero wraps above 239), which TBL
 * reads as 0. No branch on n. */
#include "tv_neon256.h"

static const uint8_t tv_byte_lanes[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

static inline uint8x16_t tv_byte_count(int imm) {
  return vdupq_n_u8((uint8_t)((uint32_t)imm > 16 ? 16 : (uint32_t)imm));
}
#define TV_BYTES_LEFT(a, imm) vqtbl1q_u8(TV_HALFQ(a, h), vsubq_u8(vld1q_u8(tv_byte_lanes), tv_byte_count(imm)))
#define TV_BYTES_RIGHT(a, imm) vqtbl1q_u8(TV_HALFQ(a, h), vaddq_u8(vld1q_u8(tv_byte_lanes), tv_byte_count(imm)))

TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_slli_si256, TV_BYTES_LEFT(a, imm), __m256i a, int imm)
TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_bslli_epi128, TV_BYTES_LEFT(a, imm), __m256i a, int imm)
TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_srli_si256, TV_BYTES_RIGHT(a, imm), __m256i a, int imm)
TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_bsrli_epi128, TV_BYTES_RIGHT(a, imm), __m256i a, int imm)
