/* 512-bit extended (converting) stores. Each 32-bit element is converted
 * by the code and written at mt + i x (converted size), so the converted
 * elements lie packed; the masked forms write only the slots of the
 * selected elements. A code outside the table writes nothing.
 *   integers: 0 the element, 1/2 its low 8 bits, 3/4 its low 16 bits;
 *   floats:   0 the pattern, 1 half precision (current rounding mode),
 *             2/4 toward zero to unsigned 32-bit (negative and NaN give 0,
 *             2^32 and above 0xFFFFFFFF), low 8/16 bits; 3/5 toward zero
 *             to signed 32-bit (NaN 0, saturating), low 8/16 bits.
 * The 64-bit forms ignore the code. */
#include "move512.h"
#include "extconv512.h"

TV_SVE512(void, _mm512_extstore_epi32, (void *mt, __m512i v, _MM_DOWNCONV_EPI32_ENUM conv, int hint)) {
  (void)hint;
  tv512_downconv_epi32(mt, 0xFFFF, &v, (int)conv);
}
TV_SVE512(void, _mm512_mask_extstore_epi32,
          (void *mt, __mmask16 k, __m512i v, _MM_DOWNCONV_EPI32_ENUM conv, int hint)) {
  (void)hint;
  tv512_downconv_epi32(mt, k, &v, (int)conv);
}
TV_SVE512(void, _mm512_extstore_ps, (void *mt, __m512 v, _MM_DOWNCONV_PS_ENUM conv, int hint)) {
  (void)hint;
  tv512_downconv_ps(mt, 0xFFFF, &v, (int)conv);
}
TV_SVE512(void, _mm512_mask_extstore_ps, (void *mt, __mmask16 k, __m512 v, _MM_DOWNCONV_PS_ENUM conv, int hint)) {
  (void)hint;
  tv512_downconv_ps(mt, k, &v, (int)conv);
}

#define TV_EXTSTORE64_MASKED(name, type, ctype)                              \
  TV_SVE512(void, name, (void *mt, __mmask8 k, type v, ctype conv, int hint)) { \
    (void)conv, (void)hint;                                                  \
    for (int h = 0; h < 2; h++)                                              \
      svst1_u64(tv512_half_pred(k, 64, h), (uint64_t *)TV_HALFW(mt, h), TV_LDH(u64, &v, h)); \
  }
#define TV_EXTSTORE64_PLAIN(name, type, ctype)                               \
  TV_SVE512(void, name, (void *mt, type v, ctype conv, int hint)) {          \
    (void)conv, (void)hint;                                                  \
    for (int h = 0; h < 2; h++) TV_STH(u64, mt, h, TV_LDH(u64, &v, h));      \
  }
TV_EXTSTORE64_PLAIN(_mm512_extstore_epi64, __m512i, _MM_DOWNCONV_EPI64_ENUM)
TV_EXTSTORE64_PLAIN(_mm512_extstore_pd, __m512d, _MM_DOWNCONV_PD_ENUM)
TV_EXTSTORE64_MASKED(_mm512_mask_extstore_epi64, __m512i, _MM_DOWNCONV_EPI64_ENUM)
TV_EXTSTORE64_MASKED(_mm512_mask_extstore_pd, __m512d, _MM_DOWNCONV_PD_ENUM)
