/* 512-bit full-width permutes, unpacks, permute_pd and the masked 128-bit
 * block shuffle against x86 silicon (AVX-512F/BW/VBMI): index vectors
 * whose unused high bits are random and whose lanes cross the halves,
 * masked forms over the edge masks and random ones (the mask2 forms pass
 * idx through bit for bit), every immediate 0-255 of the immediate forms
 * (one round recorded, two more folded into a digest).
 *
 * The half-precision permutes move 16-bit lanes exactly as the 16-bit
 * integer ones do; the host has no half-precision silicon, so their x86
 * side is the 16-bit integer form. _mm512_permutevar_epi32 is not in the
 * compiler's headers: it is permutexvar_epi32 under its older name. */
#include "move512_cases.h"

const char tv_family_name[] = "permute512";

#if TV_REFERENCE_SIDE
#define _mm512_permutexvar_ph _mm512_permutexvar_epi16
#define _mm512_permutex2var_ph _mm512_permutex2var_epi16
#define _mm512_permutevar_epi32 _mm512_permutexvar_epi32
#endif

#define I __m512i
#define F __m512
#define D __m512d

static void index_permutes(tv_ctx *t) {
#define XVAR(T, sfx, K, n, lanes)                                            \
  TV_MOVE512_LOOP(n, {                                                       \
    TV_RAND(T, src, lanes);                                                  \
    TV_RAND(T, a, lanes);                                                    \
    TV_RAND(I, idx, TV_BYTES);                                               \
    T r[2] = {_mm512_permutexvar_##sfx(idx, a), _mm512_mask_permutexvar_##sfx(src, (K)k, idx, a)}; \
    TV_OUT(t, "permutexvar_" #sfx, r);                                       \
  })
  XVAR(I, epi8, __mmask64, 64, TV_I8) XVAR(I, epi16, __mmask32, 32, TV_I16)
  XVAR(I, epi32, __mmask16, 16, TV_I32) XVAR(I, epi64, __mmask8, 8, TV_I64)
  XVAR(F, ps, __mmask16, 16, TV_LF32) XVAR(D, pd, __mmask8, 8, TV_LF64)
#define X2VAR(T, sfx, K, n, lanes)                                           \
  TV_MOVE512_LOOP(n, {                                                       \
    TV_RAND(T, a, lanes);                                                    \
    TV_RAND(T, b, lanes);                                                    \
    TV_RAND(I, idx, TV_BYTES);                                               \
    T r[3] = {_mm512_permutex2var_##sfx(a, idx, b), _mm512_mask_permutex2var_##sfx(a, (K)k, idx, b), \
              _mm512_maskz_permutex2var_##sfx((K)k, a, idx, b)};             \
    TV_OUT(t, "permutex2var_" #sfx, r);                                      \
    T r2 = _mm512_mask2_permutex2var_##sfx(a, idx, (K)k, b);                 \
    TV_OUT(t, "mask2_permutex2var_" #sfx, r2);                               \
  })
  X2VAR(I, epi8, __mmask64, 64, TV_I8) X2VAR(I, epi16, __mmask32, 32, TV_I16)
  X2VAR(I, epi32, __mmask16, 16, TV_I32) X2VAR(I, epi64, __mmask8, 8, TV_I64)
  X2VAR(F, ps, __mmask16, 16, TV_LF32) X2VAR(D, pd, __mmask8, 8, TV_LF64)
  for (int i = 0; i < TV_MOVE512_ROUNDS; i++) {
    TV_RAND(I, h, TV_LF16);
    TV_RAND(I, g, TV_LF16);
    TV_RAND(I, a, TV_I32);
    TV_RAND(I, idx, TV_BYTES);
    I r[3] = {_mm512_permutexvar_ph(idx, h), _mm512_permutex2var_ph(h, idx, g),
              _mm512_permutevar_epi32(idx, a)};
    TV_OUT(t, "permutexvar_ph, permutex2var_ph, permutevar_epi32", r);
  }
}

#define UNPACK(T, sfx, K, n, lanes)                                          \
  TV_MOVE512_LOOP(n, {                                                       \
    TV_RAND(T, src, lanes);                                                  \
    TV_RAND(T, a, lanes);                                                    \
    TV_RAND(T, b, lanes);                                                    \
    T r[6] = {_mm512_unpacklo_##sfx(a, b), _mm512_mask_unpacklo_##sfx(src, (K)k, a, b),          \
              _mm512_maskz_unpacklo_##sfx((K)k, a, b), _mm512_unpackhi_##sfx(a, b),              \
              _mm512_mask_unpackhi_##sfx(src, (K)k, a, b), _mm512_maskz_unpackhi_##sfx((K)k, a, b)}; \
    TV_OUT(t, "unpack_" #sfx, r);                                            \
  })
static void unpacks(tv_ctx *t) {
  UNPACK(I, epi8, __mmask64, 64, TV_I8) UNPACK(I, epi16, __mmask32, 32, TV_I16)
  UNPACK(I, epi32, __mmask16, 16, TV_I32) UNPACK(I, epi64, __mmask8, 8, TV_I64)
  UNPACK(F, ps, __mmask16, 16, TV_LF32) UNPACK(D, pd, __mmask8, 8, TV_LF64)
}

#define IMM_CASE(imm)                                                        \
  for (int r_ = 0; r_ < 3; r_++) {                                           \
    uint64_t k = tv_mask512_move_case(t, (int)(tv_rand(t) % 12), 16);        \
    TV_RAND(F, src, TV_LF32);                                                \
    TV_RAND(F, a, TV_LF32);                                                  \
    TV_RAND(F, b, TV_LF32);                                                  \
    TV_RAND(D, d, TV_LF64);                                                  \
    D p = _mm512_permute_pd(d, imm);                                         \
    F m = _mm512_mask_shuffle_f32x4(src, (__mmask16)k, a, b, imm);           \
    uint64_t h = TV_DIGEST_SEED;                                             \
    if (r_ == 0)                                                             \
      TV_OUT(t, TV_IMM_WHAT("_mm512_permute_pd ", imm), p);                  \
    else                                                                     \
      h = tv_digest(h, &p, sizeof p);                                        \
    h = tv_digest(h, &m, sizeof m);                                          \
    TV_OUT(t, TV_IMM_WHAT("digest of immediate ", imm), h);                  \
  }
static void immediates(tv_ctx *t) { TV_REP256(IMM_CASE) }

void tv_family_run(tv_ctx *t) {
  index_permutes(t);
  unpacks(t);
  immediates(t);
}
