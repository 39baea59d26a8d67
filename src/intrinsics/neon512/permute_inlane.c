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
#define TV_PERMUTEVAR_PS_Q(q)                                                \
  vqtbl1q_u8(TV_QUARTERQ(a, q),                                              \
             vreinterpretq_u8_u32(vmlaq_n_u32(                               \
                 vdupq_n_u32(0x03020100u),                                   \
                 vandq_u32(vreinterpretq_u32_u8(TV_QUARTERQ(b, q)), vdupq_n_u32(3)), \
                 0x04040404u)))
#define TV_PERMUTEVAR_PD_Q(q)                                                \
  vbslq_u64(vtstq_u64(vreinterpretq_u64_u8(TV_QUARTERQ(b, q)), vdupq_n_u64(2)), \
            vdupq_laneq_u64(vreinterpretq_u64_u8(TV_QUARTERQ(a, q)), 1),     \
            vdupq_laneq_u64(vreinterpretq_u64_u8(TV_QUARTERQ(a, q)), 0))
TV_NEON512(__m512, _mm512_permutevar_ps, (__m512 a, __m512i b)) {
  TV_RETURN_QUARTERSQ(__m512, q, TV_PERMUTEVAR_PS_Q(q));
}
TV_NEON512(__m512d, _mm512_permutevar_pd, (__m512d a, __m512i b)) {
  TV_RETURN_QUARTERSQ(__m512d, q, TV_PERMUTEVAR_PD_Q(q));
}

/* Duplicating moves: the even double of each pair twice; the odd float
 * of each pair twice. */
#define TV_DUP_Q(trn, view, q)                                               \
  trn##_##view(vreinterpretq_##view##_u8(TV_QUARTERQ(a, q)), vreinterpretq_##view##_u8(TV_QUARTERQ(a, q)))
TV_NEON512_NEITHER(__m512d, _mm512_movedup_pd, (__m512d a)) {
  TV_RETURN_QUARTERSQ(__m512d, q, TV_DUP_Q(vtrn1q, u64, q));
}
TV_NEON512_NEITHER(__m512, _mm512_movehdup_ps, (__m512 a)) {
  TV_RETURN_QUARTERSQ(__m512, q, TV_DUP_Q(vtrn2q, u32, q));
}

/* Whole-vector byte moves under all 64 mask bits: the second hidden NEON
 * forms of the masked byte moves (the _neon ones go lane by lane). */
TV_HIDDEN __m512i _mm512_mask_mov_epi8_neon_vector(__m512i src, __mmask64 k, __m512i a) {
  TV_RETURN_QUARTERSQ(__m512i, q, TV_MERGE_QUARTER(src, k, 8, q, TV_QUARTERQ(a, q)));
}
TV_HIDDEN __m512i _mm512_maskz_mov_epi8_neon_vector(__mmask64 k, __m512i a) {
  TV_RETURN_QUARTERSQ(__m512i, q, TV_ZERO_QUARTER(k, 8, q, TV_QUARTERQ(a, q)));
}

/* Bytes: one TBL per quarter with the index's bits 4-6 cleared, so an
 * index with bit 7 set is out of the table (0) and any other picks a byte
 * of the same quarter. Both builds export it. */
#define TV_SHUFFLE_EPI8_Q(q) vqtbl1q_u8(TV_QUARTERQ(a, q), vandq_u8(TV_QUARTERQ(b, q), vdupq_n_u8(0x8F)))
TV_N512_PLAIN(TV_NEON512_BOTH, __m512i, _mm512_shuffle_epi8, TV_SHUFFLE_EPI8_Q(q), __m512i a, __m512i b)

/* The masked forms, exported by both builds. Each computes its quarters
 * (or takes the unmasked export's result) and blends them with src or
 * zero under the lane masks of its lane width; the mask's bits above the
 * lane count are never read. */
#define TV_INLANE_MASKED(type, op, kt, width, x, ...)                        \
  TV_N512_MASK(TV_NEON512_BOTH, type, op, kt, width, x, __VA_ARGS__)         \
  TV_N512_MASKZ(TV_NEON512_BOTH, type, op, kt, width, x, __VA_ARGS__)
TV_INLANE_MASKED(__m512, permute_ps, __mmask16, 32, _mm_permute_ps(TV_QUARTER(a, q), imm), __m512 a, int imm)
TV_INLANE_MASKED(__m512d, permutevar_pd, __mmask8, 64, TV_PERMUTEVAR_PD_Q(q), __m512d a, __m512i b)
TV_INLANE_MASKED(__m512i, shuffle_epi8, __mmask64, 8, TV_SHUFFLE_EPI8_Q(q), __m512i a, __m512i b)
TV_INLANE_MASKED(__m512d, movedup_pd, __mmask8, 64, TV_DUP_Q(vtrn1q, u64, q), __m512d a)
TV_INLANE_MASKED(__m512, movehdup_ps, __mmask16, 32, TV_DUP_Q(vtrn2q, u32, q), __m512 a)
TV_INLANE_MASKED(__m512, moveldup_ps, __mmask16, 32, TV_DUP_Q(vtrn1q, u32, q), __m512 a)

/* From the unmasked form this build exports under the name. */
TV_NEON512_BOTH(__m512d, _mm512_mask_permute_pd, (__m512d src, __mmask8 k, __m512d a, int imm)) {
  TV_RETURN_MERGED512(__m512d, src, k, 64, _mm512_permute_pd(a, imm));
}
TV_NEON512_BOTH(__m512d, _mm512_maskz_permute_pd, (__mmask8 k, __m512d a, int imm)) {
  TV_RETURN_ZEROED512(__m512d, k, 64, _mm512_permute_pd(a, imm));
}
TV_NEON512_BOTH(__m512, _mm512_mask_permutevar_ps, (__m512 src, __mmask16 k, __m512 a, __m512i b)) {
  TV_RETURN_MERGED512(__m512, src, k, 32, _mm512_permutevar_ps(a, b));
}
TV_NEON512_BOTH(__m512, _mm512_maskz_permutevar_ps, (__mmask16 k, __m512 a, __m512i b)) {
  TV_RETURN_ZEROED512(__m512, k, 32, _mm512_permutevar_ps(a, b));
}

/* Two-source shuffles: the zero-masked form is the merge-masked one over
 * a zero source; shuffle_pd's merge calls this unit's NEON form by name,
 * the same form in both builds. */
TV_NEON512_BOTH(__m512, _mm512_mask_shuffle_ps, (__m512 src, __mmask16 k, __m512 a, __m512 b, int imm)) {
  TV_RETURN_QUARTERSQ(__m512, q,
                      TV_MERGE_QUARTER(src, k, 32, q, _mm_shuffle_ps(TV_QUARTER(a, q), TV_QUARTER(b, q), imm)));
}
TV_NEON512_BOTH(__m512, _mm512_maskz_shuffle_ps, (__mmask16 k, __m512 a, __m512 b, int imm)) {
  const __m512 zero = {0};
  return _mm512_mask_shuffle_ps(zero, k, a, b, imm);
}
TV_NEON512_BOTH(__m512d, _mm512_mask_shuffle_pd, (__m512d src, __mmask8 k, __m512d a, __m512d b, int imm)) {
  TV_RETURN_MERGED512(__m512d, src, k, 64, _mm512_shuffle_pd_neon(a, b, imm));
}
TV_NEON512_BOTH(__m512d, _mm512_maskz_shuffle_pd, (__mmask8 k, __m512d a, __m512d b, int imm)) {
  const __m512d zero = {0};
  return _mm512_mask_shuffle_pd(zero, k, a, b, imm);
}

/* Integer shuffles: the masked narrower export on each half or quarter,
 * with that part's mask bits. */
TV_NEON512_BOTH(__m512i, _mm512_mask_shuffle_epi32, (__m512i src, __mmask16 k, __m512i a, int imm)) {
  TV_RETURN_HALVES512(__m512i, h,
                      _mm256_mask_shuffle_epi32(TV_HALF512(__m256i, src, h), (__mmask8)tv_khalf512(k, 32, h),
                                                TV_HALF512(__m256i, a, h), imm));
}
TV_NEON512_BOTH(__m512i, _mm512_maskz_shuffle_epi32, (__mmask16 k, __m512i a, int imm)) {
  TV_RETURN_HALVES512(__m512i, h,
                      _mm256_maskz_shuffle_epi32((__mmask8)tv_khalf512(k, 32, h), TV_HALF512(__m256i, a, h), imm));
}
#define TV_SHUFFLE16_MASKED(hl)                                              \
  TV_NEON512_BOTH(__m512i, _mm512_mask_shuffle##hl##_epi16, (__m512i src, __mmask32 k, __m512i a, int imm)) { \
    TV_RETURN_QUARTERSQ(__m512i, q,                                          \
                        _mm_mask_shuffle##hl##_epi16(TV_QUARTER(src, q), (__mmask8)tv_kquarter(k, 16, q), \
                                                     TV_QUARTER(a, q), imm)); \
  }                                                                          \
  TV_NEON512_BOTH(__m512i, _mm512_maskz_shuffle##hl##_epi16, (__mmask32 k, __m512i a, int imm)) { \
    TV_RETURN_QUARTERSQ(__m512i, q,                                          \
                        _mm_maskz_shuffle##hl##_epi16((__mmask8)tv_kquarter(k, 16, q), TV_QUARTER(a, q), imm)); \
  }
TV_SHUFFLE16_MASKED(hi)
TV_SHUFFLE16_MASKED(lo)
