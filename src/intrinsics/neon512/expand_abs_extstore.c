/* Hidden NEON forms of the 512-bit register expands of dword and qword
 * lanes, the float absolute values and the dword extended stores, beside
 * the SVE forms both builds export.
 *
 * Expand: lane j of a goes to the j-th selected lane, in ascending order;
 * the other lanes come from src or are zero. Absolute value clears the
 * sign bits with an integer AND: NaNs keep their payload, -0.0 becomes
 * +0.0, no FPCR setting applies. The extended store writes element i of
 * v at mt + i x (converted size): code 0 the dword, 1 and 2 its low byte,
 * 3 and 4 its low 16 bits (the signed and unsigned codes store the same
 * bits); any other code writes nothing, and the masked form writes only
 * the selected elements' bytes. The hint changes nothing. */
#include <string.h>

#include "tv_compress128.h"
#include "tv_neon512.h"

#define KLANES(k, n) ((uint64_t)(k) & ((1ull << (n)) - 1))
#define EXPAND(sfx, type, kt, n)                                             \
  TV_NEON512_NEITHER(type, _mm512_mask_expand_##sfx, (type src, kt k, type a)) { \
    tv_expand_lanes(src.__u8, KLANES(k, n), a.__u8, 64 / (n), (n));          \
    return src;                                                              \
  }                                                                          \
  TV_NEON512_NEITHER(type, _mm512_maskz_expand_##sfx, (kt k, type a)) {      \
    type r;                                                                  \
    memset(&r, 0, sizeof r);                                                 \
    tv_expand_lanes(r.__u8, KLANES(k, n), a.__u8, 64 / (n), (n));            \
    return r;                                                                \
  }
EXPAND(epi32, __m512i, __mmask16, 16)
EXPAND(ps, __m512, __mmask16, 16)
EXPAND(epi64, __m512i, __mmask8, 8)
EXPAND(pd, __m512d, __mmask8, 8)

#define ABS_Q(w) vandq_u##w(TV_QV_U##w(a), vdupq_n_u##w((uint##w##_t)~0ull >> 1))
#define TV_QV_U32(v) vreinterpretq_u32_u8(TV_QUARTERQ(v, q))
#define TV_QV_U64(v) vreinterpretq_u64_u8(TV_QUARTERQ(v, q))
TV_N512_PLAIN(TV_NEON512_NEITHER, __m512, _mm512_abs_ps, ABS_Q(32), __m512 a)
TV_N512_MASK(TV_NEON512_NEITHER, __m512, abs_ps, __mmask16, 32, ABS_Q(32), __m512 a)
TV_N512_MASK(TV_NEON512_NEITHER, __m512d, abs_pd, __mmask8, 64, ABS_Q(64), __m512d a)

/* The converted size of code conv in bytes, 0 for a code outside the
 * table. */
static inline unsigned tv_extstore_size(int conv) {
  switch (conv) {
    case _MM_DOWNCONV_EPI32_NONE: return 4;
    case _MM_DOWNCONV_EPI32_UINT8:
    case _MM_DOWNCONV_EPI32_SINT8: return 1;
    case _MM_DOWNCONV_EPI32_UINT16:
    case _MM_DOWNCONV_EPI32_SINT16: return 2;
    default: return 0;
  }
}
TV_NEON512_NEITHER(void, _mm512_extstore_epi32, (void *mt, __m512i v, _MM_DOWNCONV_EPI32_ENUM conv, int hint)) {
  (void)hint;
  uint8_t *p = (uint8_t *)mt;
  switch (tv_extstore_size((int)conv)) {
    case 4:
      for (int q = 0; q < 4; q++) vst1q_u8(p + 16 * q, TV_QUARTERQ(v, q));
      break;
    case 2:
      for (int h = 0; h < 2; h++)
        vst1q_u16((uint16_t *)(void *)(p + 16 * h),
                  vuzp1q_u16(vreinterpretq_u16_u8(TV_QUARTERQ(v, 2 * h)),
                             vreinterpretq_u16_u8(TV_QUARTERQ(v, 2 * h + 1))));
      break;
    case 1: {
      uint8x16_t lo = vuzp1q_u8(TV_QUARTERQ(v, 0), TV_QUARTERQ(v, 1));
      uint8x16_t hi = vuzp1q_u8(TV_QUARTERQ(v, 2), TV_QUARTERQ(v, 3));
      vst1q_u8(p, vuzp1q_u8(lo, hi));
      break;
    }
    default: break;
  }
}
TV_NEON512_NEITHER(void, _mm512_mask_extstore_epi32,
                   (void *mt, __mmask16 k, __m512i v, _MM_DOWNCONV_EPI32_ENUM conv, int hint)) {
  (void)hint;
  const unsigned size = tv_extstore_size((int)conv);
  if (!size) return;
  for (int i = 0; i < 16; i++)
    if (k >> i & 1) memcpy((uint8_t *)mt + size * i, &v.__u32[i], size);
}
