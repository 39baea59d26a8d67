/* Scalar intrinsics with an embedded rounding or exception-suppression
 * operand. */
#ifndef TROVEC_FAM_ROUND_SCALAR_H
#define TROVEC_FAM_ROUND_SCALAR_H

/* The rounding operand is a direction from 0 to 3 or _MM_FROUND_CUR_DIRECTION, usually ORed with
   _MM_FROUND_NO_EXC. Only the low element is computed, and the upper elements of a pass through
   unchanged. */
TROVEC_API __m128d _mm_add_round_sd(__m128d a, __m128d b, int rounding);
TROVEC_API __m128 _mm_add_round_ss(__m128 a, __m128 b, int rounding);
TROVEC_API __m128d _mm_div_round_sd(__m128d a, __m128d b, int rounding);
TROVEC_API __m128 _mm_div_round_ss(__m128 a, __m128 b, int rounding);
TROVEC_API __m128 _mm_cvt_roundsd_ss(__m128 a, __m128d b, int rounding);
TROVEC_API __m128 _mm_cvt_roundi32_ss(__m128 a, int b, int rounding);
TROVEC_API __m128 _mm_cvt_roundsi32_ss(__m128 a, int b, int rounding);
TROVEC_API __m128 _mm_cvt_roundu32_ss(__m128 a, unsigned int b, int rounding);
TROVEC_API __m128 _mm_cvt_roundi64_ss(__m128 a, long long b, int rounding);
TROVEC_API __m128 _mm_cvt_roundsi64_ss(__m128 a, long long b, int rounding);
TROVEC_API __m128 _mm_cvt_roundu64_ss(__m128 a, unsigned long long b, int rounding);
TROVEC_API __m128d _mm_cvt_roundsi64_sd(__m128d a, long long b, int rounding);
TROVEC_API __m128d _mm_cvt_roundu64_sd(__m128d a, unsigned long long b, int rounding);
/* Widening a float to a double is exact, so the operand here only suppresses exceptions and picks
   no direction. */
TROVEC_API __m128d _mm_cvt_roundss_sd(__m128d a, __m128 b, int sae);
/* imm8 is a _CMP_* predicate from 0x00 to 0x1f. Only the low elements are compared, and the result
   is 1 or 0. */
TROVEC_API int _mm_comi_round_sd(__m128d a, __m128d b, int imm8, int sae);
TROVEC_API int _mm_comi_round_ss(__m128 a, __m128 b, int imm8, int sae);

/* The low element is converted to an integer in the given direction: 2.5 gives 2 with
   _MM_FROUND_TO_NEAREST_INT and 3 with _MM_FROUND_TO_POS_INF. */
TROVEC_API int _mm_cvt_roundsd_i32(__m128d a, int rounding);
TROVEC_API int _mm_cvt_roundsd_si32(__m128d a, int rounding);
TROVEC_API long long _mm_cvt_roundsd_i64(__m128d a, int rounding);
TROVEC_API long long _mm_cvt_roundsd_si64(__m128d a, int rounding);
TROVEC_API unsigned int _mm_cvt_roundsd_u32(__m128d a, int rounding);
TROVEC_API unsigned long long _mm_cvt_roundsd_u64(__m128d a, int rounding);
TROVEC_API int _mm_cvt_roundss_i32(__m128 a, int rounding);
TROVEC_API int _mm_cvt_roundss_si32(__m128 a, int rounding);
TROVEC_API long long _mm_cvt_roundss_i64(__m128 a, int rounding);
TROVEC_API long long _mm_cvt_roundss_si64(__m128 a, int rounding);
TROVEC_API unsigned int _mm_cvt_roundss_u32(__m128 a, int rounding);
TROVEC_API unsigned long long _mm_cvt_roundss_u64(__m128 a, int rounding);

#endif
