/* 512-bit conflict detection, compress and expand against x86 silicon
 * (AVX-512F/CD/VBMI2): conflict over lanes drawn from a few values (so
 * equal lanes are frequent, within and across the halves) and over random
 * lanes; compress and expand over the edge masks (lanes on both sides of
 * the half, of the eight-lane pieces, none, all) and random ones, moving
 * floats with NaNs and signed zeros bit for bit. */
#include "move512_cases.h"

const char tv_family_name[] = "conflict512";

static __m512i few_values(tv_ctx *t, unsigned lane_bytes) {
  __m128i q[4];
  for (int i = 0; i < 4; i++) q[i] = tv_few_values(t, lane_bytes);
  __m512i r;
  memcpy(&r, q, 64);
  return r;
}

#define CONFLICT(bits, K, n)                                                 \
  TV_MOVE512_LOOP(n, {                                                       \
    TV_RAND(__m512i, src, TV_I##bits);                                       \
    __m512i a = few_values(t, bits / 8);                                     \
    if (i_ % 4 == 3) TV_FILL(t, a, TV_I##bits);                              \
    __m512i r[3] = {_mm512_conflict_epi##bits(a), _mm512_mask_conflict_epi##bits(src, (K)k, a), \
                    _mm512_maskz_conflict_epi##bits((K)k, a)};               \
    TV_OUT(t, "conflict_epi" #bits, r);                                      \
  })
#define MOVES(op, T, sfx, K, n, lanes)                                       \
  TV_MOVE512_LOOP(n, {                                                       \
    TV_RAND(T, src, lanes);                                                  \
    TV_RAND(T, a, lanes);                                                    \
    T r[2] = {_mm512_mask_##op##_##sfx(src, (K)k, a), _mm512_maskz_##op##_##sfx((K)k, a)}; \
    TV_OUT(t, #op "_" #sfx, r);                                              \
  })
#define BOTH(T, sfx, K, n, lanes) MOVES(compress, T, sfx, K, n, lanes) MOVES(expand, T, sfx, K, n, lanes)

void tv_family_run(tv_ctx *t) {
  for (int round = 0; round < 3; round++) {
    CONFLICT(32, __mmask16, 16)
    CONFLICT(64, __mmask8, 8)
    BOTH(__m512i, epi8, __mmask64, 64, TV_I8)
    BOTH(__m512i, epi16, __mmask32, 32, TV_I16)
    BOTH(__m512i, epi32, __mmask16, 16, TV_I32)
    BOTH(__m512, ps, __mmask16, 16, TV_LF32)
    BOTH(__m512i, epi64, __mmask8, 8, TV_I64)
    BOTH(__m512d, pd, __mmask8, 8, TV_LF64)
  }
}
