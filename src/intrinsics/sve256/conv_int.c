/* 256-bit integer width conversions: sign and zero extension of the low
 * lanes of a 128-bit source, truncating and saturating narrowing to a
 * 128-bit result, their masked forms and the masked narrowing stores.
 * Extension is an extending load; narrowing clamps in the wide lanes
 * (signed: to the narrow type's range; unsigned: to its maximum, so a
 * lane with the sign bit set is a large number) and stores the low bits
 * of each lane. */
#include "conv_common.h"

/* None of these exists on SVE alone: libtrovec512 waits for the NEON forms. */
#if !TV_BUILD_512

#define I256 __m256i
#define I128 __m128i

/* Extension: __m128i source, 256-bit result. */
TV_CV_PLAIN(cvtepi8_epi16, I256, I128, 16, 16, 16)
TV_CV_PLAIN(cvtepi8_epi32, I256, I128, 32, 32, 8)
TV_CV_PLAIN(cvtepi16_epi32, I256, I128, 32, 32, 8)
TV_CV_PLAIN(cvtepi32_epi64, I256, I128, 64, 64, 4)
TV_CV_ZEROED(cvtepi8_epi16, I256, I128, __mmask16, 16, 16, 16)
TV_CV_ZEROED(cvtepi8_epi32, I256, I128, __mmask8, 32, 32, 8)
TV_CV_ALL3(cvtepi8_epi64, I256, I128, __mmask8, 64, 64, 4)
TV_CV_ALL3(cvtepi16_epi64, I256, I128, __mmask8, 64, 64, 4)
TV_CV_ALL3(cvtepu8_epi16, I256, I128, __mmask16, 16, 16, 16)
TV_CV_ALL3(cvtepu8_epi32, I256, I128, __mmask8, 32, 32, 8)
TV_CV_MASKED(cvtepu8_epi64, I256, I128, __mmask8, 64, 64, 4)
TV_CV_ALL3(cvtepu16_epi32, I256, I128, __mmask8, 32, 32, 8)
TV_CV_ALL3(cvtepu16_epi64, I256, I128, __mmask8, 64, 64, 4)
TV_CV_ALL3(cvtepu32_epi64, I256, I128, __mmask8, 64, 64, 4)

/* Narrowing: 256-bit source, 128-bit result. */
TV_CV_PLAIN(cvtepi16_epi8, I128, I256, 16, 8, 16)
TV_CV_PLAIN(cvtepi32_epi16, I128, I256, 32, 16, 8)
TV_CV_ALL3(cvtepi32_epi8, I128, I256, __mmask8, 32, 8, 8)
TV_CV_ALL3(cvtepi64_epi8, I128, I256, __mmask8, 64, 8, 4)
TV_CV_ALL3(cvtepi64_epi16, I128, I256, __mmask8, 64, 16, 4)
TV_CV_ALL3(cvtepi64_epi32, I128, I256, __mmask8, 64, 32, 4)
TV_CV_ALL3(cvtsepi16_epi8, I128, I256, __mmask16, 16, 8, 16)
TV_CV_ALL3(cvtsepi32_epi8, I128, I256, __mmask8, 32, 8, 8)
TV_CV_ALL3(cvtsepi32_epi16, I128, I256, __mmask8, 32, 16, 8)
TV_CV_ALL3(cvtsepi64_epi8, I128, I256, __mmask8, 64, 8, 4)
TV_CV_ALL3(cvtsepi64_epi16, I128, I256, __mmask8, 64, 16, 4)
TV_CV_ALL3(cvtsepi64_epi32, I128, I256, __mmask8, 64, 32, 4)
TV_CV_ALL3(cvtusepi16_epi8, I128, I256, __mmask16, 16, 8, 16)
TV_CV_ALL3(cvtusepi32_epi8, I128, I256, __mmask8, 32, 8, 8)
TV_CV_ALL3(cvtusepi32_epi16, I128, I256, __mmask8, 32, 16, 8)
TV_CV_ALL3(cvtusepi64_epi8, I128, I256, __mmask8, 64, 8, 4)
TV_CV_ALL3(cvtusepi64_epi16, I128, I256, __mmask8, 64, 16, 4)
TV_CV_ALL3(cvtusepi64_epi32, I128, I256, __mmask8, 64, 32, 4)

/* Masked narrowing stores: element i of the selected lanes goes to
 * base_addr + i * n / 8 and no other byte is touched (nor read). */
#define STORE(from, to, kt, N, n)                                            \
  TV_CV_FORM(void, _mm256_mask_cvt##from##_storeu_##to,                      \
             (void *base_addr, kt k, I256 a)) {                              \
    TV_CV_ST(N, n)(MaskToPredicate(k, N), base_addr, tv_cv_cvt##from##_##to(tv_pg256(N), &a));\
  }
#define STORES(from, kt, N)                                                  \
  STORE(from, epi8, kt, N, 8)                                                \
  STORE(s##from, epi8, kt, N, 8)                                             \
  STORE(us##from, epi8, kt, N, 8)
STORES(epi16, __mmask16, 16)
STORES(epi32, __mmask8, 32)
STORES(epi64, __mmask8, 64)
STORE(epi32, epi16, __mmask8, 32, 16)
STORE(sepi32, epi16, __mmask8, 32, 16)
STORE(usepi32, epi16, __mmask8, 32, 16)
STORE(epi64, epi16, __mmask8, 64, 16)
STORE(sepi64, epi16, __mmask8, 64, 16)
STORE(usepi64, epi16, __mmask8, 64, 16)
STORE(epi64, epi32, __mmask8, 64, 32)
STORE(sepi64, epi32, __mmask8, 64, 32)
STORE(usepi64, epi32, __mmask8, 64, 32)

#endif /* !TV_BUILD_512 */
