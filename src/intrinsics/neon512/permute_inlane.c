/* Permutes and shuffles inside each 128-bit block. Result quarter q comes
 * from quarter q of the operands alone, so every form is the 128-bit
 * export of the same operation on each quarter (the 256-bit one on each
 * half for shuffle_epi32), or a per-lane pick inside the quarter. Elements
 * move as bits: NaN payloads, signalling NaNs and negative zeros come
 * out unchanged, whatever FPCR holds.
 *
 * libtrovec512 exports the plain forms below under their x86 names
 * (libtrovec keeps its SVE ones); permute_pd, the duplicating moves and
 * the whole-vector byte moves are hidden twins beside the SVE exports of
 * both builds. */
#include "tv_neon512.h"

/* The same immediate for every quarter. */
TV_NEON512(__m512, _mm512_permute_ps, (__m512 a, int imm)) {
  TV_RETURN_QUARTERSQ(__m512, q, _mm_permute_ps(TV_QUARTER(a, q), imm));
}
TV_NEON512(__m512, _mm512_shuffle_ps, (__m512 a, __m512 b, int imm)) {
  TV_RETURN_QUARTERSQ(__m512, q, _mm_shuffle_ps(TV_QUARTER(a, q), TV_QUARTER(b, q), imm));
}
TV_NEON512(__m512i, _mm512_shufflehi_epi16, (__m512i a, int imm)) {
  TV_RETURN_QUARTERSQ(__m512i, q, _mm_shufflehi_epi16(TV_QUARTER(a, q), imm));
}
TV_NEON512(__m512i, _mm512_shufflelo_epi16, (__m512i a, int imm)) {
  TV_RETURN_QUARTERSQ(__m512i, q, _mm_shufflelo_epi16(TV_QUARTER(a, q), imm));
}
TV_NEON512(__m512i, _mm512_shuffle_epi32, (__m512i a, int imm)) {
  TV_RETURN_HALVES512(__m512i, h, _mm256_shuffle_epi32(TV_HALF512(__m256i, a, h), imm));
}

/* Doubles: quarter q reads immediate bits 2q and 2q + 1 (the 128-bit
 * forms read their two low bits). */
TV_NEON512(__m512d, _mm512_shuffle_pd, (__m512d a, __m512d b, int imm)) {
  TV_RETURN_QUARTERSQ(__m512d, q, _mm_shuffle_pd(TV_QUARTER(a, q), TV_QUARTER(b, q), imm >> 2 * q));
}
TV_NEON512_NEITHER(__m512d, _mm512_permute_pd, (__m512d a, int imm)) {
  TV_RETURN_QUARTERSQ(__m512d, q, _mm_permute_pd(TV_QUARTER(a, q), (imm >> 2 * q) & 3));
}

/* Control vectors, per quarter: float lane i takes element b[i] & 3 of
 * its quarter (the byte picks 4 (b[i] & 3) + 0..3 of one TBL), double lane
 * i element 1 of its quarter where bit 1 of b[i] is set, element 0
 * elsewhere. Every other control bit is ignored. */
TV_NEON512(__m512, _mm512_permutevar_ps, (__m512 a, __m512i b)) {
  TV_RETURN_QUARTERSQ(__m512, q,
                      vqtbl1q_u8(TV_QUARTERQ(a, q),
                                 vreinterpretq_u8_u32(vmlaq_n_u32(
                                     vdupq_n_u32(0x03020100u),
                                     vandq_u32(vreinterpretq_u32_u8(TV_QUARTERQ(b, q)), vdupq_n_u32(3)),
                                     0x04040404u))));
}
TV_NEON512(__m512d, _mm512_permutevar_pd, (__m512d a, __m512i b)) {
  TV_RETURN_QUARTERSQ(__m512d, q,
                      vbslq_u64(vtstq_u64(vreinterpretq_u64_u8(TV_QUARTERQ(b, q)), vdupq_n_u64(2)),
                                vdupq_laneq_u64(vreinterpretq_u64_u8(TV_QUARTERQ(a, q)), 1),
                                vdupq_laneq_u64(vreinterpretq_u64_u8(TV_QUARTERQ(a, q)), 0)));
}

/* Duplicating moves: the even double of each pair twice; the odd float
 * of each pair twice. */
TV_NEON512_NEITHER(__m512d, _mm512_movedup_pd, (__m512d a)) {
  TV_RETURN_QUARTERSQ(__m512d, q, vdupq_laneq_u64(vreinterpretq_u64_u8(TV_QUARTERQ(a, q)), 0));
}
TV_NEON512_NEITHER(__m512, _mm512_movehdup_ps, (__m512 a)) {
  uint32x4_t v[4];
  for (int q = 0; q < 4; q++) v[q] = vreinterpretq_u32_u8(TV_QUARTERQ(a, q));
  TV_RETURN_QUARTERSQ(__m512, q, vtrn2q_u32(v[q], v[q]));
}

/* Whole-vector byte moves under all 64 mask bits: the second hidden NEON
 * forms of the masked byte moves (the _neon ones go lane by lane). */
TV_HIDDEN __m512i _mm512_mask_mov_epi8_neon_vector(__m512i src, __mmask64 k, __m512i a) {
  TV_RETURN_QUARTERSQ(__m512i, q, TV_MERGE_QUARTER(src, k, 8, q, TV_QUARTERQ(a, q)));
}
TV_HIDDEN __m512i _mm512_maskz_mov_epi8_neon_vector(__mmask64 k, __m512i a) {
  TV_RETURN_QUARTERSQ(__m512i, q, TV_ZERO_QUARTER(k, 8, q, TV_QUARTERQ(a, q)));
}
