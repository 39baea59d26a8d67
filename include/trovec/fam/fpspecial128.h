/* 128-bit floating-point special operations, unmasked and masked: range,
 * exponent and mantissa extraction, special-value fix-up, reduction,
 * round-scale and the 14-bit reciprocal (square-root) approximations. */
#ifndef TROVEC_FAM_FPSPECIAL128_H
#define TROVEC_FAM_FPSPECIAL128_H

/* Range: minimum or maximum, by value or magnitude, with a chosen sign. */
TROVEC_API __m128 _mm_range_ps(__m128 a, __m128 b, int imm);
TROVEC_API __m128d _mm_range_pd(__m128d a, __m128d b, int imm);
/* Lane 0 comes from lanes 0 of a and b, and lanes 1-3 are copied from a. For the sae argument,
   _MM_FROUND_NO_EXC suppresses floating-point exceptions and _MM_FROUND_CUR_DIRECTION keeps the
   usual behaviour. */
TROVEC_API __m128 _mm_range_round_ss(__m128 a, __m128 b, int imm, int sae);
TROVEC_API __m128d _mm_range_round_sd(__m128d a, __m128d b, int imm, int sae);
/* Bit i of k selects lane i: where the bit is set the range result is written. Where it is clear,
   the mask form keeps src's lane and the maskz form writes zero. Only the low four bits matter for
   four float lanes. */
TROVEC_API __m128 _mm_mask_range_ps(__m128 src, __mmask8 k, __m128 a, __m128 b, int imm);
TROVEC_API __m128 _mm_maskz_range_ps(__mmask8 k, __m128 a, __m128 b, int imm);
/* Only bit 0 of k is consulted, and it decides lane 0 alone. Lanes 1-3 always come from a,
   whatever k holds. */
TROVEC_API __m128 _mm_mask_range_ss(__m128 src, __mmask8 k, __m128 a, __m128 b, int imm);
TROVEC_API __m128 _mm_maskz_range_ss(__mmask8 k, __m128 a, __m128 b, int imm);
TROVEC_API __m128 _mm_mask_range_round_ss(__m128 src, __mmask8 k, __m128 a, __m128 b, int imm, int sae);
TROVEC_API __m128 _mm_maskz_range_round_ss(__mmask8 k, __m128 a, __m128 b, int imm, int sae);
/* With two double lanes, only bits 0 and 1 of k take part. */
TROVEC_API __m128d _mm_mask_range_pd(__m128d src, __mmask8 k, __m128d a, __m128d b, int imm);
TROVEC_API __m128d _mm_maskz_range_pd(__mmask8 k, __m128d a, __m128d b, int imm);
TROVEC_API __m128d _mm_mask_range_sd(__m128d src, __mmask8 k, __m128d a, __m128d b, int imm);
TROVEC_API __m128d _mm_maskz_range_sd(__mmask8 k, __m128d a, __m128d b, int imm);
/* These combine the scalar masking of bit 0 with the sae control of the round forms. */
TROVEC_API __m128d _mm_mask_range_round_sd(__m128d src, __mmask8 k, __m128d a, __m128d b, int imm, int sae);
TROVEC_API __m128d _mm_maskz_range_round_sd(__mmask8 k, __m128d a, __m128d b, int imm, int sae);

/* Exponent of each lane as a floating-point value. */
TROVEC_API __m128 _mm_getexp_ps(__m128 a);
/* Lane 0 becomes floor(log2(|b0|)) written as a float, and lanes 1-3 come from a. For example,
   10.0 gives 3.0 and 0.75 gives -1.0. A zero gives negative infinity and an infinity gives
   positive infinity. */
TROVEC_API __m128 _mm_getexp_ss(__m128 a, __m128 b);
TROVEC_API __m128 _mm_getexp_round_ss(__m128 a, __m128 b, int sae);
/* The mask form keeps src where k is clear and the maskz form writes zero there. Bits 0-3 of k map
   to lanes 0-3. */
TROVEC_API __m128 _mm_mask_getexp_ps(__m128 src, __mmask8 k, __m128 a);
TROVEC_API __m128 _mm_maskz_getexp_ps(__mmask8 k, __m128 a);
TROVEC_API __m128 _mm_mask_getexp_ss(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_getexp_ss(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_mask_getexp_round_ss(__m128 src, __mmask8 k, __m128 a, __m128 b, int sae);
TROVEC_API __m128 _mm_maskz_getexp_round_ss(__mmask8 k, __m128 a, __m128 b, int sae);
/* These do the same on two doubles. The result is an exact integer value held as a double, so
   1024.0 gives 10.0. */
TROVEC_API __m128d _mm_getexp_pd(__m128d a);
TROVEC_API __m128d _mm_getexp_sd(__m128d a, __m128d b);
TROVEC_API __m128d _mm_getexp_round_sd(__m128d a, __m128d b, int sae);
TROVEC_API __m128d _mm_mask_getexp_pd(__m128d src, __mmask8 k, __m128d a);
TROVEC_API __m128d _mm_maskz_getexp_pd(__mmask8 k, __m128d a);
TROVEC_API __m128d _mm_mask_getexp_sd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_getexp_sd(__mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_mask_getexp_round_sd(__m128d src, __mmask8 k, __m128d a, __m128d b, int sae);
TROVEC_API __m128d _mm_maskz_getexp_round_sd(__mmask8 k, __m128d a, __m128d b, int sae);

/* Normalised mantissa. */
TROVEC_API __m128 _mm_getmant_ps(__m128 a, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc);
/* The interval picks the range the mantissa is scaled into: [1,2), [1/2,2), [1/2,1) or [3/4,3/2).
   The sign control takes the sign from the source, forces it positive, or gives NaN for negative
   input. With [1,2), 12.0 gives 1.5, because 12 = 1.5 * 2^3 and getexp gives the 3. */
TROVEC_API __m128 _mm_getmant_ss(__m128 a, __m128 b, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc);
TROVEC_API __m128 _mm_getmant_round_ss(__m128 a, __m128 b, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc, int sae);
/* The lane selection by k is the same as for the other masked families in this header. */
TROVEC_API __m128 _mm_mask_getmant_ps(__m128 src, __mmask8 k, __m128 a, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc);
TROVEC_API __m128 _mm_maskz_getmant_ps(__mmask8 k, __m128 a, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc);
TROVEC_API __m128 _mm_mask_getmant_ss(__m128 src, __mmask8 k, __m128 a, __m128 b, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc);
TROVEC_API __m128 _mm_maskz_getmant_ss(__mmask8 k, __m128 a, __m128 b, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc);
TROVEC_API __m128 _mm_mask_getmant_round_ss(__m128 src, __mmask8 k, __m128 a, __m128 b, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc, int sae);
TROVEC_API __m128 _mm_maskz_getmant_round_ss(__mmask8 k, __m128 a, __m128 b, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc, int sae);
/* The pd forms apply the same interval and sign rules to two doubles. */
TROVEC_API __m128d _mm_getmant_pd(__m128d a, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc);
TROVEC_API __m128d _mm_getmant_sd(__m128d a, __m128d b, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc);
TROVEC_API __m128d _mm_getmant_round_sd(__m128d a, __m128d b, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc, int sae);
TROVEC_API __m128d _mm_mask_getmant_pd(__m128d src, __mmask8 k, __m128d a, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc);
TROVEC_API __m128d _mm_maskz_getmant_pd(__mmask8 k, __m128d a, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc);
TROVEC_API __m128d _mm_mask_getmant_sd(__m128d src, __mmask8 k, __m128d a, __m128d b, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc);
TROVEC_API __m128d _mm_maskz_getmant_sd(__mmask8 k, __m128d a, __m128d b, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc);
TROVEC_API __m128d _mm_mask_getmant_round_sd(__m128d src, __mmask8 k, __m128d a, __m128d b, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc, int sae);
TROVEC_API __m128d _mm_maskz_getmant_round_sd(__mmask8 k, __m128d a, __m128d b, _MM_MANTISSA_NORM_ENUM interv, _MM_MANTISSA_SIGN_ENUM sc, int sae);

/* Special-value fix-up driven by a per-lane table. */
TROVEC_API __m128 _mm_fixupimm_ps(__m128 a, __m128 b, __m128i c, int imm);
/* Lane 0 of b is sorted into a class: NaN kinds, zero, one, the infinities, negative or positive.
   The class picks a 4-bit field from lane 0 of c, and that field chooses the result, such as
   keeping a, taking b, a NaN, a zero or an infinity. imm selects which classes also raise
   exceptions. */
TROVEC_API __m128 _mm_fixupimm_ss(__m128 a, __m128 b, __m128i c, int imm);
TROVEC_API __m128 _mm_fixupimm_round_ss(__m128 a, __m128 b, __m128i c, int imm, int sae);
/* In the mask form, the first argument a is both an operand and the value kept in lanes whose k
   bit is clear. This differs from the separate src of the other masked families. */
TROVEC_API __m128 _mm_mask_fixupimm_ps(__m128 a, __mmask8 k, __m128 b, __m128i c, int imm);
/* Lanes whose k bit is clear become zero. Lanes whose bit is set get the table-driven fix-up. */
TROVEC_API __m128 _mm_maskz_fixupimm_ps(__mmask8 k, __m128 a, __m128 b, __m128i c, int imm);
TROVEC_API __m128 _mm_mask_fixupimm_ss(__m128 a, __mmask8 k, __m128 b, __m128i c, int imm);
TROVEC_API __m128 _mm_maskz_fixupimm_ss(__mmask8 k, __m128 a, __m128 b, __m128i c, int imm);
TROVEC_API __m128 _mm_mask_fixupimm_round_ss(__m128 a, __mmask8 k, __m128 b, __m128i c, int imm, int sae);
TROVEC_API __m128 _mm_maskz_fixupimm_round_ss(__mmask8 k, __m128 a, __m128 b, __m128i c, int imm, int sae);
/* The pd forms take one table per 64-bit lane of c, and each class looks up a 4-bit field within
   that lane. */
TROVEC_API __m128d _mm_fixupimm_pd(__m128d a, __m128d b, __m128i c, int imm);
TROVEC_API __m128d _mm_fixupimm_sd(__m128d a, __m128d b, __m128i c, int imm);
TROVEC_API __m128d _mm_fixupimm_round_sd(__m128d a, __m128d b, __m128i c, int imm, int sae);
TROVEC_API __m128d _mm_mask_fixupimm_pd(__m128d a, __mmask8 k, __m128d b, __m128i c, int imm);
TROVEC_API __m128d _mm_maskz_fixupimm_pd(__mmask8 k, __m128d a, __m128d b, __m128i c, int imm);
TROVEC_API __m128d _mm_mask_fixupimm_sd(__m128d a, __mmask8 k, __m128d b, __m128i c, int imm);
TROVEC_API __m128d _mm_maskz_fixupimm_sd(__mmask8 k, __m128d a, __m128d b, __m128i c, int imm);
TROVEC_API __m128d _mm_mask_fixupimm_round_sd(__m128d a, __mmask8 k, __m128d b, __m128i c, int imm, int sae);
TROVEC_API __m128d _mm_maskz_fixupimm_round_sd(__mmask8 k, __m128d a, __m128d b, __m128i c, int imm, int sae);

/* Round to a multiple of 2^-M. */
TROVEC_API __m128 _mm_roundscale_ps(__m128 a, int imm);
/* imm bits 7-4 give M, and the result is round(x * 2^M) / 2^M using the rounding in bits 1-0 (or
   the current mode when bit 2 is set). Bit 3 suppresses the precision exception. For example, 2.75
   with M=1 to nearest gives 5.5 -> 6 -> 3.0, and with M=2 it stays 2.75. Lanes 1-3 come from a. */
TROVEC_API __m128 _mm_roundscale_ss(__m128 a, __m128 b, int imm);
TROVEC_API __m128 _mm_roundscale_round_ss(__m128 a, __m128 b, int imm, int sae);
/* Masked lanes follow k as elsewhere in the header. The rounding itself is governed only by imm. */
TROVEC_API __m128 _mm_mask_roundscale_ps(__m128 src, __mmask8 k, __m128 a, int imm);
TROVEC_API __m128 _mm_maskz_roundscale_ps(__mmask8 k, __m128 a, int imm);
TROVEC_API __m128 _mm_mask_roundscale_ss(__m128 src, __mmask8 k, __m128 a, __m128 b, int imm);
TROVEC_API __m128 _mm_maskz_roundscale_ss(__mmask8 k, __m128 a, __m128 b, int imm);
TROVEC_API __m128 _mm_mask_roundscale_round_ss(__m128 src, __mmask8 k, __m128 a, __m128 b, int imm, int sae);
TROVEC_API __m128 _mm_maskz_roundscale_round_ss(__mmask8 k, __m128 a, __m128 b, int imm, int sae);
/* With doubles, M up to 15 still keeps the scaled value well inside the exponent range. */
TROVEC_API __m128d _mm_roundscale_pd(__m128d a, int imm);
TROVEC_API __m128d _mm_roundscale_sd(__m128d a, __m128d b, int imm);
TROVEC_API __m128d _mm_roundscale_round_sd(__m128d a, __m128d b, int imm, int sae);
TROVEC_API __m128d _mm_mask_roundscale_pd(__m128d src, __mmask8 k, __m128d a, int imm);
TROVEC_API __m128d _mm_maskz_roundscale_pd(__mmask8 k, __m128d a, int imm);
TROVEC_API __m128d _mm_mask_roundscale_sd(__m128d src, __mmask8 k, __m128d a, __m128d b, int imm);
TROVEC_API __m128d _mm_maskz_roundscale_sd(__mmask8 k, __m128d a, __m128d b, int imm);
TROVEC_API __m128d _mm_mask_roundscale_round_sd(__m128d src, __mmask8 k, __m128d a, __m128d b, int imm, int sae);
TROVEC_API __m128d _mm_maskz_roundscale_round_sd(__mmask8 k, __m128d a, __m128d b, int imm, int sae);

/* The remainder that round-scaling removes. */
TROVEC_API __m128 _mm_reduce_ps(__m128 a, int imm);
/* The result is x minus round-scale(x) with the same imm. For example, 2.75 with M=0 and
   truncation (imm 3) gives 2.75 - 2.0 = 0.75. Under round-to-nearest the remainder can be
   negative: 2.75 - 3.0 = -0.25. Lanes 1-3 come from a. */
TROVEC_API __m128 _mm_reduce_ss(__m128 a, __m128 b, int imm);
TROVEC_API __m128 _mm_reduce_round_ss(__m128 a, __m128 b, int imm, int sae);
/* This is the masked reduce, selected lane by lane through k. */
TROVEC_API __m128 _mm_mask_reduce_ps(__m128 src, __mmask8 k, __m128 a, int imm);
TROVEC_API __m128 _mm_maskz_reduce_ps(__mmask8 k, __m128 a, int imm);
TROVEC_API __m128 _mm_mask_reduce_ss(__m128 src, __mmask8 k, __m128 a, __m128 b, int imm);
TROVEC_API __m128 _mm_maskz_reduce_ss(__mmask8 k, __m128 a, __m128 b, int imm);
TROVEC_API __m128 _mm_mask_reduce_round_ss(__m128 src, __mmask8 k, __m128 a, __m128 b, int imm, int sae);
TROVEC_API __m128 _mm_maskz_reduce_round_ss(__mmask8 k, __m128 a, __m128 b, int imm, int sae);
/* reduce_pd works like the float form on two doubles. */
TROVEC_API __m128d _mm_reduce_pd(__m128d a, int imm);
TROVEC_API __m128d _mm_reduce_sd(__m128d a, __m128d b, int imm);
TROVEC_API __m128d _mm_reduce_round_sd(__m128d a, __m128d b, int imm, int sae);
TROVEC_API __m128d _mm_mask_reduce_pd(__m128d src, __mmask8 k, __m128d a, int imm);
TROVEC_API __m128d _mm_maskz_reduce_pd(__mmask8 k, __m128d a, int imm);
TROVEC_API __m128d _mm_mask_reduce_sd(__m128d src, __mmask8 k, __m128d a, __m128d b, int imm);
TROVEC_API __m128d _mm_maskz_reduce_sd(__mmask8 k, __m128d a, __m128d b, int imm);
TROVEC_API __m128d _mm_mask_reduce_round_sd(__m128d src, __mmask8 k, __m128d a, __m128d b, int imm, int sae);
TROVEC_API __m128d _mm_maskz_reduce_round_sd(__mmask8 k, __m128d a, __m128d b, int imm, int sae);

/* Reciprocal and reciprocal-square-root approximations, relative error below 2^-14. */
TROVEC_API __m128 _mm_rcp14_ss(__m128 a, __m128 b);
/* The relative error of each lane is below 2^-14, and only that bound is promised, so results need
   not equal a rounded 1/x. A zero gives an infinity of the same sign, and an infinity gives a
   zero. */
TROVEC_API __m128 _mm_mask_rcp14_ps(__m128 src, __mmask8 k, __m128 a);
TROVEC_API __m128 _mm_maskz_rcp14_ps(__mmask8 k, __m128 a);
/* Lane 0 is the approximation for lane 0 of b, with bit 0 of k deciding whether it is written.
   Lanes 1-3 come from a. */
TROVEC_API __m128 _mm_mask_rcp14_ss(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_rcp14_ss(__mmask8 k, __m128 a, __m128 b);
/* The error bound is the same as for rcp14. A zero gives an infinity of the same sign, a negative
   non-zero lane gives NaN, and positive infinity gives zero. */
TROVEC_API __m128 _mm_rsqrt14_ps(__m128 a);
/* The pd form applies the same 2^-14 bound to both double lanes. */
TROVEC_API __m128d _mm_rsqrt14_pd(__m128d a);
/* Lane 0 comes from b and lanes 1-3 from a. */
TROVEC_API __m128 _mm_rsqrt14_ss(__m128 a, __m128 b);
TROVEC_API __m128 _mm_mask_rsqrt14_ps(__m128 src, __mmask8 k, __m128 a);
TROVEC_API __m128 _mm_maskz_rsqrt14_ps(__mmask8 k, __m128 a);
TROVEC_API __m128 _mm_mask_rsqrt14_ss(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_rsqrt14_ss(__mmask8 k, __m128 a, __m128 b);

#endif
