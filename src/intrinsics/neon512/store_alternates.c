/* NEON forms of the 512-bit low unpack of floats, the truncating 32-to-8
 * narrowing and the 64-bit extended stores. Both builds export the SVE
 * forms of these names; these stand beside them, exported by neither.
 *
 * 64-bit elements have no down-conversion, so the extended stores write
 * the elements as they are and read neither the conversion nor the hint.
 * The masked ones write only the selected elements' bytes, like x86's
 * masked store: the rest of the 64-byte window is neither read nor
 * written, so it need not be accessible, and another thread's writes to
 * it are not lost. */
#include "tv_neon512.h"

TV_NEON512_NEITHER(__m512, _mm512_unpacklo_ps, (__m512 a, __m512 b)) {
  TV_RETURN_QUARTERSQ(__m512, q,
                      vzip1q_u32(vreinterpretq_u32_u8(TV_QUARTERQ(a, q)),
                                 vreinterpretq_u32_u8(TV_QUARTERQ(b, q))));
}

/* Byte 0 of every 32-bit element: the first register of a four-way
 * de-interleaving load. */
TV_NEON512_NEITHER(__m128i, _mm512_cvtepi32_epi8, (__m512i a)) {
  return tv_m128_u8(vld4q_u8(a.__u8).val[0]);
}

TV_NEON512_NEITHER(void, _mm512_extstore_pd, (void *mt, __m512d v, _MM_DOWNCONV_PD_ENUM conv, int hint)) {
  uint8_t *p = mt;
  for (int q = 0; q < 4; q++) vst1q_u8(p + 16 * q, TV_QUARTERQ(v, q));
}

/* Element i of v to mt + 8i for each set bit i of k's low eight. */
static inline void tv_store_selected64(void *mt, unsigned k, const uint8_t *v) {
  uint8_t *p = mt;
  for (unsigned m = k & 0xFF; m; m &= m - 1) {
    int i = __builtin_ctz(m);
    vst1_u8(p + 8 * i, vld1_u8(v + 8 * i));
  }
}
TV_NEON512_NEITHER(void, _mm512_mask_extstore_pd,
                   (void *mt, __mmask8 k, __m512d v, _MM_DOWNCONV_PD_ENUM conv, int hint)) {
  tv_store_selected64(mt, k, v.__u8);
}
TV_NEON512_NEITHER(void, _mm512_mask_extstore_epi64,
                   (void *mt, __mmask8 k, __m512i v, _MM_DOWNCONV_EPI64_ENUM conv, int hint)) {
  tv_store_selected64(mt, k, v.__u8);
}
