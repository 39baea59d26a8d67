/* 256-bit ternary logic: one indirect call to the kernel of truth table
 * imm & 0xFF (bits above the lowest eight are ignored, so -1 is 0xFF). The
 * kernel works on the callee's copies of the three inputs; the masked
 * forms then keep its result in the lanes their mask selects and src (the
 * first input) or zero in the others. */
#include "tv_sve256.h"
#include "tv_ternary.h"

#if !TV_BUILD_512

#define TV_TERNARY256(sfx, bits)                                             \
  TV_HIDDEN __m256i _mm256_ternarylogic_##sfx##_sve(__m256i a, __m256i b, __m256i c, int imm) { \
    return tv_ternary256_kernel(imm)(a, b, c);                               \
  }                                                                          \
  TV_HIDDEN __m256i _mm256_mask_ternarylogic_##sfx##_sve(__m256i src, __mmask8 k, __m256i a, \
                                                         __m256i b, int imm) { \
    __m256i t = tv_ternary256_kernel(imm)(src, a, b);                        \
    svbool_t pg = tv_pg256(bits);                                            \
    return TV_VALUE(__m256i, u##bits,                                              \
                 svsel_u##bits(MaskToPredicate(k, bits), svld1_u##bits(pg, t.__u##bits), \
                               svld1_u##bits(pg, src.__u##bits)));           \
  }                                                                          \
  TV_HIDDEN __m256i _mm256_maskz_ternarylogic_##sfx##_sve(__mmask8 k, __m256i a, __m256i b, \
                                                          __m256i c, int imm) { \
    __m256i t = tv_ternary256_kernel(imm)(a, b, c);                          \
    return TV_VALUE(__m256i, u##bits,                                              \
                 svsel_u##bits(MaskToPredicate(k, bits),                     \
                               svld1_u##bits(tv_pg256(bits), t.__u##bits),   \
                               svdup_n_u##bits(0)));                         \
  }                                                                          \
  TROVEC_EXPORT_TWIN(_mm256_ternarylogic_##sfx, _mm256_ternarylogic_##sfx##_sve) \
  TROVEC_EXPORT_TWIN(_mm256_mask_ternarylogic_##sfx, _mm256_mask_ternarylogic_##sfx##_sve) \
  TROVEC_EXPORT_TWIN(_mm256_maskz_ternarylogic_##sfx, _mm256_maskz_ternarylogic_##sfx##_sve)

TV_TERNARY256(epi32, 32)
TV_TERNARY256(epi64, 64)

#endif
