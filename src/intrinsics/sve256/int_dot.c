/* 256-bit dot-product accumulations (bytes by the I8MM mixed-sign dot
 * product, 16-bit pairs) and the masked double-block sums of absolute
 * differences. Masks go through the lane-bit table.
 *
 * Not part of libtrovec512 until its NEON forms exist. */
#include "int_common.h"

#if !TV_BUILD_512

#define M2(w) MaskToPredicate2(k, w)

/* src + the four unsigned-by-signed byte products of each 32-bit lane,
 * modulo 2^32 or saturated (the four-product sum itself is exact). */
static inline svint32_t dpbusd(svint32_t src, const __m256i *a, const __m256i *b, int saturate) {
  if (!saturate) return svusdot_s32(src, TV_LD(u8, a), TV_LD(s8, b));
  return svqadd_s32(src, svusdot_s32(svdup_n_s32(0), TV_LD(u8, a), TV_LD(s8, b)));
}
/* src + a0 * b0 + a1 * b1 modulo 2^32. */
static inline svint32_t dpwssd(svint32_t src, const __m256i *a, const __m256i *b) {
  svbool_t pg = TV_PG(s32);
  svint32_t va = TV_LD(s32, a), vb = TV_LD(s32, b);
  svint32_t r = svmla_s32_x(pg, src, svexth_s32_x(pg, va), svexth_s32_x(pg, vb));
  return svmla_s32_x(pg, r, svasr_n_s32_x(pg, va, 16), svasr_n_s32_x(pg, vb, 16));
}
/* The same with the exact sum clamped to 32 bits, lane by lane. */
static inline svint32_t dpwssds(svint32_t src, const __m256i *a, const __m256i *b) {
  int32_t s[8];
  svst1_s32(TV_PG(s32), s, src);
  for (int i = 0; i < 8; i++) {
    int64_t sum = (int64_t)s[i] + (int64_t)a->__i16[2 * i] * b->__i16[2 * i] +
                  (int64_t)a->__i16[2 * i + 1] * b->__i16[2 * i + 1];
    s[i] = sum > INT32_MAX ? INT32_MAX : sum < INT32_MIN ? INT32_MIN : (int32_t)sum;
  }
  return svld1_s32(TV_PG(s32), s);
}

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
TV_DP_ALL(dpbusd_epi32, dpbusd(vs, &a, &b, 0))
TV_DP_ALL(dpbusds_epi32, dpbusd(vs, &a, &b, 1))
TV_DP_ALL(dpwssd_epi32, dpwssd(vs, &a, &b))
TV_DP_ALL(dpwssds_epi32, dpwssds(vs, &a, &b))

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
