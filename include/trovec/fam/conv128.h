/* Unmasked 128-bit and 64-bit conversions: scalar moves, integer widening
 * and narrowing, integer to floating point, between floating-point
 * formats, and floating point to integer. */
#ifndef TROVEC_FAM_CONV128_H
#define TROVEC_FAM_CONV128_H

/* Declares unmasked conversions in these groups: lane-0 moves, sign and zero widening, truncating
   narrowing, integer to floating point, changes between floating-point formats including half
   precision, and floating point to integer. Several pairs share one signature under two names,
   such as _mm_cvtss_si32 and _mm_cvt_ss2si. The cvt forms that produce integers round by the mode
   set through _MM_SET_ROUNDING_MODE, and so do inexact integer-to-float conversions. Callers that
   need a fixed rounding must set it first. */
TROVEC_API __m128i _mm_cvtsi32_si128(int a);
TROVEC_API __m128i _mm_cvtsi64_si128(long long a);
TROVEC_API __m128i _mm_cvtsi64x_si128(long long a);
/* Reads lane 0 only; _mm_cvtsi32_si128 goes the other way and zeroes lanes 1 to 3. */
TROVEC_API int _mm_cvtsi128_si32(__m128i a);
TROVEC_API long long _mm_cvtsi128_si64(__m128i a);
TROVEC_API long long _mm_cvtsi128_si64x(__m128i a);
TROVEC_API float _mm_cvtss_f32(__m128 a);
TROVEC_API double _mm_cvtsd_f64(__m128d a);

/* Widening reads only the low lanes that fit the result: _mm_cvtepi8_epi32 uses bytes 0 to 3, and
   a byte 0xFF becomes -1 there but 255 in _mm_cvtepu8_epi32. */
TROVEC_API __m128i _mm_cvtepi8_epi16(__m128i a);
TROVEC_API __m128i _mm_cvtepi8_epi32(__m128i a);
TROVEC_API __m128i _mm_cvtepi8_epi64(__m128i a);
TROVEC_API __m128i _mm_cvtepi16_epi32(__m128i a);
TROVEC_API __m128i _mm_cvtepi16_epi64(__m128i a);
TROVEC_API __m128i _mm_cvtepi32_epi64(__m128i a);
TROVEC_API __m128i _mm_cvtepu8_epi16(__m128i a);
TROVEC_API __m128i _mm_cvtepu8_epi32(__m128i a);
TROVEC_API __m128i _mm_cvtepu8_epi64(__m128i a);
TROVEC_API __m128i _mm_cvtepu16_epi32(__m128i a);
TROVEC_API __m128i _mm_cvtepu16_epi64(__m128i a);
TROVEC_API __m128i _mm_cvtepu32_epi64(__m128i a);
/* Narrowing keeps each lane's low bits without saturation, so 0x1234 becomes 0x34, and it zeroes
   the bytes above the packed result. */
TROVEC_API __m128i _mm_cvtepi16_epi8(__m128i a);
TROVEC_API __m128i _mm_cvtepi32_epi16(__m128i a);
TROVEC_API __m128i _mm_cvtepi64_epi32(__m128i a);
TROVEC_API __m128i _mm_cvtepi32_epi8(__m128i a);
TROVEC_API __m128i _mm_cvtepi64_epi16(__m128i a);
TROVEC_API __m128i _mm_cvtepi64_epi8(__m128i a);

TROVEC_API __m128 _mm_cvtepi32_ps(__m128i a);
TROVEC_API __m128d _mm_cvtepi32_pd(__m128i a);
TROVEC_API __m128d _mm_cvtepi64_pd(__m128i a);
TROVEC_API __m128 _mm_cvtepi64_ps(__m128i a);
/* The scalar forms replace lane 0 of a with the converted b and keep a's other lanes. */
TROVEC_API __m128 _mm_cvtsi32_ss(__m128 a, int b);
TROVEC_API __m128 _mm_cvt_si2ss(__m128 a, int b);
TROVEC_API __m128 _mm_cvtsi64_ss(__m128 a, long long b);
TROVEC_API __m128d _mm_cvtsi32_sd(__m128d a, int b);
TROVEC_API __m128d _mm_cvtsi64_sd(__m128d a, long long b);
TROVEC_API __m128d _mm_cvtsi64x_sd(__m128d a, long long b);
TROVEC_API __m128 _mm_cvtpi32_ps(__m128 a, __m64 b);
TROVEC_API __m128 _mm_cvt_pi2ps(__m128 a, __m64 b);
TROVEC_API __m128 _mm_cvtpi32x2_ps(__m64 a, __m64 b);
TROVEC_API __m128 _mm_cvtpi16_ps(__m64 a);
TROVEC_API __m128 _mm_cvtpu16_ps(__m64 a);
TROVEC_API __m128 _mm_cvtpi8_ps(__m64 a);
TROVEC_API __m128 _mm_cvtpu8_ps(__m64 a);
TROVEC_API __m128d _mm_cvtpi32_pd(__m64 a);

TROVEC_API __m128d _mm_cvtps_pd(__m128 a);
TROVEC_API __m128 _mm_cvtpd_ps(__m128d a);
TROVEC_API __m128d _mm_cvtss_sd(__m128d a, __m128 b);
TROVEC_API __m128 _mm_cvtsd_ss(__m128 a, __m128d b);
/* When bit 2 of rounding is set, _mm_cvtps_ph uses the control-word mode instead of the mode in
   the low bits. */
TROVEC_API __m128 _mm_cvtph_ps(__m128i a);
TROVEC_API __m128i _mm_cvtps_ph(__m128 a, int rounding);
TROVEC_API float _cvtsh_ss(unsigned short a);
TROVEC_API unsigned short _cvtss_sh(float a, int rounding);

/* With round-to-nearest, 2.5 gives 2 and 3.5 gives 4; NaN or out-of-range input gives 0x80000000
   for 32-bit results. */
TROVEC_API __m128i _mm_cvtps_epi32(__m128 a);
TROVEC_API __m128i _mm_cvtpd_epi32(__m128d a);
TROVEC_API __m64 _mm_cvtpd_pi32(__m128d a);
TROVEC_API __m64 _mm_cvt_ps2pi(__m128 a);
TROVEC_API __m64 _mm_cvtps_pi32(__m128 a);
TROVEC_API int _mm_cvtss_si32(__m128 a);
TROVEC_API int _mm_cvt_ss2si(__m128 a);
TROVEC_API long long _mm_cvtss_si64(__m128 a);
TROVEC_API int _mm_cvtsd_si32(__m128d a);
TROVEC_API long long _mm_cvtsd_si64(__m128d a);
TROVEC_API long long _mm_cvtsd_si64x(__m128d a);
TROVEC_API __m64 _mm_cvtps_pi16(__m128 a);
TROVEC_API __m64 _mm_cvtps_pi8(__m128 a);
/* The cvtt forms ignore the rounding mode and truncate toward zero, so -2.7 gives -2. */
TROVEC_API __m128i _mm_cvttps_epi32(__m128 a);
TROVEC_API __m128i _mm_cvttpd_epi32(__m128d a);
TROVEC_API __m64 _mm_cvttpd_pi32(__m128d a);
TROVEC_API __m64 _mm_cvtt_ps2pi(__m128 a);
TROVEC_API __m64 _mm_cvttps_pi32(__m128 a);
TROVEC_API int _mm_cvttss_si32(__m128 a);
TROVEC_API int _mm_cvtt_ss2si(__m128 a);
TROVEC_API long long _mm_cvttss_si64(__m128 a);
TROVEC_API int _mm_cvttsd_si32(__m128d a);
TROVEC_API long long _mm_cvttsd_si64(__m128d a);
TROVEC_API long long _mm_cvttsd_si64x(__m128d a);

/* Conversions of the 128-bit AVX-512 set that the ones above build on. */
TROVEC_API __m128i _mm_cvtpd_epi64(__m128d a);
TROVEC_API int _mm_cvtsd_i32(__m128d a);

#endif
