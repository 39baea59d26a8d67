/* The hidden NEON twins beside 512-bit exports both builds keep in their
 * SVE form: the in-block double permute by immediate, the duplicating
 * moves and the whole-vector masked byte moves, against x86 silicon
 * (AVX-512F/BW). Every immediate 0-255 (one round recorded, two more
 * folded into a digest), random bit patterns with signalling NaNs and
 * negative zeros (which move unchanged), and the masked moves over the
 * edge masks of all 64 bits. Line inlane512_neon runs the twins on the
 * same records: the _neon forms through TV_NEON, the _neon_vector ones
 * through NEON_VECTOR below. */
#include <stdio.h>
#include <stdlib.h>

#include "move512_cases.h"

const char tv_family_name[] = "inlane512";

TV_NEON_DECL(_mm512_permute_pd)
TV_NEON_DECL(_mm512_movedup_pd)
TV_NEON_DECL(_mm512_movehdup_ps)

/* TV_NEON for a name's second hidden NEON form, <name>_neon_vector. */
#if TV_REFERENCE_SIDE
#define NEON_VECTOR_DECL(name)
#define NEON_VECTOR(name) name
#else
#define NEON_VECTOR_DECL(name) extern __typeof__(name) name##_neon_vector __attribute__((weak));
#define NEON_VECTOR(name)                                                    \
  ({                                                                         \
    __typeof__(name) *form_ = name;                                          \
    if (tv_neon_forms) {                                                     \
      form_ = name##_neon_vector;                                            \
      if (!form_) {                                                          \
        fprintf(stderr, "%s_neon_vector is not linked in\n", #name);         \
        exit(1);                                                             \
      }                                                                      \
    }                                                                        \
    form_;                                                                   \
  })
#endif
NEON_VECTOR_DECL(_mm512_mask_mov_epi8)
NEON_VECTOR_DECL(_mm512_maskz_mov_epi8)

static void moves(tv_ctx *t) {
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_RAND(__m512d, d, TV_LF64);
    TV_RAND(__m512, f, TV_LF32);
    __m512d rd = TV_NEON(_mm512_movedup_pd)(d);
    __m512 rf = TV_NEON(_mm512_movehdup_ps)(f);
    TV_OUT(t, "_mm512_movedup_pd", rd);
    TV_OUT(t, "_mm512_movehdup_ps", rf);
  }
  TV_MOVE512_LOOP(64, {
    TV_RAND(__m512i, src, TV_BYTES);
    TV_RAND(__m512i, a, TV_BYTES);
    __m512i r[2] = {NEON_VECTOR(_mm512_mask_mov_epi8)(src, (__mmask64)k, a),
                    NEON_VECTOR(_mm512_maskz_mov_epi8)((__mmask64)k, a)};
    TV_OUT(t, "masked byte moves", r);
  })
}

#define IMM_CASE(imm)                                                        \
  for (int r_ = 0; r_ < 3; r_++) {                                           \
    TV_RAND(__m512d, d, TV_LF64);                                            \
    __m512d p = TV_NEON(_mm512_permute_pd)(d, imm);                          \
    if (r_ == 0) {                                                           \
      TV_OUT(t, TV_IMM_WHAT("_mm512_permute_pd ", imm), p);                  \
    } else {                                                                 \
      uint64_t h = tv_digest(TV_DIGEST_SEED, &p, sizeof p);                  \
      TV_OUT(t, TV_IMM_WHAT("digest of _mm512_permute_pd ", imm), h);        \
    }                                                                        \
  }
static void immediates(tv_ctx *t) { TV_REP256(IMM_CASE) }

void tv_family_run(tv_ctx *t) {
  moves(t);
  immediates(t);
}
