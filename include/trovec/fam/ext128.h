/* Unmasked 128-bit AVX-512 and AVX2 extensions: ternary logic, variable,
 * 64-bit and funnel shifts, rotates, bit counts, 64-bit minimum and
 * maximum, word dot products, 52-bit multiply-add, mask-to-vector,
 * pairwise intersection, sums of absolute differences, masked loads and
 * stores, gathers, sign-bit tests and reciprocal approximations. */
#ifndef TROVEC_FAM_EXT128_H
#define TROVEC_FAM_EXT128_H

/* Declares unmasked 128-bit forms that return whole vectors, except the intersect functions, which
   write two masks through pointers, and the test functions, which return an int. Masks come in two
   shapes: __mmask values with one bit per lane, and vector masks where only each lane's top bit
   counts. Masked loads, stores and gathers touch memory only for enabled lanes. */
TROVEC_API __m128i _mm_ternarylogic_epi32(__m128i a, __m128i b, __m128i c, int imm);
/* imm is a truth table indexed per bit by (a<<2)|(b<<1)|c, so 0x96 yields a xor b xor c and 0xE8
   yields the majority. */
TROVEC_API __m128i _mm_ternarylogic_epi64(__m128i a, __m128i b, __m128i c, int imm);

/* A per-lane count at or above the lane width gives 0 for sllv and srlv, and a sign fill for srav. */
TROVEC_API __m128i _mm_sllv_epi16(__m128i a, __m128i count);
TROVEC_API __m128i _mm_sllv_epi64(__m128i a, __m128i count);
TROVEC_API __m128i _mm_srlv_epi64(__m128i a, __m128i count);
TROVEC_API __m128i _mm_srav_epi16(__m128i a, __m128i count);
TROVEC_API __m128i _mm_srav_epi32(__m128i a, __m128i count);
TROVEC_API __m128i _mm_srav_epi64(__m128i a, __m128i count);
TROVEC_API __m128i _mm_sra_epi64(__m128i a, __m128i count);
TROVEC_API __m128i _mm_srai_epi64(__m128i a, unsigned int imm);
/* Rotate counts are taken modulo the lane width, so a count of 33 on a 32-bit lane rotates by 1. */
TROVEC_API __m128i _mm_rol_epi32(__m128i a, int imm);
TROVEC_API __m128i _mm_rol_epi64(__m128i a, int imm);
TROVEC_API __m128i _mm_ror_epi32(__m128i a, int imm);
TROVEC_API __m128i _mm_ror_epi64(__m128i a, int imm);
TROVEC_API __m128i _mm_rolv_epi32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_rolv_epi64(__m128i a, __m128i b);
TROVEC_API __m128i _mm_rorv_epi32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_rorv_epi64(__m128i a, __m128i b);
/* shldi joins each lane of a above the same lane of b, shifts left by imm modulo the width and
   keeps the upper half. shrdi joins b above a, shifts right and keeps the lower half. */
TROVEC_API __m128i _mm_shldi_epi16(__m128i a, __m128i b, int imm);
TROVEC_API __m128i _mm_shldi_epi32(__m128i a, __m128i b, int imm);
TROVEC_API __m128i _mm_shldi_epi64(__m128i a, __m128i b, int imm);
TROVEC_API __m128i _mm_shrdi_epi16(__m128i a, __m128i b, int imm);
TROVEC_API __m128i _mm_shrdi_epi32(__m128i a, __m128i b, int imm);
TROVEC_API __m128i _mm_shrdi_epi64(__m128i a, __m128i b, int imm);
TROVEC_API __m128i _mm_shldv_epi16(__m128i a, __m128i b, __m128i c);
TROVEC_API __m128i _mm_shldv_epi32(__m128i a, __m128i b, __m128i c);
TROVEC_API __m128i _mm_shldv_epi64(__m128i a, __m128i b, __m128i c);
TROVEC_API __m128i _mm_shrdv_epi16(__m128i a, __m128i b, __m128i c);
TROVEC_API __m128i _mm_shrdv_epi32(__m128i a, __m128i b, __m128i c);
TROVEC_API __m128i _mm_shrdv_epi64(__m128i a, __m128i b, __m128i c);

TROVEC_API __m128i _mm_lzcnt_epi32(__m128i a);
TROVEC_API __m128i _mm_popcnt_epi8(__m128i a);
TROVEC_API __m128i _mm_popcnt_epi16(__m128i a);
TROVEC_API __m128i _mm_popcnt_epi32(__m128i a);
TROVEC_API __m128i _mm_popcnt_epi64(__m128i a);
/* These compare whole 64-bit lanes, so -1 is the smallest epi64 value but the largest epu64 value. */
TROVEC_API __m128i _mm_max_epi64(__m128i a, __m128i b);
TROVEC_API __m128i _mm_max_epu64(__m128i a, __m128i b);
TROVEC_API __m128i _mm_min_epi64(__m128i a, __m128i b);
TROVEC_API __m128i _mm_min_epu64(__m128i a, __m128i b);
TROVEC_API __m128i _mm_or_epi32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_or_epi64(__m128i a, __m128i b);
/* Lane i is all ones when bit i of k is set and zero otherwise; _mm_movm_epi64 reads only bits 0
   and 1. */
TROVEC_API __m128i _mm_movm_epi8(__mmask16 k);
TROVEC_API __m128i _mm_movm_epi16(__mmask8 k);
TROVEC_API __m128i _mm_movm_epi32(__mmask8 k);
TROVEC_API __m128i _mm_movm_epi64(__mmask8 k);

/* Only the low 52 bits of b and c are multiplied; lo adds the low 52 bits of the 104-bit product
   to a, and hi adds the high 52. */
TROVEC_API __m128i _mm_madd52lo_epu64(__m128i a, __m128i b, __m128i c);
TROVEC_API __m128i _mm_madd52hi_epu64(__m128i a, __m128i b, __m128i c);
/* Each 32-bit lane adds two signed 16-bit products to src; dpwssds saturates where dpwssd wraps. */
TROVEC_API __m128i _mm_dpwssd_epi32(__m128i src, __m128i a, __m128i b);
TROVEC_API __m128i _mm_dpwssds_epi32(__m128i src, __m128i a, __m128i b);
/* Bit i of *k1 is set when lane i of a equals any lane of b, and *k2 is set the same way for b
   against a. */
TROVEC_API void _mm_2intersect_epi32(__m128i a, __m128i b, __mmask8 *k1, __mmask8 *k2);
TROVEC_API void _mm_2intersect_epi64(__m128i a, __m128i b, __mmask8 *k1, __mmask8 *k2);

TROVEC_API __m128i _mm_mpsadbw_epu8(__m128i a, __m128i b, const int imm);
TROVEC_API __m128i _mm_dbsad_epu8(__m128i a, __m128i b, int imm);

/* A lane whose mask top bit is clear reads as 0 on load and leaves memory unchanged on store. */
TROVEC_API __m128 _mm_maskload_ps(float const *mem, __m128i mask);
TROVEC_API __m128d _mm_maskload_pd(double const *mem, __m128i mask);
TROVEC_API __m128i _mm_maskload_epi32(int const *mem, __m128i mask);
TROVEC_API __m128i _mm_maskload_epi64(long long const *mem, __m128i mask);
TROVEC_API void _mm_maskstore_ps(float *mem, __m128i mask, __m128 a);
TROVEC_API void _mm_maskstore_pd(double *mem, __m128i mask, __m128d a);
TROVEC_API void _mm_maskstore_epi32(int *mem, __m128i mask, __m128i a);
TROVEC_API void _mm_maskstore_epi64(long long *mem, __m128i mask, __m128i a);

/* Each lane reads base plus index times scale, and scale must be 1, 2, 4 or 8. The i64 gathers of
   32-bit elements fill lanes 0 and 1 and zero the rest. */
TROVEC_API __m128i _mm_i32gather_epi32(int const *base, __m128i vindex, const int scale);
TROVEC_API __m128 _mm_i32gather_ps(float const *base, __m128i vindex, const int scale);
TROVEC_API __m128i _mm_i32gather_epi64(long long const *base, __m128i vindex, const int scale);
TROVEC_API __m128d _mm_i32gather_pd(double const *base, __m128i vindex, const int scale);
TROVEC_API __m128i _mm_i64gather_epi32(int const *base, __m128i vindex, const int scale);
TROVEC_API __m128 _mm_i64gather_ps(float const *base, __m128i vindex, const int scale);
TROVEC_API __m128i _mm_i64gather_epi64(long long const *base, __m128i vindex, const int scale);
TROVEC_API __m128d _mm_i64gather_pd(double const *base, __m128i vindex, const int scale);
TROVEC_API __m128i _mm_mask_i32gather_epi32(__m128i src, int const *base, __m128i vindex, __m128i mask, const int scale);
TROVEC_API __m128 _mm_mask_i32gather_ps(__m128 src, float const *base, __m128i vindex, __m128 mask, const int scale);
TROVEC_API __m128i _mm_mask_i32gather_epi64(__m128i src, long long const *base, __m128i vindex, __m128i mask, const int scale);
TROVEC_API __m128d _mm_mask_i32gather_pd(__m128d src, double const *base, __m128i vindex, __m128d mask, const int scale);
TROVEC_API __m128i _mm_mask_i64gather_epi32(__m128i src, int const *base, __m128i vindex, __m128i mask, const int scale);
TROVEC_API __m128 _mm_mask_i64gather_ps(__m128 src, float const *base, __m128i vindex, __m128 mask, const int scale);
TROVEC_API __m128i _mm_mask_i64gather_epi64(__m128i src, long long const *base, __m128i vindex, __m128i mask, const int scale);
TROVEC_API __m128d _mm_mask_i64gather_pd(__m128d src, double const *base, __m128i vindex, __m128d mask, const int scale);

/* testz returns 1 when a AND b has no sign bit set, testc returns 1 when NOT a AND b has none, and
   testnzc returns 1 when neither holds. */
TROVEC_API int _mm_testz_ps(__m128 a, __m128 b);
TROVEC_API int _mm_testc_ps(__m128 a, __m128 b);
TROVEC_API int _mm_testnzc_ps(__m128 a, __m128 b);
TROVEC_API int _mm_testz_pd(__m128d a, __m128d b);
TROVEC_API int _mm_testc_pd(__m128d a, __m128d b);
TROVEC_API int _mm_testnzc_pd(__m128d a, __m128d b);

/* Relative error is at most 1.5 times 2^-12 for rcp and rsqrt, and 2^-14 for the rcp14 forms. */
TROVEC_API __m128 _mm_rcp_ps(__m128 a);
TROVEC_API __m128 _mm_rsqrt_ps(__m128 a);
TROVEC_API __m128 _mm_rcp14_ps(__m128 a);
TROVEC_API __m128d _mm_rcp14_pd(__m128d a);

#endif
