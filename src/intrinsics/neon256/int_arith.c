/* 256-bit integer addition and subtraction under a mask, saturating
 * arithmetic, absolute value, sign transfer, averages, sums of absolute
 * differences and the horizontal pair forms, inline on two 128-bit
 * halves. Lanes wrap modulo the lane width unless the form saturates;
 * masked forms compute every lane and blend under the lane mask. */
#include "int_views.h"

/* Write-masked wrapping add and subtract (the plain forms sit with the
 * rest of the plain arithmetic). */
TV_I256_MASKED2(add_epi8, __mmask32, 8, vaddq_u8(TV_IA(u8), TV_IB(u8)))
TV_I256_MASKED2(add_epi16, __mmask16, 16, vaddq_u16(TV_IA(u16), TV_IB(u16)))
TV_I256_MASKED2(add_epi32, __mmask8, 32, vaddq_u32(TV_IA(u32), TV_IB(u32)))
TV_I256_MASKED2(add_epi64, __mmask8, 64, vaddq_u64(TV_IA(u64), TV_IB(u64)))
TV_I256_MASKED2(sub_epi8, __mmask32, 8, vsubq_u8(TV_IA(u8), TV_IB(u8)))
TV_I256_MASKED2(sub_epi16, __mmask16, 16, vsubq_u16(TV_IA(u16), TV_IB(u16)))
TV_I256_MASKED2(sub_epi32, __mmask8, 32, vsubq_u32(TV_IA(u32), TV_IB(u32)))
TV_I256_MASKED2(sub_epi64, __mmask8, 64, vsubq_u64(TV_IA(u64), TV_IB(u64)))

/* Saturating sums and differences: signed to the lane's range, unsigned
 * to 0 and the all-ones value. */
TV_I256_ALL2(adds_epi8, __mmask32, 8, vqaddq_s8(TV_IA(s8), TV_IB(s8)))
TV_I256_ALL2(adds_epi16, __mmask16, 16, vqaddq_s16(TV_IA(s16), TV_IB(s16)))
TV_I256_ALL2(adds_epu8, __mmask32, 8, vqaddq_u8(TV_IA(u8), TV_IB(u8)))
TV_I256_ALL2(subs_epi8, __mmask32, 8, vqsubq_s8(TV_IA(s8), TV_IB(s8)))
TV_I256_ALL2(subs_epi16, __mmask16, 16, vqsubq_s16(TV_IA(s16), TV_IB(s16)))
TV_I256_ALL2(subs_epu8, __mmask32, 8, vqsubq_u8(TV_IA(u8), TV_IB(u8)))
TV_I256_ALL2(subs_epu16, __mmask16, 16, vqsubq_u16(TV_IA(u16), TV_IB(u16)))
/* The zero-masked unsigned 16-bit sum has no SVE form: both builds export
 * this one. */
TV_I256_PLAIN2(_mm256_adds_epu16, vqaddq_u16(TV_IA(u16), TV_IB(u16)))
TV_N256_MASK(TV_NEON256, __m256i, adds_epu16, __mmask16, 16, vqaddq_u16(TV_IA(u16), TV_IB(u16)),
             __m256i a, __m256i b)
TV_N256_MASKZ(TV_NEON256_ONLY, __m256i, adds_epu16, __mmask16, 16, vqaddq_u16(TV_IA(u16), TV_IB(u16)),
              __m256i a, __m256i b)

/* Absolute value, wrapping: the most negative value stays itself. */
#define TV_ABS(bits, kt)                                                      \
  TV_N256_FORMS3(TV_NEON256, __m256i, abs_epi##bits, kt, bits,     \
                vabsq_s##bits(TV_IA(s##bits)), __m256i a)
TV_ABS(8, __mmask32)
TV_ABS(16, __mmask16)
TV_ABS(32, __mmask8)
TV_ABS(64, __mmask8)

/* a's lane negated (wrapping) where b's is negative, zeroed where b's is
 * zero, kept where it is positive. */
#define TV_DEF_SIGN(bits, lanes)                                              \
  static inline uint8x16_t sign_##bits(int##bits##x##lanes##_t a, int##bits##x##lanes##_t b) { \
    int##bits##x##lanes##_t r = vbslq_s##bits(vcltzq_s##bits(b), vnegq_s##bits(a), a); \
    return vandq_u8(TV_AS_U8(r), TV_AS_U8(vtstq_s##bits(b, b))); \
  }                                                                           \
  TV_I256_PLAIN2(_mm256_sign_epi##bits, sign_##bits(TV_IA(s##bits), TV_IB(s##bits)))
TV_DEF_SIGN(8, 16)
TV_DEF_SIGN(16, 8)
TV_DEF_SIGN(32, 4)

/* Rounded unsigned averages, (a + b + 1) >> 1 without overflow. */
TV_I256_ALL2(avg_epu8, __mmask32, 8, vrhaddq_u8(TV_IA(u8), TV_IB(u8)))
TV_I256_ALL2(avg_epu16, __mmask16, 16, vrhaddq_u16(TV_IA(u16), TV_IB(u16)))

/* Per 64-bit group, the sum of its eight absolute byte differences in the
 * low 16 bits. */
TV_I256_PLAIN2(_mm256_sad_epu8, vpaddlq_u32(vpaddlq_u16(vpaddlq_u8(vabdq_u8(TV_IA(u8), TV_IB(u8))))))

/* Horizontal pairs within each half: lanes from a's pairs first, then b's;
 * the even lane is the first operand. */
#define TV_EVEN(view) vuzp1q_##view(TV_IA(view), TV_IB(view))
#define TV_ODD(view) vuzp2q_##view(TV_IA(view), TV_IB(view))
TV_I256_PLAIN2(_mm256_hadd_epi16, vpaddq_u16(TV_IA(u16), TV_IB(u16)))
TV_I256_PLAIN2(_mm256_hadd_epi32, vpaddq_u32(TV_IA(u32), TV_IB(u32)))
TV_I256_PLAIN2(_mm256_hsub_epi16, vsubq_u16(TV_EVEN(u16), TV_ODD(u16)))
TV_I256_PLAIN2(_mm256_hsub_epi32, vsubq_u32(TV_EVEN(u32), TV_ODD(u32)))
TV_I256_PLAIN2(_mm256_hadds_epi16, vqaddq_s16(TV_EVEN(s16), TV_ODD(s16)))
TV_I256_PLAIN2(_mm256_hsubs_epi16, vqsubq_s16(TV_EVEN(s16), TV_ODD(s16)))
