/* 512-bit intrinsics with NEON forms, exported by both builds. */
#ifndef TROVEC_FAM_AVX512_NEON_H
#define TROVEC_FAM_AVX512_NEON_H

/* Zero value and merge-masked expand-loads. */
TROVEC_API __m512i _mm512_setzero_si512(void);
TROVEC_API __m512i _mm512_mask_expandloadu_epi8(__m512i src, __mmask64 k, const void *mem_addr);
TROVEC_API __m512i _mm512_mask_expandloadu_epi16(__m512i src, __mmask32 k, const void *mem_addr);
TROVEC_API __m512i _mm512_mask_expandloadu_epi32(__m512i src, __mmask16 k, const void *mem_addr);
TROVEC_API __m512i _mm512_mask_expandloadu_epi64(__m512i src, __mmask8 k, const void *mem_addr);
TROVEC_API __m512 _mm512_mask_expandloadu_ps(__m512 src, __mmask16 k, const void *mem_addr);
TROVEC_API __m512d _mm512_mask_expandloadu_pd(__m512d src, __mmask8 k, const void *mem_addr);

/* 14-bit reciprocal estimate. */
TROVEC_API __m512 _mm512_rcp14_ps(__m512 a);

/* Range and minimum reductions of floats and doubles. */
TROVEC_API __m512 _mm512_range_ps(__m512 a, __m512 b, int imm);
TROVEC_API __m512 _mm512_range_round_ps(__m512 a, __m512 b, int imm, int sae);
TROVEC_API __m512d _mm512_range_round_pd(__m512d a, __m512d b, int imm, int sae);
TROVEC_API float _mm512_reduce_min_ps(__m512 a);
TROVEC_API double _mm512_reduce_min_pd(__m512d a);

#endif
