/* 256-bit bitwise logic: AND, AND-NOT, OR and XOR on whole vectors, and
 * the write-masked and zero-masked AND and AND-NOT on 32- and 64-bit
 * lanes. The floating-point names are the same bit operations (no NaN or
 * sign handling). AND-NOT complements its first argument: b with the bits
 * of a cleared. */
#include "tv_sve256.h"

#if !TV_BUILD_512

#define TV_AND(pg, x, y) svand_u64_x(pg, x, y)
#define TV_ANDNOT(pg, x, y) svbic_u64_x(pg, y, x)
#define TV_OR(pg, x, y) svorr_u64_x(pg, x, y)
#define TV_XOR(pg, x, y) sveor_u64_x(pg, x, y)

#define TV_LOGIC256(name, type, op)                                           \
  TV_HIDDEN type name##_sve(type a, type b) {                                 \
    svbool_t pg = tv_pg256(64);                                               \
    return TV_VALUE(type, u64, op(pg, svld1_u64(pg, a.__u64), svld1_u64(pg, b.__u64))); \
  }                                                                           \
  TROVEC_EXPORT_TWIN(name, name##_sve)

TV_LOGIC256(_mm256_and_ps, __m256, TV_AND)
TV_LOGIC256(_mm256_and_pd, __m256d, TV_AND)
TV_LOGIC256(_mm256_and_si256, __m256i, TV_AND)
TV_LOGIC256(_mm256_andnot_ps, __m256, TV_ANDNOT)
TV_LOGIC256(_mm256_andnot_pd, __m256d, TV_ANDNOT)
TV_LOGIC256(_mm256_andnot_si256, __m256i, TV_ANDNOT)
TV_LOGIC256(_mm256_or_ps, __m256, TV_OR)
TV_LOGIC256(_mm256_or_pd, __m256d, TV_OR)
TV_LOGIC256(_mm256_or_si256, __m256i, TV_OR)
TV_LOGIC256(_mm256_or_epi64, __m256i, TV_OR)
TV_LOGIC256(_mm256_xor_ps, __m256, TV_XOR)
TV_LOGIC256(_mm256_xor_pd, __m256d, TV_XOR)
TV_LOGIC256(_mm256_xor_si256, __m256i, TV_XOR)
TV_LOGIC256(_mm256_xor_epi32, __m256i, TV_XOR)
TV_LOGIC256(_mm256_xor_epi64, __m256i, TV_XOR)

/* Lanes whose mask bit is clear take src (mask) or zero (maskz). The
 * operation works on whole 64-bit words: it is bitwise, so only the lane
 * predicate depends on the lane width. */
#define TV_MASK_LOGIC256(op, sfx, type, bits, fn)                             \
  TV_HIDDEN type _mm256_mask_##op##_##sfx##_sve(type src, __mmask8 k, type a, type b) { \
    svbool_t pg = tv_pg256(bits);                                             \
    svuint##bits##_t r = svreinterpret_u##bits##_u64(                         \
        fn(pg, svld1_u64(pg, a.__u64), svld1_u64(pg, b.__u64)));              \
    r = svsel_u##bits(MaskToPredicate3(k, bits), r, svld1_u##bits(pg, src.__u##bits)); \
    return TV_VALUE(type, u##bits, r);                                              \
  }                                                                           \
  TV_HIDDEN type _mm256_maskz_##op##_##sfx##_sve(__mmask8 k, type a, type b) { \
    svbool_t pg = tv_pg256(bits);                                             \
    svuint##bits##_t r = svreinterpret_u##bits##_u64(                         \
        fn(pg, svld1_u64(pg, a.__u64), svld1_u64(pg, b.__u64)));              \
    return TV_VALUE(type, u##bits, svsel_u##bits(MaskToPredicate3(k, bits), r, svdup_n_u##bits(0))); \
  }                                                                           \
  TROVEC_EXPORT_TWIN(_mm256_mask_##op##_##sfx, _mm256_mask_##op##_##sfx##_sve) \
  TROVEC_EXPORT_TWIN(_mm256_maskz_##op##_##sfx, _mm256_maskz_##op##_##sfx##_sve)

TV_MASK_LOGIC256(and, epi32, __m256i, 32, TV_AND)
TV_MASK_LOGIC256(and, ps, __m256, 32, TV_AND)
TV_MASK_LOGIC256(and, epi64, __m256i, 64, TV_AND)
TV_MASK_LOGIC256(and, pd, __m256d, 64, TV_AND)
TV_MASK_LOGIC256(andnot, epi32, __m256i, 32, TV_ANDNOT)
TV_MASK_LOGIC256(andnot, ps, __m256, 32, TV_ANDNOT)
TV_MASK_LOGIC256(andnot, epi64, __m256i, 64, TV_ANDNOT)
TV_MASK_LOGIC256(andnot, pd, __m256d, 64, TV_ANDNOT)

#endif
