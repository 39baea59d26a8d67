/* 512-bit block shuffles, 64-bit permutes within each 256-bit half and
 * alignments against x86 silicon (AVX-512F/BW): every immediate 0-255, with
 * float lanes that hold signalling NaNs, -0 and other special patterns,
 * which must come through bit for bit. For each immediate one round of
 * the unmasked forms is folded into a digest, the masked forms (edge
 * masks and random ones) into another; every 17th immediate also records
 * its unmasked results whole. The forms beside SVE exports run through
 * TV_NEON; the masked ones both builds export from NEON are called
 * plainly. */
#include "move512_cases.h"

/* The string names this family's output. In IMM_CASE the masked digest restarts from
   TV_DIGEST_SEED instead of chaining from the unmasked one. As a result, a mismatch in one group
   of forms does not spill into the other group's entry. */
const char tv_family_name[] = "blockshuf512";

/* Each name wrapped in TV_NEON inside IMM_CASE has its declaration here, sixteen in all. The
   masked shuffles other than _mm512_mask_shuffle_f32x4, and both masked permutes, are called
   without TV_NEON, so they have no line in this list. A form moved under TV_NEON needs a line
   added here as well. */
TV_NEON_DECL(_mm512_shuffle_f32x4)
TV_NEON_DECL(_mm512_shuffle_f64x2)
TV_NEON_DECL(_mm512_shuffle_i32x4)
TV_NEON_DECL(_mm512_shuffle_i64x2)
TV_NEON_DECL(_mm512_mask_shuffle_f32x4)
TV_NEON_DECL(_mm512_permutex_epi64)
TV_NEON_DECL(_mm512_permutex_pd)
TV_NEON_DECL(_mm512_alignr_epi8)
TV_NEON_DECL(_mm512_alignr_epi32)
TV_NEON_DECL(_mm512_alignr_epi64)
TV_NEON_DECL(_mm512_mask_alignr_epi8)
TV_NEON_DECL(_mm512_mask_alignr_epi32)
TV_NEON_DECL(_mm512_mask_alignr_epi64)
TV_NEON_DECL(_mm512_maskz_alignr_epi8)
TV_NEON_DECL(_mm512_maskz_alignr_epi32)
TV_NEON_DECL(_mm512_maskz_alignr_epi64)

#define I __m512i
#define F __m512
#define D __m512d

#define IMM_CASE(imm)                                                        \
  for (int r_ = 0; r_ < 2; r_++) {                                           \
    uint64_t k = tv_mask512_move_case(t, (int)(tv_rand(t) % 12), 64);        \
    TV_RAND(I, src, TV_BYTES);                                               \
    TV_RAND(I, ai, TV_BYTES);                                                \
    TV_RAND(I, bi, TV_BYTES);                                                \
    TV_RAND(F, srcf, TV_LF32);                                               \
    TV_RAND(F, af, TV_LF32);                                                 \
    TV_RAND(F, bf, TV_LF32);                                                 \
    TV_RAND(D, srcd, TV_LF64);                                               \
    TV_RAND(D, ad, TV_LF64);                                                 \
    TV_RAND(D, bd, TV_LF64);                                                 \
    I p_i[5] = {TV_NEON(_mm512_shuffle_i32x4)(ai, bi, imm),                  \
                TV_NEON(_mm512_shuffle_i64x2)(ai, bi, imm),                  \
                TV_NEON(_mm512_permutex_epi64)(ai, imm),                     \
                TV_NEON(_mm512_alignr_epi8)(ai, bi, imm),                    \
                TV_NEON(_mm512_alignr_epi32)(ai, bi, imm)};                  \
    I p_a64 = TV_NEON(_mm512_alignr_epi64)(ai, bi, imm);                     \
    F p_f = TV_NEON(_mm512_shuffle_f32x4)(af, bf, imm);                      \
    D p_d[2] = {TV_NEON(_mm512_shuffle_f64x2)(ad, bd, imm),                  \
                TV_NEON(_mm512_permutex_pd)(ad, imm)};                       \
    F m_f = TV_NEON(_mm512_mask_shuffle_f32x4)(srcf, (__mmask16)k, af, bf, imm); \
    I m_i[6] = {TV_NEON(_mm512_mask_alignr_epi8)(src, (__mmask64)k, ai, bi, imm), \
                TV_NEON(_mm512_maskz_alignr_epi8)((__mmask64)k, ai, bi, imm), \
                TV_NEON(_mm512_mask_alignr_epi32)(src, (__mmask16)k, ai, bi, imm), \
                TV_NEON(_mm512_maskz_alignr_epi32)((__mmask16)k, ai, bi, imm), \
                TV_NEON(_mm512_mask_alignr_epi64)(src, (__mmask8)k, ai, bi, imm), \
                TV_NEON(_mm512_maskz_alignr_epi64)((__mmask8)k, ai, bi, imm)}; \
    F z_f = _mm512_maskz_shuffle_f32x4((__mmask16)k, af, bf, imm);           \
    D z_d[4] = {_mm512_mask_shuffle_f64x2(srcd, (__mmask8)k, ad, bd, imm),   \
                _mm512_maskz_shuffle_f64x2((__mmask8)k, ad, bd, imm),        \
                _mm512_mask_permutex_pd(srcd, (__mmask8)k, ad, imm),         \
                _mm512_maskz_permutex_pd((__mmask8)k, ad, imm)};             \
    I z_i[6] = {_mm512_mask_shuffle_i32x4(src, (__mmask16)k, ai, bi, imm),   \
                _mm512_maskz_shuffle_i32x4((__mmask16)k, ai, bi, imm),       \
                _mm512_mask_shuffle_i64x2(src, (__mmask8)k, ai, bi, imm),    \
                _mm512_maskz_shuffle_i64x2((__mmask8)k, ai, bi, imm),        \
                _mm512_mask_permutex_epi64(src, (__mmask8)k, ai, imm),       \
                _mm512_maskz_permutex_epi64((__mmask8)k, ai, imm)};          \
    uint64_t h = TV_DIGEST_SEED;                                             \
    h = tv_digest(h, p_i, sizeof p_i);                                       \
    h = tv_digest(h, &p_a64, sizeof p_a64);                                  \
    h = tv_digest(h, &p_f, sizeof p_f);                                      \
    h = tv_digest(h, p_d, sizeof p_d);                                       \
    TV_OUT(t, TV_IMM_WHAT("digest of unmasked forms ", imm), h);             \
    h = tv_digest(TV_DIGEST_SEED, &m_f, sizeof m_f);                         \
    h = tv_digest(h, m_i, sizeof m_i);                                       \
    h = tv_digest(h, &z_f, sizeof z_f);                                      \
    h = tv_digest(h, z_d, sizeof z_d);                                       \
    h = tv_digest(h, z_i, sizeof z_i);                                       \
    TV_OUT(t, TV_IMM_WHAT("digest of masked forms ", imm), h);               \
    if (r_ == 0 && (imm) % 17 == 0) {                                        \
      TV_OUT(t, TV_IMM_WHAT("integer forms ", imm), p_i);                    \
      TV_OUT(t, TV_IMM_WHAT("float block shuffle ", imm), p_f);              \
      TV_OUT(t, TV_IMM_WHAT("double forms ", imm), p_d);                     \
    }                                                                        \
  }
static void immediates(tv_ctx *t) { TV_REP256(IMM_CASE) }

/* immediates runs IMM_CASE for each immediate, two rounds each. A round draws one of twelve edge
   cases at random as a 64-bit mask k, then casts it down per form: __mmask8 keeps the low eight
   bits and __mmask16 the low sixteen. Each round writes two digests, unmasked then masked. On
   round 0 of the immediates divisible by 17 (0, 17, …, 255, sixteen of them), it also writes the
   integer, float and double unmasked results whole, though not p_a64. */
void tv_family_run(tv_ctx *t) { immediates(t); }
