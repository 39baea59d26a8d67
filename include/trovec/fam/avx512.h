/* 512-bit intrinsics (SVE forms). */
#ifndef TROVEC_FAM_AVX512_H
#define TROVEC_FAM_AVX512_H

/* p must be 64-byte aligned; all 64 bytes are read. */
TROVEC_API __m512i _mm512_load_si512(const void *p);
/* Writes all 64 bytes to p, which must be 64-byte aligned. */
TROVEC_API void _mm512_store_si512(void *p, __m512i a);

/* Addition. */
TROVEC_API __m512i _mm512_add_epi8(__m512i a, __m512i b);
/* Integer sums wrap modulo the lane width: 16-bit 0x7FFF plus 1 gives 0x8000. */
TROVEC_API __m512i _mm512_add_epi16(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_add_epi32(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_add_epi64(__m512i a, __m512i b);
TROVEC_API __m512 _mm512_add_ps(__m512 a, __m512 b);
TROVEC_API __m512d _mm512_add_pd(__m512d a, __m512d b);
/* Thirty-two half-precision lanes. */
TROVEC_API __m512h _mm512_add_ph(__m512h a, __m512h b);
/* Lane i is a + b where bit i of k is set, otherwise src's lane: for epi32 with k 0x0003, lanes 0
   and 1 hold sums and the other fourteen hold src. The mask width equals the lane count, from 64
   bits for bytes down to 8 for 64-bit lanes. */
TROVEC_API __m512i _mm512_mask_add_epi8(__m512i src, __mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_add_epi16(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_add_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_add_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512 _mm512_mask_add_ps(__m512 src, __mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512d _mm512_mask_add_pd(__m512d src, __mmask8 k, __m512d a, __m512d b);
/* Lanes with a clear k bit become zero instead of taking src. */
TROVEC_API __m512i _mm512_maskz_add_epi8(__mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_add_epi16(__mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_add_epi32(__mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_add_epi64(__mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512 _mm512_maskz_add_ps(__mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512d _mm512_maskz_add_pd(__mmask8 k, __m512d a, __m512d b);
/* rounding sets the direction for this one operation, or asks for the current direction. */
TROVEC_API __m512 _mm512_add_round_ps(__m512 a, __m512 b, int rounding);
TROVEC_API __m512d _mm512_add_round_pd(__m512d a, __m512d b, int rounding);
TROVEC_API __m512h _mm512_add_round_ph(__m512h a, __m512h b, int rounding);
TROVEC_API __m512 _mm512_mask_add_round_ps(__m512 src, __mmask16 k, __m512 a, __m512 b, int rounding);
TROVEC_API __m512d _mm512_mask_add_round_pd(__m512d src, __mmask8 k, __m512d a, __m512d b, int rounding);
TROVEC_API __m512 _mm512_maskz_add_round_ps(__mmask16 k, __m512 a, __m512 b, int rounding);
TROVEC_API __m512d _mm512_maskz_add_round_pd(__mmask8 k, __m512d a, __m512d b, int rounding);

/* Saturating addition and average. */
TROVEC_API __m512i _mm512_adds_epi8(__m512i a, __m512i b);
/* Signed byte sums clamp to -128 through 127, so 100 plus 100 gives 127. */
TROVEC_API __m512i _mm512_mask_adds_epi8(__m512i src, __mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_adds_epi8(__mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_adds_epi16(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_adds_epi16(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_adds_epi16(__mmask32 k, __m512i a, __m512i b);
/* Unsigned sums clamp at the top: byte 200 plus 100 gives 255. */
TROVEC_API __m512i _mm512_adds_epu8(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_adds_epu8(__m512i src, __mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_adds_epu8(__mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_adds_epu16(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_adds_epu16(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_adds_epu16(__mmask32 k, __m512i a, __m512i b);
/* Rounded-up unsigned mean, (a + b + 1) >> 1 formed without overflow: 1 and 2 give 2, 255 and 255
   give 255. */
TROVEC_API __m512i _mm512_avg_epu8(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_avg_epu8(__m512i src, __mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_avg_epu8(__mmask64 k, __m512i a, __m512i b);
/* The 16-bit mean follows the same rule on words. */
TROVEC_API __m512i _mm512_avg_epu16(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_avg_epu16(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_avg_epu16(__mmask32 k, __m512i a, __m512i b);

/* Absolute value, AND and AND-NOT. */
TROVEC_API __m512i _mm512_abs_epi8(__m512i a);
/* The most negative value has no positive counterpart and comes back unchanged: byte -128 stays
   0x80. */
TROVEC_API __m512i _mm512_mask_abs_epi8(__m512i src, __mmask64 k, __m512i a);
TROVEC_API __m512i _mm512_maskz_abs_epi8(__mmask64 k, __m512i a);
TROVEC_API __m512i _mm512_abs_epi16(__m512i a);
TROVEC_API __m512i _mm512_mask_abs_epi16(__m512i src, __mmask32 k, __m512i a);
TROVEC_API __m512i _mm512_maskz_abs_epi16(__mmask32 k, __m512i a);
TROVEC_API __m512i _mm512_abs_epi32(__m512i a);
TROVEC_API __m512i _mm512_mask_abs_epi32(__m512i src, __mmask16 k, __m512i a);
TROVEC_API __m512i _mm512_maskz_abs_epi32(__mmask16 k, __m512i a);
TROVEC_API __m512i _mm512_abs_epi64(__m512i a);
TROVEC_API __m512i _mm512_mask_abs_epi64(__m512i src, __mmask8 k, __m512i a);
TROVEC_API __m512i _mm512_maskz_abs_epi64(__mmask8 k, __m512i a);
/* Float abs clears only the sign bit, so -0.0 becomes +0.0 and NaN lanes stay NaN. */
TROVEC_API __m512 _mm512_abs_ps(__m512 a);
TROVEC_API __m512d _mm512_abs_pd(__m512d a);
TROVEC_API __m512h _mm512_abs_ph(__m512h a);
TROVEC_API __m512 _mm512_mask_abs_ps(__m512 src, __mmask16 k, __m512 a);
TROVEC_API __m512d _mm512_mask_abs_pd(__m512d src, __mmask8 k, __m512d a);
/* Bitwise, so epi32 and epi64 give the same bits and differ only in whether k applies per 32-bit
   or per 64-bit lane. */
TROVEC_API __m512i _mm512_and_epi32(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_and_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_and_epi32(__mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_and_epi64(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_and_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_and_epi64(__mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512 _mm512_and_ps(__m512 a, __m512 b);
TROVEC_API __m512 _mm512_mask_and_ps(__m512 src, __mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512 _mm512_maskz_and_ps(__mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512d _mm512_and_pd(__m512d a, __m512d b);
TROVEC_API __m512d _mm512_mask_and_pd(__m512d src, __mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512d _mm512_maskz_and_pd(__mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512i _mm512_and_si512(__m512i a, __m512i b);
/* The first operand is inverted: the result is (NOT a) AND b, not a AND (NOT b). */
TROVEC_API __m512i _mm512_andnot_epi32(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_andnot_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_andnot_epi32(__mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_andnot_epi64(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_andnot_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_andnot_epi64(__mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512 _mm512_andnot_ps(__m512 a, __m512 b);
TROVEC_API __m512 _mm512_mask_andnot_ps(__m512 src, __mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512 _mm512_maskz_andnot_ps(__mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512d _mm512_andnot_pd(__m512d a, __m512d b);
TROVEC_API __m512d _mm512_mask_andnot_pd(__m512d src, __mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512d _mm512_maskz_andnot_pd(__mmask8 k, __m512d a, __m512d b);
/* Whole-register form with no mask. */
TROVEC_API __m512i _mm512_andnot_si512(__m512i a, __m512i b);

/* Subtraction. */
TROVEC_API __m512i _mm512_sub_epi8(__m512i a, __m512i b);
/* Differences wrap like sums: byte 0 minus 1 gives 0xFF. */
TROVEC_API __m512i _mm512_mask_sub_epi8(__m512i src, __mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_sub_epi8(__mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_sub_epi16(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_sub_epi16(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_sub_epi16(__mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_sub_epi32(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_sub_epi32(__m512i src, __mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_sub_epi32(__mmask16 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_sub_epi64(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_sub_epi64(__m512i src, __mmask8 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_sub_epi64(__mmask8 k, __m512i a, __m512i b);
/* Float differences follow IEEE rules: infinity minus infinity gives NaN. */
TROVEC_API __m512 _mm512_sub_ps(__m512 a, __m512 b);
TROVEC_API __m512 _mm512_mask_sub_ps(__m512 src, __mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512 _mm512_maskz_sub_ps(__mmask16 k, __m512 a, __m512 b);
TROVEC_API __m512d _mm512_sub_pd(__m512d a, __m512d b);
TROVEC_API __m512d _mm512_mask_sub_pd(__m512d src, __mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512d _mm512_maskz_sub_pd(__mmask8 k, __m512d a, __m512d b);
TROVEC_API __m512h _mm512_sub_ph(__m512h a, __m512h b);
/* Takes the same rounding argument as the add_round forms. */
TROVEC_API __m512 _mm512_sub_round_ps(__m512 a, __m512 b, int rounding);
TROVEC_API __m512 _mm512_mask_sub_round_ps(__m512 src, __mmask16 k, __m512 a, __m512 b, int rounding);
TROVEC_API __m512 _mm512_maskz_sub_round_ps(__mmask16 k, __m512 a, __m512 b, int rounding);
TROVEC_API __m512d _mm512_sub_round_pd(__m512d a, __m512d b, int rounding);
TROVEC_API __m512d _mm512_mask_sub_round_pd(__m512d src, __mmask8 k, __m512d a, __m512d b, int rounding);
TROVEC_API __m512d _mm512_maskz_sub_round_pd(__mmask8 k, __m512d a, __m512d b, int rounding);
TROVEC_API __m512h _mm512_sub_round_ph(__m512h a, __m512h b, int rounding);
/* Signed saturating differences: byte -100 minus 100 gives -128. */
TROVEC_API __m512i _mm512_subs_epi8(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_subs_epi8(__m512i src, __mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_subs_epi8(__mmask64 k, __m512i a, __m512i b);
/* The 16-bit form clamps to -32768 through 32767, so -32768 minus 1 stays -32768. */
TROVEC_API __m512i _mm512_subs_epi16(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_subs_epi16(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_subs_epi16(__mmask32 k, __m512i a, __m512i b);
/* Unsigned saturating differences stop at zero: 10 minus 20 gives 0. */
TROVEC_API __m512i _mm512_subs_epu8(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_subs_epu8(__m512i src, __mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_subs_epu8(__mmask64 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_subs_epu16(__m512i a, __m512i b);
TROVEC_API __m512i _mm512_mask_subs_epu16(__m512i src, __mmask32 k, __m512i a, __m512i b);
TROVEC_API __m512i _mm512_maskz_subs_epu16(__mmask32 k, __m512i a, __m512i b);

#endif
