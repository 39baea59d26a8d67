/* 512-bit horizontal reductions against the x86 compiler's own trees on
 * silicon (AVX-512F): the integer sums, OR, maximum and minimum, and the
 * float and double sums and maxima, whose order of combining shows in the
 * result (every partial sum rounded; maxima take x86's second-operand
 * rule at each halving). Random lanes mix in zeros of both signs, NaNs
 * and infinities; fixed rounds put a NaN or mixed zeros in single lanes
 * and rebuild the cancellation examples. */
#include "arith512_cases.h"

const char tv_family_name[] = "reduce512";

#define RED(op, s, T, L, K)                                                  \
  TV512_LOOP({                                                               \
    TV_RAND(T, a, L);                                                        \
    __typeof__(_mm512_reduce_##op##_##s(a)) r = _mm512_reduce_##op##_##s(a); \
    TV_OUTK(t, "_mm512_reduce_" #op "_" #s, r, K);                           \
  })

static void integers(tv_ctx *t) {
  RED(add, epi32, __m512i, TV_I32, TV_EXACT)
  RED(add, epi64, __m512i, TV_I64, TV_EXACT)
  RED(or, epi32, __m512i, TV_I32, TV_EXACT)
  RED(or, epi64, __m512i, TV_I64, TV_EXACT)
  RED(max, epi32, __m512i, TV_I32, TV_EXACT)
  RED(max, epi64, __m512i, TV_I64, TV_EXACT)
  RED(max, epu32, __m512i, TV_I32, TV_EXACT)
  RED(max, epu64, __m512i, TV_I64, TV_EXACT)
  RED(min, epi32, __m512i, TV_I32, TV_EXACT)
  RED(min, epi64, __m512i, TV_I64, TV_EXACT)
  RED(min, epu32, __m512i, TV_I32, TV_EXACT)
  RED(min, epu64, __m512i, TV_I64, TV_EXACT)
}

static void floats(tv_ctx *t) {
  RED(add, ps, __m512, TV_LF32, TV_F32)
  RED(add, pd, __m512d, TV_LF64, TV_F64)
  RED(max, ps, __m512, TV_LF32, TV_EXACT)
  RED(max, pd, __m512d, TV_LF64, TV_EXACT)
}

/* One special lane (a NaN, a zero of the other sign) at each position
 * among ordinary lanes, and all lanes zeros of alternating signs. */
static void single_lanes(tv_ctx *t) {
  static const uint32_t nan_f32[2] = {0x7fc00000, 0xffa00001};
  for (int v = 0; v < 4; v++)
    for (int i = 0; i < 16; i++) {
      uint32_t x[16];
      for (int j = 0; j < 16; j++)
        x[j] = v < 2 ? 0x3f800000u + (uint32_t)j * 0x10000u : (uint32_t)((j ^ v) & 1) << 31;
      x[i] = v < 2 ? nan_f32[v] : x[i] ^ 0x80000000u;
      __m512 a;
      memcpy(&a, x, 64);
      __asm__ volatile("" : : "r"(&a) : "memory");
      float r = _mm512_reduce_max_ps(a), s = _mm512_reduce_add_ps(a);
      TV_OUT(t, "_mm512_reduce_max_ps single lane", r);
      TV_OUTK(t, "_mm512_reduce_add_ps single lane", s, TV_F32);
    }
  static const uint64_t nan_f64[2] = {0x7ff8000000000000ull, 0xfff4000000000001ull};
  for (int v = 0; v < 4; v++)
    for (int i = 0; i < 8; i++) {
      uint64_t x[8];
      for (int j = 0; j < 8; j++)
        x[j] = v < 2 ? 0x3ff0000000000000ull + ((uint64_t)j << 44) : (uint64_t)((j ^ v) & 1) << 63;
      x[i] = v < 2 ? nan_f64[v] : x[i] ^ 0x8000000000000000ull;
      __m512d a;
      memcpy(&a, x, 64);
      __asm__ volatile("" : : "r"(&a) : "memory");
      double r = _mm512_reduce_max_pd(a), s = _mm512_reduce_add_pd(a);
      TV_OUT(t, "_mm512_reduce_max_pd single lane", r);
      TV_OUTK(t, "_mm512_reduce_add_pd single lane", s, TV_F64);
    }
  /* Lanes that overflow or vanish depending on which meet first. */
  float f[16] = {0x1p24f, 1.0f, 0, 0, 0, 0, 0, 0, 0, 1.0f, 0, 0, 0, 0, 0, 0};
  double d[8] = {1e308, 0, -1e308, 0, 1e308, 0, -1e308, 0};
  __m512 a;
  __m512d b;
  memcpy(&a, f, 64), memcpy(&b, d, 64);
  __asm__ volatile("" : : "r"(&a), "r"(&b) : "memory");
  float r = _mm512_reduce_add_ps(a);
  double q = _mm512_reduce_add_pd(b);
  TV_OUTK(t, "_mm512_reduce_add_ps order", r, TV_F32);
  TV_OUTK(t, "_mm512_reduce_add_pd order", q, TV_F64);
}

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 24;
  integers(t);
  tv512_rounds = 12;
  TV_EACH_DIRECTION(t, floats(t));
  single_lanes(t);
}
