/* 512-bit register swizzles and block permutes. x86 has no instruction of
 * either name: on x86 the swizzle of codes 0-8 is its in-lane permute by
 * the code's pattern (32-bit lanes: shuffle_epi32/permute_ps within each
 * 128-bit lane; 64-bit lanes: permutex within each 256-bit lane), and
 * permute4f128 is shuffle_i32x4/f32x4 of a with itself, all on silicon.
 * Every code and immediate, masked over the edge masks of cases512.h. */
#include "cases512.h"

/* Records, for every swizzle code 0-8 and every block-permute immediate 0-255, the unmasked and
   the masked result together under one label. On the reference side the swizzle names become
   static functions that turn the code into a shuffle immediate and call the matching in-lane
   permute. The permute4f128 names become macros that pass a as both sources of the two-source
   block shuffle. tv_family_run is the same text on either side, so both emit their records in the
   same order. */
const char tv_family_name[] = "swizzle512";

#if TV_REFERENCE_SIDE
/* The pattern of each code as a shuffle control (codes 0 and 8 copy). */
#define TV_SWZ_CASE(c, imm, expr) case c: return expr(imm);
/* Generates a static function with the intrinsic's own name and arguments, so the calls in SWIZZLE
   bind to it. Codes 1-7 pick an immediate through TV_SWZ_CODES; every other code, 0 and 8
   included, returns v unchanged. */
#define TV_SWZ_MODEL(name, type, expr_of)                                    \
  static type name(type v, int code) {                                       \
    switch (code) {                                                          \
      TV_SWZ_CODES(expr_of)                                                  \
      default: return v;                                                     \
    }                                                                        \
  }
/* One case list serves both the unmasked and the masked models, so both always use the same
   immediate for a code. Each control holds four two-bit source indices, lowest first: 0xB1 gives
   1, 0, 3, 2, which swaps neighbouring elements. */
#define TV_SWZ_CODES(E) TV_SWZ_CASE(1, 0xB1, E) TV_SWZ_CASE(2, 0x4E, E) TV_SWZ_CASE(3, 0x00, E) \
  TV_SWZ_CASE(4, 0x55, E) TV_SWZ_CASE(5, 0xAA, E) TV_SWZ_CASE(6, 0xFF, E) TV_SWZ_CASE(7, 0xC9, E)
#define E_EPI32(imm) _mm512_shuffle_epi32(v, (_MM_PERM_ENUM)(imm))
#define E_PS(imm) _mm512_permute_ps(v, imm)
/* permutex applies the same four two-bit fields to the four qwords of each 256-bit half, so the
   64-bit forms reuse the 32-bit table. */
#define E_EPI64(imm) _mm512_permutex_epi64(v, imm)
#define E_PD(imm) _mm512_permutex_pd(v, imm)
TV_SWZ_MODEL(_mm512_swizzle_epi32, __m512i, E_EPI32)
TV_SWZ_MODEL(_mm512_swizzle_ps, __m512, E_PS)
TV_SWZ_MODEL(_mm512_swizzle_epi64, __m512i, E_EPI64)
TV_SWZ_MODEL(_mm512_swizzle_pd, __m512d, E_PD)
#define TV_MSWZ_MODEL(name, type, kt, mov, expr_of)                          \
  static type name(type src, kt k, type v, int code) {                       \
    switch (code) {                                                          \
      TV_SWZ_CODES(expr_of)                                                  \
      default: return mov(src, k, v);                                        \
    }                                                                        \
  }
#define M_EPI32(imm) _mm512_mask_shuffle_epi32(src, k, v, (_MM_PERM_ENUM)(imm))
#define M_PS(imm) _mm512_mask_permute_ps(src, k, v, imm)
#define M_EPI64(imm) _mm512_mask_permutex_epi64(src, k, v, imm)
#define M_PD(imm) _mm512_mask_permutex_pd(src, k, v, imm)
TV_MSWZ_MODEL(_mm512_mask_swizzle_epi32, __m512i, __mmask16, _mm512_mask_mov_epi32, M_EPI32)
TV_MSWZ_MODEL(_mm512_mask_swizzle_ps, __m512, __mmask16, _mm512_mask_mov_ps, M_PS)
TV_MSWZ_MODEL(_mm512_mask_swizzle_epi64, __m512i, __mmask8, _mm512_mask_mov_epi64, M_EPI64)
TV_MSWZ_MODEL(_mm512_mask_swizzle_pd, __m512d, __mmask8, _mm512_mask_mov_pd, M_PD)
#define _mm512_permute4f128_epi32(a, imm) _mm512_shuffle_i32x4(a, a, imm)
#define _mm512_permute4f128_ps(a, imm) _mm512_shuffle_f32x4(a, a, imm)
#define _mm512_mask_permute4f128_epi32(s, k, a, imm) _mm512_mask_shuffle_i32x4(s, k, a, a, imm)
#define _mm512_mask_permute4f128_ps(s, k, a, imm) _mm512_mask_shuffle_f32x4(s, k, a, a, imm)
#endif

#define SWIZZLE(sfx, T, kt, n, L)                                            \
  for (int code = 0; code <= 8; code++) {                                    \
    TV512_MASK_LOOP(n, {                                                     \
      TV_RAND(T, src, L);                                                    \
      TV_RAND(T, v, L);                                                      \
      T r[2] = {_mm512_swizzle_##sfx(v, code), _mm512_mask_swizzle_##sfx(src, (kt)k, v, code)}; \
      TV_OUT(t, "_mm512_(mask_)swizzle_" #sfx, r);                           \
    })                                                                       \
  }

#define PERMUTE4F128(imm)                                                    \
  {                                                                          \
    uint64_t k = tv_mask512_case(t, (imm) % 12, 16);                         \
    __m512i r[2] = {_mm512_permute4f128_epi32(a, imm),                       \
                    _mm512_mask_permute4f128_epi32(src, (__mmask16)k, a, imm)}; \
    TV_OUT(t, "_mm512_(mask_)permute4f128_epi32", r);                        \
    __m512 f[2] = {_mm512_permute4f128_ps(fa, imm),                          \
                   _mm512_mask_permute4f128_ps(fsrc, (__mmask16)k, fa, imm)}; \
    TV_OUT(t, "_mm512_(mask_)permute4f128_ps", f);                           \
  }

void tv_family_run(tv_ctx *t) {
  /* code also takes 0 and 8, so the copy path of both models is recorded. The float forms are
     filled from TV_BYTES; a swizzle only moves bits, so any pattern, NaNs included, passes
     through. */
  SWIZZLE(epi32, __m512i, __mmask16, 16, TV_I32)
  SWIZZLE(ps, __m512, __mmask16, 16, TV_BYTES)
  SWIZZLE(epi64, __m512i, __mmask8, 8, TV_I64)
  SWIZZLE(pd, __m512d, __mmask8, 8, TV_BYTES)
  TV_RAND(__m512i, a, TV_I32);
  /* These four inputs are drawn once, before the repetition, so every immediate permutes the same
     data. */
  TV_RAND(__m512i, src, TV_I32);
  TV_RAND(__m512, fa, TV_BYTES);
  TV_RAND(__m512, fsrc, TV_BYTES);
  /* The mask for each immediate is edge case imm % 12, so the cases repeat in turn: imm 13 uses
     the same case as imm 1. */
  TV_REP256(PERMUTE4F128)
}
