/* 512-bit fused multiply-add family of doubles and floats against x86
 * silicon (AVX-512F): fmadd, fmsub, fnmadd, fnmsub, fmaddsub and fmsubadd,
 * plain and in their mask_, mask3_ and maskz_ forms, under each MXCSR
 * direction; their _round forms with every direction argument (8 to 11)
 * and the caller's (4) under each caller direction; and
 * operands whose product nearly cancels c, so a second rounding would
 * show. */
#include "arith512_cases.h"

/* Each family file defines this same symbol with its own name. */
const char tv_family_name[] = "fma512";

/* The NEON forms no library exports run on the same vectors through
 * TV_NEON (line fma512_neon); W picks, name by name, which calls go
 * there. */
TV_NEON_DECL(_mm512_fmadd_round_ps)
TV_NEON_DECL(_mm512_mask_fmadd_round_ps)
TV_NEON_DECL(_mm512_mask3_fmadd_round_ps)
TV_NEON_DECL(_mm512_maskz_fmadd_round_ps)
TV_NEON_DECL(_mm512_fmadd_round_pd)
TV_NEON_DECL(_mm512_mask_fmadd_round_pd)
TV_NEON_DECL(_mm512_mask3_fmadd_round_pd)
TV_NEON_DECL(_mm512_maskz_fmadd_round_pd)
TV_NEON_DECL(_mm512_fmsub_round_ps)
TV_NEON_DECL(_mm512_mask_fmsub_round_ps)
TV_NEON_DECL(_mm512_mask3_fmsub_round_ps)
TV_NEON_DECL(_mm512_maskz_fmsub_round_ps)
TV_NEON_DECL(_mm512_fmsub_round_pd)
TV_NEON_DECL(_mm512_mask_fmsub_round_pd)
TV_NEON_DECL(_mm512_mask3_fmsub_round_pd)
TV_NEON_DECL(_mm512_maskz_fmsub_round_pd)
TV_NEON_DECL(_mm512_fnmadd_round_ps)
TV_NEON_DECL(_mm512_mask_fnmadd_round_ps)
TV_NEON_DECL(_mm512_mask3_fnmadd_round_ps)
TV_NEON_DECL(_mm512_maskz_fnmadd_round_ps)
TV_NEON_DECL(_mm512_fnmadd_round_pd)
TV_NEON_DECL(_mm512_mask_fnmadd_round_pd)
TV_NEON_DECL(_mm512_mask3_fnmadd_round_pd)
TV_NEON_DECL(_mm512_maskz_fnmadd_round_pd)
TV_NEON_DECL(_mm512_fnmsub_round_ps)
TV_NEON_DECL(_mm512_mask_fnmsub_round_ps)
TV_NEON_DECL(_mm512_mask3_fnmsub_round_ps)
TV_NEON_DECL(_mm512_maskz_fnmsub_round_ps)
TV_NEON_DECL(_mm512_fnmsub_round_pd)
TV_NEON_DECL(_mm512_mask_fnmsub_round_pd)
TV_NEON_DECL(_mm512_mask3_fnmsub_round_pd)
TV_NEON_DECL(_mm512_maskz_fnmsub_round_pd)
TV_NEON_DECL(_mm512_fmsubadd_round_ps)
TV_NEON_DECL(_mm512_mask_fmsubadd_round_ps)
TV_NEON_DECL(_mm512_mask3_fmsubadd_round_ps)
TV_NEON_DECL(_mm512_maskz_fmsubadd_round_ps)
TV_NEON_DECL(_mm512_fmsubadd_round_pd)
TV_NEON_DECL(_mm512_mask_fmsubadd_round_pd)
TV_NEON_DECL(_mm512_mask3_fmsubadd_round_pd)
TV_NEON_DECL(_mm512_maskz_fmsubadd_round_pd)
TV_NEON_DECL(_mm512_mask_fmaddsub_round_pd)
TV_NEON_DECL(_mm512_mask3_fmaddsub_round_pd)
TV_NEON_DECL(_mm512_maskz_fmaddsub_round_pd)
TV_NEON_DECL(_mm512_fnmadd_ps)
TV_NEON_DECL(_mm512_fnmadd_pd)
#define W(fn) W_##fn
#define W__mm512_fmadd_pd _mm512_fmadd_pd
#define W__mm512_fmadd_ps _mm512_fmadd_ps
#define W__mm512_fmadd_round_pd TV_NEON(_mm512_fmadd_round_pd)
#define W__mm512_fmadd_round_ps TV_NEON(_mm512_fmadd_round_ps)
#define W__mm512_fmaddsub_pd _mm512_fmaddsub_pd
#define W__mm512_fmaddsub_ps _mm512_fmaddsub_ps
#define W__mm512_fmaddsub_round_pd _mm512_fmaddsub_round_pd
#define W__mm512_fmaddsub_round_ps _mm512_fmaddsub_round_ps
#define W__mm512_fmsub_pd _mm512_fmsub_pd
#define W__mm512_fmsub_ps _mm512_fmsub_ps
#define W__mm512_fmsub_round_pd TV_NEON(_mm512_fmsub_round_pd)
#define W__mm512_fmsub_round_ps TV_NEON(_mm512_fmsub_round_ps)
#define W__mm512_fmsubadd_pd _mm512_fmsubadd_pd
#define W__mm512_fmsubadd_ps _mm512_fmsubadd_ps
#define W__mm512_fmsubadd_round_pd TV_NEON(_mm512_fmsubadd_round_pd)
#define W__mm512_fmsubadd_round_ps TV_NEON(_mm512_fmsubadd_round_ps)
#define W__mm512_fnmadd_pd TV_NEON(_mm512_fnmadd_pd)
#define W__mm512_fnmadd_ps TV_NEON(_mm512_fnmadd_ps)
#define W__mm512_fnmadd_round_pd TV_NEON(_mm512_fnmadd_round_pd)
#define W__mm512_fnmadd_round_ps TV_NEON(_mm512_fnmadd_round_ps)
#define W__mm512_fnmsub_pd _mm512_fnmsub_pd
#define W__mm512_fnmsub_ps _mm512_fnmsub_ps
#define W__mm512_fnmsub_round_pd TV_NEON(_mm512_fnmsub_round_pd)
#define W__mm512_fnmsub_round_ps TV_NEON(_mm512_fnmsub_round_ps)
#define W__mm512_mask3_fmadd_pd _mm512_mask3_fmadd_pd
#define W__mm512_mask3_fmadd_ps _mm512_mask3_fmadd_ps
#define W__mm512_mask3_fmadd_round_pd TV_NEON(_mm512_mask3_fmadd_round_pd)
#define W__mm512_mask3_fmadd_round_ps TV_NEON(_mm512_mask3_fmadd_round_ps)
#define W__mm512_mask3_fmaddsub_pd _mm512_mask3_fmaddsub_pd
#define W__mm512_mask3_fmaddsub_ps _mm512_mask3_fmaddsub_ps
#define W__mm512_mask3_fmaddsub_round_pd TV_NEON(_mm512_mask3_fmaddsub_round_pd)
#define W__mm512_mask3_fmaddsub_round_ps _mm512_mask3_fmaddsub_round_ps
#define W__mm512_mask3_fmsub_pd _mm512_mask3_fmsub_pd
#define W__mm512_mask3_fmsub_ps _mm512_mask3_fmsub_ps
#define W__mm512_mask3_fmsub_round_pd TV_NEON(_mm512_mask3_fmsub_round_pd)
#define W__mm512_mask3_fmsub_round_ps TV_NEON(_mm512_mask3_fmsub_round_ps)
#define W__mm512_mask3_fmsubadd_pd _mm512_mask3_fmsubadd_pd
#define W__mm512_mask3_fmsubadd_ps _mm512_mask3_fmsubadd_ps
#define W__mm512_mask3_fmsubadd_round_pd TV_NEON(_mm512_mask3_fmsubadd_round_pd)
#define W__mm512_mask3_fmsubadd_round_ps TV_NEON(_mm512_mask3_fmsubadd_round_ps)
#define W__mm512_mask3_fnmadd_pd _mm512_mask3_fnmadd_pd
#define W__mm512_mask3_fnmadd_ps _mm512_mask3_fnmadd_ps
#define W__mm512_mask3_fnmadd_round_pd TV_NEON(_mm512_mask3_fnmadd_round_pd)
#define W__mm512_mask3_fnmadd_round_ps TV_NEON(_mm512_mask3_fnmadd_round_ps)
#define W__mm512_mask3_fnmsub_pd _mm512_mask3_fnmsub_pd
#define W__mm512_mask3_fnmsub_ps _mm512_mask3_fnmsub_ps
#define W__mm512_mask3_fnmsub_round_pd TV_NEON(_mm512_mask3_fnmsub_round_pd)
#define W__mm512_mask3_fnmsub_round_ps TV_NEON(_mm512_mask3_fnmsub_round_ps)
#define W__mm512_mask_fmadd_pd _mm512_mask_fmadd_pd
#define W__mm512_mask_fmadd_ps _mm512_mask_fmadd_ps
#define W__mm512_mask_fmadd_round_pd TV_NEON(_mm512_mask_fmadd_round_pd)
#define W__mm512_mask_fmadd_round_ps TV_NEON(_mm512_mask_fmadd_round_ps)
#define W__mm512_mask_fmaddsub_pd _mm512_mask_fmaddsub_pd
#define W__mm512_mask_fmaddsub_ps _mm512_mask_fmaddsub_ps
#define W__mm512_mask_fmaddsub_round_pd TV_NEON(_mm512_mask_fmaddsub_round_pd)
#define W__mm512_mask_fmaddsub_round_ps _mm512_mask_fmaddsub_round_ps
#define W__mm512_mask_fmsub_pd _mm512_mask_fmsub_pd
#define W__mm512_mask_fmsub_ps _mm512_mask_fmsub_ps
#define W__mm512_mask_fmsub_round_pd TV_NEON(_mm512_mask_fmsub_round_pd)
#define W__mm512_mask_fmsub_round_ps TV_NEON(_mm512_mask_fmsub_round_ps)
#define W__mm512_mask_fmsubadd_pd _mm512_mask_fmsubadd_pd
#define W__mm512_mask_fmsubadd_ps _mm512_mask_fmsubadd_ps
#define W__mm512_mask_fmsubadd_round_pd TV_NEON(_mm512_mask_fmsubadd_round_pd)
#define W__mm512_mask_fmsubadd_round_ps TV_NEON(_mm512_mask_fmsubadd_round_ps)
#define W__mm512_mask_fnmadd_pd _mm512_mask_fnmadd_pd
#define W__mm512_mask_fnmadd_ps _mm512_mask_fnmadd_ps
#define W__mm512_mask_fnmadd_round_pd TV_NEON(_mm512_mask_fnmadd_round_pd)
#define W__mm512_mask_fnmadd_round_ps TV_NEON(_mm512_mask_fnmadd_round_ps)
#define W__mm512_mask_fnmsub_pd _mm512_mask_fnmsub_pd
#define W__mm512_mask_fnmsub_ps _mm512_mask_fnmsub_ps
#define W__mm512_mask_fnmsub_round_pd TV_NEON(_mm512_mask_fnmsub_round_pd)
#define W__mm512_mask_fnmsub_round_ps TV_NEON(_mm512_mask_fnmsub_round_ps)
#define W__mm512_maskz_fmadd_pd _mm512_maskz_fmadd_pd
#define W__mm512_maskz_fmadd_ps _mm512_maskz_fmadd_ps
#define W__mm512_maskz_fmadd_round_pd TV_NEON(_mm512_maskz_fmadd_round_pd)
#define W__mm512_maskz_fmadd_round_ps TV_NEON(_mm512_maskz_fmadd_round_ps)
#define W__mm512_maskz_fmaddsub_pd _mm512_maskz_fmaddsub_pd
#define W__mm512_maskz_fmaddsub_ps _mm512_maskz_fmaddsub_ps
#define W__mm512_maskz_fmaddsub_round_pd TV_NEON(_mm512_maskz_fmaddsub_round_pd)
#define W__mm512_maskz_fmaddsub_round_ps _mm512_maskz_fmaddsub_round_ps
#define W__mm512_maskz_fmsub_pd _mm512_maskz_fmsub_pd
#define W__mm512_maskz_fmsub_ps _mm512_maskz_fmsub_ps
#define W__mm512_maskz_fmsub_round_pd TV_NEON(_mm512_maskz_fmsub_round_pd)
#define W__mm512_maskz_fmsub_round_ps TV_NEON(_mm512_maskz_fmsub_round_ps)
#define W__mm512_maskz_fmsubadd_pd _mm512_maskz_fmsubadd_pd
#define W__mm512_maskz_fmsubadd_ps _mm512_maskz_fmsubadd_ps
#define W__mm512_maskz_fmsubadd_round_pd TV_NEON(_mm512_maskz_fmsubadd_round_pd)
#define W__mm512_maskz_fmsubadd_round_ps TV_NEON(_mm512_maskz_fmsubadd_round_ps)
#define W__mm512_maskz_fnmadd_pd _mm512_maskz_fnmadd_pd
#define W__mm512_maskz_fnmadd_ps _mm512_maskz_fnmadd_ps
#define W__mm512_maskz_fnmadd_round_pd TV_NEON(_mm512_maskz_fnmadd_round_pd)
#define W__mm512_maskz_fnmadd_round_ps TV_NEON(_mm512_maskz_fnmadd_round_ps)
#define W__mm512_maskz_fnmsub_pd _mm512_maskz_fnmsub_pd
#define W__mm512_maskz_fnmsub_ps _mm512_maskz_fnmsub_ps
#define W__mm512_maskz_fnmsub_round_pd TV_NEON(_mm512_maskz_fnmsub_round_pd)
#define W__mm512_maskz_fnmsub_round_ps TV_NEON(_mm512_maskz_fnmsub_round_ps)

#define FUSED(s, T, kt, n, L, K)                                             \
  C512_TERNARY(fmadd, s, T, kt, n, L, K)                                     \
  C512_TERNARY(fmsub, s, T, kt, n, L, K)                                     \
  C512_TERNARY_W(W, fnmadd, s, T, kt, n, L, K)                               \
  C512_TERNARY(fnmsub, s, T, kt, n, L, K)                                    \
  C512_TERNARY(fmaddsub, s, T, kt, n, L, K)                                  \
  C512_TERNARY(fmsubadd, s, T, kt, n, L, K)

static void fused(tv_ctx *t) {
  /* Each FUSED line covers one width: 16 float lanes with a 16-bit mask, then 8 double lanes with
     an 8-bit mask. Only fnmadd goes through W, whose table sends the unmasked _mm512_fnmadd_ps and
     _pd to TV_NEON and their mask_, mask3_ and maskz_ forms to the plain names; the other five
     operations use C512_TERNARY without that table. */
  FUSED(ps, __m512, __mmask16, 16, TV_LF32, TV_F32)
  FUSED(pd, __m512d, __mmask8, 8, TV_LF64, TV_F64)
}

/* Every operation in both widths goes through W here. For the _round names the table sends every
   shape to TV_NEON except in fmaddsub: its float form keeps the plain name in all four shapes, and
   its double form keeps it only when unmasked, with the mask_, mask3_ and maskz_ forms going to
   TV_NEON. */
#define FUSED_ROUND(R)                                                       \
  C512_TERNARY_ROUND_W(W, fmadd, ps, __m512, __mmask16, 16, TV_LF32, TV_F32, R)   \
  C512_TERNARY_ROUND_W(W, fmsub, ps, __m512, __mmask16, 16, TV_LF32, TV_F32, R)   \
  C512_TERNARY_ROUND_W(W, fnmadd, ps, __m512, __mmask16, 16, TV_LF32, TV_F32, R)  \
  C512_TERNARY_ROUND_W(W, fnmsub, ps, __m512, __mmask16, 16, TV_LF32, TV_F32, R)  \
  C512_TERNARY_ROUND_W(W, fmaddsub, ps, __m512, __mmask16, 16, TV_LF32, TV_F32, R) \
  C512_TERNARY_ROUND_W(W, fmsubadd, ps, __m512, __mmask16, 16, TV_LF32, TV_F32, R) \
  C512_TERNARY_ROUND_W(W, fmadd, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64, R)    \
  C512_TERNARY_ROUND_W(W, fmsub, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64, R)    \
  C512_TERNARY_ROUND_W(W, fnmadd, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64, R)   \
  C512_TERNARY_ROUND_W(W, fnmsub, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64, R)   \
  C512_TERNARY_ROUND_W(W, fmaddsub, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64, R) \
  C512_TERNARY_ROUND_W(W, fmsubadd, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64, R)

/* TV512_EACH_ROUNDING expands FUSED_ROUND once per rounding argument, so each R reaches the
   intrinsics as a literal constant. */
static void fused_round(tv_ctx *t) { TV512_EACH_ROUNDING(FUSED_ROUND) }

/* a = 1 + x, b = 1 - x, c = -1 or +1 by lane: a rounded product would
 * lose the x^2 term the fused step keeps. */
static void cancellation(tv_ctx *t) {
  float fa[16], fb[16], fc[16];
  for (int i = 0; i < 16; i++) {
    /* For a non-negative draw, x is k * 2^-23 with k from 1 to 4096, a multiple of float's spacing
       just above 1, so 1 + x and 1 - x are both exact. Their exact product is 1 - x^2: for k = 1
       that is 1 - 2^-46, which rounds to 1 to nearest, so an unfused fmadd with c = -1 would give
       0 where the fused one gives -2^-46. */
    float x = (float)(tv_rand(t) % 4096 + 1) * 0x1p-23f;
    /* Odd lanes get c = +1 and even lanes c = -1, so fmadd and fnmsub cancel in even lanes and
       fmsub and fnmadd in odd lanes; fmsubadd, which adds c in even lanes and subtracts it in odd
       ones, cancels in every lane, and fmaddsub in none. */
    fa[i] = 1.0f + x, fb[i] = 1.0f - x, fc[i] = i & 1 ? 1.0f : -1.0f;
  }
  __m512 a = ld_ps(fa), b = ld_ps(fb), c = ld_ps(fc);
  __m512 r[6] = {_mm512_fmadd_ps(a, b, c),    _mm512_fmsub_ps(a, b, c),
                 _mm512_fnmadd_ps(a, b, c),   _mm512_fnmsub_ps(a, b, c),
                 _mm512_fmaddsub_ps(a, b, c), _mm512_fmsubadd_ps(a, b, c)};
  TV_OUTK(t, "fused ps near cancellation", r, TV_F32);
  double da[8], db[8], dc[8];
  for (int i = 0; i < 8; i++) {
    /* The same construction in double: 2^-52 is the spacing just above 1, so for k = 1 the exact
       product 1 - 2^-104 would round to 1 to nearest before the addition. */
    double x = (double)(tv_rand(t) % 4096 + 1) * 0x1p-52;
    da[i] = 1.0 + x, db[i] = 1.0 - x, dc[i] = i & 1 ? 1.0 : -1.0;
  }
  __m512d e = ld_pd(da), f = ld_pd(db), g = ld_pd(dc);
  __m512d q[6] = {_mm512_fmadd_pd(e, f, g),    _mm512_fmsub_pd(e, f, g),
                  _mm512_fnmadd_pd(e, f, g),   _mm512_fnmsub_pd(e, f, g),
                  _mm512_fmaddsub_pd(e, f, g), _mm512_fmsubadd_pd(e, f, g)};
  TV_OUTK(t, "fused pd near cancellation", q, TV_F64);
  /* Exact cancellation: the sign of zero follows the direction. */
  static const double three[8] = {3, 3, 3, 3, -3, -3, -3, -3}, fifteen[8] = {15, 15, 15, 15, -15, -15, -15, -15};
  static const double five[8] = {5, 5, 5, 5, 5, 5, 5, 5};
  /* Every lane's product is exactly +15 or -15 and cancels w: fnmadd computes -(x*y) + w and fmsub
     x*y - w, so all eight lanes give zero, while fmaddsub subtracts w only in even lanes and gives
     30 or -30 in odd ones. Under IEEE 754 such an exact zero is +0 in every direction except
     toward negative infinity, where it is -0. */
  __m512d x = ld_pd(three), y = ld_pd(five), w = ld_pd(fifteen);
  __m512d z[3] = {_mm512_fnmadd_pd(x, y, w), _mm512_fmsub_pd(x, y, w), _mm512_fmaddsub_pd(x, y, w)};
  TV_OUT(t, "fused pd exact zero", z);
}

/* tv512_rounds is reassigned before each stage: 6 for the plain and cancellation stages, 3 for the
   rounding-argument sweep and 4 for the two checks at the end. */
void tv_family_run(tv_ctx *t) {
  tv512_rounds = 6;
  /* Per the file's header, TV_EACH_DIRECTION reruns the call under each MXCSR direction, so the
     plain forms and the signs of the exact zeros are recorded for every direction. */
  TV_EACH_DIRECTION(t, fused(t));
  TV_EACH_DIRECTION(t, cancellation(t));
  /* Every rounding argument under every caller direction: 4 follows it,
   * 8 to 11 override it. */
  tv512_rounds = 3;
  TV_EACH_DIRECTION(t, fused_round(t));
  tv512_rounds = 4;
  /* The direction is set directly and then resynced, as tv_set_flush does after changing its mode,
     so both sides see round-down before the two argument-4 checks; through W, every shape of
     fmadd_round_pd and fnmadd_round_ps in them goes to TV_NEON. */
  _MM_SET_ROUNDING_MODE(_MM_ROUND_DOWN);
  tv_fpcr_resync(t);
  C512_TERNARY_ROUND_W(W, fmadd, pd, __m512d, __mmask8, 8, TV_LF64, TV_F64, 4)
  C512_TERNARY_ROUND_W(W, fnmadd, ps, __m512, __mmask16, 16, TV_LF32, TV_F32, 4)
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);
  /* Restoring round-to-nearest and resyncing again keeps round-down from lasting past this
     function. */
  tv_fpcr_resync(t);
}
