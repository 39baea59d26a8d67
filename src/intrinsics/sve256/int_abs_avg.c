/* 256-bit absolute value, conditional negation (sign), rounded unsigned
 * average and sums of absolute byte differences. abs of the most negative
 * value gives itself (x86's result read as unsigned). Masks go through
 * NEON lane masks.
 *
 * Not part of libtrovec512 until its NEON forms exist. */
#include "int_common.h"

#if !TV_BUILD_512

#define M3(w) MaskToPredicate3(k, w)

TV_I256_ALL1(abs_epi8, s8, __mmask32, M3(8), svabs_s8_x(pg, va))
TV_I256_ALL1(abs_epi16, s16, __mmask16, M3(16), svabs_s16_x(pg, va))
TV_I256_ALL1(abs_epi32, s32, __mmask8, M3(32), svabs_s32_x(pg, va))
TV_I256_ALL1(abs_epi64, s64, __mmask8, M3(64), svabs_s64_x(pg, va))

/* -a where b < 0 (wrapping), 0 where b = 0, a where b > 0. */
#define TV_SIGN(sfx)                                                         \
  svadd_##sfx##_m(svcmpgt_n_##sfx(pg, vb, 0),                                \
                  svneg_##sfx##_z(svcmplt_n_##sfx(pg, vb, 0), va), va)
TV_I256_UNMASKED2(_mm256_sign_epi8, s8, TV_SIGN(s8))
TV_I256_UNMASKED2(_mm256_sign_epi16, s16, TV_SIGN(s16))
TV_I256_UNMASKED2(_mm256_sign_epi32, s32, TV_SIGN(s32))

/* (a | b) - ((a ^ b) >> 1) is (a + b + 1) >> 1 without overflow. */
#define TV_AVG(sfx)                                                          \
  svsub_##sfx##_x(pg, svorr_##sfx##_x(pg, va, vb),                           \
                  svlsr_n_##sfx##_x(pg, sveor_##sfx##_x(pg, va, vb), 1))
TV_I256_ALL2(avg_epu8, u8, __mmask32, M3(8), TV_AVG(u8))
TV_I256_ALL2(avg_epu16, u16, __mmask16, M3(16), TV_AVG(u16))

/* Byte differences summed four at a time by a dot product with ones,
 * then the two 32-bit halves of each 64-bit lane added (at most 2040). */
TV_SVE256(__m256i, _mm256_sad_epu8, (__m256i a, __m256i b)) {
  svbool_t pg = TV_PG(u8), pg64 = TV_PG(u64);
  svuint8_t diff = svabd_u8_x(pg, TV_LD(u8, &a), TV_LD(u8, &b));
  svuint32_t quads = svdot_u32(svdup_n_u32(0), diff, svdup_n_u8(1));
  svuint64_t pairs = svreinterpret_u64_u32(quads);
  svuint64_t sums = svadd_u64_x(pg64, svand_n_u64_x(pg64, pairs, 0xFFFFFFFFu),
                                svlsr_n_u64_x(pg64, pairs, 32));
  return TV_VALUE(__m256i, u64, sums);
}

#endif
