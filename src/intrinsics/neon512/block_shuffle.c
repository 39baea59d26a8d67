/* 512-bit block shuffles, 64-bit permutes within each 256-bit half and
 * the concatenate-and-shift alignments, on NEON quarters. Elements move
 * as bit patterns (a signalling NaN or -0 comes through unchanged).
 *
 * - Block shuffles: result quarter q is quarter (imm >> 2q) & 3 of a
 *   (q = 0, 1) or of b (q = 2, 3); bits of imm above 7 are ignored.
 * - permutex: lane j of each 256-bit half is lane (imm >> 2j) & 3 of that
 *   half (one two-register TBL per quarter, indices made once).
 * - alignr_epi32/_epi64: the 16 or 8 lanes starting at lane imm & 15 or
 *   imm & 7 of b followed by a.
 * - alignr_epi8: per 128-bit block, the 16 bytes starting at byte s of
 *   b's block followed by a's, zero past both; s is imm read as unsigned
 *   and limited to 32, so any count of 32 or more gives zero.
 *
 * The unmasked shuffles and permutes are libtrovec512's exports (libtrovec
 * keeps its SVE forms); their masked forms have no SVE form and both
 * builds export them, except the merge-masked shuffle_f32x4, which like
 * the alignr forms stands beside the SVE export both builds keep. */
#include "tv_neon512.h"

/* Quarter q of a block shuffle. */
static inline uint8x16_t tv_block_pick(const void *a, const void *b, unsigned imm, int q) {
  const uint8_t *from = (const uint8_t *)(q < 2 ? a : b);
  return vld1q_u8(from + 16 * ((imm >> (2 * q)) & 3));
}
#define BLOCK_Q(a, b, imm, q) tv_block_pick(&(a), &(b), (unsigned)(imm), (q))

#define BLOCK_SHUFFLE(name, type)                                            \
  TV_NEON512(type, name, (type a, type b, int imm)) {                        \
    TV_RETURN_QUARTERSQ(type, q, BLOCK_Q(a, b, imm, q));                     \
  }
BLOCK_SHUFFLE(_mm512_shuffle_f32x4, __m512)
BLOCK_SHUFFLE(_mm512_shuffle_f64x2, __m512d)
BLOCK_SHUFFLE(_mm512_shuffle_i32x4, __m512i)
BLOCK_SHUFFLE(_mm512_shuffle_i64x2, __m512i)

/* Masked block shuffles: each shuffled quarter selected against src's or
 * zero under the lane masks of `w`-bit lanes. */
#define BLOCK_MASK(F, op, type, kt, w)                                       \
  F(type, _mm512_mask_##op, (type src, kt k, type a, type b, int imm)) {     \
    TV_RETURN_QUARTERSQ(type, q, TV_MERGE_QUARTER(src, k, w, q, BLOCK_Q(a, b, imm, q))); \
  }
#define BLOCK_MASKZ(op, type, kt, w)                                         \
  TV_NEON512_BOTH(type, _mm512_maskz_##op, (kt k, type a, type b, int imm)) { \
    TV_RETURN_QUARTERSQ(type, q, TV_ZERO_QUARTER(k, w, q, BLOCK_Q(a, b, imm, q))); \
  }
BLOCK_MASK(TV_NEON512_NEITHER, shuffle_f32x4, __m512, __mmask16, 32)
BLOCK_MASKZ(shuffle_f32x4, __m512, __mmask16, 32)
BLOCK_MASK(TV_NEON512_BOTH, shuffle_f64x2, __m512d, __mmask8, 64)
BLOCK_MASKZ(shuffle_f64x2, __m512d, __mmask8, 64)
BLOCK_MASK(TV_NEON512_BOTH, shuffle_i32x4, __m512i, __mmask16, 32)
BLOCK_MASKZ(shuffle_i32x4, __m512i, __mmask16, 32)
BLOCK_MASK(TV_NEON512_BOTH, shuffle_i64x2, __m512i, __mmask8, 64)
BLOCK_MASKZ(shuffle_i64x2, __m512i, __mmask8, 64)

/* Byte indices of two 64-bit lanes s0 and s1 of a 32-byte table. */
static inline uint8x16_t tv_pick2x64(unsigned s0, unsigned s1) {
  const uint64_t iota = 0x0706050403020100ull, step = 0x0808080808080808ull;
  return vcombine_u8(vcreate_u8(iota + s0 * step), vcreate_u8(iota + s1 * step));
}
/* The indices of both quarters of a half, made once; quarter q is one
 * two-register TBL over its half. */
#define PERMUTEX_SETUP                                                       \
  unsigned c = (unsigned)imm;                                                \
  const uint8x16_t ix[2] = {tv_pick2x64(c & 3, (c >> 2) & 3),                \
                            tv_pick2x64((c >> 4) & 3, (c >> 6) & 3)};
#define PERMUTEX_Q(a, q)                                                     \
  vqtbl2q_u8((uint8x16x2_t){{TV_QUARTERQ(a, (q) & 2), TV_QUARTERQ(a, ((q) & 2) + 1)}}, ix[(q) & 1])
#define PERMUTEX3(sfx, type)                                                 \
  TV_NEON512(type, _mm512_permutex_##sfx, (type a, int imm)) {               \
    PERMUTEX_SETUP                                                           \
    TV_RETURN_QUARTERSQ(type, q, PERMUTEX_Q(a, q));                          \
  }                                                                          \
  TV_NEON512_BOTH(type, _mm512_mask_permutex_##sfx, (type src, __mmask8 k, type a, int imm)) { \
    PERMUTEX_SETUP                                                           \
    TV_RETURN_QUARTERSQ(type, q, TV_MERGE_QUARTER(src, k, 64, q, PERMUTEX_Q(a, q))); \
  }                                                                          \
  TV_NEON512_BOTH(type, _mm512_maskz_permutex_##sfx, (__mmask8 k, type a, int imm)) { \
    PERMUTEX_SETUP                                                           \
    TV_RETURN_QUARTERSQ(type, q, TV_ZERO_QUARTER(k, 64, q, PERMUTEX_Q(a, q))); \
  }
PERMUTEX3(epi64, __m512i)
PERMUTEX3(pd, __m512d)

static inline uint8x16_t tv_iota_from(unsigned s) {
  const uint64_t lo = 0x0706050403020100ull, hi = 0x0F0E0D0C0B0A0908ull;
  return vaddq_u8(vcombine_u8(vcreate_u8(lo), vcreate_u8(hi)), vdupq_n_u8((uint8_t)s));
}

/* Quarter q of the 64 bytes that start at byte o (0 to 60) of b followed
 * by a: the two 16-byte parts that hold them, shifted by o & 15. */
static inline const uint8_t *tv_cat_part(const __m512i *a, const __m512i *b, unsigned p) {
  return p < 4 ? b->__u8 + 16 * p : a->__u8 + 16 * (p - 4);
}
static inline uint8x16_t tv_align_q(const __m512i *a, const __m512i *b, unsigned o, uint8x16_t ix, int q) {
  unsigned p = (o >> 4) + (unsigned)q;
  return vqtbl2q_u8((uint8x16x2_t){{vld1q_u8(tv_cat_part(a, b, p)), vld1q_u8(tv_cat_part(a, b, p + 1))}}, ix);
}
/* Quarter q of alignr_epi8 with byte count s (0 to 32): bytes past the
 * 32 of the block pair have TBL indices out of range, so they are 0. */
static inline uint8x16_t tv_align8_q(const __m512i *a, const __m512i *b, uint8x16_t ix, int q) {
  return vqtbl2q_u8((uint8x16x2_t){{TV_QUARTERQ(*b, q), TV_QUARTERQ(*a, q)}}, ix);
}
static inline unsigned tv_align8_count(int imm) {
  unsigned s = (unsigned)imm;
  return s > 32 ? 32 : s;
}

/* Each alignment as an expression of quarter q, after its set-up. */
#define ALIGN8_SETUP uint8x16_t ix = tv_iota_from(tv_align8_count(imm));
#define ALIGN8_Q(q) tv_align8_q(&a, &b, ix, (q))
#define ALIGN32_SETUP                                                        \
  unsigned o = ((unsigned)imm & 15) * 4;                                     \
  uint8x16_t ix = tv_iota_from(o & 15);
#define ALIGN32_Q(q) tv_align_q(&a, &b, o, ix, (q))
#define ALIGN64_SETUP                                                        \
  unsigned o = ((unsigned)imm & 7) * 8;                                      \
  uint8x16_t ix = tv_iota_from(o & 15);
#define ALIGN64_Q(q) ALIGN32_Q(q)

/* The plain, merge- and zero-masked forms of one alignment. */
#define ALIGN3(w, kt)                                                        \
  TV_NEON512_NEITHER(__m512i, _mm512_alignr_epi##w, (__m512i a, __m512i b, int imm)) { \
    ALIGN##w##_SETUP                                                         \
    TV_RETURN_QUARTERSQ(__m512i, q, ALIGN##w##_Q(q));                        \
  }                                                                          \
  TV_NEON512_NEITHER(__m512i, _mm512_mask_alignr_epi##w, (__m512i src, kt k, __m512i a, __m512i b, int imm)) { \
    ALIGN##w##_SETUP                                                         \
    TV_RETURN_QUARTERSQ(__m512i, q, TV_MERGE_QUARTER(src, k, w, q, ALIGN##w##_Q(q))); \
  }                                                                          \
  TV_NEON512_NEITHER(__m512i, _mm512_maskz_alignr_epi##w, (kt k, __m512i a, __m512i b, int imm)) { \
    ALIGN##w##_SETUP                                                         \
    TV_RETURN_QUARTERSQ(__m512i, q, TV_ZERO_QUARTER(k, w, q, ALIGN##w##_Q(q))); \
  }
ALIGN3(8, __mmask64)
ALIGN3(32, __mmask16)
ALIGN3(64, __mmask8)
