/* 256-bit intrinsics that have only a NEON form (on two 128-bit halves);
 * both libraries export them. */
#ifndef TROVEC_FAM_AVX256_NEON_H
#define TROVEC_FAM_AVX256_NEON_H

/* For each 128-bit lane, imm shuffles the four 32-bit blocks of b, then absolute differences of
   unsigned bytes are summed between four-byte groups of a and sliding four-byte windows of the
   shuffled b, giving sixteen 16-bit sums in all. */
TROVEC_API __m256i _mm256_dbsad_epu8(__m256i a, __m256i b, int imm);
/* Per 128-bit lane, a sits above b, the 32-byte pair shifts right by imm bytes and the low 16
   bytes are kept. With imm 4, result bytes 0 to 11 are b's bytes 4 to 15 and bytes 12 to 15 are
   a's bytes 0 to 3. Byte i takes that result where bit i of k is set, otherwise src. */
TROVEC_API __m256i _mm256_mask_alignr_epi8(__m256i src, __mmask32 k, __m256i a, __m256i b, int imm);
TROVEC_API __m256i _mm256_maskz_alignr_epi8(__mmask32 k, __m256i a, __m256i b, int imm);

/* The low 128 bits come from loaddr and the high 128 from hiaddr; neither pointer needs alignment
   and each supplies 16 bytes. */
TROVEC_API __m256 _mm256_loadu2_m128(float const *hiaddr, float const *loaddr);
TROVEC_API __m256d _mm256_loadu2_m128d(double const *hiaddr, double const *loaddr);
TROVEC_API __m256i _mm256_loadu2_m128i(__m128i_u const *hiaddr, __m128i_u const *loaddr);
/* The low 128 bits of a go to loaddr and the high 128 to hiaddr, 16 unaligned bytes each. */
TROVEC_API void _mm256_storeu2_m128(float *hiaddr, float *loaddr, __m256 a);
TROVEC_API void _mm256_storeu2_m128d(double *hiaddr, double *loaddr, __m256d a);
TROVEC_API void _mm256_storeu2_m128i(__m128i_u *hiaddr, __m128i_u *loaddr, __m256i a);
/* Expand: a's lowest elements, in order, go to the lanes whose k bit is set, and clear lanes keep
   src. For epi32 with k 0b0101, lane 0 gets a[0], lane 2 gets a[1], and lanes 1 and 3 keep src. */
TROVEC_API __m256i _mm256_mask_expand_epi8(__m256i src, __mmask32 k, __m256i a);
/* The expand-load forms read as many consecutive elements from p as k has set bits, unaligned, and
   spread them the same way. */
TROVEC_API __m256i _mm256_mask_expandloadu_epi8(__m256i src, __mmask32 k, void const *p);
TROVEC_API __m256i _mm256_mask_expand_epi16(__m256i src, __mmask16 k, __m256i a);
TROVEC_API __m256i _mm256_mask_expandloadu_epi16(__m256i src, __mmask16 k, void const *p);
TROVEC_API __m256i _mm256_mask_expand_epi32(__m256i src, __mmask8 k, __m256i a);
TROVEC_API __m256i _mm256_mask_expandloadu_epi32(__m256i src, __mmask8 k, void const *p);
TROVEC_API __m256i _mm256_mask_expand_epi64(__m256i src, __mmask8 k, __m256i a);
TROVEC_API __m256i _mm256_mask_expandloadu_epi64(__m256i src, __mmask8 k, void const *p);
TROVEC_API __m256 _mm256_mask_expand_ps(__m256 src, __mmask8 k, __m256 a);
TROVEC_API __m256 _mm256_mask_expandloadu_ps(__m256 src, __mmask8 k, void const *p);
TROVEC_API __m256d _mm256_mask_expand_pd(__m256d src, __mmask8 k, __m256d a);
TROVEC_API __m256d _mm256_mask_expandloadu_pd(__m256d src, __mmask8 k, void const *p);
/* Writes the bytes of a whose k bit is set, in lane order, to consecutive bytes from p: k 0b1001
   puts byte 0 at p[0] and byte 3 at p[1]. */
TROVEC_API void _mm256_mask_compressstoreu_epi8(void *p, __mmask32 k, __m256i a);
/* Returns a with one element replaced by the low bits of i; index picks a 16-bit element from 0 to
   15 here, a byte from 0 to 31 in the byte form. */
TROVEC_API __m256i _mm256_insert_epi16(__m256i a, int i, int index);
TROVEC_API __m256i _mm256_insert_epi8(__m256i a, int i, int index);
/* The low two 32-bit elements of a repeat across all eight lanes, then lanes whose k bit is clear
   are zeroed; the 128-bit forms below repeat a in both halves the same way. */
TROVEC_API __m256i _mm256_maskz_broadcast_i32x2(__mmask8 k, __m128i a);
TROVEC_API __m256 _mm256_maskz_broadcast_f32x4(__mmask8 k, __m128 a);
TROVEC_API __m256i _mm256_maskz_broadcast_i32x4(__mmask8 k, __m128i a);
TROVEC_API __m256d _mm256_maskz_broadcast_f64x2(__mmask8 k, __m128d a);
TROVEC_API __m256i _mm256_maskz_broadcast_i64x2(__mmask8 k, __m128i a);
TROVEC_API __m256i _mm256_zextsi128_si256(__m128i a);
TROVEC_API __m256 _mm256_zextps128_ps256(__m128 a);
TROVEC_API __m256d _mm256_zextpd128_pd256(__m128d a);
TROVEC_API void _mm256_zeroall(void);

/* Conversions with no SVE form. */
TROVEC_API __m256i _mm256_mask_cvtepi8_epi16(__m256i src, __mmask16 k, __m128i a);
/* Lane i takes element i of a sign-extended where bit i of k is set, otherwise src; a byte 0xFF
   becomes -1 in the wider lane. */
TROVEC_API __m256i _mm256_mask_cvtepi8_epi32(__m256i src, __mmask8 k, __m128i a);
TROVEC_API __m256i _mm256_mask_cvtepi16_epi32(__m256i src, __mmask8 k, __m128i a);
TROVEC_API __m256i _mm256_maskz_cvtepi16_epi32(__mmask8 k, __m128i a);
TROVEC_API __m256i _mm256_mask_cvtepi32_epi64(__m256i src, __mmask8 k, __m128i a);
TROVEC_API __m256i _mm256_maskz_cvtepi32_epi64(__mmask8 k, __m128i a);
/* The low four bytes of a are zero-extended into four 64-bit lanes, so byte 0xFF becomes 255. */
TROVEC_API __m256i _mm256_cvtepu8_epi64(__m128i a);
/* Narrowing keeps only the low bits of each element, without saturation: 16-bit 0x0180 becomes
   byte 0x80. The results fill the 128-bit return, lane by lane under k. */
TROVEC_API __m128i _mm256_mask_cvtepi16_epi8(__m128i src, __mmask16 k, __m256i a);
TROVEC_API __m128i _mm256_maskz_cvtepi16_epi8(__mmask16 k, __m256i a);
TROVEC_API __m128i _mm256_mask_cvtepi32_epi16(__m128i src, __mmask8 k, __m256i a);
TROVEC_API __m128i _mm256_maskz_cvtepi32_epi16(__mmask8 k, __m256i a);
TROVEC_API __m256 _mm256_mask_cvtepi32_ps(__m256 src, __mmask8 k, __m256i a);
TROVEC_API __m256 _mm256_cvtph_ps(__m128i a);
/* Floats narrow to half precision under the rounding argument; lanes whose k bit is clear keep
   src's 16-bit element. */
TROVEC_API __m128i _mm256_mask_cvt_roundps_ph(__m128i src, __mmask8 k, __m256 a, int rounding);

/* Classification under a write mask, and the sign-bit flag test by its
 * NEON name (libtrovec exports the SVE form as _mm256_testnzc_pd). */
TROVEC_API __mmask8 _mm256_mask_fpclass_ps_mask(__mmask8 k, __m256 a, int imm);
/* Each set bit of imm selects a class of value; result bit i is set only where bit i of k is set
   and lane i is in a selected class, so k 0 always gives 0. */
TROVEC_API __mmask8 _mm256_mask_fpclass_pd_mask(__mmask8 k, __m256d a, int imm);
/* Looks only at sign bits: returns 1 when some lane has the sign bit set in both a and b and some
   lane has it set in b but clear in a, otherwise 0. */
TROVEC_API int _mm256_testnzc_pd_neon(__m256d a, __m256d b); /* the library's own */

/* Single-precision mantissa and the unmasked reciprocal estimates. */
TROVEC_API __m256 _mm256_getmant_ps(__m256 a, int interv, int sc);
TROVEC_API __m256 _mm256_rcp_ps(__m256 a);
TROVEC_API __m256 _mm256_rsqrt_ps(__m256 a);
/* The 14-bit forms are estimates with relative error below 2 to the minus 14, not correctly
   rounded results. */
TROVEC_API __m256 _mm256_rcp14_ps(__m256 a);
TROVEC_API __m256d _mm256_rcp14_pd(__m256d a);

/* Integer and bitwise forms without an SVE form: OR and XOR under a mask,
 * the plain 32-bit OR, the zero-masked unsigned 16-bit saturating sum,
 * sliding-window sums, and the division and remainder forms (a zero
 * divisor and the minimum divided by -1 have defined results: see
 * fam/intdiv128.h, whose 128-bit forms each half follows). */
TROVEC_API __m256i _mm256_or_epi32(__m256i a, __m256i b);
/* Lane i is a OR b where bit i of k is set, otherwise src, or zero in the maskz forms; with k 0x03
   only lanes 0 and 1 are computed. On floats the bit patterns are combined, not values. */
TROVEC_API __m256i _mm256_mask_or_epi32(__m256i src, __mmask8 k, __m256i a, __m256i b);
TROVEC_API __m256i _mm256_maskz_or_epi32(__mmask8 k, __m256i a, __m256i b);
TROVEC_API __m256i _mm256_mask_or_epi64(__m256i src, __mmask8 k, __m256i a, __m256i b);
TROVEC_API __m256i _mm256_maskz_or_epi64(__mmask8 k, __m256i a, __m256i b);
TROVEC_API __m256 _mm256_mask_or_ps(__m256 src, __mmask8 k, __m256 a, __m256 b);
TROVEC_API __m256 _mm256_maskz_or_ps(__mmask8 k, __m256 a, __m256 b);
TROVEC_API __m256d _mm256_mask_or_pd(__m256d src, __mmask8 k, __m256d a, __m256d b);
TROVEC_API __m256d _mm256_maskz_or_pd(__mmask8 k, __m256d a, __m256d b);
TROVEC_API __m256i _mm256_mask_xor_epi32(__m256i src, __mmask8 k, __m256i a, __m256i b);
TROVEC_API __m256i _mm256_maskz_xor_epi32(__mmask8 k, __m256i a, __m256i b);
TROVEC_API __m256i _mm256_mask_xor_epi64(__m256i src, __mmask8 k, __m256i a, __m256i b);
TROVEC_API __m256i _mm256_maskz_xor_epi64(__mmask8 k, __m256i a, __m256i b);
TROVEC_API __m256 _mm256_mask_xor_ps(__m256 src, __mmask8 k, __m256 a, __m256 b);
TROVEC_API __m256 _mm256_maskz_xor_ps(__mmask8 k, __m256 a, __m256 b);
TROVEC_API __m256d _mm256_mask_xor_pd(__m256d src, __mmask8 k, __m256d a, __m256d b);
TROVEC_API __m256d _mm256_maskz_xor_pd(__mmask8 k, __m256d a, __m256d b);
/* Saturates instead of wrapping: 0xFFF0 plus 0x0020 gives 0xFFFF, not 0x0010. */
TROVEC_API __m256i _mm256_maskz_adds_epu16(__mmask16 k, __m256i a, __m256i b);
/* Per 128-bit lane, eight 16-bit sums of absolute differences between four-byte groups of a at
   successive offsets and one four-byte group of b; imm's low three bits set the offsets for the
   low lane, the next three for the high lane. */
TROVEC_API __m256i _mm256_mpsadbw_epu8(__m256i a, __m256i b, const int imm);
/* Quotients truncate toward zero, so -7 divided by 2 gives -3; udiv reads the lanes as unsigned. */
TROVEC_API __m256i _mm256_idiv_epi32(__m256i a, __m256i b);
TROVEC_API __m256i _mm256_udiv_epi32(__m256i a, __m256i b);
/* Remainders pair with the truncating quotient, a being quotient times b plus remainder: 17 rem 5
   is 2 and -7 rem 2 is -1. */
TROVEC_API __m256i _mm256_rem_epi8(__m256i a, __m256i b);
TROVEC_API __m256i _mm256_rem_epu8(__m256i a, __m256i b);
TROVEC_API __m256i _mm256_rem_epi16(__m256i a, __m256i b);
TROVEC_API __m256i _mm256_rem_epu16(__m256i a, __m256i b);
TROVEC_API __m256i _mm256_rem_epi32(__m256i a, __m256i b);
TROVEC_API __m256i _mm256_rem_epu32(__m256i a, __m256i b);
TROVEC_API __m256i _mm256_rem_epi64(__m256i a, __m256i b);
TROVEC_API __m256i _mm256_rem_epu64(__m256i a, __m256i b);
TROVEC_API __m256i _mm256_irem_epi32(__m256i a, __m256i b);
TROVEC_API __m256i _mm256_urem_epi32(__m256i a, __m256i b);
/* Returns the quotients and writes the remainders to *mem_addr, which must hold a full 256-bit
   vector. */
TROVEC_API __m256i _mm256_idivrem_epi32(__m256i *mem_addr, __m256i a, __m256i b);
TROVEC_API __m256i _mm256_udivrem_epi32(__m256i *mem_addr, __m256i a, __m256i b);

/* Masked 128-bit extracts and two-way intersection masks. */
TROVEC_API __m128 _mm256_mask_extractf32x4_ps(__m128 src, __mmask8 k, __m256 a, int imm);
/* imm bit 0 picks the low or high 128-bit half of a; the 32-bit forms use only k's low four bits
   and the 64-bit forms its low two, src filling clear lanes. */
TROVEC_API __m128i _mm256_mask_extracti32x4_epi32(__m128i src, __mmask8 k, __m256i a, int imm);
TROVEC_API __m128d _mm256_mask_extractf64x2_pd(__m128d src, __mmask8 k, __m256d a, int imm);
TROVEC_API __m128i _mm256_mask_extracti64x2_epi64(__m128i src, __mmask8 k, __m256i a, int imm);
/* Bit i of *k1 is set when a[i] equals any element of b, and bit j of *k2 when b[j] equals any
   element of a. */
TROVEC_API void _mm256_2intersect_epi32(__m256i a, __m256i b, __mmask8 *k1, __mmask8 *k2);
TROVEC_API void _mm256_2intersect_epi64(__m256i a, __m256i b, __mmask8 *k1, __mmask8 *k2);

/* Short-vector math and exponentials on two 128-bit halves. */
TROVEC_API __m256d _mm256_acos_pd(__m256d a);
TROVEC_API __m256 _mm256_acos_ps(__m256 a);
TROVEC_API __m256d _mm256_acosh_pd(__m256d a);
TROVEC_API __m256 _mm256_acosh_ps(__m256 a);
TROVEC_API __m256d _mm256_asin_pd(__m256d a);
TROVEC_API __m256 _mm256_asin_ps(__m256 a);
TROVEC_API __m256d _mm256_asinh_pd(__m256d a);
TROVEC_API __m256 _mm256_asinh_ps(__m256 a);
TROVEC_API __m256d _mm256_atan_pd(__m256d a);
TROVEC_API __m256 _mm256_atan_ps(__m256 a);
TROVEC_API __m256d _mm256_atanh_pd(__m256d a);
TROVEC_API __m256 _mm256_atanh_ps(__m256 a);
/* cbrt is defined for negatives, cbrt of -8 being -2; invcbrt and invsqrt return 1/cbrt(a) and
   1/sqrt(a). */
TROVEC_API __m256d _mm256_cbrt_pd(__m256d a);
TROVEC_API __m256 _mm256_cbrt_ps(__m256 a);
TROVEC_API __m256d _mm256_invcbrt_pd(__m256d a);
TROVEC_API __m256 _mm256_invcbrt_ps(__m256 a);
TROVEC_API __m256d _mm256_invsqrt_pd(__m256d a);
TROVEC_API __m256 _mm256_invsqrt_ps(__m256 a);
/* These take radians; the cosd, sind and tand forms below take degrees, so sind of 90 is 1. */
TROVEC_API __m256d _mm256_cos_pd(__m256d a);
TROVEC_API __m256 _mm256_cos_ps(__m256 a);
TROVEC_API __m256d _mm256_cosh_pd(__m256d a);
TROVEC_API __m256 _mm256_cosh_ps(__m256 a);
TROVEC_API __m256d _mm256_sin_pd(__m256d a);
TROVEC_API __m256 _mm256_sin_ps(__m256 a);
TROVEC_API __m256d _mm256_sinh_pd(__m256d a);
TROVEC_API __m256 _mm256_sinh_ps(__m256 a);
TROVEC_API __m256d _mm256_tan_pd(__m256d a);
TROVEC_API __m256 _mm256_tan_ps(__m256 a);
TROVEC_API __m256d _mm256_tanh_pd(__m256d a);
TROVEC_API __m256 _mm256_tanh_ps(__m256 a);
TROVEC_API __m256d _mm256_cosd_pd(__m256d a);
TROVEC_API __m256 _mm256_cosd_ps(__m256 a);
TROVEC_API __m256d _mm256_sind_pd(__m256d a);
TROVEC_API __m256 _mm256_sind_ps(__m256 a);
TROVEC_API __m256d _mm256_tand_pd(__m256d a);
TROVEC_API __m256 _mm256_tand_ps(__m256 a);
TROVEC_API __m256d _mm256_erf_pd(__m256d a);
TROVEC_API __m256 _mm256_erf_ps(__m256 a);
TROVEC_API __m256d _mm256_erfc_pd(__m256d a);
TROVEC_API __m256 _mm256_erfc_ps(__m256 a);
TROVEC_API __m256d _mm256_erfinv_pd(__m256d a);
TROVEC_API __m256 _mm256_erfinv_ps(__m256 a);
TROVEC_API __m256d _mm256_cdfnorm_pd(__m256d a);
TROVEC_API __m256 _mm256_cdfnorm_ps(__m256 a);
TROVEC_API __m256d _mm256_log_pd(__m256d a);
TROVEC_API __m256 _mm256_log_ps(__m256 a);
TROVEC_API __m256d _mm256_log10_pd(__m256d a);
TROVEC_API __m256 _mm256_log10_ps(__m256 a);
TROVEC_API __m256d _mm256_log2_pd(__m256d a);
TROVEC_API __m256 _mm256_log2_ps(__m256 a);
TROVEC_API __m256d _mm256_log1p_pd(__m256d a);
TROVEC_API __m256 _mm256_log1p_ps(__m256 a);
TROVEC_API __m256d _mm256_trunc_pd(__m256d a);
TROVEC_API __m256 _mm256_trunc_ps(__m256 a);
TROVEC_API __m256d _mm256_svml_ceil_pd(__m256d a);
TROVEC_API __m256 _mm256_svml_ceil_ps(__m256 a);
TROVEC_API __m256d _mm256_svml_floor_pd(__m256d a);
TROVEC_API __m256 _mm256_svml_floor_ps(__m256 a);
TROVEC_API __m256d _mm256_svml_round_pd(__m256d a);
TROVEC_API __m256 _mm256_svml_round_ps(__m256 a);
TROVEC_API __m256d _mm256_svml_sqrt_pd(__m256d a);
TROVEC_API __m256 _mm256_svml_sqrt_ps(__m256 a);
TROVEC_API __m256 _mm256_erfcinv_ps(__m256 a);
TROVEC_API __m256 _mm256_cdfnorminv_ps(__m256 a);
TROVEC_API __m256 _mm256_exp2_ps(__m256 a);
TROVEC_API __m256 _mm256_exp10_ps(__m256 a);
/* The complex forms read a as four complex numbers, each real part in an even lane and its
   imaginary part in the next odd lane. */
TROVEC_API __m256 _mm256_clog_ps(__m256 a);
TROVEC_API __m256 _mm256_csqrt_ps(__m256 a);
TROVEC_API __m256 _mm256_cexp_ps(__m256 a);
/* atan2(a, b) is the angle of the point (b, a), both signs fixing the quadrant: a 1 with b -1
   gives three quarters of pi. */
TROVEC_API __m256d _mm256_atan2_pd(__m256d a, __m256d b);
TROVEC_API __m256 _mm256_atan2_ps(__m256 a, __m256 b);
TROVEC_API __m256d _mm256_pow_pd(__m256d a, __m256d b);
TROVEC_API __m256 _mm256_pow_ps(__m256 a, __m256 b);
TROVEC_API __m256d _mm256_hypot_pd(__m256d a, __m256d b);
TROVEC_API __m256 _mm256_hypot_ps(__m256 a, __m256 b);
/* Returns the sines and writes the cosines of the same lanes to *cos_result. */
TROVEC_API __m256d _mm256_sincos_pd(__m256d *cos_result, __m256d a);
TROVEC_API __m256 _mm256_sincos_ps(__m256 *cos_result, __m256 a);
TROVEC_API __m256d _mm256_exp_pd(__m256d a);
TROVEC_API __m256 _mm256_exp_ps(__m256 a);
TROVEC_API __m256d _mm256_exp10_pd(__m256d a);
TROVEC_API __m256d _mm256_exp2_pd(__m256d a);
TROVEC_API __m256d _mm256_expm1_pd(__m256d a);
TROVEC_API __m256 _mm256_expm1_ps(__m256 a);

/* Carry-less multiply, Galois-field affine transforms and AES rounds on
 * two 128-bit lanes. */
TROVEC_API __m256i _mm256_clmulepi64_epi128(__m256i a, __m256i b, int imm);
/* Each byte of x, as a bit vector, is multiplied over GF(2) by the 8x8 bit matrix in its 64-bit
   element of A, then XORed with the constant b; masks select per byte. */
TROVEC_API __m256i _mm256_gf2p8affine_epi64_epi8(__m256i x, __m256i A, int b);
TROVEC_API __m256i _mm256_mask_gf2p8affine_epi64_epi8(__m256i src, __mmask32 k, __m256i x, __m256i A, int b);
TROVEC_API __m256i _mm256_maskz_gf2p8affine_epi64_epi8(__mmask32 k, __m256i x, __m256i A, int b);
/* The inverse forms first replace each byte by its multiplicative inverse in GF(2^8), zero staying
   zero, then apply the same affine step. */
TROVEC_API __m256i _mm256_gf2p8affineinv_epi64_epi8(__m256i x, __m256i A, int b);
TROVEC_API __m256i _mm256_mask_gf2p8affineinv_epi64_epi8(__m256i src, __mmask32 k, __m256i x, __m256i A, int b);
TROVEC_API __m256i _mm256_maskz_gf2p8affineinv_epi64_epi8(__mmask32 k, __m256i x, __m256i A, int b);
/* One AES round per 128-bit lane with that lane's round key; the last-round forms leave out the
   column mixing step. */
TROVEC_API __m256i _mm256_aesenc_epi128(__m256i a, __m256i round_key);
TROVEC_API __m256i _mm256_aesenclast_epi128(__m256i a, __m256i round_key);
TROVEC_API __m256i _mm256_aesdec_epi128(__m256i a, __m256i round_key);
TROVEC_API __m256i _mm256_aesdeclast_epi128(__m256i a, __m256i round_key);

#endif
