/* 512-bit shifts by the low 64 bits of a count vector, on NEON. The count
 * is read as an unsigned 64-bit number (the high 64 bits of the vector
 * are never read): at or above the lane width it gives 0 (left and
 * logical right) or the sign fill (arithmetic right). The 64-bit left
 * shift computes inline per quarter; the others take each half from the
 * 256-bit export, and the zero-masked forms are the merge-masked 512-bit
 * export over zero. Both builds export the SVE forms under these names. */
#include "shift_shapes512.h"

#define HALVES_PLAIN(op, W)                                                  \
  TV_SHAPE_H(TV_NEON512_NEITHER, _mm512_##op##_epi##W, (__m512i a, __m128i count), \
             _mm256_##op##_epi##W(TV_H(a), count))
#define HALVES_MASKED(op, W, K)                                              \
  TV_SHAPE_H(TV_NEON512_NEITHER, _mm512_mask_##op##_epi##W,                  \
             (__m512i src, K k, __m512i a, __m128i count),                   \
             _mm256_mask_##op##_epi##W(TV_H(src), TV_KH(k, W), TV_H(a), count)) \
  TV_SHAPE_Z(TV_NEON512_NEITHER, _mm512_maskz_##op##_epi##W, (K k, __m512i a, __m128i count), \
             _mm512_setzero_si512(), _mm512_mask_##op##_epi##W, k, a, count)
#define BY_WIDTH(M, op) M(op, 16, __mmask32) M(op, 32, __mmask16) M(op, 64, __mmask8)
#define PLAIN2(op, W, K) HALVES_PLAIN(op, W)
BY_WIDTH(HALVES_MASKED, sll)
BY_WIDTH(HALVES_MASKED, srl)
BY_WIDTH(HALVES_MASKED, sra)
PLAIN2(sll, 16, _) PLAIN2(sll, 32, _)
BY_WIDTH(PLAIN2, srl)
BY_WIDTH(PLAIN2, sra)

/* Counts above 63 give 64 zero bytes; otherwise one left shift by
 * register per quarter. */
TV_NEON512_NEITHER(__m512i, _mm512_sll_epi64, (__m512i a, __m128i count)) {
  uint64_t c = count.__u64[0];
  int64x2_t n = vdupq_n_s64((int64_t)(c & 63));
  uint64x2_t keep = vdupq_n_u64(c > 63 ? 0 : ~0ull);
  TV_RETURN_QUARTERSQ(__m512i, q,
                      vandq_u64(keep, vshlq_u64(vreinterpretq_u64_u8(TV_QUARTERQ(a, q)), n)));
}
