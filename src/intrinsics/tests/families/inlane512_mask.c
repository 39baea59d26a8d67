/* The 512-bit in-block permutes and shuffles both builds export from NEON
 * code: the merge- and zero-masked permutes, shuffles and duplicating
 * moves, and the byte shuffle, against x86 silicon (AVX-512F/BW). Masks
 * over the edge cases of every lane count, control and index vectors of
 * random bytes (high bits set at random: byte indices with bit 7 give 0),
 * random bit patterns with signalling NaNs and negative zeros, and every
 * immediate 0-255 (the merge-masked results of one round recorded, the
 * zero-masked ones and two more rounds folded into a digest). */
#include "move512_cases.h"

const char tv_family_name[] = "inlane512_mask";

/* These are short names for the three 512-bit vector types, used in the result arrays below and
   inside IMM_CASE. */
#define I __m512i
#define F __m512
#define D __m512d

static void vectors(tv_ctx *t) {
  /* Each loop is given the lane count of the forms it drives: 16, 8 and then 64. Its mask k is
     narrowed by cast to that width. The permutevar forms read only some bits of each control
     element within its 128-bit block: bits 0-1 for ps and bit 1 for pd. The random bytes in c
     therefore cover every choice while the other bits are ignored. For the byte shuffle, bit 7 of
     an index byte zeroes the result byte, and the low four bits pick a byte in the same 16-byte
     block. */
  TV_MOVE512_LOOP(16, {
    TV_RAND(F, src, TV_LF32);
    TV_RAND(F, a, TV_LF32);
    TV_RAND(I, c, TV_BYTES);
    F r[6] = {_mm512_mask_permutevar_ps(src, (__mmask16)k, a, c),
              _mm512_maskz_permutevar_ps((__mmask16)k, a, c),
              _mm512_mask_movehdup_ps(src, (__mmask16)k, a),
              _mm512_maskz_movehdup_ps((__mmask16)k, a),
              _mm512_mask_moveldup_ps(src, (__mmask16)k, a),
              _mm512_maskz_moveldup_ps((__mmask16)k, a)};
    TV_OUT(t, "masked float permutevar and duplicating moves", r);
  })
  TV_MOVE512_LOOP(8, {
    TV_RAND(D, src, TV_LF64);
    TV_RAND(D, a, TV_LF64);
    TV_RAND(I, c, TV_BYTES);
    D r[4] = {_mm512_mask_permutevar_pd(src, (__mmask8)k, a, c),
              _mm512_maskz_permutevar_pd((__mmask8)k, a, c),
              _mm512_mask_movedup_pd(src, (__mmask8)k, a),
              _mm512_maskz_movedup_pd((__mmask8)k, a)};
    TV_OUT(t, "masked double permutevar and movedup", r);
  })
  TV_MOVE512_LOOP(64, {
    TV_RAND(I, src, TV_BYTES);
    TV_RAND(I, a, TV_BYTES);
    TV_RAND(I, b, TV_BYTES);
    I r[3] = {_mm512_shuffle_epi8(a, b), _mm512_mask_shuffle_epi8(src, (__mmask64)k, a, b),
              _mm512_maskz_shuffle_epi8((__mmask64)k, a, b)};
    TV_OUT(t, "byte shuffles", r);
  })
}

/* Each round draws one of twelve mask cases, with 32 as its width. Casting to __mmask16 or
   __mmask8 keeps only the low 16 or 8 bits for the float and double forms. The immediate is read
   as four 2-bit fields by shuffle_epi32, permute_ps and shuffle_ps. For example, 0x1B puts dwords
   3, 2, 1, 0 into lanes 0-3 of every block. The pd forms use one bit per double lane. h restarts
   at TV_DIGEST_SEED in every round. Round 0 records the merge-masked arrays in full and digests
   only the zero-masked ones, while rounds 1 and 2 fold all six arrays into one digest each. */
#define IMM_CASE(imm)                                                        \
  for (int r_ = 0; r_ < 3; r_++) {                                           \
    uint64_t k = tv_mask512_move_case(t, (int)(tv_rand(t) % 12), 32);        \
    TV_RAND(I, si, TV_BYTES);                                                \
    TV_RAND(I, ai, TV_BYTES);                                                \
    TV_RAND(F, sf, TV_LF32);                                                 \
    TV_RAND(F, af, TV_LF32);                                                 \
    TV_RAND(F, bf, TV_LF32);                                                 \
    TV_RAND(D, sd, TV_LF64);                                                 \
    TV_RAND(D, ad, TV_LF64);                                                 \
    TV_RAND(D, bd, TV_LF64);                                                 \
    I m_i[3] = {_mm512_mask_shuffle_epi32(si, (__mmask16)k, ai, imm),        \
                _mm512_mask_shufflehi_epi16(si, (__mmask32)k, ai, imm),      \
                _mm512_mask_shufflelo_epi16(si, (__mmask32)k, ai, imm)};     \
    F m_f[2] = {_mm512_mask_permute_ps(sf, (__mmask16)k, af, imm),           \
                _mm512_mask_shuffle_ps(sf, (__mmask16)k, af, bf, imm)};      \
    D m_d[2] = {_mm512_mask_permute_pd(sd, (__mmask8)k, ad, imm),            \
                _mm512_mask_shuffle_pd(sd, (__mmask8)k, ad, bd, imm)};       \
    I z_i[3] = {_mm512_maskz_shuffle_epi32((__mmask16)k, ai, imm),           \
                _mm512_maskz_shufflehi_epi16((__mmask32)k, ai, imm),         \
                _mm512_maskz_shufflelo_epi16((__mmask32)k, ai, imm)};        \
    F z_f[2] = {_mm512_maskz_permute_ps((__mmask16)k, af, imm),              \
                _mm512_maskz_shuffle_ps((__mmask16)k, af, bf, imm)};         \
    D z_d[2] = {_mm512_maskz_permute_pd((__mmask8)k, ad, imm),               \
                _mm512_maskz_shuffle_pd((__mmask8)k, ad, bd, imm)};          \
    uint64_t h = TV_DIGEST_SEED;                                             \
    if (r_ == 0) {                                                           \
      TV_OUT(t, TV_IMM_WHAT("merge-masked integer forms ", imm), m_i);       \
      TV_OUT(t, TV_IMM_WHAT("merge-masked float forms ", imm), m_f);         \
      TV_OUT(t, TV_IMM_WHAT("merge-masked double forms ", imm), m_d);        \
    } else {                                                                 \
      h = tv_digest(h, m_i, sizeof m_i);                                     \
      h = tv_digest(h, m_f, sizeof m_f);                                     \
      h = tv_digest(h, m_d, sizeof m_d);                                     \
    }                                                                        \
    h = tv_digest(h, z_i, sizeof z_i);                                       \
    h = tv_digest(h, z_f, sizeof z_f);                                       \
    h = tv_digest(h, z_d, sizeof z_d);                                       \
    TV_OUT(t, TV_IMM_WHAT("digest of immediate ", imm), h);                  \
  }
/* TV_REP256 pastes each immediate in as a constant, since these intrinsics take it at compile
   time. Each expansion runs its own three rounds. */
static void immediates(tv_ctx *t) { TV_REP256(IMM_CASE) }

/* The order of these two calls fixes the order in which the records are written. */
void tv_family_run(tv_ctx *t) {
  vectors(t);
  immediates(t);
}
