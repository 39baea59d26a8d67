/* Masked 128-bit block insertion and extraction. Bit 0 of the immediate
 * names the half; higher bits are ignored. An insert is a with that half
 * replaced by b, selected against src or zero under the mask; an extract
 * reads that half only (one load) and selects it into src or zero. The
 * merge-masked extracts have no SVE form: both libraries export these. */
#include "tv_neon256.h"

#define TV_INSERTED(a, b, imm) (h == ((unsigned)(imm) & 1) ? tv_q_u8(b) : TV_HALFQ(a, h))
#define TV_INSERT(op, type, btype, w)                                        \
  TV_N256_MASK(TV_NEON256, type, op, __mmask8, w, TV_INSERTED(a, b, imm), type a, btype b, int imm) \
  TV_N256_MASKZ(TV_NEON256, type, op, __mmask8, w, TV_INSERTED(a, b, imm), type a, btype b, int imm)
TV_INSERT(insertf32x4, __m256, __m128, 32)
TV_INSERT(inserti32x4, __m256i, __m128i, 32)
TV_INSERT(insertf64x2, __m256d, __m128d, 64)
TV_INSERT(inserti64x2, __m256i, __m128i, 64)

#define TV_EXTRACTED(a, imm) TV_HALFQ(a, (unsigned)(imm) & 1)
#define TV_EXTRACT(name, rtype, type, w)                                     \
  TV_NEON256_ONLY(rtype, _mm256_mask_##name, (rtype src, __mmask8 k, type a, int imm)) { \
    return tv_merge_blend(src, MaskToLaneMask(k, w), TV_EXTRACTED(a, imm));  \
  }                                                                          \
  TV_NEON256(rtype, _mm256_maskz_##name, (__mmask8 k, type a, int imm)) {    \
    return tv_zero_blend(MaskToLaneMask(k, w), TV_EXTRACTED(a, imm));        \
  }
TV_EXTRACT(extractf32x4_ps, __m128, __m256, 32)
TV_EXTRACT(extracti32x4_epi32, __m128i, __m256i, 32)
TV_EXTRACT(extractf64x2_pd, __m128d, __m256d, 64)
TV_EXTRACT(extracti64x2_epi64, __m128i, __m256i, 64)
