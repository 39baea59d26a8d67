/* The 512-bit in-block permutes and shuffles and 128-bit block shuffles
 * that libtrovec512 takes from its NEON forms, on both builds, against
 * x86 silicon (AVX-512F/BW): control vectors with
 * random unused bits, and every immediate 0-255 (one round recorded, two
 * more folded into a digest). Line permute512_inlane_neon runs the
 * in-block forms' NEON twins, which libtrovec keeps hidden, on the same
 * records. */
#include "move512_cases.h"

/* Runs the 512-bit in-block permutes and block shuffles over random inputs for the family named
   here. The eight in-block names are each declared with TV_NEON_DECL and called through TV_NEON.
   permutex and the shuffle_*x* block forms are called by their plain names. tv_family_run runs the
   control-vector cases for TV_MOVE512_ROUNDS rounds, then one IMM_CASE per immediate. */
const char tv_family_name[] = "permute512_inlane";

TV_NEON_DECL(_mm512_permute_ps)
TV_NEON_DECL(_mm512_permutevar_pd)
TV_NEON_DECL(_mm512_permutevar_ps)
TV_NEON_DECL(_mm512_shuffle_epi32)
TV_NEON_DECL(_mm512_shuffle_pd)
TV_NEON_DECL(_mm512_shuffle_ps)
TV_NEON_DECL(_mm512_shufflehi_epi16)
TV_NEON_DECL(_mm512_shufflelo_epi16)

#define I __m512i
#define F __m512
#define D __m512d

static void controls(tv_ctx *t) {
  /* Both permutes reuse one random c per round and pick only within each 128-bit block.
     permutevar_ps reads bits 0-1 of each 32-bit control lane, so a lane value of 0x0000000E takes
     element 2 of its block; permutevar_pd reads bit 1 of each 64-bit lane. */
  for (int i = 0; i < TV_MOVE512_ROUNDS; i++) {
    TV_RAND(F, f, TV_LF32);
    TV_RAND(D, d, TV_LF64);
    TV_RAND(I, c, TV_BYTES);
    F rf = TV_NEON(_mm512_permutevar_ps)(f, c);
    D rd = TV_NEON(_mm512_permutevar_pd)(d, c);
    TV_OUT(t, "_mm512_permutevar_ps", rf);
    TV_OUT(t, "_mm512_permutevar_pd", rd);
  }
}

/* Unmasked only, in three rounds: round 0 records three arrays, and rounds 1 and 2 write one
   digest each, with h seeded anew so each digest covers only its own round. shuffle_i32x4 uses all
   eight imm bits, two per output block: 0x1B takes blocks 3 and 2 of a, then blocks 1 and 0 of b. */
#define IMM_CASE(imm)                                                        \
  for (int r_ = 0; r_ < 3; r_++) {                                           \
    TV_RAND(I, ai, TV_BYTES);                                                \
    TV_RAND(I, bi, TV_BYTES);                                                \
    TV_RAND(F, af, TV_LF32);                                                 \
    TV_RAND(F, bf, TV_LF32);                                                 \
    TV_RAND(D, ad, TV_LF64);                                                 \
    TV_RAND(D, bd, TV_LF64);                                                 \
    I p_i[6] = {TV_NEON(_mm512_shuffle_epi32)(ai, imm),                      \
                _mm512_permutex_epi64(ai, imm),                              \
                TV_NEON(_mm512_shufflehi_epi16)(ai, imm),                    \
                TV_NEON(_mm512_shufflelo_epi16)(ai, imm),                    \
                _mm512_shuffle_i32x4(ai, bi, imm),                           \
                _mm512_shuffle_i64x2(ai, bi, imm)};                          \
    F p_f[3] = {TV_NEON(_mm512_permute_ps)(af, imm),                         \
                TV_NEON(_mm512_shuffle_ps)(af, bf, imm),                     \
                _mm512_shuffle_f32x4(af, bf, imm)};                          \
    D p_d[3] = {_mm512_permutex_pd(ad, imm),                                 \
                TV_NEON(_mm512_shuffle_pd)(ad, bd, imm),                     \
                _mm512_shuffle_f64x2(ad, bd, imm)};                          \
    if (r_ == 0) {                                                           \
      TV_OUT(t, TV_IMM_WHAT("immediate integer forms ", imm), p_i);          \
      TV_OUT(t, TV_IMM_WHAT("immediate float forms ", imm), p_f);            \
      TV_OUT(t, TV_IMM_WHAT("immediate double forms ", imm), p_d);           \
    } else {                                                                 \
      uint64_t h = TV_DIGEST_SEED;                                           \
      h = tv_digest(h, p_i, sizeof p_i);                                     \
      h = tv_digest(h, p_f, sizeof p_f);                                     \
      h = tv_digest(h, p_d, sizeof p_d);                                     \
      TV_OUT(t, TV_IMM_WHAT("digest of immediate ", imm), h);                \
    }                                                                        \
  }
static void immediates(tv_ctx *t) { TV_REP256(IMM_CASE) }

/* Controls run before immediates; both draw from t, so swapping them changes every record. */
void tv_family_run(tv_ctx *t) {
  controls(t);
  immediates(t);
}
