/* 512-bit horizontal reductions against the x86 compiler's own trees on
 * silicon (AVX-512F): the integer sums, products, AND, OR, maximum and
 * minimum, and the float and double sums, products and maxima, whose
 * order of combining shows in the result (every partial sum rounded;
 * maxima take x86's second-operand rule at each halving), unmasked and
 * masked (the edge masks: none and bits above the lane count give the
 * identity). Random lanes mix in zeros of both signs, NaNs and
 * infinities; fixed rounds put a NaN or mixed zeros in single lanes and
 * rebuild the cancellation examples. The unmasked forms whose NEON form
 * no library exports run again through TV_NEON (reduce512_neon). */
#include "arith512_cases.h"

const char tv_family_name[] = "reduce512";

#define RED(op, s, T, L, K) RED_W(C512_SAME, op, s, T, L, K)
#define RED_N(op, s, T, L, K) RED_W(TV_NEON, op, s, T, L, K)
#define RED_W(W, op, s, T, L, K)                                             \
  TV512_LOOP({                                                               \
    TV_RAND(T, a, L);                                                        \
    __typeof__(_mm512_reduce_##op##_##s(a)) r = W(_mm512_reduce_##op##_##s)(a); \
    TV_OUTK(t, "_mm512_reduce_" #op "_" #s, r, K);                           \
  })
/* The masked form over the edge masks, then random ones. */
#define MRED(op, s, T, kt, n, L, K)                                          \
  TV512_MLOOP(n, {                                                           \
    TV_RAND(T, a, L);                                                        \
    __typeof__(_mm512_reduce_##op##_##s(a)) r = _mm512_mask_reduce_##op##_##s((kt)k, a); \
    TV_OUTK(t, "_mm512_mask_reduce_" #op "_" #s, r, K);                      \
  })
TV_NEON_DECL(_mm512_reduce_add_epi32)
TV_NEON_DECL(_mm512_reduce_max_epi32)
TV_NEON_DECL(_mm512_reduce_add_epi64)
TV_NEON_DECL(_mm512_reduce_max_epi64)
TV_NEON_DECL(_mm512_reduce_add_ps)
TV_NEON_DECL(_mm512_reduce_max_ps)
TV_NEON_DECL(_mm512_reduce_add_pd)
TV_NEON_DECL(_mm512_reduce_max_pd)
TV_NEON_DECL(_mm512_reduce_or_epi32)
TV_NEON_DECL(_mm512_reduce_or_epi64)
TV_NEON_DECL(_mm512_reduce_max_epu32)
TV_NEON_DECL(_mm512_reduce_max_epu64)
TV_NEON_DECL(_mm512_reduce_min_epi32)
TV_NEON_DECL(_mm512_reduce_min_epi64)
TV_NEON_DECL(_mm512_reduce_min_epu32)
TV_NEON_DECL(_mm512_reduce_min_epu64)

static void integers(tv_ctx *t) {
  RED_N(add, epi32, __m512i, TV_I32, TV_EXACT)
  RED_N(add, epi64, __m512i, TV_I64, TV_EXACT)
  RED_N(or, epi32, __m512i, TV_I32, TV_EXACT)
  RED_N(or, epi64, __m512i, TV_I64, TV_EXACT)
  RED_N(max, epi32, __m512i, TV_I32, TV_EXACT)
  RED_N(max, epi64, __m512i, TV_I64, TV_EXACT)
  RED_N(max, epu32, __m512i, TV_I32, TV_EXACT)
  RED_N(max, epu64, __m512i, TV_I64, TV_EXACT)
  RED_N(min, epi32, __m512i, TV_I32, TV_EXACT)
  RED_N(min, epi64, __m512i, TV_I64, TV_EXACT)
  RED_N(min, epu32, __m512i, TV_I32, TV_EXACT)
  RED_N(min, epu64, __m512i, TV_I64, TV_EXACT)
  RED(mul, epi32, __m512i, TV_I32, TV_EXACT)
  RED(mul, epi64, __m512i, TV_I64, TV_EXACT)
  RED(and, epi32, __m512i, TV_I32, TV_EXACT)
  RED(and, epi64, __m512i, TV_I64, TV_EXACT)
}

/* Each operation's masked forms, 32- and 64-bit lanes. */
#define MINT(op, s32, s64)                                                   \
  MRED(op, s32, __m512i, __mmask16, 16, TV_I32, TV_EXACT)                    \
  MRED(op, s64, __m512i, __mmask8, 8, TV_I64, TV_EXACT)
static void masked_integers(tv_ctx *t) {
  MINT(add, epi32, epi64)
  MINT(mul, epi32, epi64)
  MINT(and, epi32, epi64)
  MINT(or, epi32, epi64)
  MINT(max, epi32, epi64)
  MINT(max, epu32, epu64)
  MINT(min, epi32, epi64)
  MINT(min, epu32, epu64)
}

#define MFP(op, K32, K64)                                                    \
  MRED(op, ps, __m512, __mmask16, 16, TV_LF32, K32)                          \
  MRED(op, pd, __m512d, __mmask8, 8, TV_LF64, K64)
static void floats(tv_ctx *t) {
  RED_N(add, ps, __m512, TV_LF32, TV_F32)
  RED_N(add, pd, __m512d, TV_LF64, TV_F64)
  RED_N(max, ps, __m512, TV_LF32, TV_EXACT)
  RED_N(max, pd, __m512d, TV_LF64, TV_EXACT)
  RED(mul, ps, __m512, TV_LF32, TV_F32)
  RED(mul, pd, __m512d, TV_LF64, TV_F64)
  MFP(add, TV_F32, TV_F64)
  MFP(mul, TV_F32, TV_F64)
  MFP(max, TV_EXACT, TV_EXACT)
  MFP(min, TV_EXACT, TV_EXACT)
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
      float r = TV_NEON(_mm512_reduce_max_ps)(a), s = TV_NEON(_mm512_reduce_add_ps)(a);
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
      double r = TV_NEON(_mm512_reduce_max_pd)(a), s = TV_NEON(_mm512_reduce_add_pd)(a);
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
  float r = TV_NEON(_mm512_reduce_add_ps)(a);
  double q = TV_NEON(_mm512_reduce_add_pd)(b);
  TV_OUTK(t, "_mm512_reduce_add_ps order", r, TV_F32);
  TV_OUTK(t, "_mm512_reduce_add_pd order", q, TV_F64);
}

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 24;
  integers(t);
  masked_integers(t);
  tv512_rounds = 12;
  TV_EACH_DIRECTION(t, floats(t));
  single_lanes(t);
}
