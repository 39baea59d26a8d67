/* Masked 128-bit conversions: integers to and from floating point, between
 * single, double and half precision (packed, scalar, with rounding
 * arguments), zero and sign extension, truncating and saturating
 * narrowing, and the converting stores; and the 64-bit integer to double
 * conversion with a rounding argument. Arguments in x86 order. */
#ifndef TROVEC_FAM_MASKCONV128_H
#define TROVEC_FAM_MASKCONV128_H

/* The conversion rounds in the current rounding mode. Integers above 2^24 may not be exact in
   float: 16777217 becomes 16777216 under round-to-nearest. */
TROVEC_API __m128 _mm_mask_cvtepi32_ps(__m128 src, __mmask8 k, __m128i a);
TROVEC_API __m128 _mm_maskz_cvtepi32_ps(__mmask8 k, __m128i a);
/* Only the low two 32-bit lanes of a are read, producing two doubles, and only bits 0 and 1 of k
   matter. Every int32 fits exactly in a double, so no rounding occurs. */
TROVEC_API __m128d _mm_mask_cvtepi32_pd(__m128d src, __mmask8 k, __m128i a);
TROVEC_API __m128d _mm_maskz_cvtepi32_pd(__mmask8 k, __m128i a);
/* Two signed 64-bit lanes become two doubles. Values beyond 2^53 in magnitude may round, for
   example 2^53 + 1. */
TROVEC_API __m128d _mm_mask_cvtepi64_pd(__m128d src, __mmask8 k, __m128i a);
TROVEC_API __m128d _mm_maskz_cvtepi64_pd(__mmask8 k, __m128i a);
/* Two 64-bit integers give two floats in lanes 0 and 1. Lanes 2 and 3 of the result are zeroed,
   not merged from src. */
TROVEC_API __m128 _mm_mask_cvtepi64_ps(__m128 src, __mmask8 k, __m128i a);
TROVEC_API __m128 _mm_maskz_cvtepi64_ps(__mmask8 k, __m128i a);
/* The source is read as unsigned, so a lane holding 0xFFFFFFFF becomes 4294967295.0, not -1.0. */
TROVEC_API __m128d _mm_mask_cvtepu32_pd(__m128d src, __mmask8 k, __m128i a);
TROVEC_API __m128d _mm_maskz_cvtepu32_pd(__mmask8 k, __m128i a);
/* Unsigned 64-bit sources, so 0xFFFFFFFFFFFFFFFF becomes about 1.8e19 after rounding, not -1.0. */
TROVEC_API __m128d _mm_mask_cvtepu64_pd(__m128d src, __mmask8 k, __m128i a);
TROVEC_API __m128d _mm_maskz_cvtepu64_pd(__mmask8 k, __m128i a);
TROVEC_API __m128 _mm_mask_cvtepu64_ps(__m128 src, __mmask8 k, __m128i a);
TROVEC_API __m128 _mm_maskz_cvtepu64_ps(__mmask8 k, __m128i a);

/* Each float is rounded in the current mode; under round-to-nearest-even, 2.5 gives 2 and 3.5
   gives 4. NaN and values out of int32 range give the x86 integer indefinite value, 0x80000000. */
TROVEC_API __m128i _mm_mask_cvtps_epi32(__m128i src, __mmask8 k, __m128 a);
TROVEC_API __m128i _mm_maskz_cvtps_epi32(__mmask8 k, __m128 a);
/* Unsigned target: negative inputs that round to below zero, values of 2^32 and above, and NaN
   give 0xFFFFFFFF. */
TROVEC_API __m128i _mm_mask_cvtps_epu32(__m128i src, __mmask8 k, __m128 a);
TROVEC_API __m128i _mm_maskz_cvtps_epu32(__mmask8 k, __m128 a);
/* Two doubles become two int32 in the low 64 bits. The high 64 bits of the result are zero, and
   only bits 0 and 1 of k count. */
TROVEC_API __m128i _mm_mask_cvtpd_epi32(__m128i src, __mmask8 k, __m128d a);
TROVEC_API __m128i _mm_maskz_cvtpd_epi32(__mmask8 k, __m128d a);
TROVEC_API __m128i _mm_mask_cvtpd_epu32(__m128i src, __mmask8 k, __m128d a);
TROVEC_API __m128i _mm_maskz_cvtpd_epu32(__mmask8 k, __m128d a);
/* Two doubles become two 64-bit integers. Out-of-range inputs and NaN give 0x8000000000000000 for
   the signed form and all ones for the unsigned one. */
TROVEC_API __m128i _mm_mask_cvtpd_epi64(__m128i src, __mmask8 k, __m128d a);
TROVEC_API __m128i _mm_maskz_cvtpd_epi64(__mmask8 k, __m128d a);
TROVEC_API __m128i _mm_mask_cvtpd_epu64(__m128i src, __mmask8 k, __m128d a);
TROVEC_API __m128i _mm_maskz_cvtpd_epu64(__mmask8 k, __m128d a);
/* Only the low two floats of a are read, each widened to a 64-bit integer. */
TROVEC_API __m128i _mm_mask_cvtps_epi64(__m128i src, __mmask8 k, __m128 a);
TROVEC_API __m128i _mm_maskz_cvtps_epi64(__mmask8 k, __m128 a);
TROVEC_API __m128i _mm_mask_cvtps_epu64(__m128i src, __mmask8 k, __m128 a);
TROVEC_API __m128i _mm_maskz_cvtps_epu64(__mmask8 k, __m128 a);
/* The cvtt forms truncate toward zero whatever the rounding mode: 2.7 gives 2 and -2.7 gives -2.
   Out-of-range inputs are handled as in the rounding forms. */
TROVEC_API __m128i _mm_mask_cvttps_epi32(__m128i src, __mmask8 k, __m128 a);
TROVEC_API __m128i _mm_maskz_cvttps_epi32(__mmask8 k, __m128 a);
TROVEC_API __m128i _mm_mask_cvttps_epu32(__m128i src, __mmask8 k, __m128 a);
TROVEC_API __m128i _mm_maskz_cvttps_epu32(__mmask8 k, __m128 a);
/* As with cvtpd_epi32, the two results fill the low 64 bits and the high half is zero. */
TROVEC_API __m128i _mm_mask_cvttpd_epi32(__m128i src, __mmask8 k, __m128d a);
TROVEC_API __m128i _mm_maskz_cvttpd_epi32(__mmask8 k, __m128d a);
TROVEC_API __m128i _mm_mask_cvttpd_epu32(__m128i src, __mmask8 k, __m128d a);
TROVEC_API __m128i _mm_maskz_cvttpd_epu32(__mmask8 k, __m128d a);
TROVEC_API __m128i _mm_mask_cvttpd_epi64(__m128i src, __mmask8 k, __m128d a);
TROVEC_API __m128i _mm_maskz_cvttpd_epi64(__mmask8 k, __m128d a);
TROVEC_API __m128i _mm_mask_cvttpd_epu64(__m128i src, __mmask8 k, __m128d a);
TROVEC_API __m128i _mm_maskz_cvttpd_epu64(__mmask8 k, __m128d a);
TROVEC_API __m128i _mm_mask_cvttps_epi64(__m128i src, __mmask8 k, __m128 a);
TROVEC_API __m128i _mm_maskz_cvttps_epi64(__mmask8 k, __m128 a);
TROVEC_API __m128i _mm_mask_cvttps_epu64(__m128i src, __mmask8 k, __m128 a);
TROVEC_API __m128i _mm_maskz_cvttps_epu64(__mmask8 k, __m128 a);

/* Two doubles narrow to two floats in lanes 0 and 1, with lanes 2 and 3 zero. A double beyond
   float range becomes infinity, for example 1e300. */
TROVEC_API __m128 _mm_mask_cvtpd_ps(__m128 src, __mmask8 k, __m128d a);
TROVEC_API __m128 _mm_maskz_cvtpd_ps(__mmask8 k, __m128d a);
/* Lane 0 is b0 narrowed to float when bit 0 of k is set, and src0 (or 0 for maskz) otherwise.
   Lanes 1 to 3 come from a. */
TROVEC_API __m128 _mm_mask_cvtsd_ss(__m128 src, __mmask8 k, __m128 a, __m128d b);
TROVEC_API __m128 _mm_maskz_cvtsd_ss(__mmask8 k, __m128 a, __m128d b);
/* Lane 0 is b0 widened to double, which is exact; lane 1 always comes from a. */
TROVEC_API __m128d _mm_mask_cvtss_sd(__m128d src, __mmask8 k, __m128d a, __m128 b);
TROVEC_API __m128d _mm_maskz_cvtss_sd(__mmask8 k, __m128d a, __m128 b);
/* The narrowing uses the mode given by rounding instead of the current mode. So 1 + 2^-30, which
   float cannot hold, becomes 1.0 under round-down and 1 + 2^-23 under round-up. */
TROVEC_API __m128 _mm_mask_cvt_roundsd_ss(__m128 src, __mmask8 k, __m128 a, __m128d b, int rounding);
TROVEC_API __m128 _mm_maskz_cvt_roundsd_ss(__mmask8 k, __m128 a, __m128d b, int rounding);
/* Widening float to double is exact, so sae can only ask to suppress exceptions; it cannot change
   the value. */
TROVEC_API __m128d _mm_mask_cvt_roundss_sd(__m128d src, __mmask8 k, __m128d a, __m128 b, int sae);
TROVEC_API __m128d _mm_maskz_cvt_roundss_sd(__mmask8 k, __m128d a, __m128 b, int sae);
/* There is no mask: lane 0 is b converted with the given rounding and lane 1 is a1. For example, b
   = 2^53 + 1 gives 2^53 when rounding down and 2^53 + 2 when rounding up. */
TROVEC_API __m128d _mm_cvt_roundi64_sd(__m128d a, long long b, int rounding);

/* Four floats become four half-precision values in the low 64 bits, with the high 64 bits zero.
   imm8 selects the rounding, and only bits 0 to 3 of k matter. 70000.0 exceeds the largest half,
   65504, so it becomes infinity under round-to-nearest. */
TROVEC_API __m128i _mm_mask_cvtps_ph(__m128i src, __mmask8 k, __m128 a, int imm8);
TROVEC_API __m128i _mm_maskz_cvtps_ph(__mmask8 k, __m128 a, int imm8);
TROVEC_API __m128i _mm_mask_cvt_roundps_ph(__m128i src, __mmask8 k, __m128 a, int rounding);
TROVEC_API __m128i _mm_maskz_cvt_roundps_ph(__mmask8 k, __m128 a, int rounding);
/* The low four 16-bit lanes of a are read as half-precision and widened exactly to float. */
TROVEC_API __m128 _mm_mask_cvtph_ps(__m128 src, __mmask8 k, __m128i a);
TROVEC_API __m128 _mm_maskz_cvtph_ps(__mmask8 k, __m128i a);

/* The low eight bytes are zero-extended into eight 16-bit lanes, so 0xFF becomes 255. All eight
   bits of k are used. */
TROVEC_API __m128i _mm_mask_cvtepu8_epi16(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepu8_epi16(__mmask8 k, __m128i a);
/* Only the low four bytes are read (two for the epi64 form below), and only as many bits of k as
   there are output lanes count. */
TROVEC_API __m128i _mm_mask_cvtepu8_epi32(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepu8_epi32(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtepu8_epi64(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepu8_epi64(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtepu16_epi32(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepu16_epi32(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtepu16_epi64(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepu16_epi64(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtepu32_epi64(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepu32_epi64(__mmask8 k, __m128i a);
/* Truncation keeps the low byte of each lane, so 0x1FF becomes 0xFF. The four bytes land in the
   low 32 bits and the rest of the result is zero. */
TROVEC_API __m128i _mm_mask_cvtepi32_epi8(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepi32_epi8(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtepi64_epi8(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepi64_epi8(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtepi64_epi16(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepi64_epi16(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtepi64_epi32(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepi64_epi32(__mmask8 k, __m128i a);
/* Signed saturation clamps to the int8 range: 300 becomes 127 and -300 becomes -128. The eight
   bytes fill the low 64 bits. */
TROVEC_API __m128i _mm_mask_cvtsepi16_epi8(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtsepi16_epi8(__mmask8 k, __m128i a);
/* Unsigned saturation reads the source lanes as unsigned: 300 becomes 255, and 0xFFFF (65535, not
   -1) also becomes 255. */
TROVEC_API __m128i _mm_mask_cvtusepi16_epi8(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtusepi16_epi8(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtsepi32_epi16(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtsepi32_epi16(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtusepi32_epi16(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtusepi32_epi16(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtsepi32_epi8(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtsepi32_epi8(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtusepi32_epi8(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtusepi32_epi8(__mmask8 k, __m128i a);
/* The 64-bit forms have two source lanes, so only bits 0 and 1 of k count, and everything above
   the two narrow results is zero. */
TROVEC_API __m128i _mm_mask_cvtsepi64_epi32(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtsepi64_epi32(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtusepi64_epi32(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtusepi64_epi32(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtsepi64_epi16(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtsepi64_epi16(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtusepi64_epi16(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtusepi64_epi16(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtsepi64_epi8(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtsepi64_epi8(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_mask_cvtusepi64_epi8(__m128i src, __mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtusepi64_epi8(__mmask8 k, __m128i a);
/* Sign extension copies bit 7 upward, so byte 0x80 becomes -128 and 0x7F becomes 127. */
TROVEC_API __m128i _mm_maskz_cvtepi8_epi32(__mmask8 k, __m128i a);
TROVEC_API __m128i _mm_maskz_cvtepi8_epi64(__mmask8 k, __m128i a);

/* The converting stores narrow each selected lane with saturation and write just that narrow
   element at base_addr + i times its width. Unselected positions are left untouched, and k = 0
   writes nothing. For example, cvtsepi32_storeu_epi16 with k = 0x3 writes 4 bytes. */
TROVEC_API void _mm_mask_cvtsepi16_storeu_epi8(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtusepi16_storeu_epi8(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtsepi32_storeu_epi16(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtusepi32_storeu_epi16(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtsepi32_storeu_epi8(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtusepi32_storeu_epi8(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtsepi64_storeu_epi32(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtusepi64_storeu_epi32(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtsepi64_storeu_epi16(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtusepi64_storeu_epi16(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtsepi64_storeu_epi8(void *base_addr, __mmask8 k, __m128i a);
TROVEC_API void _mm_mask_cvtusepi64_storeu_epi8(void *base_addr, __mmask8 k, __m128i a);
/* This store truncates rather than saturates, and writes at most two bytes, one per 64-bit lane. */
TROVEC_API void _mm_mask_cvtepi64_storeu_epi8(void *base_addr, __mmask8 k, __m128i a);

#endif
