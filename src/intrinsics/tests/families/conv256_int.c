/* 256-bit integer width conversions against x86 silicon (AVX2,
 * AVX-512F/VL/BW): extension, truncating and saturating narrowing, their
 * masked forms, and the masked narrowing stores, which write into an area
 * of canary bytes that is emitted whole (bytes before, between and after
 * the selected elements included). Lanes mix the narrow ranges' limits
 * into random values. The plain signed 16-to-32, 16-to-64 and 32-to-64-bit
 * extensions (and the masked 16-to-64-bit ones) are family frame256. */
#include "conv256_cases.h"

const char tv_family_name[] = "conv256_int";

#define I2 __m256i
#define I1 __m128i
#define K8 __mmask8
#define K16 __mmask16

static void extension(tv_ctx *t) {
  ALL3(cvtepi8_epi16, I2, I1, K16, 16, TV_I8, TV_EXACT)
  ALL3(cvtepi8_epi32, I2, I1, K8, 8, TV_I8, TV_EXACT)
  ALL3(cvtepi8_epi64, I2, I1, K8, 4, TV_I8, TV_EXACT)
  MASKED(cvtepi16_epi32, I2, I1, K8, 8, TV_I16, TV_EXACT)
  MASKED(cvtepi32_epi64, I2, I1, K8, 4, TV_I32, TV_EXACT)
  ALL3(cvtepu8_epi16, I2, I1, K16, 16, TV_I8, TV_EXACT)
  ALL3(cvtepu8_epi32, I2, I1, K8, 8, TV_I8, TV_EXACT)
  ALL3(cvtepu8_epi64, I2, I1, K8, 4, TV_I8, TV_EXACT)
  ALL3(cvtepu16_epi32, I2, I1, K8, 8, TV_I16, TV_EXACT)
  ALL3(cvtepu16_epi64, I2, I1, K8, 4, TV_I16, TV_EXACT)
  ALL3(cvtepu32_epi64, I2, I1, K8, 4, TV_I32, TV_EXACT)
}

/* Each narrowing with its masked forms, and its masked store. */
#define NARROW(from, to, kt, n, lanes)                                       \
  ALL3(cvt##from##_##to, I1, I2, kt, n, lanes, TV_EXACT)                     \
  STORE(from, to, kt, n, lanes)
#define STORE(from, to, kt, n, lanes)                                        \
  TV_MASK_LOOP(n, {                                                          \
    TV_CRAND(I2, a, lanes);                                                  \
    unsigned char area[48];                                                  \
    memset(area, 0xA5, sizeof area);                                         \
    _mm256_mask_cvt##from##_storeu_##to(area + 5, (kt)k, a);                 \
    TV_OUT(t, "_mm256_mask_cvt" #from "_storeu_" #to, area);                 \
  })
static void narrowing(tv_ctx *t) {
  NARROW(epi16, epi8, K16, 16, TV_I16)
  NARROW(epi32, epi16, K8, 8, TV_I32)
  NARROW(epi32, epi8, K8, 8, TV_I32)
  NARROW(epi64, epi8, K8, 4, TV_I64)
  NARROW(epi64, epi16, K8, 4, TV_I64)
  NARROW(epi64, epi32, K8, 4, TV_I64)
  NARROW(sepi16, epi8, K16, 16, TV_I16)
  NARROW(sepi32, epi8, K8, 8, TV_I32)
  NARROW(sepi32, epi16, K8, 8, TV_I32)
  NARROW(sepi64, epi8, K8, 4, TV_I64)
  NARROW(sepi64, epi16, K8, 4, TV_I64)
  NARROW(sepi64, epi32, K8, 4, TV_I64)
  NARROW(usepi16, epi8, K16, 16, TV_I16)
  NARROW(usepi32, epi8, K8, 8, TV_I32)
  NARROW(usepi32, epi16, K8, 8, TV_I32)
  NARROW(usepi64, epi8, K8, 4, TV_I64)
  NARROW(usepi64, epi16, K8, 4, TV_I64)
  NARROW(usepi64, epi32, K8, 4, TV_I64)
}

void tv_family_run(tv_ctx *t) {
  extension(t);
  narrowing(t);
}
