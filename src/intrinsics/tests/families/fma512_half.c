/* 512-bit half-precision fused multiply-add family (fmadd, fmsub,
 * fnmadd, fnmsub, fmaddsub, fmsubadd, plain and with a rounding argument)
 * and half-precision minimum and maximum (plain and with the
 * exception-suppression argument).
 *
 * The host has no half-precision silicon: the x86 side is the half model
 * (half512_model.h), which rounds each exact result once in the MXCSR
 * direction, or the one a rounding argument names, so every result is
 * compared bit for bit (NaNs aside) under all four directions. Minimum
 * and maximum follow x86's rule, b for equal operands and NaNs, and
 * compare exactly. */
#include "arith512_cases.h"
#include "half512_model.h"

const char tv_family_name[] = "fma512_half";

#if TV_REFERENCE_SIDE
#define _mm512_fmadd_ph(a, b, c) tv_h512_map3(a, b, c, tv_h_fmadd, tv_h_fmadd, 0)
#define _mm512_fmsub_ph(a, b, c) tv_h512_map3(a, b, c, tv_h_fmsub, tv_h_fmsub, 0)
#define _mm512_fnmadd_ph(a, b, c) tv_h512_map3(a, b, c, tv_h_fnmadd, tv_h_fnmadd, 0)
#define _mm512_fnmsub_ph(a, b, c) tv_h512_map3(a, b, c, tv_h_fnmsub, tv_h_fnmsub, 0)
#define _mm512_fmaddsub_ph(a, b, c) tv_h512_map3(a, b, c, tv_h_fmadd, tv_h_fmsub, 0x5555)
#define _mm512_fmsubadd_ph(a, b, c) tv_h512_map3(a, b, c, tv_h_fmadd, tv_h_fmsub, 0xAAAA)
#define _mm512_fmadd_round_ph(a, b, c, r) TV_H512_ROUNDED(r, _mm512_fmadd_ph(a, b, c))
#define _mm512_fmsub_round_ph(a, b, c, r) TV_H512_ROUNDED(r, _mm512_fmsub_ph(a, b, c))
#define _mm512_fnmadd_round_ph(a, b, c, r) TV_H512_ROUNDED(r, _mm512_fnmadd_ph(a, b, c))
#define _mm512_fnmsub_round_ph(a, b, c, r) TV_H512_ROUNDED(r, _mm512_fnmsub_ph(a, b, c))
#define _mm512_fmaddsub_round_ph(a, b, c, r) TV_H512_ROUNDED(r, _mm512_fmaddsub_ph(a, b, c))
#define _mm512_fmsubadd_round_ph(a, b, c, r) TV_H512_ROUNDED(r, _mm512_fmsubadd_ph(a, b, c))
#define _mm512_min_ph(a, b) tv_h512_map2(a, b, tv_h_min)
#define _mm512_max_ph(a, b) tv_h512_map2(a, b, tv_h_max)
#define _mm512_min_round_ph(a, b, r) _mm512_min_ph(a, b)
#define _mm512_max_round_ph(a, b, r) _mm512_max_ph(a, b)
#endif

#define PH3(op)                                                              \
  TV512_LOOP({                                                               \
    TV_RAND(__m512h, a, TV_LF16);                                            \
    TV_RAND(__m512h, b, TV_LF16);                                            \
    TV_RAND(__m512h, c, TV_LF16);                                            \
    __m512h r = _mm512_##op##_ph(a, b, c);                                   \
    TV_OUTK(t, "_mm512_" #op "_ph", r, TV_F16);                              \
  })
#define PH3_ROUND(op, R)                                                     \
  TV512_LOOP({                                                               \
    TV_RAND(__m512h, a, TV_LF16);                                            \
    TV_RAND(__m512h, b, TV_LF16);                                            \
    TV_RAND(__m512h, c, TV_LF16);                                            \
    __m512h r = _mm512_##op##_round_ph(a, b, c, R);                          \
    TV_OUTK(t, "_mm512_" #op "_round_ph " #R, r, TV_F16);                    \
  })
#define FUSED_ROUND(R)                                                       \
  PH3_ROUND(fmadd, R) PH3_ROUND(fmsub, R) PH3_ROUND(fnmadd, R)               \
  PH3_ROUND(fnmsub, R) PH3_ROUND(fmaddsub, R) PH3_ROUND(fmsubadd, R)

static void fused(tv_ctx *t) {
  PH3(fmadd) PH3(fmsub) PH3(fnmadd) PH3(fnmsub) PH3(fmaddsub) PH3(fmsubadd)
}
static void fused_round(tv_ctx *t) { TV512_EACH_ROUNDING(FUSED_ROUND) }

/* Products that nearly cancel c: a = 1 + x, b = 1 - x, c = -1 or +1. */
static void cancellation(tv_ctx *t) {
  uint16_t a[32], b[32], c[32];
  for (int i = 0; i < 32; i++) {
    unsigned x = (unsigned)(tv_rand(t) % 64 + 1);
    a[i] = (uint16_t)(0x3C00 + x), b[i] = (uint16_t)(0x3C00 - x), c[i] = i & 1 ? 0x3C00 : 0xBC00;
  }
  __m512h va, vb, vc;
  memcpy(&va, a, 64), memcpy(&vb, b, 64), memcpy(&vc, c, 64);
  __asm__ volatile("" : : "r"(&va), "r"(&vb), "r"(&vc) : "memory");
  __m512h r[4] = {_mm512_fmadd_ph(va, vb, vc), _mm512_fnmsub_ph(va, vb, vc),
                  _mm512_fmaddsub_ph(va, vb, vc), _mm512_fmsubadd_ph(va, vb, vc)};
  TV_OUTK(t, "fused ph near cancellation", r, TV_F16);
}

static void min_max(tv_ctx *t) {
  TV512_LOOP({
    TV_RAND(__m512h, a, TV_LF16);
    TV_RAND(__m512h, b, TV_LF16);
    __m512h r[4] = {_mm512_min_ph(a, b), _mm512_max_ph(a, b), _mm512_min_round_ph(b, a, 8),
                    _mm512_max_round_ph(b, a, 4)};
    TV_OUT(t, "_mm512_min_ph/_mm512_max_ph(_round)", r);
  })
}

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 6;
  TV_EACH_DIRECTION(t, fused(t));
  TV_EACH_DIRECTION(t, cancellation(t));
  tv512_rounds = 3;
  _MM_SET_ROUNDING_MODE(_MM_ROUND_DOWN);
  tv_fpcr_resync(t);
  fused_round(t);
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  tv_fpcr_resync(t);
  tv512_rounds = 24;
  min_max(t);
}
