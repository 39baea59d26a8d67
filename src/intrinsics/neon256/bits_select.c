/* 256-bit byte multishift and bit shuffle: each 128-bit half through the
 * 128-bit export, the byte mask's bits 0-15 to the low half and 16-31 to
 * the high half. Control bytes are read modulo 64. */
#include "tv_neon256.h"

TV_NEON256(__m256i, _mm256_multishift_epi64_epi8, (__m256i a, __m256i b)) {
  TV_RETURN_HALVES(__m256i, h, _mm_multishift_epi64_epi8(TV_HALF(a, h), TV_HALF(b, h)));
}
TV_NEON256(__m256i, _mm256_mask_multishift_epi64_epi8, (__m256i src, __mmask32 k, __m256i a, __m256i b)) {
  TV_RETURN_HALVES(__m256i, h,
                   _mm_mask_multishift_epi64_epi8(TV_HALF(src, h), (__mmask16)tv_khalf(k, 8, h),
                                                  TV_HALF(a, h), TV_HALF(b, h)));
}
TV_NEON256(__m256i, _mm256_maskz_multishift_epi64_epi8, (__mmask32 k, __m256i a, __m256i b)) {
  TV_RETURN_HALVES(__m256i, h,
                   _mm_maskz_multishift_epi64_epi8((__mmask16)tv_khalf(k, 8, h), TV_HALF(a, h),
                                                   TV_HALF(b, h)));
}

/* Mask bit j is bit (c.byte[j] & 63) of b's 64-bit element j / 8. */
TV_NEON256(__mmask32, _mm256_bitshuffle_epi64_mask, (__m256i b, __m256i c)) {
  uint32_t lo = _mm_bitshuffle_epi64_mask(TV_HALF(b, 0), TV_HALF(c, 0));
  uint32_t hi = _mm_bitshuffle_epi64_mask(TV_HALF(b, 1), TV_HALF(c, 1));
  return (__mmask32)(lo | hi << 16);
}
TV_NEON256(__mmask32, _mm256_mask_bitshuffle_epi64_mask, (__mmask32 k, __m256i b, __m256i c)) {
  return _mm256_bitshuffle_epi64_mask_neon(b, c) & k;
}
