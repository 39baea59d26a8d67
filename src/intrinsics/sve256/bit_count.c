/* 256-bit per-lane bit counts (population count, leading zeros), conflict
 * detection and the per-byte bit-field extraction multishift. */
#include "tv_sve256.h"

#if !TV_BUILD_512

/* op, element bits, mask type, SVE count. Merge forms count into a copy of
 * src, zero forms start from zero. */
#define TV_COUNT256(op, bits, ktype, cnt)                                     \
  TV_HIDDEN __m256i _mm256_##op##_epi##bits##_sve(__m256i a) {                \
    svbool_t pg = tv_pg256(bits);                                             \
    return TV_VALUE(__m256i, u##bits, cnt##_u##bits##_x(pg, svld1_u##bits(pg, a.__u##bits))); \
  }                                                                           \
  TV_HIDDEN __m256i _mm256_mask_##op##_epi##bits##_sve(__m256i src, ktype k, __m256i a) { \
    svbool_t pg = tv_pg256(bits);                                             \
    return TV_VALUE(__m256i, u##bits, cnt##_u##bits##_m(svld1_u##bits(pg, src.__u##bits), \
                                    MaskToPredicate(k, bits),                 \
                                    svld1_u##bits(pg, a.__u##bits)));         \
  }                                                                           \
  TV_HIDDEN __m256i _mm256_maskz_##op##_epi##bits##_sve(ktype k, __m256i a) { \
    svbool_t pg = tv_pg256(bits);                                             \
    return TV_VALUE(__m256i, u##bits, cnt##_u##bits##_z(MaskToPredicate(k, bits), svld1_u##bits(pg, a.__u##bits))); \
  }                                                                           \
  TROVEC_EXPORT_TWIN(_mm256_##op##_epi##bits, _mm256_##op##_epi##bits##_sve)  \
  TROVEC_EXPORT_TWIN(_mm256_mask_##op##_epi##bits, _mm256_mask_##op##_epi##bits##_sve) \
  TROVEC_EXPORT_TWIN(_mm256_maskz_##op##_epi##bits, _mm256_maskz_##op##_epi##bits##_sve)

TV_COUNT256(popcnt, 8, __mmask32, svcnt)
TV_COUNT256(popcnt, 16, __mmask16, svcnt)
TV_COUNT256(popcnt, 32, __mmask8, svcnt)
TV_COUNT256(popcnt, 64, __mmask8, svcnt)
TV_COUNT256(lzcnt, 32, __mmask8, svclz)
TV_COUNT256(lzcnt, 64, __mmask8, svclz)

/* Conflict detection, unrolled one step per lane: lane j is the OR of the
 * weights 1 << i of the earlier lanes i < j equal to lane j (lane 0 has no
 * earlier lane and is 0). Masked forms take src or zero in the lanes their
 * mask leaves out. */
#define TV_CONFLICT256(bits, n)                                               \
  static inline __attribute__((always_inline)) svuint##bits##_t conflict##bits(const __m256i *a) { \
    svbool_t pg = tv_pg256(bits);                                             \
    svuint##bits##_t v = svld1_u##bits(pg, a->__u##bits);                     \
    svuint##bits##_t weight = svlsl_u##bits##_x(pg, svdup_n_u##bits(1),       \
                                                svindex_u##bits(0, 1));       \
    uint##bits##_t lanes[n] = {0};                                            \
    _Pragma("GCC unroll 8")                                                   \
    for (int j = 1; j < (n); j++)                                             \
      lanes[j] = svorv_u##bits(svcmpeq_n_u##bits(svwhilelt_b##bits##_s32(0, j), v, a->__u##bits[j]), \
                               weight);                                       \
    return svld1_u##bits(pg, lanes);                                          \
  }                                                                           \
  TV_HIDDEN __m256i _mm256_conflict_epi##bits##_sve(__m256i a) {              \
    return TV_VALUE(__m256i, u##bits, conflict##bits(&a));                          \
  }                                                                           \
  TV_HIDDEN __m256i _mm256_mask_conflict_epi##bits##_sve(__m256i src, __mmask8 k, __m256i a) { \
    svbool_t pg = tv_pg256(bits);                                             \
    return TV_VALUE(__m256i, u##bits, svsel_u##bits(MaskToPredicate(k, bits), conflict##bits(&a), \
                                svld1_u##bits(pg, src.__u##bits)));           \
  }                                                                           \
  TV_HIDDEN __m256i _mm256_maskz_conflict_epi##bits##_sve(__mmask8 k, __m256i a) { \
    return TV_VALUE(__m256i, u##bits, svsel_u##bits(MaskToPredicate(k, bits), conflict##bits(&a), svdup_n_u##bits(0))); \
  }                                                                           \
  TROVEC_EXPORT_TWIN(_mm256_conflict_epi##bits, _mm256_conflict_epi##bits##_sve) \
  TROVEC_EXPORT_TWIN(_mm256_mask_conflict_epi##bits, _mm256_mask_conflict_epi##bits##_sve) \
  TROVEC_EXPORT_TWIN(_mm256_maskz_conflict_epi##bits, _mm256_maskz_conflict_epi##bits##_sve)

TV_CONFLICT256(32, 8)
TV_CONFLICT256(64, 4)

/* Multishift: byte p of the result is bits c to c + 7 (modulo 64) of the
 * 64-bit lane of b that holds byte p, c = a's byte p & 63. The two bytes
 * those bits span are looked up in b (within the lane: the second index
 * wraps from byte 7 back to byte 0) and joined by shifts; a left shift of
 * a byte by 8 gives 0. */
static inline __attribute__((always_inline)) svuint8_t multishift(const __m256i *a, const __m256i *b) {
  svbool_t pg = tv_pg256(8);
  svuint8_t c = svand_n_u8_x(pg, svld1_u8(pg, a->__u8), 0x3F);
  svuint8_t base = svand_n_u8_x(pg, svindex_u8(0, 1), 0xF8);
  svuint8_t step = svlsr_n_u8_x(pg, c, 3);
  svuint8_t i0 = svadd_u8_x(pg, base, step);
  svuint8_t i1 = svadd_u8_x(pg, base, svand_n_u8_x(pg, svadd_n_u8_x(pg, step, 1), 7));
  svuint8_t data = svld1_u8(pg, b->__u8);
  svuint8_t s = svand_n_u8_x(pg, c, 7);
  return svorr_u8_x(pg, svlsr_u8_x(pg, svtbl_u8(data, i0), s),
                    svlsl_u8_x(pg, svtbl_u8(data, i1), svsubr_n_u8_x(pg, s, 8)));
}

TV_HIDDEN __m256i _mm256_multishift_epi64_epi8_sve(__m256i a, __m256i b) {
  return TV_VALUE(__m256i, u8, multishift(&a, &b));
}
TV_HIDDEN __m256i _mm256_mask_multishift_epi64_epi8_sve(__m256i src, __mmask32 k, __m256i a, __m256i b) {
  svbool_t pg = tv_pg256(8);
  return TV_VALUE(__m256i, u8, svsel_u8(MaskToPredicate(k, 8), multishift(&a, &b), svld1_u8(pg, src.__u8)));
}
TV_HIDDEN __m256i _mm256_maskz_multishift_epi64_epi8_sve(__mmask32 k, __m256i a, __m256i b) {
  return TV_VALUE(__m256i, u8, svsel_u8(MaskToPredicate(k, 8), multishift(&a, &b), svdup_n_u8(0)));
}
TROVEC_EXPORT_TWIN(_mm256_multishift_epi64_epi8, _mm256_multishift_epi64_epi8_sve)
TROVEC_EXPORT_TWIN(_mm256_mask_multishift_epi64_epi8, _mm256_mask_multishift_epi64_epi8_sve)
TROVEC_EXPORT_TWIN(_mm256_maskz_multishift_epi64_epi8, _mm256_maskz_multishift_epi64_epi8_sve)

#endif
