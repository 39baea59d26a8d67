/* Unmasked 128-bit interleaves, packs, shuffles, byte shifts, blends,
 * inserts, extracts, whole-lane moves, sign-bit masks and broadcasts. */
#ifndef TROVEC_FAM_SHUFFLE128_H
#define TROVEC_FAM_SHUFFLE128_H

/* unpacklo interleaves the low halves of a and b, a first: for 32-bit lanes the result is a0, b0,
   a1, b1. */
TROVEC_API __m128i _mm_unpacklo_epi8(__m128i a, __m128i b);
TROVEC_API __m128i _mm_unpacklo_epi16(__m128i a, __m128i b);
TROVEC_API __m128i _mm_unpacklo_epi32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_unpacklo_epi64(__m128i a, __m128i b);
TROVEC_API __m128 _mm_unpacklo_ps(__m128 a, __m128 b);
TROVEC_API __m128d _mm_unpacklo_pd(__m128d a, __m128d b);
TROVEC_API __m128i _mm_unpackhi_epi8(__m128i a, __m128i b);
TROVEC_API __m128i _mm_unpackhi_epi16(__m128i a, __m128i b);
TROVEC_API __m128i _mm_unpackhi_epi32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_unpackhi_epi64(__m128i a, __m128i b);
TROVEC_API __m128 _mm_unpackhi_ps(__m128 a, __m128 b);
TROVEC_API __m128d _mm_unpackhi_pd(__m128d a, __m128d b);
/* Narrows the elements of a into the low half and those of b into the high half, with saturation:
   300 becomes 127 in packs_epi16 and 255 in packus_epi16. */
TROVEC_API __m128i _mm_packs_epi16(__m128i a, __m128i b);
TROVEC_API __m128i _mm_packs_epi32(__m128i a, __m128i b);
TROVEC_API __m128i _mm_packus_epi16(__m128i a, __m128i b);
TROVEC_API __m128i _mm_packus_epi32(__m128i a, __m128i b);

/* Each 2-bit field of imm8, lowest first, picks the source for one result element, so
   _MM_SHUFFLE(0, 1, 2, 3) reverses the elements. */
TROVEC_API __m128i _mm_shuffle_epi32(__m128i a, int imm8);
TROVEC_API __m128i _mm_shufflelo_epi16(__m128i a, int imm8);
TROVEC_API __m128i _mm_shufflehi_epi16(__m128i a, int imm8);
/* The two low results come from a and the two high results from b. */
TROVEC_API __m128 _mm_shuffle_ps(__m128 a, __m128 b, int imm8);
TROVEC_API __m128d _mm_shuffle_pd(__m128d a, __m128d b, int imm8);
TROVEC_API __m128 _mm_permute_ps(__m128 a, int imm8);
TROVEC_API __m128d _mm_permute_pd(__m128d a, int imm8);
/* Each result byte i is byte b[i] & 15 of a, or zero when b[i] has its top bit set. */
TROVEC_API __m128i _mm_shuffle_epi8(__m128i a, __m128i b);
TROVEC_API __m128 _mm_permutevar_ps(__m128 a, __m128i b);
TROVEC_API __m128d _mm_permutevar_pd(__m128d a, __m128i b);

/* These shift the whole register by bytes, filling with zeros; a count above 15 gives all zeros. */
TROVEC_API __m128i _mm_slli_si128(__m128i a, int imm8);
TROVEC_API __m128i _mm_srli_si128(__m128i a, int imm8);
TROVEC_API __m128i _mm_bslli_si128(__m128i a, int imm8);
TROVEC_API __m128i _mm_bsrli_si128(__m128i a, int imm8);
/* Joins a above b, shifts right by imm8 bytes and keeps the low 16: imm8 of 4 yields bytes 4 to 15
   of b, then bytes 0 to 3 of a. */
TROVEC_API __m128i _mm_alignr_epi8(__m128i a, __m128i b, int imm8);
TROVEC_API __m128i _mm_alignr_epi32(__m128i a, __m128i b, int imm8);
TROVEC_API __m128i _mm_alignr_epi64(__m128i a, __m128i b, int imm8);

/* A set bit i of imm8 takes element i from b, and a clear bit takes it from a. */
TROVEC_API __m128i _mm_blend_epi16(__m128i a, __m128i b, int imm8);
TROVEC_API __m128i _mm_blend_epi32(__m128i a, __m128i b, int imm8);
TROVEC_API __m128 _mm_blend_ps(__m128 a, __m128 b, int imm8);
TROVEC_API __m128d _mm_blend_pd(__m128d a, __m128d b, int imm8);
/* The top bit of each mask element chooses b. */
TROVEC_API __m128i _mm_blendv_epi8(__m128i a, __m128i b, __m128i mask);
TROVEC_API __m128 _mm_blendv_ps(__m128 a, __m128 b, __m128 mask);
TROVEC_API __m128d _mm_blendv_pd(__m128d a, __m128d b, __m128d mask);

TROVEC_API __m128i _mm_insert_epi8(__m128i a, int i, int imm8);
TROVEC_API __m128i _mm_insert_epi16(__m128i a, int i, int imm8);
TROVEC_API __m128i _mm_insert_epi32(__m128i a, int i, int imm8);
TROVEC_API __m128i _mm_insert_epi64(__m128i a, long long i, int imm8);
/* imm8 bits 6 and 7 pick the element of b, bits 4 and 5 its place in a, and bits 0 to 3 zero
   result elements, as _MM_MK_INSERTPS_NDX packs them. */
TROVEC_API __m128 _mm_insert_ps(__m128 a, __m128 b, int imm8);
TROVEC_API int _mm_extract_epi8(__m128i a, int imm8);
TROVEC_API int _mm_extract_epi16(__m128i a, int imm8);
TROVEC_API int _mm_extract_epi32(__m128i a, int imm8);
TROVEC_API long long _mm_extract_epi64(__m128i a, int imm8);
/* Returns the raw bits of the float as an int, not its value. */
TROVEC_API int _mm_extract_ps(__m128 a, int imm8);

TROVEC_API __m128 _mm_move_ss(__m128 a, __m128 b);
TROVEC_API __m128d _mm_move_sd(__m128d a, __m128d b);
TROVEC_API __m128i _mm_move_epi64(__m128i a);
/* movehl_ps gives b2, b3, a2, a3 and movelh_ps gives a0, a1, b0, b1, the pairing _MM_TRANSPOSE4_PS
   relies on. */
TROVEC_API __m128 _mm_movehl_ps(__m128 a, __m128 b);
TROVEC_API __m128 _mm_movelh_ps(__m128 a, __m128 b);
TROVEC_API __m128d _mm_movedup_pd(__m128d a);
TROVEC_API __m128 _mm_movehdup_ps(__m128 a);
TROVEC_API __m128 _mm_moveldup_ps(__m128 a);
TROVEC_API __m64 _mm_movepi64_pi64(__m128i a);
TROVEC_API __m128i _mm_movpi64_epi64(__m64 a);

/* Collects the top bit of each element into the low bits of the result, element 0 into bit 0. */
TROVEC_API int _mm_movemask_epi8(__m128i a);
TROVEC_API int _mm_movemask_ps(__m128 a);
TROVEC_API int _mm_movemask_pd(__m128d a);
TROVEC_API __mmask16 _mm_bitshuffle_epi64_mask(__m128i b, __m128i c);

TROVEC_API __m128i _mm_broadcastb_epi8(__m128i a);
TROVEC_API __m128i _mm_broadcastw_epi16(__m128i a);
TROVEC_API __m128i _mm_broadcastd_epi32(__m128i a);
TROVEC_API __m128i _mm_broadcastq_epi64(__m128i a);
TROVEC_API __m128 _mm_broadcastss_ps(__m128 a);
TROVEC_API __m128d _mm_broadcastsd_pd(__m128d a);
TROVEC_API __m128i _mm_broadcast_i32x2(__m128i a);
TROVEC_API __m128 _mm_broadcast_ss(float const *p);
TROVEC_API __m128i _mm_broadcastmb_epi64(__mmask8 k);
TROVEC_API __m128i _mm_broadcastmw_epi32(__mmask16 k);

#endif
