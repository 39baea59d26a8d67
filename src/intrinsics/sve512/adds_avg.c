/* 512-bit saturating addition and rounded unsigned average. The masked
 * forms use the mask forms their family was tuned with: the predicate
 * image for the masked byte additions, the lane-bit table for the masked
 * signed 16-bit addition, NEON lane masks elsewhere. The zero-masked
 * additions and averages (but the signed byte one) load a and b under the
 * predicate with zeroing, so unselected lanes are never read and come out
 * as 0 + 0 = 0 (the average 0 with zeroing). */
#include "tv_sve512.h"

/* (a OR b) - ((a XOR b) >> 1) = (a + b + 1) >> 1 without widening. */
#define TV5_AVG(sfx, p, x, y) \
  svsub_##sfx##_x(p, svorr_##sfx##_x(p, x, y), svlsr_n_##sfx##_x(p, sveor_##sfx##_x(p, x, y), 1))

/* Zero-masked: operands loaded with zeroing under the mask predicate. */
#define TV5_MASKZ_LOADZ(name, mtype, sfx, FORM, expr)                          \
  TV_SVE512(__m512i, name, (mtype k, __m512i a, __m512i b)) {                  \
    __m512i r_;                                                                \
    TV5_FOR(h) {                                                               \
      svbool_t pk = MaskToPredicate512##FORM(k, h, TV_W_##sfx);                \
      TV_SV_##sfx va = svld1_##sfx(pk, (const TV_C_##sfx *)(const void *)TV5_AT(&a, h)); \
      TV_SV_##sfx vb = svld1_##sfx(pk, (const TV_C_##sfx *)(const void *)TV5_AT(&b, h)); \
      TV5_ST(sfx, &r_, h, (expr));                                             \
    }                                                                          \
    return r_;                                                                 \
  }

TV5_BINARY(_mm512_adds_epi8, __m512i, s8, svqadd_s8(va, vb))
TV5_BINARY(_mm512_adds_epi16, __m512i, s16, svqadd_s16(va, vb))
TV5_BINARY(_mm512_adds_epu8, __m512i, u8, svqadd_u8(va, vb))
TV5_BINARY(_mm512_adds_epu16, __m512i, u16, svqadd_u16(va, vb))

TV5_MASK_BINARY(_mm512_mask_adds_epi8, __m512i, __mmask64, s8, _1, svqadd_s8(va, vb))
TV5_MASK_BINARY(_mm512_mask_adds_epu8, __m512i, __mmask64, u8, _1, svqadd_u8(va, vb))
TV5_MASK_BINARY(_mm512_mask_adds_epi16, __m512i, __mmask32, s16, _2, svqadd_s16(va, vb))

/* Two calls of the 256-bit export, one per half; one vector in the
 * 512-bit build. */
TV_SVE512(__m512i, _mm512_mask_adds_epu16, (__m512i src, __mmask32 k, __m512i a, __m512i b)) {
  __m512i r;
#if TV_BUILD_512
  svbool_t pk = MaskToPredicate512(k, 0, 16);
  TV5_ST(u16, &r, 0, TV_MERGE(u16, pk, svqadd_u16(TV5_LD(u16, &a, 0), TV5_LD(u16, &b, 0)),
                              TV5_LD(u16, &src, 0)));
#else
  TV5_PUT_HALF(r, 0, _mm256_mask_adds_epu16(TV5_HALF(__m256i, src, 0), (__mmask16)k,
                                            TV5_HALF(__m256i, a, 0), TV5_HALF(__m256i, b, 0)));
  TV5_PUT_HALF(r, 1, _mm256_mask_adds_epu16(TV5_HALF(__m256i, src, 1), (__mmask16)tv5_khigh(k, 16),
                                            TV5_HALF(__m256i, a, 1), TV5_HALF(__m256i, b, 1)));
#endif
  return r;
}

/* The merge-masked byte form on an all-zero source, called through its
 * hidden name so that an interposed _mm512_mask_adds_epi8 cannot change
 * this result. The zero source is one _mm_setzero_si128 stored four
 * times. */
TV_SVE512(__m512i, _mm512_maskz_adds_epi8, (__mmask64 k, __m512i a, __m512i b)) {
  __m128i z = _mm_setzero_si128();
  __m512i zero;
  for (int q = 0; q < 4; q++) memcpy(zero.__u8 + 16 * q, &z, 16);
  return _mm512_mask_adds_epi8_sve(zero, k, a, b);
}
TV5_MASKZ_LOADZ(_mm512_maskz_adds_epi16, __mmask32, s16, _3, svqadd_s16(va, vb))
TV5_MASKZ_LOADZ(_mm512_maskz_adds_epu8, __mmask64, u8, _3, svqadd_u8(va, vb))
TV5_MASKZ_LOADZ(_mm512_maskz_adds_epu16, __mmask32, u16, _3, svqadd_u16(va, vb))

TV5_BINARY(_mm512_avg_epu8, __m512i, u8, TV5_AVG(u8, pg, va, vb))
TV5_BINARY(_mm512_avg_epu16, __m512i, u16, TV5_AVG(u16, pg, va, vb))
TV5_MASK_BINARY(_mm512_mask_avg_epu8, __m512i, __mmask64, u8, _3, TV5_AVG(u8, pg, va, vb))
TV5_MASK_BINARY(_mm512_mask_avg_epu16, __m512i, __mmask32, u16, _3, TV5_AVG(u16, pg, va, vb))
TV5_MASKZ_LOADZ(_mm512_maskz_avg_epu8, __mmask64, u8, _3, TV5_AVG(u8, pk, va, vb))
TV5_MASKZ_LOADZ(_mm512_maskz_avg_epu16, __mmask32, u16, _3, TV5_AVG(u16, pk, va, vb))
