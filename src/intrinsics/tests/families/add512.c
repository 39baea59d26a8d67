/* 512-bit wrapping and floating-point addition against x86 silicon
 * (AVX-512F/BW): plain, write-masked and zero-masked forms over the edge
 * masks of cases512.h, the floating-point forms under every MXCSR
 * direction, and the rounding-argument forms with the current direction
 * (4) and each explicit one (8 to 11).
 *
 * The host has no half-precision arithmetic: the x86 side of _mm512_add_ph
 * and _mm512_add_round_ph is the half model of tv_half_ref.h (each exact
 * sum rounded once in the chosen direction). */
#include "cases512.h"
#include "tv_half_ref.h"

const char tv_family_name[] = "add512";

#if TV_REFERENCE_SIDE
static __m512h model_add_ph(__m512h a, __m512h b, int dir) {
  uint16_t x[32], y[32];
  memcpy(x, &a, 64);
  memcpy(y, &b, 64);
  for (int i = 0; i < 32; i++) x[i] = tv_ref_half_op(TV_REF_ADD, x[i], y[i], dir);
  memcpy(&a, x, 64);
  return a;
}
#define _mm512_add_ph(a, b) model_add_ph(a, b, tv_ref_direction())
#define _mm512_add_round_ph(a, b, r) model_add_ph(a, b, tv_ref_rounding_direction(r))
#endif

TV_NEON_DECL(_mm512_add_epi8)
TV_NEON_DECL(_mm512_add_epi16)
TV_NEON_DECL(_mm512_add_epi32)
TV_NEON_DECL(_mm512_add_epi64)
TV_NEON_DECL(_mm512_add_ps)
TV_NEON_DECL(_mm512_add_pd)

static void integer(tv_ctx *t) {
  ALL512_2N(add, epi8, __m512i, __mmask64, 64, TV_I8, TV_EXACT)
  ALL512_2N(add, epi16, __m512i, __mmask32, 32, TV_I16, TV_EXACT)
  ALL512_2N(add, epi32, __m512i, __mmask16, 16, TV_I32, TV_EXACT)
  ALL512_2N(add, epi64, __m512i, __mmask8, 8, TV_I64, TV_EXACT)
}

/* The rounding forms for one rounding argument. */
#define ROUNDED(r)                                                             \
  for (int i_ = 0; i_ < 8; i_++) {                                             \
    uint64_t k = tv_mask512_case(t, i_, 16);                                   \
    TV_RAND(__m512, a, TV_LF32);                                               \
    TV_RAND(__m512, b, TV_LF32);                                               \
    TV_RAND(__m512, s, TV_LF32);                                               \
    __m512 f[3] = {_mm512_add_round_ps(a, b, r), _mm512_mask_add_round_ps(s, (__mmask16)k, a, b, r), \
                   _mm512_maskz_add_round_ps((__mmask16)k, a, b, r)};          \
    TV_OUTK(t, "_mm512_add_round_ps " #r, f, TV_F32);                          \
    TV_RAND(__m512d, c, TV_LF64);                                              \
    TV_RAND(__m512d, d, TV_LF64);                                              \
    TV_RAND(__m512d, e, TV_LF64);                                              \
    __m512d g[3] = {_mm512_add_round_pd(c, d, r), _mm512_mask_add_round_pd(e, (__mmask8)k, c, d, r), \
                    _mm512_maskz_add_round_pd((__mmask8)k, c, d, r)};          \
    TV_OUTK(t, "_mm512_add_round_pd " #r, g, TV_F64);                          \
    TV_RAND(__m512h, x, TV_LF16);                                              \
    TV_RAND(__m512h, y, TV_LF16);                                              \
    __m512h h = _mm512_add_round_ph(x, y, r);                                  \
    TV_OUTK(t, "_mm512_add_round_ph " #r, h, TV_F16);                          \
  }

static void floating(tv_ctx *t) {
  ALL512_2N(add, ps, __m512, __mmask16, 16, TV_LF32, TV_F32)
  ALL512_2N(add, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64)
  CASE512_2(_mm512_add_ph, __m512h, TV_LF16, TV_F16)
  ROUNDED(4)
  ROUNDED(8)
  ROUNDED(9)
  ROUNDED(10)
  ROUNDED(11)
}

/* 1 + 2^-30 shows the direction: 1.0 down or toward zero, the next float
 * up (and 1 + 2^-60 for doubles). */
static __m512 splat_ps(float x) {
  float v[16];
  for (int i = 0; i < 16; i++) v[i] = x;
  __m512 r;
  memcpy(&r, v, 64);
  __asm__ volatile("" : : "r"(&r) : "memory");
  return r;
}
static __m512d splat_pd(double x) {
  double v[8];
  for (int i = 0; i < 8; i++) v[i] = x;
  __m512d r;
  memcpy(&r, v, 64);
  __asm__ volatile("" : : "r"(&r) : "memory");
  return r;
}
static void directions(tv_ctx *t) {
  __m512 one = splat_ps(1.0f), tiny = splat_ps(0x1p-30f);
  __m512d oned = splat_pd(1.0), tinyd = splat_pd(0x1p-60);
  __m512 f[5] = {_mm512_add_round_ps(one, tiny, 4), _mm512_add_round_ps(one, tiny, 8),
                 _mm512_add_round_ps(one, tiny, 9), _mm512_add_round_ps(one, tiny, 10),
                 _mm512_add_round_ps(one, tiny, 11)};
  TV_OUT(t, "_mm512_add_round_ps 1 + 2^-30", f);
  __m512d d[5] = {_mm512_add_round_pd(oned, tinyd, 4), _mm512_add_round_pd(oned, tinyd, 8),
                  _mm512_add_round_pd(oned, tinyd, 9), _mm512_add_round_pd(oned, tinyd, 10),
                  _mm512_add_round_pd(oned, tinyd, 11)};
  TV_OUT(t, "_mm512_add_round_pd 1 + 2^-60", d);
}

void tv_family_run(tv_ctx *t) {
  integer(t);
  TV_EACH_DIRECTION(t, floating(t));
  TV_EACH_DIRECTION(t, directions(t));
}
