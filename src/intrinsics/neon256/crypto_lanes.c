/* 256-bit carry-less multiply, Galois-field affine transforms and AES
 * rounds: two independent 128-bit lanes, each through the 128-bit export
 * (the low lane first) with the same immediate or affine constant. The
 * byte masks give the low lane bits 0-15 and the high lane bits 16-31.
 * No SVE form exists: both builds export these. */
#include "tv_neon256.h"

/* Lane l multiplies element 2l + imm[0] of a by element 2l + imm[4] of b;
 * the other immediate bits are ignored, as the 128-bit form ignores them. */
TV_NEON256_ONLY(__m256i, _mm256_clmulepi64_epi128, (__m256i a, __m256i b, int imm)) {
  TV_RETURN_HALVES(__m256i, h, _mm_clmulepi64_si128(TV_HALF(a, h), TV_HALF(b, h), imm));
}

#define TV_AFFINE256(op)                                                     \
  TV_NEON256_ONLY(__m256i, _mm256_##op, (__m256i x, __m256i A, int b)) {     \
    TV_RETURN_HALVES(__m256i, h, _mm_##op(TV_HALF(x, h), TV_HALF(A, h), b)); \
  }                                                                          \
  TV_NEON256_ONLY(__m256i, _mm256_mask_##op,                                 \
                  (__m256i src, __mmask32 k, __m256i x, __m256i A, int b)) { \
    TV_RETURN_HALVES(__m256i, h,                                             \
                     _mm_mask_##op(TV_HALF(src, h), (__mmask16)tv_khalf(k, 8, h), \
                                   TV_HALF(x, h), TV_HALF(A, h), b));        \
  }                                                                          \
  TV_NEON256_ONLY(__m256i, _mm256_maskz_##op, (__mmask32 k, __m256i x, __m256i A, int b)) { \
    TV_RETURN_HALVES(__m256i, h,                                             \
                     _mm_maskz_##op((__mmask16)tv_khalf(k, 8, h), TV_HALF(x, h), \
                                    TV_HALF(A, h), b));                      \
  }
TV_AFFINE256(gf2p8affine_epi64_epi8)
TV_AFFINE256(gf2p8affineinv_epi64_epi8)

#define TV_AES256(op, op128)                                                 \
  TV_NEON256_ONLY(__m256i, _mm256_##op##_epi128, (__m256i a, __m256i round_key)) { \
    TV_RETURN_HALVES(__m256i, h, op128(TV_HALF(a, h), TV_HALF(round_key, h))); \
  }
TV_AES256(aesenc, _mm_aesenc_si128)
TV_AES256(aesenclast, _mm_aesenclast_si128)
TV_AES256(aesdec, _mm_aesdec_si128)
TV_AES256(aesdeclast, _mm_aesdeclast_si128)
