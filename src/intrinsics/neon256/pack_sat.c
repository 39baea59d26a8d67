/* 256-bit saturating packs, per 128-bit half by x86's definition: the low
 * result half packs the low halves of a (its low 8 bytes) and b, the high
 * half the high halves. Signed packs clamp to the narrow signed range;
 * unsigned ones clear negative lanes, then clamp to the unsigned range. */
#include "tv_neon256.h"

#define TV_PACKS32(h)                                                        \
  vcombine_s16(vqmovn_s32(vreinterpretq_s32_u8(TV_HALFQ(a, h))), vqmovn_s32(vreinterpretq_s32_u8(TV_HALFQ(b, h))))
TV_N256_PLAIN(TV_NEON256, __m256i, _mm256_packs_epi32, TV_PACKS32(h), __m256i a, __m256i b)
TV_N256_MASK(TV_NEON256, __m256i, packs_epi32, __mmask16, 16, TV_PACKS32(h), __m256i a, __m256i b)
TV_N256_MASKZ(TV_NEON256, __m256i, packs_epi32, __mmask16, 16, TV_PACKS32(h), __m256i a, __m256i b)

#define TV_PACK_CALL(op) _mm_##op(TV_HALF(a, h), TV_HALF(b, h))
TV_NEON256(__m256i, _mm256_packs_epi16, (__m256i a, __m256i b)) { TV_RETURN_HALVES(__m256i, h, TV_PACK_CALL(packs_epi16)); }
TV_NEON256(__m256i, _mm256_packus_epi16, (__m256i a, __m256i b)) { TV_RETURN_HALVES(__m256i, h, TV_PACK_CALL(packus_epi16)); }
TV_NEON256(__m256i, _mm256_packus_epi32, (__m256i a, __m256i b)) { TV_RETURN_HALVES(__m256i, h, TV_PACK_CALL(packus_epi32)); }

/* Signed byte packs: the unmasked 128-bit pack, then a byte select. */
TV_N256_MASK(TV_NEON256, __m256i, packs_epi16, __mmask32, 8, TV_PACK_CALL(packs_epi16), __m256i a, __m256i b)
TV_N256_MASKZ(TV_NEON256, __m256i, packs_epi16, __mmask32, 8, TV_PACK_CALL(packs_epi16), __m256i a, __m256i b)

/* Unsigned packs: the masked 128-bit forms with each half's share of k. */
#define TV_PACKUS_MASKED(sfx, kt, w)                                         \
  TV_NEON256(__m256i, _mm256_mask_##sfx, (__m256i src, kt k, __m256i a, __m256i b)) { \
    TV_RETURN_HALVES(__m256i, h, _mm_mask_##sfx(TV_HALF(src, h), tv_khalf(k, w, h), TV_HALF(a, h), TV_HALF(b, h))); \
  }                                                                          \
  TV_NEON256(__m256i, _mm256_maskz_##sfx, (kt k, __m256i a, __m256i b)) {   \
    TV_RETURN_HALVES(__m256i, h, _mm_maskz_##sfx(tv_khalf(k, w, h), TV_HALF(a, h), TV_HALF(b, h))); \
  }
TV_PACKUS_MASKED(packus_epi16, __mmask32, 8)
TV_PACKUS_MASKED(packus_epi32, __mmask16, 16)
