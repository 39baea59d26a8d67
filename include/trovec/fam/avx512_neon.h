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

/* Float-to-integer conversions under a rounding argument, and the masked
 * truncating forms. */
TROVEC_API __m512i _mm512_cvt_roundps_epi32(__m512 a, int rounding);
TROVEC_API __m512i _mm512_cvt_roundpd_epi64(__m512d a, int rounding);
TROVEC_API __m512i _mm512_cvt_roundps_epi64(__m256 a, int rounding);
TROVEC_API __m512i _mm512_mask_cvtt_roundps_epi32(__m512i src, __mmask16 k, __m512 a, int sae);
TROVEC_API __m512i _mm512_maskz_cvtt_roundps_epi32(__mmask16 k, __m512 a, int sae);
TROVEC_API __m512i _mm512_mask_cvtt_roundps_epu32(__m512i src, __mmask16 k, __m512 a, int sae);
TROVEC_API __m512i _mm512_maskz_cvtt_roundps_epu32(__mmask16 k, __m512 a, int sae);
TROVEC_API __m512i _mm512_mask_cvtt_roundps_epi64(__m512i src, __mmask8 k, __m256 a, int sae);
TROVEC_API __m512i _mm512_maskz_cvtt_roundps_epi64(__mmask8 k, __m256 a, int sae);
TROVEC_API __m512i _mm512_mask_cvtt_roundps_epu64(__m512i src, __mmask8 k, __m256 a, int sae);
TROVEC_API __m512i _mm512_maskz_cvtt_roundps_epu64(__mmask8 k, __m256 a, int sae);
TROVEC_API __m256i _mm512_mask_cvtt_roundpd_epi32(__m256i src, __mmask8 k, __m512d a, int sae);
TROVEC_API __m256i _mm512_maskz_cvtt_roundpd_epi32(__mmask8 k, __m512d a, int sae);
TROVEC_API __m256i _mm512_mask_cvtt_roundpd_epu32(__m256i src, __mmask8 k, __m512d a, int sae);
TROVEC_API __m256i _mm512_maskz_cvtt_roundpd_epu32(__mmask8 k, __m512d a, int sae);
TROVEC_API __m512i _mm512_mask_cvtt_roundpd_epi64(__m512i src, __mmask8 k, __m512d a, int sae);
TROVEC_API __m512i _mm512_maskz_cvtt_roundpd_epi64(__mmask8 k, __m512d a, int sae);
TROVEC_API __m512i _mm512_mask_cvtt_roundpd_epu64(__m512i src, __mmask8 k, __m512d a, int sae);
TROVEC_API __m512i _mm512_maskz_cvtt_roundpd_epu64(__mmask8 k, __m512d a, int sae);

/* Masked float-to-integer conversions in the current direction and
 * truncating. */
TROVEC_API __m512i _mm512_mask_cvtps_epi32(__m512i src, __mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_maskz_cvtps_epi32(__mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_mask_cvttps_epi32(__m512i src, __mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_maskz_cvttps_epi32(__mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_mask_cvtps_epu32(__m512i src, __mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_maskz_cvtps_epu32(__mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_mask_cvttps_epu32(__m512i src, __mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_maskz_cvttps_epu32(__mmask16 k, __m512 a);
TROVEC_API __m512i _mm512_mask_cvtps_epi64(__m512i src, __mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_maskz_cvtps_epi64(__mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_mask_cvttps_epi64(__m512i src, __mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_maskz_cvttps_epi64(__mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_mask_cvtps_epu64(__m512i src, __mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_maskz_cvtps_epu64(__mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_mask_cvttps_epu64(__m512i src, __mmask8 k, __m256 a);
TROVEC_API __m512i _mm512_maskz_cvttps_epu64(__mmask8 k, __m256 a);
TROVEC_API __m256i _mm512_mask_cvtpd_epi32(__m256i src, __mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_maskz_cvtpd_epi32(__mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_mask_cvttpd_epi32(__m256i src, __mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_maskz_cvttpd_epi32(__mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_mask_cvtpd_epu32(__m256i src, __mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_maskz_cvtpd_epu32(__mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_mask_cvttpd_epu32(__m256i src, __mmask8 k, __m512d a);
TROVEC_API __m256i _mm512_maskz_cvttpd_epu32(__mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_mask_cvtpd_epi64(__m512i src, __mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_maskz_cvtpd_epi64(__mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_mask_cvttpd_epi64(__m512i src, __mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_maskz_cvttpd_epi64(__mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_mask_cvtpd_epu64(__m512i src, __mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_maskz_cvtpd_epu64(__mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_mask_cvttpd_epu64(__m512i src, __mmask8 k, __m512d a);
TROVEC_API __m512i _mm512_maskz_cvttpd_epu64(__mmask8 k, __m512d a);

/* Integer-to-float conversions: under a rounding argument, and the masked
 * forms. */
TROVEC_API __m512 _mm512_cvt_roundepi32_ps(__m512i a, int rounding);
TROVEC_API __m512 _mm512_mask_cvtepu32_ps(__m512 src, __mmask16 k, __m512i a);
TROVEC_API __m512 _mm512_maskz_cvtepu32_ps(__mmask16 k, __m512i a);
TROVEC_API __m512 _mm512_mask_cvt_roundepi32_ps(__m512 src, __mmask16 k, __m512i a, int rounding);
TROVEC_API __m512 _mm512_maskz_cvt_roundepi32_ps(__mmask16 k, __m512i a, int rounding);
TROVEC_API __m512 _mm512_mask_cvt_roundepu32_ps(__m512 src, __mmask16 k, __m512i a, int rounding);
TROVEC_API __m512 _mm512_maskz_cvt_roundepu32_ps(__mmask16 k, __m512i a, int rounding);
TROVEC_API __m512d _mm512_mask_cvtepu32_pd(__m512d src, __mmask8 k, __m256i a);
TROVEC_API __m512d _mm512_maskz_cvtepu32_pd(__mmask8 k, __m256i a);
TROVEC_API __m512d _mm512_mask_cvtepu32lo_pd(__m512d src, __mmask8 k, __m512i a);
TROVEC_API __m512d _mm512_mask_cvtepu64_pd(__m512d src, __mmask8 k, __m512i a);
TROVEC_API __m512d _mm512_maskz_cvtepu64_pd(__mmask8 k, __m512i a);
TROVEC_API __m512d _mm512_maskz_cvt_roundepi64_pd(__mmask8 k, __m512i a, int rounding);
TROVEC_API __m512d _mm512_mask_cvt_roundepu64_pd(__m512d src, __mmask8 k, __m512i a, int rounding);
TROVEC_API __m512d _mm512_maskz_cvt_roundepu64_pd(__mmask8 k, __m512i a, int rounding);
TROVEC_API __m256 _mm512_mask_cvtepu64_ps(__m256 src, __mmask8 k, __m512i a);
TROVEC_API __m256 _mm512_maskz_cvtepu64_ps(__mmask8 k, __m512i a);
TROVEC_API __m256 _mm512_mask_cvt_roundepi64_ps(__m256 src, __mmask8 k, __m512i a, int rounding);
TROVEC_API __m256 _mm512_maskz_cvt_roundepi64_ps(__mmask8 k, __m512i a, int rounding);
TROVEC_API __m256 _mm512_mask_cvt_roundepu64_ps(__m256 src, __mmask8 k, __m512i a, int rounding);
TROVEC_API __m256 _mm512_maskz_cvt_roundepu64_ps(__mmask8 k, __m512i a, int rounding);

/* Conversions between floating-point widths. */
TROVEC_API __m512d _mm512_mask_cvtps_pd(__m512d src, __mmask8 k, __m256 a);
TROVEC_API __m512d _mm512_maskz_cvtps_pd(__mmask8 k, __m256 a);
TROVEC_API __m512d _mm512_mask_cvtpslo_pd(__m512d src, __mmask8 k, __m512 a);
TROVEC_API __m512d _mm512_cvt_roundps_pd(__m256 a, int sae);
TROVEC_API __m256 _mm512_mask_cvtpd_ps(__m256 src, __mmask8 k, __m512d a);
TROVEC_API __m256 _mm512_maskz_cvtpd_ps(__mmask8 k, __m512d a);
TROVEC_API __m512 _mm512_mask_cvtpd_pslo(__m512 src, __mmask8 k, __m512d a);
TROVEC_API __m256 _mm512_cvt_roundpd_ps(__m512d a, int rounding);
TROVEC_API __m512 _mm512_mask_cvtph_ps(__m512 src, __mmask16 k, __m256i a);
TROVEC_API __m512 _mm512_maskz_cvtph_ps(__mmask16 k, __m256i a);
TROVEC_API __m512 _mm512_cvt_roundph_ps(__m256i a, int sae);
TROVEC_API __m256i _mm512_mask_cvtps_ph(__m256i src, __mmask16 k, __m512 a, int rounding);
TROVEC_API __m256i _mm512_maskz_cvtps_ph(__mmask16 k, __m512 a, int rounding);
TROVEC_API __m256i _mm512_mask_cvt_roundps_ph(__m256i src, __mmask16 k, __m512 a, int rounding);

/* Masked sign and zero extension. */
TROVEC_API __m512i _mm512_mask_cvtepi8_epi16(__m512i src, __mmask32 k, __m256i a);
TROVEC_API __m512i _mm512_mask_cvtepi8_epi32(__m512i src, __mmask16 k, __m128i a);
TROVEC_API __m512i _mm512_mask_cvtepi8_epi64(__m512i src, __mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_mask_cvtepi16_epi32(__m512i src, __mmask16 k, __m256i a);
TROVEC_API __m512i _mm512_maskz_cvtepi16_epi32(__mmask16 k, __m256i a);
TROVEC_API __m512i _mm512_mask_cvtepi16_epi64(__m512i src, __mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_maskz_cvtepi16_epi64(__mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_maskz_cvtepi32_epi64(__mmask8 k, __m256i a);
TROVEC_API __m512i _mm512_mask_cvtepu8_epi16(__m512i src, __mmask32 k, __m256i a);
TROVEC_API __m512i _mm512_maskz_cvtepu8_epi16(__mmask32 k, __m256i a);
TROVEC_API __m512i _mm512_mask_cvtepu8_epi32(__m512i src, __mmask16 k, __m128i a);
TROVEC_API __m512i _mm512_maskz_cvtepu8_epi32(__mmask16 k, __m128i a);
TROVEC_API __m512i _mm512_mask_cvtepu8_epi64(__m512i src, __mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_maskz_cvtepu8_epi64(__mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_mask_cvtepu16_epi32(__m512i src, __mmask16 k, __m256i a);
TROVEC_API __m512i _mm512_maskz_cvtepu16_epi32(__mmask16 k, __m256i a);
TROVEC_API __m512i _mm512_mask_cvtepu16_epi64(__m512i src, __mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_maskz_cvtepu16_epi64(__mmask8 k, __m128i a);
TROVEC_API __m512i _mm512_mask_cvtepu32_epi64(__m512i src, __mmask8 k, __m256i a);
TROVEC_API __m512i _mm512_maskz_cvtepu32_epi64(__mmask8 k, __m256i a);

/* Narrowing conversions, masked narrowing stores and masked packs. */
TROVEC_API __m256i _mm512_mask_cvtepi16_epi8(__m256i src, __mmask32 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtepi16_epi8(__mmask32 k, __m512i a);
TROVEC_API __m256i _mm512_mask_cvtsepi16_epi8(__m256i src, __mmask32 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtsepi16_epi8(__mmask32 k, __m512i a);
TROVEC_API __m256i _mm512_mask_cvtusepi16_epi8(__m256i src, __mmask32 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtusepi16_epi8(__mmask32 k, __m512i a);
TROVEC_API __m256i _mm512_mask_cvtepi32_epi16(__m256i src, __mmask16 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtepi32_epi16(__mmask16 k, __m512i a);
TROVEC_API __m256i _mm512_mask_cvtsepi32_epi16(__m256i src, __mmask16 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtsepi32_epi16(__mmask16 k, __m512i a);
TROVEC_API __m256i _mm512_mask_cvtusepi32_epi16(__m256i src, __mmask16 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtusepi32_epi16(__mmask16 k, __m512i a);
TROVEC_API __m128i _mm512_mask_cvtsepi32_epi8(__m128i src, __mmask16 k, __m512i a);
TROVEC_API __m128i _mm512_maskz_cvtsepi32_epi8(__mmask16 k, __m512i a);
TROVEC_API __m128i _mm512_mask_cvtusepi32_epi8(__m128i src, __mmask16 k, __m512i a);
TROVEC_API __m128i _mm512_maskz_cvtusepi32_epi8(__mmask16 k, __m512i a);
TROVEC_API __m256i _mm512_mask_cvtsepi64_epi32(__m256i src, __mmask8 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtsepi64_epi32(__mmask8 k, __m512i a);
TROVEC_API __m256i _mm512_mask_cvtusepi64_epi32(__m256i src, __mmask8 k, __m512i a);
TROVEC_API __m256i _mm512_maskz_cvtusepi64_epi32(__mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_mask_cvtsepi64_epi16(__m128i src, __mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_maskz_cvtsepi64_epi16(__mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_mask_cvtusepi64_epi16(__m128i src, __mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_maskz_cvtusepi64_epi16(__mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_mask_cvtsepi64_epi8(__m128i src, __mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_maskz_cvtsepi64_epi8(__mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_mask_cvtusepi64_epi8(__m128i src, __mmask8 k, __m512i a);
TROVEC_API __m128i _mm512_maskz_cvtusepi64_epi8(__mmask8 k, __m512i a);
TROVEC_API void _mm512_mask_cvtsepi16_storeu_epi8(void *base_addr, __mmask32 k, __m512i a);
TROVEC_API void _mm512_mask_cvtusepi16_storeu_epi8(void *base_addr, __mmask32 k, __m512i a);
TROVEC_API void _mm512_mask_cvtsepi32_storeu_epi16(void *base_addr, __mmask16 k, __m512i a);
TROVEC_API void _mm512_mask_cvtusepi32_storeu_epi16(void *base_addr, __mmask16 k, __m512i a);
TROVEC_API void _mm512_mask_cvtsepi32_storeu_epi8(void *base_addr, __mmask16 k, __m512i a);
TROVEC_API void _mm512_mask_cvtusepi32_storeu_epi8(void *base_addr, __mmask16 k, __m512i a);
TROVEC_API void _mm512_mask_cvtsepi64_storeu_epi32(void *base_addr, __mmask8 k, __m512i a);
TROVEC_API void _mm512_mask_cvtusepi64_storeu_epi32(void *base_addr, __mmask8 k, __m512i a);
TROVEC_API void _mm512_mask_cvtsepi64_storeu_epi16(void *base_addr, __mmask8 k, __m512i a);
TROVEC_API void _mm512_mask_cvtusepi64_storeu_epi16(void *base_addr, __mmask8 k, __m512i a);
TROVEC_API void _mm512_mask_cvtsepi64_storeu_epi8(void *base_addr, __mmask8 k, __m512i a);
TROVEC_API void _mm512_mask_cvtusepi64_storeu_epi8(void *base_addr, __mmask8 k, __m512i a);
TROVEC_API __m512i _mm512_mask_packs_epi16(__m512i src, __mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_packs_epi16(__mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_packs_epi32(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_packs_epi32(__mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_packus_epi16(__m512i src, __mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_packus_epi16(__mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_packus_epi32(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_packus_epi32(__mmask32 k, __m512i a, __m512i b);

#endif
