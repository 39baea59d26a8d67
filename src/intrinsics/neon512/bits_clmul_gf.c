/* The 512-bit carry-less multiply, population counts and Galois-field
 * affine transforms on NEON. Both builds export the multiply, the masked
 * counts and the affine forms; the unmasked counts are hidden twins
 * beside the SVE exports. */
/* GCC 12 opens the 64-bit polynomial multiply only under "+crypto". */
#pragma GCC target("+crypto")

#include "tv_neon512.h"

/* Each 128-bit lane: element (imm & 1) of a times element (imm >> 4 & 1)
 * of b, carry-less (one PMULL per lane; bit 127 of a product is 0); the
 * other immediate bits are ignored. */
TV_NEON512_BOTH(__m512i, _mm512_clmulepi64_epi128, (__m512i a, __m512i b, int imm)) {
  const int xa = imm & 1, xb = (imm >> 4) & 1;
  TV_RETURN_QUARTERSQ(__m512i, q,
                      vreinterpretq_u8_p128(vmull_p64((poly64_t)a.__u64[2 * q + xa], (poly64_t)b.__u64[2 * q + xb])));
}

/* Population counts per element: CNT per byte, then pairwise widening
 * adds up to the element width. */
#define TV_CNT8(v, q) vcntq_u8(TV_QUARTERQ(v, q))
#define TV_CNT16(v, q) vpaddlq_u8(TV_CNT8(v, q))
#define TV_CNT32(v, q) vpaddlq_u16(TV_CNT16(v, q))
#define TV_CNT64(v, q) vpaddlq_u32(TV_CNT32(v, q))
#define TV_POPCNT512(w, kt)                                                  \
  TV_N512_PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_popcnt_epi##w, TV_CNT##w(a, q), __m512i a) \
  TV_N512_MASK(TV_NEON512_BOTH, __m512i, popcnt_epi##w, kt, w, TV_CNT##w(a, q), __m512i a)     \
  TV_N512_MASKZ(TV_NEON512_BOTH, __m512i, popcnt_epi##w, kt, w, TV_CNT##w(a, q), __m512i a)
TV_POPCNT512(8, __mmask64)
TV_POPCNT512(16, __mmask32)
TV_POPCNT512(32, __mmask16)
TV_POPCNT512(64, __mmask8)

/* Affine transforms: the 256-bit form on each half, the high half with
 * mask bits 32-63; imm goes to both unchanged. */
#define TV_H256(v, h) TV_HALF512(__m256i, v, h)
#define TV_KH(k, h) ((__mmask32)tv_khalf512((k), 8, (h)))
#define TV_GF512(op)                                                         \
  TV_NEON512_BOTH(__m512i, _mm512_##op##_epi64_epi8, (__m512i x, __m512i A, int imm)) { \
    TV_RETURN_HALVES512(__m512i, h, _mm256_##op##_epi64_epi8(TV_H256(x, h), TV_H256(A, h), imm)); \
  }                                                                          \
  TV_NEON512_BOTH(__m512i, _mm512_mask_##op##_epi64_epi8,                    \
                  (__m512i src, __mmask64 k, __m512i x, __m512i A, int imm)) { \
    TV_RETURN_HALVES512(__m512i, h,                                          \
                        _mm256_mask_##op##_epi64_epi8(TV_H256(src, h), TV_KH(k, h), TV_H256(x, h), \
                                                      TV_H256(A, h), imm)); \
  }                                                                          \
  TV_NEON512_BOTH(__m512i, _mm512_maskz_##op##_epi64_epi8, (__mmask64 k, __m512i x, __m512i A, int imm)) { \
    TV_RETURN_HALVES512(__m512i, h,                                          \
                        _mm256_maskz_##op##_epi64_epi8(TV_KH(k, h), TV_H256(x, h), TV_H256(A, h), imm)); \
  }
TV_GF512(gf2p8affine)
TV_GF512(gf2p8affineinv)
