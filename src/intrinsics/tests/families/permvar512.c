/* 512-bit permutes driven by an index vector against x86 silicon
 * (AVX-512F/BW): random index vectors, whose bits above the element
 * number and selector are random too, over the edge masks and random
 * ones; float lanes hold signalling NaNs, -0 and other special patterns,
 * which must come through bit for bit. The NEON forms beside the SVE
 * exports run through TV_NEON; the masked ones both builds export from
 * NEON are called plainly. The permutevar_epi32 names have a model on
 * x86. */
#include "move512_cases.h"

const char tv_family_name[] = "permvar512";

#if TV_REFERENCE_SIDE
/* The compiler's headers lack these names; x86 defines them as the same
 * instruction (VPERMD) as _mm512_permutexvar_epi32, so that is their
 * model. */
static inline __m512i _mm512_permutevar_epi32(__m512i idx, __m512i a) {
  return _mm512_permutexvar_epi32(idx, a);
}
static inline __m512i _mm512_mask_permutevar_epi32(__m512i src, __mmask16 k, __m512i idx, __m512i a) {
  return _mm512_mask_permutexvar_epi32(src, k, idx, a);
}
#endif

TV_NEON_DECL(_mm512_permutexvar_epi16)
TV_NEON_DECL(_mm512_permutexvar_ps)
TV_NEON_DECL(_mm512_permutexvar_pd)
TV_NEON_DECL(_mm512_permutevar_epi32)
TV_NEON_DECL(_mm512_mask_permutexvar_epi16)
TV_NEON_DECL(_mm512_mask_permutexvar_epi32)
TV_NEON_DECL(_mm512_mask_permutexvar_ps)
TV_NEON_DECL(_mm512_mask_permutexvar_epi64)
TV_NEON_DECL(_mm512_mask_permutexvar_pd)
TV_NEON_DECL(_mm512_permutex2var_epi16)
TV_NEON_DECL(_mm512_mask_permutex2var_epi16)
TV_NEON_DECL(_mm512_maskz_permutex2var_epi16)
TV_NEON_DECL(_mm512_mask2_permutex2var_epi16)
TV_NEON_DECL(_mm512_permutex2var_epi32)
TV_NEON_DECL(_mm512_mask_permutex2var_epi32)
TV_NEON_DECL(_mm512_maskz_permutex2var_epi32)
TV_NEON_DECL(_mm512_mask2_permutex2var_epi32)
TV_NEON_DECL(_mm512_permutex2var_ps)
TV_NEON_DECL(_mm512_mask_permutex2var_ps)
TV_NEON_DECL(_mm512_maskz_permutex2var_ps)
TV_NEON_DECL(_mm512_mask2_permutex2var_ps)
TV_NEON_DECL(_mm512_permutex2var_epi64)
TV_NEON_DECL(_mm512_mask_permutex2var_epi64)
TV_NEON_DECL(_mm512_maskz_permutex2var_epi64)
TV_NEON_DECL(_mm512_mask2_permutex2var_epi64)
TV_NEON_DECL(_mm512_permutex2var_pd)
TV_NEON_DECL(_mm512_mask_permutex2var_pd)
TV_NEON_DECL(_mm512_maskz_permutex2var_pd)
TV_NEON_DECL(_mm512_mask2_permutex2var_pd)

#define I __m512i
#define F __m512
#define D __m512d

/* One source: the unmasked, merge- and zero-masked forms, each round
 * under the round's mask. */
#define ONE_SOURCE(T, sfx, K, n, lanes, plain)                               \
  TV_MOVE512_LOOP(n, {                                                       \
    TV_RAND(T, src, lanes);                                                  \
    TV_RAND(T, a, lanes);                                                    \
    TV_RAND(I, idx, TV_BYTES);                                               \
    T r[3] = {plain(idx, a), TV_NEON(_mm512_mask_permutexvar_##sfx)(src, (K)k, idx, a), \
              _mm512_maskz_permutexvar_##sfx((K)k, idx, a)};                 \
    TV_OUT(t, "permutexvar_" #sfx, r);                                       \
  })
/* Two sources: plain, mask_, maskz_ and mask2_ forms. */
#define TWO_SOURCES(T, sfx, K, n, lanes)                                     \
  TV_MOVE512_LOOP(n, {                                                       \
    TV_RAND(T, a, lanes);                                                    \
    TV_RAND(T, b, lanes);                                                    \
    TV_RAND(I, idx, TV_BYTES);                                               \
    T r[4] = {TV_NEON(_mm512_permutex2var_##sfx)(a, idx, b),                 \
              TV_NEON(_mm512_mask_permutex2var_##sfx)(a, (K)k, idx, b),      \
              TV_NEON(_mm512_maskz_permutex2var_##sfx)((K)k, a, idx, b),     \
              TV_NEON(_mm512_mask2_permutex2var_##sfx)(a, idx, (K)k, b)};    \
    TV_OUT(t, "permutex2var_" #sfx, r);                                      \
  })

#define PLAIN_XVAR(sfx) TV_NEON(_mm512_permutexvar_##sfx)
#define PLAIN_VAR32 TV_NEON(_mm512_permutevar_epi32)

static void one_source(tv_ctx *t) {
  ONE_SOURCE(I, epi16, __mmask32, 32, TV_I16, PLAIN_XVAR(epi16))
  ONE_SOURCE(I, epi32, __mmask16, 16, TV_I32, PLAIN_VAR32)
  ONE_SOURCE(F, ps, __mmask16, 16, TV_LF32, PLAIN_XVAR(ps))
  ONE_SOURCE(I, epi64, __mmask8, 8, TV_I64, _mm512_permutexvar_epi64)
  ONE_SOURCE(D, pd, __mmask8, 8, TV_LF64, PLAIN_XVAR(pd))
}

static void permutevar(tv_ctx *t) {
  TV_MOVE512_LOOP(16, {
    TV_RAND(I, src, TV_I32);
    TV_RAND(I, a, TV_I32);
    TV_RAND(I, idx, TV_BYTES);
    I r = _mm512_mask_permutevar_epi32(src, (__mmask16)k, idx, a);
    TV_OUT(t, "_mm512_mask_permutevar_epi32", r);
  })
}

static void two_sources(tv_ctx *t) {
  TWO_SOURCES(I, epi16, __mmask32, 32, TV_I16)
  TWO_SOURCES(I, epi32, __mmask16, 16, TV_I32)
  TWO_SOURCES(F, ps, __mmask16, 16, TV_LF32)
  TWO_SOURCES(I, epi64, __mmask8, 8, TV_I64)
  TWO_SOURCES(D, pd, __mmask8, 8, TV_LF64)
}

void tv_family_run(tv_ctx *t) {
  one_source(t);
  permutevar(t);
  two_sources(t);
}
