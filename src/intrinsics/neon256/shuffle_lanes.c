/* 256-bit rearrangements inside each 128-bit half: the interleaves, the
 * byte table shuffle, the shuffles and permutes by an 8-bit immediate and
 * the in-half permutes by a control vector. No element crosses between
 * the halves; each half is one NEON interleave or table lookup, and the
 * masked forms select the computed half under the lane mask. Only the
 * control bits x86 reads are used: bits 0-7 of an immediate, bits 0-3 and
 * 7 of a shuffle_epi8 control byte, bits 0-1 of a permutevar_ps control
 * and bit 1 of a permutevar_pd control. */
#include "perm_common.h"

/* Interleave the low or high elements of a and b (w-bit elements). */
static inline uint8x16_t zip_lo(uint8x16_t a, uint8x16_t b, int w) {
  switch (w) {
    case 8:
      return vzip1q_u8(a, b);
    case 16:
      return vreinterpretq_u8_u16(vzip1q_u16(vreinterpretq_u16_u8(a), vreinterpretq_u16_u8(b)));
    case 32:
      return vreinterpretq_u8_u32(vzip1q_u32(vreinterpretq_u32_u8(a), vreinterpretq_u32_u8(b)));
    default:
      return vreinterpretq_u8_u64(vzip1q_u64(vreinterpretq_u64_u8(a), vreinterpretq_u64_u8(b)));
  }
}
static inline uint8x16_t zip_hi(uint8x16_t a, uint8x16_t b, int w) {
  switch (w) {
    case 8:
      return vzip2q_u8(a, b);
    case 16:
      return vreinterpretq_u8_u16(vzip2q_u16(vreinterpretq_u16_u8(a), vreinterpretq_u16_u8(b)));
    case 32:
      return vreinterpretq_u8_u32(vzip2q_u32(vreinterpretq_u32_u8(a), vreinterpretq_u32_u8(b)));
    default:
      return vreinterpretq_u8_u64(vzip2q_u64(vreinterpretq_u64_u8(a), vreinterpretq_u64_u8(b)));
  }
}

#define TV_UNPACK256(sfx, type, kt, w)                                       \
  TV_N256_FORMS3(TV_NEON256, type, unpacklo_##sfx, kt, w, zip_lo(TV_HALFQ(a, h), TV_HALFQ(b, h), w), type a, type b) \
  TV_N256_FORMS3(TV_NEON256, type, unpackhi_##sfx, kt, w, zip_hi(TV_HALFQ(a, h), TV_HALFQ(b, h), w), type a, type b)
TV_UNPACK256(epi8, __m256i, __mmask32, 8)
TV_UNPACK256(epi16, __m256i, __mmask16, 16)
TV_UNPACK256(epi32, __m256i, __mmask8, 32)
TV_UNPACK256(epi64, __m256i, __mmask8, 64)
TV_UNPACK256(ps, __m256, __mmask8, 32)
TV_UNPACK256(pd, __m256d, __mmask8, 64)

/* Byte i: 0 where bit 7 of control byte i is set, else byte (control AND
 * 15) of the same half of a. Keeping bits 7 and 0-3 makes every zeroing
 * control an index of 128 or more, which TBL turns into 0. */
TV_N256_FORMS3(TV_NEON256, __m256i, shuffle_epi8, __mmask32, 8,
               vqtbl1q_u8(TV_HALFQ(a, h), vandq_u8(TV_HALFQ(b, h), vdupq_n_u8(0x8F))), __m256i a, __m256i b)

/* Immediate shuffles: the control's row of the shared index table, the
 * same for both halves. */
#define TV_WORDS(imm) vld1q_u8(g_shuffle_picks[(uint8_t)(imm)].words)
#define TV_SHUF_WORDS(a, imm) vqtbl1q_u8(TV_HALFQ(a, h), TV_WORDS(imm))
TV_N256_FORMS3(TV_NEON256, __m256i, shuffle_epi32, __mmask8, 32, TV_SHUF_WORDS(a, imm), __m256i a, int imm)
TV_N256_FORMS3(TV_NEON256, __m256, permute_ps, __mmask8, 32, TV_SHUF_WORDS(a, imm), __m256 a, int imm)
#define TV_SHUF_LO16(a, imm)                                                 \
  vcombine_u8(vqtbl1_u8(TV_HALFQ(a, h), vld1_u8(g_shuffle_picks[(uint8_t)(imm)].halves)), \
              vget_high_u8(TV_HALFQ(a, h)))
#define TV_SHUF_HI16(a, imm)                                                 \
  vcombine_u8(vget_low_u8(TV_HALFQ(a, h)),                                   \
              vqtbl1_u8(TV_HALFQ(a, h), vld1_u8(g_shuffle_picks[(uint8_t)(imm)].halves_hi)))
TV_N256_FORMS3(TV_NEON256, __m256i, shufflelo_epi16, __mmask16, 16, TV_SHUF_LO16(a, imm), __m256i a, int imm)
TV_N256_FORMS3(TV_NEON256, __m256i, shufflehi_epi16, __mmask16, 16, TV_SHUF_HI16(a, imm), __m256i a, int imm)

/* Floats 0 and 1 of each half from a, 2 and 3 from b (bytes 16-31 of
 * the two-register table). */
#define TV_SHUF_PS(a, b, imm)                                                \
  vqtbl2q_u8((uint8x16x2_t){{TV_HALFQ(a, h), TV_HALFQ(b, h)}},               \
             vaddq_u8(TV_WORDS(imm), vcombine_u8(vdup_n_u8(0), vdup_n_u8(16))))
TV_N256_FORMS3(TV_NEON256, __m256, shuffle_ps, __mmask8, 32, TV_SHUF_PS(a, b, imm), __m256 a, __m256 b, int imm)

/* Doubles: bit 2h of imm picks lane 0 of half h, bit 2h + 1 lane 1, from
 * a (permute_pd) or from a and b (shuffle_pd, b at element 2). */
#define TV_BIT(imm, n) (((unsigned)(imm) >> (n)) & 1)
#define TV_PERMUTE_PD(a, imm)                                                \
  vqtbl1q_u8(TV_HALFQ(a, h), tv_pick64_index(TV_BIT(imm, 2 * h), TV_BIT(imm, 2 * h + 1)))
#define TV_SHUF_PD(a, b, imm)                                                \
  vqtbl2q_u8((uint8x16x2_t){{TV_HALFQ(a, h), TV_HALFQ(b, h)}},               \
             tv_pick64_index(TV_BIT(imm, 2 * h), 2 + TV_BIT(imm, 2 * h + 1)))
TV_N256_FORMS3(TV_NEON256, __m256d, permute_pd, __mmask8, 64, TV_PERMUTE_PD(a, imm), __m256d a, int imm)
TV_N256_FORMS3(TV_NEON256, __m256d, shuffle_pd, __mmask8, 64, TV_SHUF_PD(a, b, imm), __m256d a, __m256d b, int imm)

/* Permutes by a control vector, inside each half: float i takes float
 * (control AND 3), double i takes double (bit 1 of control). */
TV_N256_FORMS3(TV_NEON256, __m256, permutevar_ps, __mmask8, 32,
               vqtbl1q_u8(TV_HALFQ(a, h), tv_elem_index(TV_HALFQ(b, h), 2, 3)), __m256 a, __m256i b)
TV_N256_FORMS3(TV_NEON256, __m256d, permutevar_pd, __mmask8, 64,
               vqtbl1q_u8(TV_HALFQ(a, h), tv_elem_index(vshrq_n_u8(TV_HALFQ(b, h), 1), 3, 1)), __m256d a,
               __m256i b)
