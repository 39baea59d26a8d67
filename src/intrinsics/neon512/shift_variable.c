/* 512-bit shifts with a count per lane, on NEON. Each count lane is read
 * unsigned at the lane's width: at or above the width it gives 0 (left
 * and logical right) or the sign fill (arithmetic right), in that lane
 * only. Most forms take each half from the 256-bit export; the merge-
 * masked 32- and 64-bit logical right shifts take each quarter from the
 * 128-bit export, the 64-bit one computes inline per quarter, and the
 * zero-masked forms are the merge-masked 512-bit export over zero. Both
 * builds export the SVE forms under these names. */
#include "shift_shapes512.h"

#define PARAMS_PLAIN (__m512i a, __m512i count)
#define PARAMS_MASK(K) (__m512i src, K k, __m512i a, __m512i count)
#define HALVES_PLAIN(op, W)                                                  \
  TV_SHAPE_H(TV_NEON512_NEITHER, _mm512_##op##_epi##W, PARAMS_PLAIN,         \
             _mm256_##op##_epi##W(TV_H(a), TV_H(count)))
#define HALVES_MASK(op, W, K)                                                \
  TV_SHAPE_H(TV_NEON512_NEITHER, _mm512_mask_##op##_epi##W, PARAMS_MASK(K),  \
             _mm256_mask_##op##_epi##W(TV_H(src), TV_KH(k, W), TV_H(a), TV_H(count)))
#define QUARTERS_MASK(op, W, K)                                              \
  TV_SHAPE_F(TV_NEON512_NEITHER, _mm512_mask_##op##_epi##W, PARAMS_MASK(K),  \
             _mm_mask_##op##_epi##W(TV_Q(src), TV_KQ(k, W), TV_Q(a), TV_Q(count)))
#define ZERO_MASK(op, W, K)                                                  \
  TV_SHAPE_Z(TV_NEON512_NEITHER, _mm512_maskz_##op##_epi##W, (K k, __m512i a, __m512i count), \
             _mm512_setzero_si512(), _mm512_mask_##op##_epi##W, k, a, count)
#define ALL_HALVES(op, W, K) HALVES_PLAIN(op, W) HALVES_MASK(op, W, K) ZERO_MASK(op, W, K)
#define BY_WIDTH(M, op) M(op, 16, __mmask32) M(op, 32, __mmask16) M(op, 64, __mmask8)
BY_WIDTH(ALL_HALVES, sllv)
BY_WIDTH(ALL_HALVES, srav)
BY_WIDTH(ZERO_MASK, srlv)
HALVES_PLAIN(srlv, 16)
HALVES_PLAIN(srlv, 32)
HALVES_MASK(srlv, 16, __mmask32)
QUARTERS_MASK(srlv, 32, __mmask16)
QUARTERS_MASK(srlv, 64, __mmask8)

/* Each lane shifted right by its count (a negated count shifts right),
 * then cleared where the count is above 63. */
TV_NEON512_NEITHER(__m512i, _mm512_srlv_epi64, PARAMS_PLAIN) {
  TV_RETURN_QUARTERSQ(__m512i, q, ({
    uint64x2_t d = vreinterpretq_u64_u8(TV_QUARTERQ(count, q));
    uint64x2_t t = vshlq_u64(vreinterpretq_u64_u8(TV_QUARTERQ(a, q)),
                             vnegq_s64(vreinterpretq_s64_u64(d)));
    vandq_u64(t, vcleq_u64(d, vdupq_n_u64(63)));
  }));
}
