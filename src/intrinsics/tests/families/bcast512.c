/* The 512-bit broadcasts, zero vector and even-lane duplication against
 * x86 silicon (AVX-512F): set1 of bytes, dwords, qwords, floats and
 * doubles (the edge mix brings NaNs with payloads, which must arrive as
 * bits), _mm512_setzero, and _mm512_moveldup_ps over float lanes with
 * NaNs. Their NEON forms stand beside the exported SVE forms and go
 * through TV_NEON (line bcast512_neon). */
#include "cases512.h"

const char tv_family_name[] = "bcast512";

TV_NEON_DECL(_mm512_set1_epi8)
TV_NEON_DECL(_mm512_set1_epi32)
TV_NEON_DECL(_mm512_set1_epi64)
TV_NEON_DECL(_mm512_set1_ps)
TV_NEON_DECL(_mm512_set1_pd)
TV_NEON_DECL(_mm512_setzero)
TV_NEON_DECL(_mm512_moveldup_ps)

#define SET1(name, T, lanes)                                                 \
  for (int i_ = 0; i_ < TV_ROUNDS; i_++) {                                   \
    T x;                                                                     \
    tv_fill(t, &x, sizeof x, lanes);                                         \
    __typeof__(name(x)) r = TV_NEON(name)(x);                                \
    TV_OUT(t, #name, r);                                                     \
  }

void tv_family_run(tv_ctx *t) {
  SET1(_mm512_set1_epi8, char, TV_I8)
  SET1(_mm512_set1_epi32, int, TV_I32)
  SET1(_mm512_set1_epi64, long long, TV_I64)
  SET1(_mm512_set1_ps, float, TV_LF32)
  SET1(_mm512_set1_pd, double, TV_LF64)
  __m512 z = TV_NEON(_mm512_setzero)();
  TV_OUT(t, "_mm512_setzero", z);
  for (int i_ = 0; i_ < TV_ROUNDS; i_++) {
    TV_RAND(__m512, a, TV_LF32);
    __m512 r = TV_NEON(_mm512_moveldup_ps)(a);
    TV_OUT(t, "_mm512_moveldup_ps", r);
  }
}
