/* The fused multiply-adds of doubles and floats against x86 silicon
 * (AVX-512F), under each MXCSR direction: every operation unmasked,
 * write-masked, merged into c and zero-masked, on random lanes (special
 * values mixed in), products that nearly cancel c (a second rounding
 * would show), exact cancellations (the zero's sign follows the
 * direction) and invalid products; and the alternating forms under each
 * rounding argument. The family's _neon run calls the library's hidden
 * NEON forms of the same names (TV_NEON), which no build exports, against
 * the same records. */
#include "arith512_cases.h"

const char tv_family_name[] = "fma512_alt";

TV_NEON_DECL(_mm512_fmsub_pd)
TV_NEON_DECL(_mm512_fmsub_ps)
TV_NEON_DECL(_mm512_fmsubadd_pd)
TV_NEON_DECL(_mm512_fnmsub_pd)
#define DECL_SHAPES(op, s)                                                   \
  TV_NEON_DECL(_mm512_mask_##op##_##s) TV_NEON_DECL(_mm512_mask3_##op##_##s) \
  TV_NEON_DECL(_mm512_maskz_##op##_##s)
#define DECL_OP(op) DECL_SHAPES(op, ps) DECL_SHAPES(op, pd)
DECL_OP(fmadd)
DECL_OP(fmsub)
DECL_OP(fnmadd)
DECL_OP(fnmsub)
DECL_OP(fmaddsub)
DECL_OP(fmsubadd)
TV_NEON_DECL(_mm512_fmadd_ps)
TV_NEON_DECL(_mm512_fmadd_pd)
TV_NEON_DECL(_mm512_fnmadd_ps)
TV_NEON_DECL(_mm512_fnmadd_pd)
TV_NEON_DECL(_mm512_fnmsub_ps)
TV_NEON_DECL(_mm512_fmaddsub_ps)
TV_NEON_DECL(_mm512_fmaddsub_pd)
TV_NEON_DECL(_mm512_fmsubadd_ps)
TV_NEON_DECL(_mm512_fmaddsub_round_ps)
TV_NEON_DECL(_mm512_fmaddsub_round_pd)

/* Every operation, each shape (plain, mask_, mask3_, maskz_) under the
 * masks k and kd, on the given operands. */
#define OPS(M) M(fmadd) M(fmsub) M(fnmadd) M(fnmsub) M(fmaddsub) M(fmsubadd)
#define SHAPES(op, s, T, kt, K, k, a, b, c)                                     \
  {                                                                          \
    T r_[4] = {TV_NEON(_mm512_##op##_##s)(a, b, c), TV_NEON(_mm512_mask_##op##_##s)(a, (kt)(k), b, c), \
               TV_NEON(_mm512_mask3_##op##_##s)(a, b, c, (kt)(k)),          \
               TV_NEON(_mm512_maskz_##op##_##s)((kt)(k), a, b, c)};          \
    TV_OUTK(t, what, r_, K);                                                 \
  }
#define EMIT_OP(op)                                                          \
  SHAPES(op, ps, __m512, __mmask16, TV_F32, k, a, b, c)                      \
  SHAPES(op, pd, __m512d, __mmask8, TV_F64, k >> 16, e, f, g)
static void emit_all(tv_ctx *t, const char *what, uint64_t k, __m512 a, __m512 b, __m512 c, __m512d e, __m512d f,
                     __m512d g) {
  OPS(EMIT_OP)
}

static void emit(tv_ctx *t, const char *what, __m512 a, __m512 b, __m512 c, __m512d e, __m512d f, __m512d g) {
  __m512 r = TV_NEON(_mm512_fmsub_ps)(a, b, c);
  TV_OUTK(t, what, r, TV_F32);
  __m512d q[3] = {TV_NEON(_mm512_fmsub_pd)(e, f, g), TV_NEON(_mm512_fmsubadd_pd)(e, f, g),
                  TV_NEON(_mm512_fnmsub_pd)(e, f, g)};
  TV_OUTK(t, what, q, TV_F64);
}

#define ROUNDED(R)                                                           \
  {                                                                          \
    __m512 r_ = TV_NEON(_mm512_fmaddsub_round_ps)(a, b, c, R);               \
    __m512d q_ = TV_NEON(_mm512_fmaddsub_round_pd)(e, f, g, R);              \
    TV_OUTK(t, "_mm512_fmaddsub_round_ps " #R, r_, TV_F32);                  \
    TV_OUTK(t, "_mm512_fmaddsub_round_pd " #R, q_, TV_F64);                  \
  }
static void emit_rounded(tv_ctx *t, __m512 a, __m512 b, __m512 c, __m512d e, __m512d f, __m512d g) {
  TV512_EACH_ROUNDING(ROUNDED)
}

static void cases(tv_ctx *t) {
  TV512_LOOP({
    TV_RAND(__m512, a, TV_LF32);
    TV_RAND(__m512, b, TV_LF32);
    TV_RAND(__m512, c, TV_LF32);
    TV_RAND(__m512d, e, TV_LF64);
    TV_RAND(__m512d, f, TV_LF64);
    TV_RAND(__m512d, g, TV_LF64);
    emit(t, "fused subtractions random", a, b, c, e, f, g);
    emit_all(t, "fused forms random", tv512_mask_case(t, i_, 16) | tv512_mask_case(t, i_, 8) << 16, a, b, c, e,
             f, g);
  })
  /* a = 1 + x, b = 1 - x, c = +1 or -1 by lane. */
  float fa[16], fb[16], fc[16];
  for (int i = 0; i < 16; i++) {
    float x = (float)(tv_rand(t) % 4096 + 1) * 0x1p-23f;
    fa[i] = 1.0f + x, fb[i] = 1.0f - x, fc[i] = i & 1 ? 1.0f : -1.0f;
  }
  double da[8], db[8], dc[8];
  for (int i = 0; i < 8; i++) {
    double x = (double)(tv_rand(t) % 4096 + 1) * 0x1p-52;
    da[i] = 1.0 + x, db[i] = 1.0 - x, dc[i] = i & 2 ? 1.0 : -1.0;
  }
  emit(t, "fused subtractions near cancellation", ld_ps(fa), ld_ps(fb), ld_ps(fc), ld_pd(da), ld_pd(db), ld_pd(dc));
  emit_all(t, "fused forms near cancellation", 0x5A5A5A5Au, ld_ps(fa), ld_ps(fb), ld_ps(fc), ld_pd(da), ld_pd(db),
           ld_pd(dc));
  /* Exact zeros of both signs and invalid products (infinity times zero,
   * with an ordinary, infinite or NaN c). */
  static const float sa[16] = {3, -3, 3, -3, 0, -0.0f, 1, 1, __builtin_inff(), 0, 2, 2, 1, -1, 0, 5};
  static const float sb[16] = {5, 5, -5, -5, 7, 7, 0, -0.0f, 0, __builtin_inff(), 2, 2, 1, 1, 0, 5};
  static const float sc[16] = {15, -15, -15, 15, 0, 0, -0.0f, 0, 1, __builtin_inff(), 4, -4, __builtin_nanf(""), 1, -0.0f, 25};
  static const double ta[8] = {3, -3, 0, -0.0, __builtin_inf(), 0, 2, 1};
  static const double tb[8] = {5, 5, 7, 7, 0, -__builtin_inf(), 2, -1};
  static const double tc[8] = {15, -15, 0, 0, 1, __builtin_inf(), 4, -1};
  emit(t, "fused subtractions exact zeros and invalid products", ld_ps(sa), ld_ps(sb), ld_ps(sc), ld_pd(ta), ld_pd(tb),
       ld_pd(tc));
  emit_all(t, "fused forms exact zeros and invalid products", 0xFFA5FFF0u, ld_ps(sa), ld_ps(sb), ld_ps(sc),
           ld_pd(ta), ld_pd(tb), ld_pd(tc));
  /* The alternating forms under each rounding argument (4: the caller's
   * direction). */
  TV512_LOOP({
    TV_RAND(__m512, a, TV_LF32);
    TV_RAND(__m512, b, TV_LF32);
    TV_RAND(__m512, c, TV_LF32);
    TV_RAND(__m512d, e, TV_LF64);
    TV_RAND(__m512d, f, TV_LF64);
    TV_RAND(__m512d, g, TV_LF64);
    TV512_EACH_ROUNDING(ROUNDED)
  })
  emit_rounded(t, ld_ps(fa), ld_ps(fb), ld_ps(fc), ld_pd(da), ld_pd(db), ld_pd(dc));
}

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 8;
  TV_EACH_DIRECTION(t, cases(t));
}
