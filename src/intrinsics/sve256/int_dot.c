/* 256-bit dot-product accumulations (bytes by the I8MM mixed-sign dot
 * product, 16-bit pairs) and the masked double-block sums of absolute
 * differences. Masks go through the lane-bit table.
 *
 * Not part of libtrovec512 until its NEON forms exist. */
#include "int_common.h"
#include "int_dot_kernels.h"

#if !TV_BUILD_512

#define M2(w) MaskToPredicate2(k, w)

#define TV_DP_ALL(op, expr)                                                  \
  TV_SVE256(__m256i, _mm256_##op, (__m256i src, __m256i a, __m256i b)) {     \
    svint32_t vs = TV_LD(s32, &src);                                         \
    return TV_VALUE(__m256i, s32, (expr));                                   \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_mask_##op, (__m256i src, __mmask8 k, __m256i a, __m256i b)) { \
    svint32_t vs = TV_LD(s32, &src);                                         \
    return TV_VALUE(__m256i, s32, TV_MERGE(s32, M2(32), (expr), vs));        \
  }                                                                          \
  TV_SVE256(__m256i, _mm256_maskz_##op, (__mmask8 k, __m256i src, __m256i a, __m256i b)) { \
    svint32_t vs = TV_LD(s32, &src);                                         \
    return TV_VALUE(__m256i, s32, TV_ZERO(s32, M2(32), (expr)));             \
  }
TV_DP_ALL(dpbusd_epi32, dpbusd(vs, TV_LD(u8, &a), TV_LD(s8, &b), 0))
TV_DP_ALL(dpbusds_epi32, dpbusd(vs, TV_LD(u8, &a), TV_LD(s8, &b), 1))
TV_DP_ALL(dpwssd_epi32, dpwssd(TV_PG(s32), vs, TV_LD(s32, &a), TV_LD(s32, &b)))
TV_DP_ALL(dpwssds_epi32, dpwssds(TV_PG(s32), vs, a.__i16, b.__i16))

/* The unmasked double-block sums (a NEON form), then the lane select. */
TV_SVE256(__m256i, _mm256_mask_dbsad_epu8, (__m256i src, __mmask16 k, __m256i a, __m256i b, int imm)) {
  __m256i sums = _mm256_dbsad_epu8(a, b, imm);
  return TV_VALUE(__m256i, u16, TV_MERGE(u16, M2(16), TV_LD(u16, &sums), TV_LD(u16, &src)));
}
TV_SVE256(__m256i, _mm256_maskz_dbsad_epu8, (__mmask16 k, __m256i a, __m256i b, int imm)) {
  __m256i sums = _mm256_dbsad_epu8(a, b, imm);
  return TV_VALUE(__m256i, u16, TV_ZERO(u16, M2(16), TV_LD(u16, &sums)));
}

#endif
