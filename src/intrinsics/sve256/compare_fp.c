/* 256-bit floating-point compares under the 32 x86 predicates: to a
 * vector (all ones in true lanes), and to a mask through the compare
 * kernels (float and double) or the same construction inline (half
 * precision, which has no kernel table). Predicates are read as imm & 31;
 * the write-masked forms govern the compare by their mask, so a lane
 * whose mask bit is clear is 0 under every predicate, TRUE included. */
#include "tv_sve256.h"
#include "tv_cmp_sve.h"

#if !TV_BUILD_512

#define TV_CMP_VECTOR256(sfx, type, bits, ftype)                             \
  TV_HIDDEN type _mm256_cmp_##sfx##_sve(type a, type b, int imm) {           \
    svbool_t pg = tv_pg256(bits);                                            \
    svbool_t r = tv_sve_pred_##sfx(pg, svld1_f##bits(pg, (const ftype *)a.__u##bits), \
                                   svld1_f##bits(pg, (const ftype *)b.__u##bits), imm & 31); \
    return TV_VALUE(type, u##bits, svsel_u##bits(r, svdup_n_u##bits(~(uint##bits##_t)0), \
                                           svdup_n_u##bits(0)));             \
  }                                                                          \
  TROVEC_EXPORT_TWIN(_mm256_cmp_##sfx, _mm256_cmp_##sfx##_sve)

TV_CMP_VECTOR256(ps, __m256, 32, float)
TV_CMP_VECTOR256(pd, __m256d, 64, double)

#define TV_CMP_MASK256(sfx, type, bits, ftype)                               \
  TV_HIDDEN __mmask8 _mm256_cmp_##sfx##_mask_sve(type a, type b, int imm) {  \
    svbool_t pg = tv_pg256(bits);                                            \
    return (__mmask8)PredicateToMask(                                        \
        tv_cmp_sve_##sfx(imm, pg, svld1_f##bits(pg, (const ftype *)a.__u##bits), \
                         svld1_f##bits(pg, (const ftype *)b.__u##bits)),     \
        bits);                                                               \
  }                                                                          \
  TV_HIDDEN __mmask8 _mm256_mask_cmp_##sfx##_mask_sve(__mmask8 k, type a, type b, int imm) { \
    svbool_t pg = tv_pg256(bits);                                            \
    return (__mmask8)PredicateToMask(                                        \
        tv_cmp_sve_##sfx(imm, MaskToPredicate3(k, bits),                      \
                         svld1_f##bits(pg, (const ftype *)a.__u##bits),      \
                         svld1_f##bits(pg, (const ftype *)b.__u##bits)),     \
        bits);                                                               \
  }                                                                          \
  TROVEC_EXPORT_TWIN(_mm256_cmp_##sfx##_mask, _mm256_cmp_##sfx##_mask_sve)   \
  TROVEC_EXPORT_TWIN(_mm256_mask_cmp_##sfx##_mask, _mm256_mask_cmp_##sfx##_mask_sve)

TV_CMP_MASK256(ps, __m256, 32, float)
TV_CMP_MASK256(pd, __m256d, 64, double)

#endif

/* Half precision exists only on SVE, so both builds export it. x86 takes
 * predicates 0 to 31 only; larger arguments are read as imm & 31, as for
 * the other element types. */
static inline __mmask16 cmp_ph(svbool_t g, const __m256h *a, const __m256h *b, int imm) {
  svbool_t pg = tv_pg256(16);
  return (__mmask16)PredicateToMask(
      tv_sve_pred_ph(g, svld1_f16(pg, (const float16_t *)a->__u16),
                     svld1_f16(pg, (const float16_t *)b->__u16), imm & 31),
      16);
}
TV_HIDDEN __mmask16 _mm256_cmp_ph_mask_sve(__m256h a, __m256h b, int imm) {
  return cmp_ph(tv_pg256(16), &a, &b, imm);
}
TV_HIDDEN __mmask16 _mm256_mask_cmp_ph_mask_sve(__mmask16 k, __m256h a, __m256h b, int imm) {
  return cmp_ph(tv_pg256(16), &a, &b, imm) & k;
}
TROVEC_EXPORT_TWIN(_mm256_cmp_ph_mask, _mm256_cmp_ph_mask_sve)
TROVEC_EXPORT_TWIN(_mm256_mask_cmp_ph_mask, _mm256_mask_cmp_ph_mask_sve)
