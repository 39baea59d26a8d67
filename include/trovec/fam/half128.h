/* 128-bit half-precision (_ph, _sh, _pch, _sch) and bfloat16 intrinsics. */
#ifndef TROVEC_FAM_HALF128_H
#define TROVEC_FAM_HALF128_H

/* A half-precision scalar travels in a half-precision floating-point
 * register. C++ before GCC 13 has no _Float16; __fp16 travels the same
 * way on AArch64. A complex value is two such values (real, imaginary). */
#if defined(__cplusplus) && !defined(__clang__) && __GNUC__ < 13
typedef __fp16 __trovec_f16;
/* The members are in lane order, real then imaginary. This matches the even/odd layout that the
   complex operations below expect. */
typedef struct { __fp16 __re, __im; } __trovec_c16;
#else
/* __extension__ keeps pedantic modes from warning that _Float16 is an extension. */
__extension__ typedef _Float16 __trovec_f16;
__extension__ typedef _Float16 _Complex __trovec_c16;
#endif

/* Arithmetic: lane i of a op lane i of b; scalar forms compute lane 0
 * (from b alone for the unary ones) and copy lanes 1-7 from a. */
TROVEC_API __m128h _mm_add_ph(__m128h a, __m128h b);
TROVEC_API __m128h _mm_sub_ph(__m128h a, __m128h b);
TROVEC_API __m128h _mm_mul_ph(__m128h a, __m128h b);
TROVEC_API __m128h _mm_div_ph(__m128h a, __m128h b);
/* As with the x86 max and min, when either lane is NaN, or both are zeros, the lane from b is
   returned. Swapping the operands can therefore change the result. */
TROVEC_API __m128h _mm_max_ph(__m128h a, __m128h b);
TROVEC_API __m128h _mm_min_ph(__m128h a, __m128h b);
TROVEC_API __m128h _mm_sqrt_ph(__m128h a);
/* Only the sign bit of each lane is cleared. So -0.0 becomes +0.0 and a NaN stays a NaN with its
   payload. */
TROVEC_API __m128h _mm_abs_ph(__m128h a);
/* These are approximations rather than correctly rounded results. rsqrt of a negative lane gives
   NaN. */
TROVEC_API __m128h _mm_rcp_ph(__m128h a);
TROVEC_API __m128h _mm_rsqrt_ph(__m128h a);
TROVEC_API __m128h _mm_add_sh(__m128h a, __m128h b);
TROVEC_API __m128h _mm_sub_sh(__m128h a, __m128h b);
TROVEC_API __m128h _mm_mul_sh(__m128h a, __m128h b);
TROVEC_API __m128h _mm_div_sh(__m128h a, __m128h b);
TROVEC_API __m128h _mm_max_sh(__m128h a, __m128h b);
TROVEC_API __m128h _mm_min_sh(__m128h a, __m128h b);
/* The unary scalar forms read lane 0 from b, not a. a supplies only lanes 1-7. */
TROVEC_API __m128h _mm_sqrt_sh(__m128h a, __m128h b);
TROVEC_API __m128h _mm_rcp_sh(__m128h a, __m128h b);
TROVEC_API __m128h _mm_rsqrt_sh(__m128h a, __m128h b);
/* rounding is one of the _MM_FROUND_TO_* modes combined with _MM_FROUND_NO_EXC, or
   _MM_FROUND_CUR_DIRECTION to use the current mode. */
TROVEC_API __m128h _mm_add_round_sh(__m128h a, __m128h b, int rounding);
TROVEC_API __m128h _mm_sub_round_sh(__m128h a, __m128h b, int rounding);
TROVEC_API __m128h _mm_mul_round_sh(__m128h a, __m128h b, int rounding);
TROVEC_API __m128h _mm_div_round_sh(__m128h a, __m128h b, int rounding);
TROVEC_API __m128h _mm_sqrt_round_sh(__m128h a, __m128h b, int rounding);
/* Max and min never round, so they take only the sae control for exception suppression. */
TROVEC_API __m128h _mm_max_round_sh(__m128h a, __m128h b, int sae);
TROVEC_API __m128h _mm_min_round_sh(__m128h a, __m128h b, int sae);

/* Fused multiply-add family. */
TROVEC_API __m128h _mm_fmadd_ph(__m128h a, __m128h b, __m128h c);
/* fmsub is a*b-c, fnmadd is -(a*b)+c and fnmsub is -(a*b)-c, each rounded once after the exact
   product and sum. */
TROVEC_API __m128h _mm_fmsub_ph(__m128h a, __m128h b, __m128h c);
TROVEC_API __m128h _mm_fnmadd_ph(__m128h a, __m128h b, __m128h c);
TROVEC_API __m128h _mm_fnmsub_ph(__m128h a, __m128h b, __m128h c);
/* fmaddsub computes a*b-c in even lanes and a*b+c in odd lanes, and fmsubadd does the reverse. For
   example, lanes 0 and 1 of fmaddsub with a=b=c=1 give 0 and 2. */
TROVEC_API __m128h _mm_fmaddsub_ph(__m128h a, __m128h b, __m128h c);
TROVEC_API __m128h _mm_fmsubadd_ph(__m128h a, __m128h b, __m128h c);
/* Lane 0 is a0*b0 combined with c0, and lanes 1-7 come from a. */
TROVEC_API __m128h _mm_fmadd_sh(__m128h a, __m128h b, __m128h c);
TROVEC_API __m128h _mm_fmsub_sh(__m128h a, __m128h b, __m128h c);
TROVEC_API __m128h _mm_fnmadd_sh(__m128h a, __m128h b, __m128h c);
TROVEC_API __m128h _mm_fnmsub_sh(__m128h a, __m128h b, __m128h c);
TROVEC_API __m128h _mm_fmadd_round_sh(__m128h a, __m128h b, __m128h c, int rounding);
TROVEC_API __m128h _mm_fmsub_round_sh(__m128h a, __m128h b, __m128h c, int rounding);
TROVEC_API __m128h _mm_fnmadd_round_sh(__m128h a, __m128h b, __m128h c, int rounding);
TROVEC_API __m128h _mm_fnmsub_round_sh(__m128h a, __m128h b, __m128h c, int rounding);

/* Complex arithmetic: four complex numbers, real part in the even lane. */
TROVEC_API __m128h _mm_mul_pch(__m128h a, __m128h b);
/* Both names compute the complex product (ar*br - ai*bi) + i(ar*bi + ai*br) per pair. For example,
   (1+2i)(3+4i) gives -5+10i. */
TROVEC_API __m128h _mm_fmul_pch(__m128h a, __m128h b);
/* These multiply a by the conjugate of b. For example, (1+2i)(3-4i) gives 11+2i. */
TROVEC_API __m128h _mm_cmul_pch(__m128h a, __m128h b);
TROVEC_API __m128h _mm_fcmul_pch(__m128h a, __m128h b);
/* These add c to the product of a and b. The fcmadd form uses the conjugate of b. */
TROVEC_API __m128h _mm_fmadd_pch(__m128h a, __m128h b, __m128h c);
TROVEC_API __m128h _mm_fcmadd_pch(__m128h a, __m128h b, __m128h c);
/* Only the odd (imaginary) lanes have their sign flipped. The even lanes pass through unchanged. */
TROVEC_API __m128h _mm_conj_pch(__m128h a);
/* Only the complex number in lanes 0-1 is computed, and lanes 2-7 come from a. */
TROVEC_API __m128h _mm_mul_sch(__m128h a, __m128h b);
TROVEC_API __m128h _mm_fmul_sch(__m128h a, __m128h b);
TROVEC_API __m128h _mm_cmul_sch(__m128h a, __m128h b);
TROVEC_API __m128h _mm_fcmul_sch(__m128h a, __m128h b);
TROVEC_API __m128h _mm_fmadd_sch(__m128h a, __m128h b, __m128h c);
TROVEC_API __m128h _mm_fcmadd_sch(__m128h a, __m128h b, __m128h c);
TROVEC_API __m128h _mm_mul_round_sch(__m128h a, __m128h b, int rounding);
TROVEC_API __m128h _mm_fmul_round_sch(__m128h a, __m128h b, int rounding);
TROVEC_API __m128h _mm_cmul_round_sch(__m128h a, __m128h b, int rounding);
TROVEC_API __m128h _mm_fcmul_round_sch(__m128h a, __m128h b, int rounding);
TROVEC_API __m128h _mm_fmadd_round_sch(__m128h a, __m128h b, __m128h c, int rounding);
TROVEC_API __m128h _mm_fcmadd_round_sch(__m128h a, __m128h b, __m128h c, int rounding);



/* Exponent, mantissa (interval 0-3, sign control 0-2 as x86 numbers
 * them), round-scale and reduce (imm bits 7-4 the fraction bits kept,
 * bits 2-0 the rounding), scale, and the horizontal reductions. */
TROVEC_API __m128h _mm_getexp_ph(__m128h a);
TROVEC_API __m128h _mm_getexp_sh(__m128h a, __m128h b);
TROVEC_API __m128h _mm_getexp_round_sh(__m128h a, __m128h b, int sae);
/* With interval [1,2) and the sign kept, x equals getmant(x) * 2^getexp(x). For example, 6.0 gives
   1.5 and 2.0. */
TROVEC_API __m128h _mm_getmant_ph(__m128h a, _MM_MANTISSA_NORM_ENUM interval, _MM_MANTISSA_SIGN_ENUM sc);
TROVEC_API __m128h _mm_getmant_sh(__m128h a, __m128h b, _MM_MANTISSA_NORM_ENUM interval, _MM_MANTISSA_SIGN_ENUM sc);
TROVEC_API __m128h _mm_getmant_round_sh(__m128h a, __m128h b, _MM_MANTISSA_NORM_ENUM interval, _MM_MANTISSA_SIGN_ENUM sc, int sae);
/* For example, imm 0x10 (M=1, nearest even) turns 1.25 into 2.5 -> 2 -> 1.0. With the same imm,
   reduce gives 1.25 - 1.0 = 0.25. */
TROVEC_API __m128h _mm_roundscale_ph(__m128h a, int imm);
TROVEC_API __m128h _mm_roundscale_sh(__m128h a, __m128h b, int imm);
TROVEC_API __m128h _mm_roundscale_round_sh(__m128h a, __m128h b, int imm, int sae);
TROVEC_API __m128h _mm_reduce_ph(__m128h a, int imm);
TROVEC_API __m128h _mm_reduce_sh(__m128h a, __m128h b, int imm);
TROVEC_API __m128h _mm_reduce_round_sh(__m128h a, __m128h b, int imm, int sae);
/* Each lane becomes a * 2^floor(b). For example, a=3 and b=2.7 give 3 * 4 = 12. */
TROVEC_API __m128h _mm_scalef_ph(__m128h a, __m128h b);
/* These fold all eight lanes into one scalar, returned as __trovec_f16 rather than as a vector. */
TROVEC_API __trovec_f16 _mm_reduce_add_ph(__m128h a);
TROVEC_API __trovec_f16 _mm_reduce_mul_ph(__m128h a);
TROVEC_API __trovec_f16 _mm_reduce_max_ph(__m128h a);
TROVEC_API __trovec_f16 _mm_reduce_min_ph(__m128h a);

/* Conversions: integers to half and back (invalid values 0x8000...,
 * all ones unsigned), half to and from float and double. */
TROVEC_API __m128h _mm_cvtepi16_ph(__m128i a);
/* Half precision tops out at 65504, so unsigned lanes from 65520 upward round to infinity under
   round-to-nearest. */
TROVEC_API __m128h _mm_cvtepu16_ph(__m128i a);
/* The four 32-bit sources fill lanes 0-3 and lanes 4-7 are zeroed. The 64-bit forms fill lanes 0-1
   and zero lanes 2-7. */
TROVEC_API __m128h _mm_cvtepi32_ph(__m128i a);
TROVEC_API __m128h _mm_cvtepu32_ph(__m128i a);
TROVEC_API __m128h _mm_cvtepi64_ph(__m128i a);
TROVEC_API __m128h _mm_cvtepu64_ph(__m128i a);
/* The integer b is converted into lane 0, and lanes 1-7 are copied from a. */
TROVEC_API __m128h _mm_cvti32_sh(__m128h a, int b);
TROVEC_API __m128h _mm_cvti64_sh(__m128h a, long long b);
TROVEC_API __m128h _mm_cvtu32_sh(__m128h a, unsigned int b);
TROVEC_API __m128h _mm_cvtu64_sh(__m128h a, unsigned long long b);
TROVEC_API __m128h _mm_cvt_roundi32_sh(__m128h a, int b, int rounding);
TROVEC_API __m128h _mm_cvt_roundi64_sh(__m128h a, long long b, int rounding);
TROVEC_API __m128h _mm_cvt_roundu32_sh(__m128h a, unsigned int b, int rounding);
TROVEC_API __m128h _mm_cvt_roundu64_sh(__m128h a, unsigned long long b, int rounding);
/* The cvt forms round by the current mode, while cvtt truncates toward zero, so -2.7 gives -3
   under the default mode and -2 under cvtt. */
TROVEC_API __m128i _mm_cvtph_epi16(__m128h a);
TROVEC_API __m128i _mm_cvtph_epu16(__m128h a);
/* Only as many low half lanes are read as the result has integer lanes: four for 32-bit results,
   two for 64-bit ones. */
TROVEC_API __m128i _mm_cvtph_epi32(__m128h a);
TROVEC_API __m128i _mm_cvtph_epu32(__m128h a);
TROVEC_API __m128i _mm_cvtph_epi64(__m128h a);
TROVEC_API __m128i _mm_cvtph_epu64(__m128h a);
TROVEC_API __m128i _mm_cvttph_epi16(__m128h a);
TROVEC_API __m128i _mm_cvttph_epu16(__m128h a);
TROVEC_API __m128i _mm_cvttph_epi32(__m128h a);
TROVEC_API __m128i _mm_cvttph_epu32(__m128h a);
TROVEC_API __m128i _mm_cvttph_epi64(__m128h a);
TROVEC_API __m128i _mm_cvttph_epu64(__m128h a);
/* Only lane 0 is converted, using the current rounding mode. */
TROVEC_API int _mm_cvtsh_i32(__m128h a);
TROVEC_API long long _mm_cvtsh_i64(__m128h a);
TROVEC_API unsigned int _mm_cvtsh_u32(__m128h a);
TROVEC_API unsigned long long _mm_cvtsh_u64(__m128h a);
/* The rounding argument replaces the current mode for this one conversion. */
TROVEC_API int _mm_cvt_roundsh_i32(__m128h a, int rounding);
TROVEC_API long long _mm_cvt_roundsh_i64(__m128h a, int rounding);
TROVEC_API unsigned int _mm_cvt_roundsh_u32(__m128h a, int rounding);
TROVEC_API unsigned long long _mm_cvt_roundsh_u64(__m128h a, int rounding);
TROVEC_API int _mm_cvttsh_i32(__m128h a);
TROVEC_API long long _mm_cvttsh_i64(__m128h a);
TROVEC_API unsigned int _mm_cvttsh_u32(__m128h a);
TROVEC_API unsigned long long _mm_cvttsh_u64(__m128h a);
/* Truncation fixes the direction, so only exception suppression can be chosen. */
TROVEC_API int _mm_cvtt_roundsh_i32(__m128h a, int sae);
TROVEC_API long long _mm_cvtt_roundsh_i64(__m128h a, int sae);
TROVEC_API unsigned int _mm_cvtt_roundsh_u32(__m128h a, int sae);
TROVEC_API unsigned long long _mm_cvtt_roundsh_u64(__m128h a, int sae);
/* Widening reads lanes 0-3 and is exact, because every half value is a float. Narrowing fills
   lanes 0-3, zeroes lanes 4-7, and turns floats above the half range into infinity. */
TROVEC_API __m128 _mm_cvtxph_ps(__m128h a);
TROVEC_API __m128h _mm_cvtxps_ph(__m128 a);
/* Only lanes 0 and 1 of the half vector are read or written. The remaining half lanes of a
   narrowed result are zero. */
TROVEC_API __m128d _mm_cvtph_pd(__m128h a);
TROVEC_API __m128h _mm_cvtpd_ph(__m128d a);
/* Lane 0 of b is widened into lane 0, and the other lanes come from a. */
TROVEC_API __m128 _mm_cvtsh_ss(__m128 a, __m128h b);
TROVEC_API __m128 _mm_cvt_roundsh_ss(__m128 a, __m128h b, int sae);
TROVEC_API __m128d _mm_cvtsh_sd(__m128d a, __m128h b);
TROVEC_API __m128d _mm_cvt_roundsh_sd(__m128d a, __m128h b, int sae);
/* Lane 0 of b is narrowed into lane 0 of the result, and lanes 1-7 come from a. */
TROVEC_API __m128h _mm_cvtss_sh(__m128h a, __m128 b);
TROVEC_API __m128h _mm_cvtsd_sh(__m128h a, __m128d b);
TROVEC_API __m128h _mm_cvt_roundss_sh(__m128h a, __m128 b, int rounding);
TROVEC_API __m128h _mm_cvt_roundsd_sh(__m128h a, __m128d b, int rounding);

/* Compares of lane 0: 0 or 1; false for NaNs, except not-equal. */
TROVEC_API int _mm_comieq_sh(__m128h a, __m128h b);
TROVEC_API int _mm_comilt_sh(__m128h a, __m128h b);
TROVEC_API int _mm_comile_sh(__m128h a, __m128h b);
TROVEC_API int _mm_comigt_sh(__m128h a, __m128h b);
TROVEC_API int _mm_comige_sh(__m128h a, __m128h b);
TROVEC_API int _mm_comineq_sh(__m128h a, __m128h b);
TROVEC_API int _mm_ucomieq_sh(__m128h a, __m128h b);
TROVEC_API int _mm_ucomilt_sh(__m128h a, __m128h b);
TROVEC_API int _mm_ucomile_sh(__m128h a, __m128h b);
TROVEC_API int _mm_ucomigt_sh(__m128h a, __m128h b);
TROVEC_API int _mm_ucomige_sh(__m128h a, __m128h b);
TROVEC_API int _mm_ucomineq_sh(__m128h a, __m128h b);
/* imm is one of the 32 _CMP_ predicates, and its ordered/unordered and signalling choices follow
   that predicate. */
TROVEC_API int _mm_comi_sh(__m128h a, __m128h b, int imm);
TROVEC_API int _mm_comi_round_sh(__m128h a, __m128h b, int imm, int sae);
/* Set, load, store, move and cast. */
TROVEC_API __m128h _mm_set_ph(__trovec_f16 e7, __trovec_f16 e6, __trovec_f16 e5, __trovec_f16 e4, __trovec_f16 e3, __trovec_f16 e2, __trovec_f16 e1, __trovec_f16 e0);
/* set_ph takes the highest lane first, while setr_ph puts its first argument in lane 0. So
   setr_ph(1,2,...) and set_ph(...,2,1) are equal. */
TROVEC_API __m128h _mm_setr_ph(__trovec_f16 e0, __trovec_f16 e1, __trovec_f16 e2, __trovec_f16 e3, __trovec_f16 e4, __trovec_f16 e5, __trovec_f16 e6, __trovec_f16 e7);
TROVEC_API __m128h _mm_set1_ph(__trovec_f16 a);
/* The real part goes into every even lane and the imaginary part into every odd lane. */
TROVEC_API __m128h _mm_set1_pch(__trovec_c16 a);
/* a lands in lane 0 and lanes 1-7 are zero. */
TROVEC_API __m128h _mm_set_sh(__trovec_f16 a);
TROVEC_API __m128h _mm_setzero_ph(void);
/* The contents are unspecified, so every lane must be written before it is read. */
TROVEC_API __m128h _mm_undefined_ph(void);
/* load_ph needs p aligned to 16 bytes, while loadu_ph accepts any address. load_sh reads 2 bytes
   into lane 0 and zeroes the rest. */
TROVEC_API __m128h _mm_load_ph(void const *p);
TROVEC_API __m128h _mm_loadu_ph(void const *p);
TROVEC_API __m128h _mm_load_sh(void const *p);
/* store_ph needs 16-byte alignment, storeu_ph does not, and store_sh writes only the 2 bytes of
   lane 0. */
TROVEC_API void _mm_store_ph(void *p, __m128h a);
TROVEC_API void _mm_storeu_ph(void *p, __m128h a);
TROVEC_API void _mm_store_sh(void *p, __m128h a);
/* Lane 0 comes from b and lanes 1-7 from a. */
TROVEC_API __m128h _mm_move_sh(__m128h a, __m128h b);
/* The casts reinterpret the 128 bits unchanged and convert no values. */
TROVEC_API __m128 _mm_castph_ps(__m128h a);
TROVEC_API __m128d _mm_castph_pd(__m128h a);
TROVEC_API __m128i _mm_castph_si128(__m128h a);
TROVEC_API __m128h _mm_castps_ph(__m128 a);
TROVEC_API __m128h _mm_castpd_ph(__m128d a);
TROVEC_API __m128h _mm_castsi128_ph(__m128i a);
TROVEC_API __trovec_f16 _mm_cvtsh_h(__m128h a);
/* a fills the low 16 bits and the rest is zero. The reverse returns the low 16 bits. */
TROVEC_API __m128i _mm_cvtsi16_si128(short a);
TROVEC_API short _mm_cvtsi128_si16(__m128i a);
/* Result lane i is a[idx_i & 7], so only the low three bits of each 16-bit index count. */
TROVEC_API __m128h _mm_permutexvar_ph(__m128i idx, __m128h a);
/* Index bit 3 chooses b over a and bits 2-0 choose the lane. For example, index 9 picks lane 1 of
   b. */
TROVEC_API __m128h _mm_permutex2var_ph(__m128h a, __m128i idx, __m128h b);

/* bfloat16: narrowing and the dot product round to nearest even with
 * denormals flushed, whatever the caller's settings. */
TROVEC_API __m128bh _mm_cvtne2ps_pbh(__m128 a, __m128 b);
/* The four floats fill the low 64 bits and the upper lanes are zero. The two-source form above
   puts b in the low half and a in the high half. */
TROVEC_API __m128bh _mm_cvtneps_pbh(__m128 a);
/* Widening only moves each bfloat16 into the top 16 bits of a float, so it is exact. */
TROVEC_API __m128 _mm_cvtpbh_ps(__m128bh a);
TROVEC_API float _mm_cvtsbh_ss(__bfloat16 a);
/* Float lane i becomes src_i + a[2i]*b[2i] + a[2i+1]*b[2i+1]. For example, src 1, pairs (2,3) and
   (4,5) give 1 + 6 + 20 = 27. */
TROVEC_API __m128 _mm_dpbf16_ps(__m128 src, __m128bh a, __m128bh b);

#endif
