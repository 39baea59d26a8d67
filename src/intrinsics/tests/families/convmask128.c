/* Masked integer width conversions, truncating stores and the merge
 * compress and compress-stores of 32- and 64-bit lanes against x86
 * silicon (AVX-512F/VL/BW), under every mask of the lane count (random
 * high bits beyond it); stores write into areas whose untouched bytes
 * are emitted too. */
#include "masked_cases.h"

const char tv_family_name[] = "convmask128";

#define I __m128i
#define K __mmask8

/* Every mask below 2^n, with random bits above the lane count. */
#define EVERY_MASK(n, ...)                                                   \
  for (unsigned r_ = 0; r_ < (1u << n); r_++) {                              \
    unsigned k = r_ | ((unsigned)tv_rand(t) << n & 0xFF);                    \
    __VA_ARGS__                                                              \
  }

static void conversions(tv_ctx *t) {
  EVERY_MASK(8, {
    TV_RAND(I, src, TV_BYTES);
    TV_RAND(I, a, TV_I8);
    I r[14] = {_mm_mask_cvtepi8_epi16(src, (K)k, a), _mm_maskz_cvtepi8_epi16((K)k, a),
               _mm_mask_cvtepi8_epi32(src, (K)k, a), _mm_mask_cvtepi8_epi64(src, (K)k, a),
               _mm_mask_cvtepi16_epi32(src, (K)k, a), _mm_maskz_cvtepi16_epi32((K)k, a),
               _mm_mask_cvtepi16_epi64(src, (K)k, a), _mm_maskz_cvtepi16_epi64((K)k, a),
               _mm_mask_cvtepi32_epi64(src, (K)k, a), _mm_maskz_cvtepi32_epi64((K)k, a),
               _mm_mask_cvtepi16_epi8(src, (K)k, a), _mm_maskz_cvtepi16_epi8((K)k, a),
               _mm_mask_cvtepi32_epi16(src, (K)k, a), _mm_maskz_cvtepi32_epi16((K)k, a)};
    TV_OUT(t, "masked conversions", r);
    unsigned char out[5][16] = {{0}};
    _mm_mask_cvtepi16_storeu_epi8(out[0] + 4, (K)k, a);
    _mm_mask_cvtepi32_storeu_epi8(out[1] + 4, (K)k, a);
    _mm_mask_cvtepi32_storeu_epi16(out[2] + 4, (K)k, a);
    _mm_mask_cvtepi64_storeu_epi16(out[3] + 4, (K)k, a);
    _mm_mask_cvtepi64_storeu_epi32(out[4] + 4, (K)k, a);
    TV_OUT(t, "truncating stores", out);
  })
}

#define COMPRESS(sfx, vt, n, lanes)                                          \
  EVERY_MASK(n, {                                                            \
    TV_RAND(vt, src, lanes);                                                 \
    TV_RAND(vt, a, lanes);                                                   \
    vt r = _mm_mask_compress_##sfx(src, (K)k, a);                            \
    TV_OUT(t, "_mm_mask_compress_" #sfx, r);                                 \
    unsigned char out[32] = {0};                                             \
    _mm_mask_compressstoreu_##sfx(out + 8, (K)k, a);                         \
    TV_OUT(t, "_mm_mask_compressstoreu_" #sfx, out);                         \
  })
static void compress(tv_ctx *t) {
  for (int round = 0; round < 4; round++) {
    COMPRESS(epi32, I, 4, TV_I32)
    COMPRESS(epi64, I, 2, TV_I64)
    COMPRESS(ps, __m128, 4, TV_LF32)
    COMPRESS(pd, __m128d, 2, TV_LF64)
  }
}

void tv_family_run(tv_ctx *t) {
  conversions(t);
  compress(t);
}
