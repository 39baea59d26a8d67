/* 256-bit integer addition and subtraction, wrapping and saturating,
 * with their masked forms. The byte-lane saturating merges read the mask
 * as a predicate image, the 16-bit saturating additions through the
 * lane-bit table, everything else through NEON lane masks.
 *
 * libtrovec512 exports the NEON forms of these names (neon256/int_arith.c). */
#include "int_common.h"

#if !TV_BUILD_512

#define M3(w) MaskToPredicate3(k, w)
#define M2(w) MaskToPredicate2(k, w)
#define M1 MaskToPredicate1(k)

TV_I256_ALL2(add_epi8, s8, __mmask32, M3(8), svadd_s8_x(pg, va, vb))
TV_I256_ALL2(add_epi16, s16, __mmask16, M3(16), svadd_s16_x(pg, va, vb))
TV_I256_ALL2(add_epi32, s32, __mmask8, M3(32), svadd_s32_x(pg, va, vb))
TV_I256_ALL2(add_epi64, s64, __mmask8, M3(64), svadd_s64_x(pg, va, vb))
TV_I256_ALL2(sub_epi8, s8, __mmask32, M3(8), svsub_s8_x(pg, va, vb))
TV_I256_ALL2(sub_epi16, s16, __mmask16, M3(16), svsub_s16_x(pg, va, vb))
TV_I256_ALL2(sub_epi32, s32, __mmask8, M3(32), svsub_s32_x(pg, va, vb))
TV_I256_ALL2(sub_epi64, s64, __mmask8, M3(64), svsub_s64_x(pg, va, vb))

TV_I256_UNMASKED2(_mm256_adds_epi8, s8, svqadd_s8(va, vb))
TV_I256_UNMASKED2(_mm256_adds_epi16, s16, svqadd_s16(va, vb))
TV_I256_UNMASKED2(_mm256_adds_epu8, u8, svqadd_u8(va, vb))
TV_I256_UNMASKED2(_mm256_adds_epu16, u16, svqadd_u16(va, vb))
TV_I256_UNMASKED2(_mm256_subs_epi8, s8, svqsub_s8(va, vb))
TV_I256_UNMASKED2(_mm256_subs_epi16, s16, svqsub_s16(va, vb))
TV_I256_UNMASKED2(_mm256_subs_epu8, u8, svqsub_u8(va, vb))
TV_I256_UNMASKED2(_mm256_subs_epu16, u16, svqsub_u16(va, vb))

TV_I256_MASK2(_mm256_mask_adds_epi8, s8, __mmask32, M1, svqadd_s8(va, vb))
TV_I256_MASK2(_mm256_mask_adds_epu8, u8, __mmask32, M1, svqadd_u8(va, vb))
TV_I256_MASK2(_mm256_mask_subs_epi8, s8, __mmask32, M1, svqsub_s8(va, vb))
TV_I256_MASK2(_mm256_mask_subs_epu8, u8, __mmask32, M1, svqsub_u8(va, vb))
TV_I256_MASK2(_mm256_mask_adds_epi16, s16, __mmask16, M2(16), svqadd_s16(va, vb))
TV_I256_MASK2(_mm256_mask_adds_epu16, u16, __mmask16, M2(16), svqadd_u16(va, vb))
TV_I256_MASK2(_mm256_mask_subs_epi16, s16, __mmask16, M3(16), svqsub_s16(va, vb))
TV_I256_MASK2(_mm256_mask_subs_epu16, u16, __mmask16, M3(16), svqsub_u16(va, vb))

/* _mm256_maskz_adds_epu16 is a NEON form (it comes with that unit). */
TV_I256_MASKZ2(_mm256_maskz_adds_epi8, s8, __mmask32, M3(8), svqadd_s8(va, vb))
TV_I256_MASKZ2(_mm256_maskz_adds_epi16, s16, __mmask16, M3(16), svqadd_s16(va, vb))
TV_I256_MASKZ2(_mm256_maskz_adds_epu8, u8, __mmask32, M3(8), svqadd_u8(va, vb))
TV_I256_MASKZ2(_mm256_maskz_subs_epi8, s8, __mmask32, M3(8), svqsub_s8(va, vb))
TV_I256_MASKZ2(_mm256_maskz_subs_epi16, s16, __mmask16, M3(16), svqsub_s16(va, vb))
TV_I256_MASKZ2(_mm256_maskz_subs_epu8, u8, __mmask32, M3(8), svqsub_u8(va, vb))
TV_I256_MASKZ2(_mm256_maskz_subs_epu16, u16, __mmask16, M3(16), svqsub_u16(va, vb))

#endif
