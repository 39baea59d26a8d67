/* Sums of absolute differences over sliding four-byte windows. */
#include "ext_common.h"

/* Word j (0-7): sum over k of |a[ao + j + k] - b[bo + k]|, with
 * ao = 4 * imm bit 2 and bo = 4 * (imm & 3). The window start of a is
 * moved to byte 0 by a table lookup; the b bytes are broadcast. */
TROVEC_API __m128i _mm_mpsadbw_epu8(__m128i a, __m128i b, const int imm) {
  static const uint8_t iota[16] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
  uint8x16_t window = vqtbl1q_u8(tv_q_u8(a), vaddq_u8(vld1q_u8(iota), vdupq_n_u8(imm & 4)));
  uint64_t half = imm & 2 ? b.__u64[1] : b.__u64[0];
  uint32_t quad = (uint32_t)(half >> (32 * (imm & 1)));
  uint16x8_t sum = vabdl_u8(vget_low_u8(window), vdup_n_u8((uint8_t)quad));
  sum = vabal_u8(sum, vget_low_u8(vextq_u8(window, window, 1)), vdup_n_u8((uint8_t)(quad >> 8)));
  sum = vabal_u8(sum, vget_low_u8(vextq_u8(window, window, 2)), vdup_n_u8((uint8_t)(quad >> 16)));
  sum = vabal_u8(sum, vget_low_u8(vextq_u8(window, window, 3)), vdup_n_u8((uint8_t)(quad >> 24)));
  return tv_m128_u16(sum);
}

/* t doubleword m = b doubleword (imm >> 2m) & 3. In each 64-bit half
 * (bytes q = 0 or 8), words 0 and 1 compare a bytes q..q+3 with t bytes
 * q..q+3 and q+1..q+4, words 2 and 3 compare a bytes q+4..q+7 with t
 * bytes q+2..q+5 and q+3..q+6. The 32 byte pairs are gathered by table,
 * their differences summed pairwise twice. */
static const uint8_t g_dbsad_a[32] = {0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 6, 7, 4, 5, 6, 7,
                                      8, 9, 10, 11, 8, 9, 10, 11, 12, 13, 14, 15, 12, 13, 14, 15};
static const uint8_t g_dbsad_t[32] = {0, 1, 2, 3, 1, 2, 3, 4, 2, 3, 4, 5, 3, 4, 5, 6,
                                      8, 9, 10, 11, 9, 10, 11, 12, 10, 11, 12, 13, 11, 12, 13, 14};
TROVEC_API __m128i _mm_dbsad_epu8(__m128i a, __m128i b, int imm) {
  static const int32_t steps[4] = {0, -2, -4, -6};
  uint32x4_t sel = vandq_u32(vshlq_u32(vdupq_n_u32((uint32_t)imm), vld1q_s32(steps)), vdupq_n_u32(3));
  /* byte 4m + q of t is byte 4 * sel[m] + q of b */
  uint32x4_t index = vmlaq_n_u32(vdupq_n_u32(0x03020100u), sel, 0x04040404u);
  uint8x16_t t = vqtbl1q_u8(tv_q_u8(b), vreinterpretq_u8_u32(index));
  uint8x16_t av = tv_q_u8(a);
  uint8x16_t d0 = vabdq_u8(vqtbl1q_u8(av, vld1q_u8(g_dbsad_a)), vqtbl1q_u8(t, vld1q_u8(g_dbsad_t)));
  uint8x16_t d1 = vabdq_u8(vqtbl1q_u8(av, vld1q_u8(g_dbsad_a + 16)),
                           vqtbl1q_u8(t, vld1q_u8(g_dbsad_t + 16)));
  return tv_m128_u16(vpaddq_u16(vpaddlq_u8(d0), vpaddlq_u8(d1)));
}
