/* 256-bit integer multiplication: even-element widening products, high
 * and low halves, the rounded 16-bit fixed-point product, the adjacent
 * multiply-adds and the 52-bit multiply-accumulates. Masks go through the
 * lane-bit table.
 *
 * Not part of libtrovec512 until its NEON forms exist. */
#include "int_common.h"
#include "int_mul_kernels.h"

#if !TV_BUILD_512

/* Every masked form in this file reads its mask through this lane-bit table form, with w the width
   in bits of the result lanes. It expands to a use of k, so it only works inside a body whose mask
   parameter is named k. */
#define M2(w) MaskToPredicate2(k, w)

/* Even 32-bit elements, widened in place in their 64-bit lanes. */
TV_I256_ALL2(mul_epi32, s64, __mmask8, M2(64),
             svmul_s64_x(pg, svextw_s64_x(pg, va), svextw_s64_x(pg, vb)))
TV_I256_ALL2(mul_epu32, u64, __mmask8, M2(64),
             svmul_u64_x(pg, svand_n_u64_x(pg, va, 0xFFFFFFFFu), svand_n_u64_x(pg, vb, 0xFFFFFFFFu)))
TV_I256_ALL2(mulhi_epi16, s16, __mmask16, M2(16), svmulh_s16_x(pg, va, vb))
TV_I256_ALL2(mulhi_epu16, u16, __mmask16, M2(16), svmulh_u16_x(pg, va, vb))
TV_I256_ALL2(mulhrs_epi16, s16, __mmask16, M2(16), mulhrs16(TV_PG(s32), va, vb))
TV_I256_ALL2(mullo_epi16, s16, __mmask16, M2(16), svmul_s16_x(pg, va, vb))
TV_I256_ALL2(mullo_epi32, s32, __mmask8, M2(32), svmul_s32_x(pg, va, vb))
TV_I256_ALL2(mullo_epi64, s64, __mmask8, M2(64), svmul_s64_x(pg, va, vb))

/* The operands are 16-bit (bytes) while the result lanes are 32-bit
 * (16-bit), so these spell their loads out. */
#define TV_WIDENING_ALL2(op, in, out, mtype, bits, expr)                     \
  TV_SVE256(__m256i, _mm256_##op, (__m256i a, __m256i b)) {                  \
    TV_SV_##in va = TV_LD(in, &a);                                           \
    TV_SV_##in vb = TV_LD(in, &b);                                           \
    return TV_VALUE(__m256i, out, (expr));                                   \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_mask_##op, (__m256i src, mtype k, __m256i a, __m256i b)) { \
    TV_SV_##in va = TV_LD(in, &a);                                           \
    TV_SV_##in vb = TV_LD(in, &b);                                           \
    return TV_VALUE(__m256i, out, TV_MERGE(out, M2(bits), (expr), TV_LD(out, &src))); \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_maskz_##op, (mtype k, __m256i a, __m256i b)) {   \
    TV_SV_##in va = TV_LD(in, &a);                                           \
    TV_SV_##in vb = TV_LD(in, &b);                                           \
    return TV_VALUE(__m256i, out, TV_ZERO(out, M2(bits), (expr)));           \
  }
TV_WIDENING_ALL2(madd_epi16, s16, s32, __mmask8, 32, madd16(TV_PG(s32), va, vb))

/* maddubs takes a unsigned and b signed. */
TV_SVE256(__m256i, _mm256_maddubs_epi16, (__m256i a, __m256i b)) {
  /* a is loaded as unsigned bytes and b as signed bytes, while the result is 16-bit, so the family
     shapes of int_common.h, which load all operands as one lane type, cannot be used. For example,
     bytes 255, 255 of a times 127, 127 of b give 32385 + 32385 = 64770, which saturates to 32767. */
  return TV_VALUE(__m256i, s16, maddubs16(TV_PG(s16), TV_LD(u8, &a), TV_LD(s8, &b)));
}
/* The __mmask16 holds one bit per 16-bit result lane, not one per source byte. */
TV_SVE256(__m256i, _mm256_mask_maddubs_epi16, (__m256i src, __mmask16 k, __m256i a, __m256i b)) {
  /* All sixteen results are computed before the merge, and lanes outside k then take src. */
  svint16_t r = maddubs16(TV_PG(s16), TV_LD(u8, &a), TV_LD(s8, &b));
  return TV_VALUE(__m256i, s16, TV_MERGE(s16, M2(16), r, TV_LD(s16, &src)));
}
/* Zeroing form: the same kernel and predicate, with zero where k is clear. */
TV_SVE256(__m256i, _mm256_maskz_maddubs_epi16, (__mmask16 k, __m256i a, __m256i b)) {
  return TV_VALUE(__m256i, s16, TV_ZERO(s16, M2(16), maddubs16(TV_PG(s16), TV_LD(u8, &a), TV_LD(s8, &b))));
}

/* Three forms per operation, with high choosing the product bits returned. The write-masked form
   has no separate src: a is both the accumulator and the value kept in unselected lanes, so it is
   loaded once and reused. For high, b52 = c52 = 2^51 gives the product 2^102: svmulh returns 2^38,
   shifted left by 12 that is 2^50, and the low product is zero, so 2^50 is added to a. */
#define TV_MADD52(op, high)                                                  \
  TV_SVE256(__m256i, _mm256_##op, (__m256i a, __m256i b, __m256i c)) {       \
    return TV_VALUE(__m256i, u64, madd52(TV_PG(u64), TV_LD(u64, &a), TV_LD(u64, &b), TV_LD(u64, &c), high)); \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_mask_##op, (__m256i a, __mmask8 k, __m256i b, __m256i c)) { \
    svuint64_t va = TV_LD(u64, &a);                                          \
    svuint64_t r = madd52(TV_PG(u64), va, TV_LD(u64, &b), TV_LD(u64, &c), high);         \
    return TV_VALUE(__m256i, u64, TV_MERGE(u64, M2(64), r, va));             \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_maskz_##op, (__mmask8 k, __m256i a, __m256i b, __m256i c)) { \
    svuint64_t r = madd52(TV_PG(u64), TV_LD(u64, &a), TV_LD(u64, &b), TV_LD(u64, &c), high); \
    return TV_VALUE(__m256i, u64, TV_ZERO(u64, M2(64), r));                  \
  }
/* high = 0 keeps the low 64-bit product masked to 52 bits. For example, b52 = c52 = 2^26 + 1 give
   2^52 + 2^27 + 1, so 2^27 + 1 is added. */
TV_MADD52(madd52lo_epu64, 0)
TV_MADD52(madd52hi_epu64, 1)

#endif
