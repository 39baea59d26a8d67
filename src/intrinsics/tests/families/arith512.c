/* 512-bit saturating addition, average, absolute value and bitwise AND
 * and AND-NOT against x86 silicon (AVX-512F/BW/DQ), plain, write-masked
 * and zero-masked over the edge masks of cases512.h. Random lanes carry
 * 0, +-1, minimum and maximum (floating-point lanes zeros, infinities,
 * NaNs of both kinds and denormals), so saturation, the most negative
 * absolute value and the sign-only change of NaNs and -0 are met.
 *
 * The host has no half precision: _mm512_abs_ph's x86 side clears the
 * sign bits, as x86 defines it. */
#include "cases512.h"

const char tv_family_name[] = "arith512";

#if TV_REFERENCE_SIDE
static __m512h model_abs_ph(__m512h a) {
  uint16_t x[32];
  memcpy(x, &a, 64);
  for (int i = 0; i < 32; i++) x[i] &= 0x7FFF;
  memcpy(&a, x, 64);
  return a;
}
#define _mm512_abs_ph(a) model_abs_ph(a)
#endif

TV_NEON_DECL(_mm512_adds_epi8)
TV_NEON_DECL(_mm512_adds_epu8)
TV_NEON_DECL(_mm512_adds_epi16)
TV_NEON_DECL(_mm512_adds_epu16)
TV_NEON_DECL(_mm512_mask_adds_epi8)
TV_NEON_DECL(_mm512_maskz_adds_epi8)
TV_NEON_DECL(_mm512_mask_adds_epu8)
TV_NEON_DECL(_mm512_maskz_adds_epu8)
TV_NEON_DECL(_mm512_mask_adds_epi16)
TV_NEON_DECL(_mm512_maskz_adds_epi16)
TV_NEON_DECL(_mm512_mask_adds_epu16)
TV_NEON_DECL(_mm512_maskz_adds_epu16)
TV_NEON_DECL(_mm512_abs_epi8)
TV_NEON_DECL(_mm512_mask_abs_epi8)
TV_NEON_DECL(_mm512_maskz_abs_epi8)
TV_NEON_DECL(_mm512_abs_epi16)
TV_NEON_DECL(_mm512_mask_abs_epi16)
TV_NEON_DECL(_mm512_maskz_abs_epi16)
TV_NEON_DECL(_mm512_abs_epi32)
TV_NEON_DECL(_mm512_mask_abs_epi32)
TV_NEON_DECL(_mm512_maskz_abs_epi32)
TV_NEON_DECL(_mm512_abs_epi64)
TV_NEON_DECL(_mm512_mask_abs_epi64)
TV_NEON_DECL(_mm512_maskz_abs_epi64)
TV_NEON_DECL(_mm512_abs_pd)
TV_NEON_DECL(_mm512_avg_epu8)
TV_NEON_DECL(_mm512_mask_avg_epu8)
TV_NEON_DECL(_mm512_maskz_avg_epu8)
TV_NEON_DECL(_mm512_avg_epu16)
TV_NEON_DECL(_mm512_mask_avg_epu16)
TV_NEON_DECL(_mm512_maskz_avg_epu16)
TV_NEON_DECL(_mm512_permutexvar_epi32)
TV_NEON_DECL(_mm512_permutexvar_epi64)

/* The cases of CASE512_1, MASK512_1, MASKZ512_1, MASK512_2 and
 * MASKZ512_2 (and of ALL512_1, ALL512_2), each call made through TV_NEON:
 * the NEON forms no library exports, under the plain names' records. */
#define CASE512_1N(fn, T, L, K)                                              \
  for (int r_ = 0; r_ < TV_ROUNDS; r_++) {                                   \
    TV_RAND(T, a, L);                                                        \
    T r = TV_NEON(fn)(a);                                                    \
    TV_OUTK(t, #fn, r, K);                                                   \
  }
#define MASK512_1N(fn, T, kt, n, L, K)                                       \
  TV512_MASK_LOOP(n, {                                                       \
    TV_RAND(T, src, L);                                                      \
    TV_RAND(T, a, L);                                                        \
    T r = TV_NEON(fn)(src, (kt)k, a);                                        \
    TV_OUTK(t, #fn, r, K);                                                   \
  })
#define MASKZ512_1N(fn, T, kt, n, L, K)                                      \
  TV512_MASK_LOOP(n, {                                                       \
    TV_RAND(T, a, L);                                                        \
    T r = TV_NEON(fn)((kt)k, a);                                             \
    TV_OUTK(t, #fn, r, K);                                                   \
  })
#define ALL512_1NN(op, s, T, kt, n, L, K)                                    \
  CASE512_1N(_mm512_##op##_##s, T, L, K)                                     \
  MASK512_1N(_mm512_mask_##op##_##s, T, kt, n, L, K)                         \
  MASKZ512_1N(_mm512_maskz_##op##_##s, T, kt, n, L, K)
#define MASK512_2N(fn, T, kt, n, L, K)                                       \
  TV512_MASK_LOOP(n, {                                                       \
    TV_RAND(T, src, L);                                                      \
    TV_RAND(T, a, L);                                                        \
    TV_RAND(T, b, L);                                                        \
    T r = TV_NEON(fn)(src, (kt)k, a, b);                                     \
    TV_OUTK(t, #fn, r, K);                                                   \
  })
#define MASKZ512_2N(fn, T, kt, n, L, K)                                      \
  TV512_MASK_LOOP(n, {                                                       \
    TV_RAND(T, a, L);                                                        \
    TV_RAND(T, b, L);                                                        \
    T r = TV_NEON(fn)((kt)k, a, b);                                          \
    TV_OUTK(t, #fn, r, K);                                                   \
  })
#define ALL512_2NN(op, s, T, kt, n, L, K)                                    \
  CASE512_2N(_mm512_##op##_##s, T, L, K)                                     \
  MASK512_2N(_mm512_mask_##op##_##s, T, kt, n, L, K)                         \
  MASKZ512_2N(_mm512_maskz_##op##_##s, T, kt, n, L, K)

static void saturating(tv_ctx *t) {
  ALL512_2NN(adds, epi8, __m512i, __mmask64, 64, TV_I8, TV_EXACT)
  ALL512_2NN(adds, epu8, __m512i, __mmask64, 64, TV_I8, TV_EXACT)
  ALL512_2NN(adds, epi16, __m512i, __mmask32, 32, TV_I16, TV_EXACT)
  ALL512_2NN(adds, epu16, __m512i, __mmask32, 32, TV_I16, TV_EXACT)
  ALL512_2NN(avg, epu8, __m512i, __mmask64, 64, TV_I8, TV_EXACT)
  ALL512_2NN(avg, epu16, __m512i, __mmask32, 32, TV_I16, TV_EXACT)
}

static void absolute(tv_ctx *t) {
  ALL512_1NN(abs, epi8, __m512i, __mmask64, 64, TV_I8, TV_EXACT)
  ALL512_1NN(abs, epi16, __m512i, __mmask32, 32, TV_I16, TV_EXACT)
  ALL512_1NN(abs, epi32, __m512i, __mmask16, 16, TV_I32, TV_EXACT)
  ALL512_1NN(abs, epi64, __m512i, __mmask8, 8, TV_I64, TV_EXACT)
  /* Bit patterns: NaN payloads and signalling NaNs must come back as they were. */
  CASE512_1(_mm512_abs_ps, __m512, TV_LF32, TV_EXACT)
  CASE512_1N(_mm512_abs_pd, __m512d, TV_LF64, TV_EXACT)
  CASE512_1(_mm512_abs_ph, __m512h, TV_LF16, TV_EXACT)
  MASK512_1(_mm512_mask_abs_ps, __m512, __mmask16, 16, TV_LF32, TV_EXACT)
  MASK512_1(_mm512_mask_abs_pd, __m512d, __mmask8, 8, TV_LF64, TV_EXACT)
}

static void logic(tv_ctx *t) {
  ALL512_2(and, epi32, __m512i, __mmask16, 16, TV_I32, TV_EXACT)
  ALL512_2(and, epi64, __m512i, __mmask8, 8, TV_I64, TV_EXACT)
  ALL512_2(and, ps, __m512, __mmask16, 16, TV_LF32, TV_EXACT)
  ALL512_2(and, pd, __m512d, __mmask8, 8, TV_LF64, TV_EXACT)
  ALL512_2(andnot, epi32, __m512i, __mmask16, 16, TV_I32, TV_EXACT)
  ALL512_2(andnot, epi64, __m512i, __mmask8, 8, TV_I64, TV_EXACT)
  ALL512_2(andnot, ps, __m512, __mmask16, 16, TV_LF32, TV_EXACT)
  ALL512_2(andnot, pd, __m512d, __mmask8, 8, TV_LF64, TV_EXACT)
  CASE512_2(_mm512_and_si512, __m512i, TV_I64, TV_EXACT)
  CASE512_2(_mm512_andnot_si512, __m512i, TV_I64, TV_EXACT)
}

/* The 32- and 64-bit full permutes, their NEON forms through TV_NEON;
 * the indices are random bytes, so every element's high bits are set in
 * some rounds (only the low 4 or 3 bits choose). */
static void permutes(tv_ctx *t) {
  for (int r_ = 0; r_ < TV_ROUNDS; r_++) {
    TV_RAND(__m512i, idx, TV_BYTES);
    TV_RAND(__m512i, a, TV_I32);
    __m512i r[2] = {TV_NEON(_mm512_permutexvar_epi32)(idx, a),
                    TV_NEON(_mm512_permutexvar_epi64)(idx, a)};
    TV_OUT(t, "_mm512_permutexvar_epi32/epi64", r);
  }
}

void tv_family_run(tv_ctx *t) {
  saturating(t);
  absolute(t);
  logic(t);
  permutes(t);
}
