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

/* Bitwise XOR, and masked OR and XOR. */
TROVEC_API __m512i _mm512_xor_si512(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_xor_epi32(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_xor_epi64(__m512i a, __m512i b);
TROVEC_API __m512 _mm512_xor_ps(__m512 a, __m512 b);
TROVEC_API __m512d _mm512_xor_pd(__m512d a, __m512d b);
TROVEC_API __m512i _mm512_mask_or_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_or_epi32(__mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512 _mm512_mask_or_ps(__m512 src, __mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512 _mm512_maskz_or_ps(__mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512i _mm512_mask_or_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_or_epi64(__mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512d _mm512_mask_or_pd(__m512d src, __mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512d _mm512_maskz_or_pd(__mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512i _mm512_mask_xor_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_xor_epi32(__mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512 _mm512_mask_xor_ps(__m512 src, __mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512 _mm512_maskz_xor_ps(__mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512i _mm512_mask_xor_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_xor_epi64(__mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512d _mm512_mask_xor_pd(__m512d src, __mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512d _mm512_maskz_xor_pd(__mmask8 k, __m512d a, __m512d b);

/* Masked byte multiply-add to 16-bit elements. */
TROVEC_API __m512i _mm512_mask_maddubs_epi16(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_maddubs_epi16(__mmask32 k, __m512i a, __m512i b);

/* Integer remainders (the dividend for a zero divisor). */
TROVEC_API __m512i _mm512_rem_epi8(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epu8(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epi16(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epu16(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epi32(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epu32(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epi64(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_rem_epu64(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_rem_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_rem_epu32(__m512i src, __mmask16 k, __m512i a, __m512i b);

/* Masked multiplication under a rounding argument. */
TROVEC_API __m512 _mm512_mask_mul_round_ps(__m512 src, __mmask16 k, __m512 a, __m512 b, int rounding);
TROVEC_API __m512 _mm512_maskz_mul_round_ps(__mmask16 k, __m512 a, __m512 b, int rounding);
TROVEC_API __m512d _mm512_mask_mul_round_pd(__m512d src, __mmask8 k, __m512d a, __m512d b, int rounding);
TROVEC_API __m512d _mm512_maskz_mul_round_pd(__mmask8 k, __m512d a, __m512d b, int rounding);

/* Masked roundscale, reduce, getexp and getmant of floats and doubles. */
TROVEC_API __m512d _mm512_mask_roundscale_pd(__m512d src, __mmask8 k, __m512d a, int imm);
TROVEC_API __m512d _mm512_mask_roundscale_round_pd(__m512d src, __mmask8 k, __m512d a, int imm, int sae);
TROVEC_API __m512d _mm512_maskz_roundscale_pd(__mmask8 k, __m512d a, int imm);
TROVEC_API __m512d _mm512_maskz_roundscale_round_pd(__mmask8 k, __m512d a, int imm, int sae);
TROVEC_API __m512 _mm512_mask_roundscale_ps(__m512 src, __mmask16 k, __m512 a, int imm);
TROVEC_API __m512 _mm512_mask_roundscale_round_ps(__m512 src, __mmask16 k, __m512 a, int imm, int sae);
TROVEC_API __m512 _mm512_maskz_roundscale_ps(__mmask16 k, __m512 a, int imm);
TROVEC_API __m512 _mm512_maskz_roundscale_round_ps(__mmask16 k, __m512 a, int imm, int sae);
TROVEC_API __m512d _mm512_mask_reduce_pd(__m512d src, __mmask8 k, __m512d a, int imm);
TROVEC_API __m512d _mm512_mask_reduce_round_pd(__m512d src, __mmask8 k, __m512d a, int imm, int sae);
TROVEC_API __m512d _mm512_maskz_reduce_pd(__mmask8 k, __m512d a, int imm);
TROVEC_API __m512d _mm512_maskz_reduce_round_pd(__mmask8 k, __m512d a, int imm, int sae);
TROVEC_API __m512 _mm512_mask_reduce_ps(__m512 src, __mmask16 k, __m512 a, int imm);
TROVEC_API __m512 _mm512_mask_reduce_round_ps(__m512 src, __mmask16 k, __m512 a, int imm, int sae);
TROVEC_API __m512 _mm512_maskz_reduce_ps(__mmask16 k, __m512 a, int imm);
TROVEC_API __m512 _mm512_maskz_reduce_round_ps(__mmask16 k, __m512 a, int imm, int sae);
TROVEC_API __m512d _mm512_mask_getexp_pd(__m512d src, __mmask8 k, __m512d a);
TROVEC_API __m512d _mm512_mask_getexp_round_pd(__m512d src, __mmask8 k, __m512d a, int sae);
TROVEC_API __m512d _mm512_maskz_getexp_pd(__mmask8 k, __m512d a);
TROVEC_API __m512d _mm512_maskz_getexp_round_pd(__mmask8 k, __m512d a, int sae);
TROVEC_API __m512 _mm512_mask_getexp_ps(__m512 src, __mmask16 k, __m512 a);
TROVEC_API __m512 _mm512_mask_getexp_round_ps(__m512 src, __mmask16 k, __m512 a, int sae);
TROVEC_API __m512 _mm512_maskz_getexp_ps(__mmask16 k, __m512 a);
TROVEC_API __m512 _mm512_maskz_getexp_round_ps(__mmask16 k, __m512 a, int sae);
TROVEC_API __m512d _mm512_mask_getmant_pd(__m512d src, __mmask8 k, __m512d a, int interv, int sc);
TROVEC_API __m512d _mm512_mask_getmant_round_pd(__m512d src, __mmask8 k, __m512d a, int interv, int sc, int sae);
TROVEC_API __m512d _mm512_maskz_getmant_pd(__mmask8 k, __m512d a, int interv, int sc);
TROVEC_API __m512d _mm512_maskz_getmant_round_pd(__mmask8 k, __m512d a, int interv, int sc, int sae);
TROVEC_API __m512 _mm512_mask_getmant_ps(__m512 src, __mmask16 k, __m512 a, int interv, int sc);
TROVEC_API __m512 _mm512_mask_getmant_round_ps(__m512 src, __mmask16 k, __m512 a, int interv, int sc, int sae);
TROVEC_API __m512 _mm512_maskz_getmant_ps(__mmask16 k, __m512 a, int interv, int sc);
TROVEC_API __m512 _mm512_maskz_getmant_round_ps(__mmask16 k, __m512 a, int interv, int sc, int sae);

/* Masked range of floats and doubles. */
TROVEC_API __m512 _mm512_mask_range_ps(__m512 src, __mmask16 k, __m512 a, __m512 b, int imm);
TROVEC_API __m512 _mm512_maskz_range_ps(__mmask16 k, __m512 a, __m512 b, int imm);
TROVEC_API __m512 _mm512_mask_range_round_ps(__m512 src, __mmask16 k, __m512 a, __m512 b, int imm, int sae);
TROVEC_API __m512 _mm512_maskz_range_round_ps(__mmask16 k, __m512 a, __m512 b, int imm, int sae);
TROVEC_API __m512d _mm512_mask_range_pd(__m512d src, __mmask8 k, __m512d a, __m512d b, int imm);
TROVEC_API __m512d _mm512_maskz_range_pd(__mmask8 k, __m512d a, __m512d b, int imm);
TROVEC_API __m512d _mm512_mask_range_round_pd(__m512d src, __mmask8 k, __m512d a, __m512d b, int imm, int sae);
TROVEC_API __m512d _mm512_maskz_range_round_pd(__mmask8 k, __m512d a, __m512d b, int imm, int sae);

/* Masked scalef of floats and doubles. */
TROVEC_API __m512d _mm512_mask_scalef_pd(__m512d src, __mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512d _mm512_maskz_scalef_pd(__mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512d _mm512_mask_scalef_round_pd(__m512d src, __mmask8 k, __m512d a, __m512d b, int rounding);
TROVEC_API __m512d _mm512_maskz_scalef_round_pd(__mmask8 k, __m512d a, __m512d b, int rounding);
TROVEC_API __m512 _mm512_mask_scalef_ps(__m512 src, __mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512 _mm512_maskz_scalef_ps(__mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512 _mm512_mask_scalef_round_ps(__m512 src, __mmask16 k, __m512 a, __m512 b, int rounding);
TROVEC_API __m512 _mm512_maskz_scalef_round_ps(__mmask16 k, __m512 a, __m512 b, int rounding);

#endif
