/* 512-bit shifts by an immediate count, on NEON. The count is the whole
 * 32-bit argument: a count at or above the lane width gives 0 (left and
 * logical right) or the sign fill (arithmetic right), whatever its low
 * bits. The 64-bit left and logical right shifts compute inline per
 * quarter; the others take each half from the 256-bit export, and the
 * zero-masked forms are the merge-masked 512-bit export over zero. Both
 * builds export the SVE forms under these names. The unaligned load is
 * two 256-bit loads. */
#include "shift_shapes512.h"

/* Plain and merge-masked forms per half; the zero-masked one over zero. */
#define HALVES_PLAIN(op, W)                                                  \
  TV_SHAPE_H(TV_NEON512_NEITHER, _mm512_##op##_epi##W, (__m512i a, unsigned int imm), \
             _mm256_##op##_epi##W(TV_H(a), (int)imm))
#define HALVES_MASKED(op, W, K)                                              \
  TV_SHAPE_H(TV_NEON512_NEITHER, _mm512_mask_##op##_epi##W,                  \
             (__m512i src, K k, __m512i a, unsigned int imm),                \
             _mm256_mask_##op##_epi##W(TV_H(src), TV_KH(k, W), TV_H(a), imm)) \
  TV_SHAPE_Z(TV_NEON512_NEITHER, _mm512_maskz_##op##_epi##W, (K k, __m512i a, unsigned int imm), \
             _mm512_setzero_si512(), _mm512_mask_##op##_epi##W, k, a, imm)
#define BY_WIDTH(M, op) M(op, 16, __mmask32) M(op, 32, __mmask16) M(op, 64, __mmask8)
#define PLAIN2(op, W, K) HALVES_PLAIN(op, W)
BY_WIDTH(HALVES_MASKED, slli)
BY_WIDTH(HALVES_MASKED, srli)
BY_WIDTH(HALVES_MASKED, srai)
PLAIN2(slli, 16, _) PLAIN2(slli, 32, _)
PLAIN2(srli, 16, _) PLAIN2(srli, 32, _)
BY_WIDTH(PLAIN2, srai)

/* 64-bit lanes inline: counts above 63 give 64 zero bytes; otherwise one
 * shift by register per quarter (a negative count shifts right). */
#define SHIFT64(name, sign)                                                  \
  TV_NEON512_NEITHER(__m512i, name, (__m512i a, unsigned int imm)) {         \
    int64x2_t n = vdupq_n_s64(sign(int64_t) imm);                            \
    uint64x2_t keep = vdupq_n_u64(imm > 63 ? 0 : ~0ull);                     \
    TV_RETURN_QUARTERSQ(__m512i, q,                                          \
                        vandq_u64(keep, vshlq_u64(vreinterpretq_u64_u8(TV_QUARTERQ(a, q)), n))); \
  }
SHIFT64(_mm512_slli_epi64, +)
SHIFT64(_mm512_srli_epi64, -)

/* The 64 bytes at p, any alignment, as two 256-bit loads. */
TV_NEON512_NEITHER(__m512i, _mm512_loadu_si512, (void const *p)) {
  const char *bytes = (const char *)p;
  TV_RETURN_HALVES512(__m512i, h, _mm256_loadu_si256((__m256i_u const *)(const void *)(bytes + 32 * h)));
}
