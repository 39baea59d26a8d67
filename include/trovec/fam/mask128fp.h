/* Masked 128-bit floating-point arithmetic, explicit rounding, fused
 * multiply-add, compares and classification to mask, and scale by a power
 * of two. */
#ifndef TROVEC_FAM_MASK128FP_H
#define TROVEC_FAM_MASK128FP_H

/* Subtract, multiply, divide, maximum, minimum and square root. */
TROVEC_API __m128 _mm_mask_sub_ps(__m128 src, __mmask8 k, __m128 a, __m128 b);
/* The maskz forms write 0 into every lane whose bit of k is clear, so k = 0 returns an all-zero
   vector whatever a and b hold. */
TROVEC_API __m128 _mm_maskz_sub_ps(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128d _mm_mask_sub_pd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_sub_pd(__mmask8 k, __m128d a, __m128d b);
/* Scalar forms look at bit 0 of k only. Lane 0 is a0 - b0 when that bit is set and src0 when it is
   clear. Lanes 1 to 3 are always copied from a. With k = 0x2, bit 0 is clear, so lane 0 comes from
   src. */
TROVEC_API __m128 _mm_mask_sub_ss(__m128 src, __mmask8 k, __m128 a, __m128 b);
/* When bit 0 of k is clear, lane 0 is 0 and lanes 1 to 3 still come from a. */
TROVEC_API __m128 _mm_maskz_sub_ss(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128d _mm_mask_sub_sd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_sub_sd(__mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128 _mm_mask_mul_ps(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_mul_ps(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128d _mm_mask_mul_pd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_mul_pd(__mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128 _mm_mask_mul_ss(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_mul_ss(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128d _mm_mask_mul_sd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_mul_sd(__mmask8 k, __m128d a, __m128d b);
/* A selected lane with b_i equal to zero follows IEEE division: a nonzero a_i gives a signed
   infinity and 0/0 gives NaN. */
TROVEC_API __m128 _mm_mask_div_ps(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_div_ps(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128d _mm_mask_div_pd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_div_pd(__mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128 _mm_mask_div_ss(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_div_ss(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128d _mm_mask_div_sd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_div_sd(__mmask8 k, __m128d a, __m128d b);
/* Under the x86 rule, max returns the b lane when either input is NaN and when both are zeros. So
   max(-0.0, +0.0) yields +0.0, taken from b, and max(NaN, 1.0) yields 1.0. The min forms below
   follow the same rule. */
TROVEC_API __m128 _mm_mask_max_ps(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_max_ps(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128d _mm_mask_max_pd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_max_pd(__mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128 _mm_mask_max_ss(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_max_ss(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128d _mm_mask_max_sd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_max_sd(__mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128 _mm_mask_min_ps(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_min_ps(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128d _mm_mask_min_pd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_min_pd(__mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128 _mm_mask_min_ss(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_min_ss(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128d _mm_mask_min_sd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_min_sd(__mmask8 k, __m128d a, __m128d b);
/* A selected lane holding a negative value becomes NaN, while -0.0 stays -0.0. */
TROVEC_API __m128 _mm_mask_sqrt_ps(__m128 src, __mmask8 k, __m128 a);
TROVEC_API __m128 _mm_maskz_sqrt_ps(__mmask8 k, __m128 a);
TROVEC_API __m128d _mm_mask_sqrt_pd(__m128d src, __mmask8 k, __m128d a);
TROVEC_API __m128d _mm_maskz_sqrt_pd(__mmask8 k, __m128d a);
/* Unlike the packed form, the scalar root is taken of b0, not a0. Lanes 1 to 3 come from a, so
   _mm_mask_sqrt_ss(src, 1, a, b) gives {sqrt(b0), a1, a2, a3}. */
TROVEC_API __m128 _mm_mask_sqrt_ss(__m128 src, __mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128 _mm_maskz_sqrt_ss(__mmask8 k, __m128 a, __m128 b);
TROVEC_API __m128d _mm_mask_sqrt_sd(__m128d src, __mmask8 k, __m128d a, __m128d b);
TROVEC_API __m128d _mm_maskz_sqrt_sd(__mmask8 k, __m128d a, __m128d b);

/* Fused multiply-add: mask (unselected lanes from a), mask3 (from c), maskz. */
TROVEC_API __m128 _mm_mask_fmadd_ps(__m128 a, __mmask8 k, __m128 b, __m128 c);
/* With mask3, k comes last and unselected lanes keep c instead of a, which lets c act as an
   accumulator that is updated in place. */
TROVEC_API __m128 _mm_mask3_fmadd_ps(__m128 a, __m128 b, __m128 c, __mmask8 k);
/* Same fused product and sum, but unselected lanes become 0. */
TROVEC_API __m128 _mm_maskz_fmadd_ps(__mmask8 k, __m128 a, __m128 b, __m128 c);
TROVEC_API __m128d _mm_mask_fmadd_pd(__m128d a, __mmask8 k, __m128d b, __m128d c);
TROVEC_API __m128d _mm_mask3_fmadd_pd(__m128d a, __m128d b, __m128d c, __mmask8 k);
TROVEC_API __m128d _mm_maskz_fmadd_pd(__mmask8 k, __m128d a, __m128d b, __m128d c);
/* Scalar fused forms compute lane 0 only, under bit 0 of k. For mask and maskz, lanes 1 to 3 come
   from a; for mask3 they come from c, which matches where an unselected lane 0 comes from. */
TROVEC_API __m128 _mm_mask_fmadd_ss(__m128 a, __mmask8 k, __m128 b, __m128 c);
TROVEC_API __m128 _mm_mask3_fmadd_ss(__m128 a, __m128 b, __m128 c, __mmask8 k);
TROVEC_API __m128 _mm_maskz_fmadd_ss(__mmask8 k, __m128 a, __m128 b, __m128 c);
TROVEC_API __m128d _mm_mask_fmadd_sd(__m128d a, __mmask8 k, __m128d b, __m128d c);
TROVEC_API __m128d _mm_mask3_fmadd_sd(__m128d a, __m128d b, __m128d c, __mmask8 k);
TROVEC_API __m128d _mm_maskz_fmadd_sd(__mmask8 k, __m128d a, __m128d b, __m128d c);
/* The fmsub forms compute a*b - c with a single rounding, so a = 2, b = 3, c = 1 gives 5; merging
   works as for fmadd. */
TROVEC_API __m128 _mm_mask_fmsub_ps(__m128 a, __mmask8 k, __m128 b, __m128 c);
TROVEC_API __m128 _mm_mask3_fmsub_ps(__m128 a, __m128 b, __m128 c, __mmask8 k);
TROVEC_API __m128 _mm_maskz_fmsub_ps(__mmask8 k, __m128 a, __m128 b, __m128 c);
TROVEC_API __m128d _mm_mask_fmsub_pd(__m128d a, __mmask8 k, __m128d b, __m128d c);
TROVEC_API __m128d _mm_mask3_fmsub_pd(__m128d a, __m128d b, __m128d c, __mmask8 k);
TROVEC_API __m128d _mm_maskz_fmsub_pd(__mmask8 k, __m128d a, __m128d b, __m128d c);
TROVEC_API __m128 _mm_mask_fmsub_ss(__m128 a, __mmask8 k, __m128 b, __m128 c);
TROVEC_API __m128 _mm_mask3_fmsub_ss(__m128 a, __m128 b, __m128 c, __mmask8 k);
TROVEC_API __m128 _mm_maskz_fmsub_ss(__mmask8 k, __m128 a, __m128 b, __m128 c);
TROVEC_API __m128d _mm_mask_fmsub_sd(__m128d a, __mmask8 k, __m128d b, __m128d c);
TROVEC_API __m128d _mm_mask3_fmsub_sd(__m128d a, __m128d b, __m128d c, __mmask8 k);
TROVEC_API __m128d _mm_maskz_fmsub_sd(__mmask8 k, __m128d a, __m128d b, __m128d c);
/* The fnmadd forms compute -(a*b) + c, so a = 2, b = 3, c = 1 gives -5. */
TROVEC_API __m128 _mm_mask_fnmadd_ps(__m128 a, __mmask8 k, __m128 b, __m128 c);
TROVEC_API __m128 _mm_mask3_fnmadd_ps(__m128 a, __m128 b, __m128 c, __mmask8 k);
TROVEC_API __m128 _mm_maskz_fnmadd_ps(__mmask8 k, __m128 a, __m128 b, __m128 c);
TROVEC_API __m128d _mm_mask_fnmadd_pd(__m128d a, __mmask8 k, __m128d b, __m128d c);
TROVEC_API __m128d _mm_mask3_fnmadd_pd(__m128d a, __m128d b, __m128d c, __mmask8 k);
TROVEC_API __m128d _mm_maskz_fnmadd_pd(__mmask8 k, __m128d a, __m128d b, __m128d c);
TROVEC_API __m128 _mm_mask_fnmadd_ss(__m128 a, __mmask8 k, __m128 b, __m128 c);
TROVEC_API __m128 _mm_mask3_fnmadd_ss(__m128 a, __m128 b, __m128 c, __mmask8 k);
TROVEC_API __m128 _mm_maskz_fnmadd_ss(__mmask8 k, __m128 a, __m128 b, __m128 c);
TROVEC_API __m128d _mm_mask_fnmadd_sd(__m128d a, __mmask8 k, __m128d b, __m128d c);
TROVEC_API __m128d _mm_mask3_fnmadd_sd(__m128d a, __m128d b, __m128d c, __mmask8 k);
TROVEC_API __m128d _mm_maskz_fnmadd_sd(__mmask8 k, __m128d a, __m128d b, __m128d c);
/* The fnmsub forms compute -(a*b) - c, so a = 2, b = 3, c = 1 gives -7. */
TROVEC_API __m128 _mm_mask_fnmsub_ps(__m128 a, __mmask8 k, __m128 b, __m128 c);
TROVEC_API __m128 _mm_mask3_fnmsub_ps(__m128 a, __m128 b, __m128 c, __mmask8 k);
TROVEC_API __m128 _mm_maskz_fnmsub_ps(__mmask8 k, __m128 a, __m128 b, __m128 c);
TROVEC_API __m128d _mm_mask_fnmsub_pd(__m128d a, __mmask8 k, __m128d b, __m128d c);
TROVEC_API __m128d _mm_mask3_fnmsub_pd(__m128d a, __m128d b, __m128d c, __mmask8 k);
TROVEC_API __m128d _mm_maskz_fnmsub_pd(__mmask8 k, __m128d a, __m128d b, __m128d c);
TROVEC_API __m128 _mm_mask_fnmsub_ss(__m128 a, __mmask8 k, __m128 b, __m128 c);
TROVEC_API __m128 _mm_mask3_fnmsub_ss(__m128 a, __m128 b, __m128 c, __mmask8 k);
TROVEC_API __m128 _mm_maskz_fnmsub_ss(__mmask8 k, __m128 a, __m128 b, __m128 c);
TROVEC_API __m128d _mm_mask_fnmsub_sd(__m128d a, __mmask8 k, __m128d b, __m128d c);
TROVEC_API __m128d _mm_mask3_fnmsub_sd(__m128d a, __m128d b, __m128d c, __mmask8 k);
TROVEC_API __m128d _mm_maskz_fnmsub_sd(__mmask8 k, __m128d a, __m128d b, __m128d c);
/* The fmaddsub forms subtract c in even lanes and add it in odd lanes: lane 0 is a0*b0 - c0 and
   lane 1 is a1*b1 + c1. The mask is applied after this per-lane choice. */
TROVEC_API __m128 _mm_mask_fmaddsub_ps(__m128 a, __mmask8 k, __m128 b, __m128 c);
TROVEC_API __m128 _mm_mask3_fmaddsub_ps(__m128 a, __m128 b, __m128 c, __mmask8 k);
TROVEC_API __m128 _mm_maskz_fmaddsub_ps(__mmask8 k, __m128 a, __m128 b, __m128 c);
TROVEC_API __m128d _mm_mask_fmaddsub_pd(__m128d a, __mmask8 k, __m128d b, __m128d c);
TROVEC_API __m128d _mm_mask3_fmaddsub_pd(__m128d a, __m128d b, __m128d c, __mmask8 k);
TROVEC_API __m128d _mm_maskz_fmaddsub_pd(__mmask8 k, __m128d a, __m128d b, __m128d c);
/* The fmsubadd forms are the mirror image: even lanes add c and odd lanes subtract it. So a = 2, b
   = 3, c = 1 gives {7, 5, 7, 5} for ps. */
TROVEC_API __m128 _mm_mask_fmsubadd_ps(__m128 a, __mmask8 k, __m128 b, __m128 c);
TROVEC_API __m128 _mm_mask3_fmsubadd_ps(__m128 a, __m128 b, __m128 c, __mmask8 k);
TROVEC_API __m128 _mm_maskz_fmsubadd_ps(__mmask8 k, __m128 a, __m128 b, __m128 c);
TROVEC_API __m128d _mm_mask_fmsubadd_pd(__m128d a, __mmask8 k, __m128d b, __m128d c);
TROVEC_API __m128d _mm_mask3_fmsubadd_pd(__m128d a, __m128d b, __m128d c, __mmask8 k);
TROVEC_API __m128d _mm_maskz_fmsubadd_pd(__mmask8 k, __m128d a, __m128d b, __m128d c);

#endif
