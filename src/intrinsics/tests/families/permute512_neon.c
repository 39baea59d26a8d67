/* The 512-bit in-block permutes and shuffles, 128-bit block shuffles and
 * packs that libtrovec512 takes from its NEON forms (this family runs on
 * libtrovec), against x86 silicon (AVX-512F/BW): control vectors with
 * random unused bits, packs of lanes mixing 0, +-1 and the extremes, and
 * every immediate 0-255 (one round recorded, two more folded into a
 * digest). */
#include "move512_cases.h"

const char tv_family_name[] = "permute512_neon";

#define I __m512i
#define F __m512
#define D __m512d

static void controls_packs(tv_ctx *t) {
  for (int i = 0; i < TV_MOVE512_ROUNDS; i++) {
    TV_RAND(F, f, TV_LF32);
    TV_RAND(D, d, TV_LF64);
    TV_RAND(I, c, TV_BYTES);
    F rf = _mm512_permutevar_ps(f, c);
    D rd = _mm512_permutevar_pd(d, c);
    TV_OUT(t, "_mm512_permutevar_ps", rf);
    TV_OUT(t, "_mm512_permutevar_pd", rd);
    TV_RAND(I, a16, TV_I16);
    TV_RAND(I, b16, TV_I16);
    TV_RAND(I, a32, TV_I32);
    TV_RAND(I, b32, TV_I32);
    I p[4] = {_mm512_packs_epi16(a16, b16), _mm512_packus_epi16(a16, b16),
              _mm512_packs_epi32(a32, b32), _mm512_packus_epi32(a32, b32)};
    TV_OUT(t, "packs", p);
  }
}

#define IMM_CASE(imm)                                                        \
  for (int r_ = 0; r_ < 3; r_++) {                                           \
    TV_RAND(I, ai, TV_BYTES);                                                \
    TV_RAND(I, bi, TV_BYTES);                                                \
    TV_RAND(F, af, TV_LF32);                                                 \
    TV_RAND(F, bf, TV_LF32);                                                 \
    TV_RAND(D, ad, TV_LF64);                                                 \
    TV_RAND(D, bd, TV_LF64);                                                 \
    I p_i[6] = {_mm512_shuffle_epi32(ai, imm), _mm512_permutex_epi64(ai, imm),             \
                _mm512_shufflehi_epi16(ai, imm), _mm512_shufflelo_epi16(ai, imm),           \
                _mm512_shuffle_i32x4(ai, bi, imm), _mm512_shuffle_i64x2(ai, bi, imm)};      \
    F p_f[3] = {_mm512_permute_ps(af, imm), _mm512_shuffle_ps(af, bf, imm),                 \
                _mm512_shuffle_f32x4(af, bf, imm)};                          \
    D p_d[3] = {_mm512_permutex_pd(ad, imm), _mm512_shuffle_pd(ad, bd, imm),                \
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

void tv_family_run(tv_ctx *t) {
  controls_packs(t);
  immediates(t);
}
