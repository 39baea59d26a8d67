/* 128-bit floating-point family against x86 silicon (SSE to SSE4.1, AVX
 * compares, FMA): lanes mixing zeros, infinities, NaNs, denormals and
 * halfway values; arithmetic, rounding and fused forms under all four
 * MXCSR directions; every compare predicate and every dot-product and
 * rounding control. NaN results match any NaN (x86 and AArch64 choose
 * different NaN payloads); masks and integers are exact. */
#include "vec128_cases.h"

const char tv_family_name[] = "fp128";

#define PS2(fn) CASE2(fn, __m128, TV_LF32, TV_F32)
#define PD2(fn) CASE2(fn, __m128d, TV_LF64, TV_F64)
#define PS1(fn) CASE1(fn, __m128, TV_LF32, TV_F32)
#define PD1(fn) CASE1(fn, __m128d, TV_LF64, TV_F64)
#define PS3(fn) CASE3(fn, __m128, TV_LF32, TV_F32)
#define PD3(fn) CASE3(fn, __m128d, TV_LF64, TV_F64)
#define FOUR(stem) PS2(_mm_##stem##_ps) PD2(_mm_##stem##_pd) PS2(_mm_##stem##_ss) PD2(_mm_##stem##_sd)
#define FMA4(stem) PS3(_mm_##stem##_ps) PD3(_mm_##stem##_pd) PS3(_mm_##stem##_ss) PD3(_mm_##stem##_sd)

/* Everything whose result depends on the rounding direction. */
static void rounded(tv_ctx *t) {
  FOUR(add) FOUR(sub) FOUR(mul) FOUR(div)
  PS1(_mm_sqrt_ps) PD1(_mm_sqrt_pd) PS1(_mm_sqrt_ss) PD2(_mm_sqrt_sd)
  FMA4(fmadd) FMA4(fmsub) FMA4(fnmadd) FMA4(fnmsub)
  PS3(_mm_fmaddsub_ps) PD3(_mm_fmaddsub_pd) PS3(_mm_fmsubadd_ps) PD3(_mm_fmsubadd_pd)
  PS2(_mm_addsub_ps) PD2(_mm_addsub_pd) PS2(_mm_hadd_ps) PD2(_mm_hadd_pd)
  PS2(_mm_hsub_ps) PD2(_mm_hsub_pd)
  /* Products that cancel exactly: the sign of an exact zero result. */
  for (int i = 0; i < TV_ROUNDS; i++) {
    TV_RAND(__m128d, a, TV_LF64);
    __m128d c = _mm_mul_pd(a, _mm_set1_pd(-1.0));
    __m128d r[2] = {_mm_fmadd_pd(a, _mm_set1_pd(1.0), c), _mm_fmsub_pd(a, _mm_set1_pd(1.0), a)};
    TV_OUTK(t, "exact zero", r, TV_F64);
  }
}

#define ROUND_CONTROL(r)                                                     \
  {                                                                          \
    __m128 f[2] = {_mm_round_ps(a, r), _mm_round_ss(a, b, r)};               \
    __m128d d[2] = {_mm_round_pd(c, r), _mm_round_sd(c, e, r)};              \
    TV_OUTK(t, "_mm_round_ps/_mm_round_ss", f, TV_F32);                      \
    TV_OUTK(t, "_mm_round_pd/_mm_round_sd", d, TV_F64);                      \
  }
static void rounding(tv_ctx *t) {
  for (int i = 0; i < 4; i++) {
    TV_RAND(__m128, a, TV_LF32);
    TV_RAND(__m128, b, TV_LF32);
    TV_RAND(__m128d, c, TV_LF64);
    TV_RAND(__m128d, e, TV_LF64);
    TV_REP16(ROUND_CONTROL, 0)
  }
  PS1(_mm_ceil_ps) PD1(_mm_ceil_pd) PS2(_mm_ceil_ss) PD2(_mm_ceil_sd)
  PS1(_mm_floor_ps) PD1(_mm_floor_pd) PS2(_mm_floor_ss) PD2(_mm_floor_sd)
}

#define M_PS2(fn) CASE2(fn, __m128, TV_LF32, TV_EXACT)
#define M_PD2(fn) CASE2(fn, __m128d, TV_LF64, TV_EXACT)
#define CMP4(stem) M_PS2(_mm_##stem##_ps) M_PD2(_mm_##stem##_pd) M_PS2(_mm_##stem##_ss) M_PD2(_mm_##stem##_sd)
/* comi/ucomi on ordered lanes only: GCC's <immintrin.h> returns the raw
 * COMISS flags, which for a NaN operand disagree with x86's published
 * definition of these intrinsics (tests/unit/neon128_rules_test.cc holds
 * the NaN cases). NaN lanes become zeros here. */
#define ORDERED_PS(v) _mm_andnot_ps(_mm_cmpunord_ps(v, v), v)
#define ORDERED_PD(v) _mm_andnot_pd(_mm_cmpunord_pd(v, v), v)
#define COMI(stem)                                                           \
  for (int i = 0; i < TV_ROUNDS; i++) {                                      \
    TV_RAND(__m128, a0, TV_LF32);                                            \
    TV_RAND(__m128d, c0, TV_LF64);                                           \
    __m128 a = ORDERED_PS(a0);                                               \
    __m128d c = ORDERED_PD(c0);                                              \
    __m128 b = i % 4 ? a : _mm_set1_ps(1.0f);                                \
    __m128d d = i % 3 ? c : _mm_set1_pd(2.5);                                \
    if (i % 5 == 4) TV_FILL(t, b, TV_LF32), TV_FILL(t, d, TV_LF64);          \
    b = ORDERED_PS(b), d = ORDERED_PD(d);                                    \
    if (i % 2) b = _mm_shuffle_ps(b, b, 0x1b), d = _mm_shuffle_pd(d, d, 1);  \
    int r[4] = {_mm_comi##stem##_ss(a, b), _mm_ucomi##stem##_ss(a, b),       \
                _mm_comi##stem##_sd(c, d), _mm_ucomi##stem##_sd(c, d)};      \
    TV_OUT(t, "comi/ucomi " #stem, r);                                       \
  }
#define PREDICATE(p)                                                         \
  {                                                                          \
    __m128 f[2] = {_mm_cmp_ps(a, b, p), _mm_cmp_ss(a, b, p)};                \
    __m128d d[2] = {_mm_cmp_pd(c, e, p), _mm_cmp_sd(c, e, p)};               \
    TV_OUT(t, "_mm_cmp_ps/_mm_cmp_ss", f);                                   \
    TV_OUT(t, "_mm_cmp_pd/_mm_cmp_sd", d);                                   \
  }

static void compares(tv_ctx *t) {
  M_PS2(_mm_min_ps) M_PD2(_mm_min_pd) M_PS2(_mm_min_ss) M_PD2(_mm_min_sd)
  M_PS2(_mm_max_ps) M_PD2(_mm_max_pd) M_PS2(_mm_max_ss) M_PD2(_mm_max_sd)
  CMP4(cmpeq) CMP4(cmplt) CMP4(cmple) CMP4(cmpgt) CMP4(cmpge) CMP4(cmpneq)
  CMP4(cmpnlt) CMP4(cmpnle) CMP4(cmpngt) CMP4(cmpnge) CMP4(cmpord) CMP4(cmpunord)
  COMI(eq) COMI(lt) COMI(le) COMI(gt) COMI(ge) COMI(neq)
  for (int i = 0; i < 9; i++) {
    TV_RAND(__m128, a, TV_LF32);
    TV_RAND(__m128d, c, TV_LF64);
    /* Equal lanes and signed zeros as well as random ones. */
    __m128 b = i % 3 == 0 ? a : i % 3 == 1 ? _mm_xor_ps(a, _mm_set1_ps(-0.0f)) : a;
    __m128d e = i % 3 == 0 ? c : i % 3 == 1 ? _mm_xor_pd(c, _mm_set1_pd(-0.0)) : c;
    if (i % 3 == 2) TV_FILL(t, b, TV_LF32), TV_FILL(t, e, TV_LF64);
    TV_REP32(PREDICATE, 0)
  }
}

#define DOT(imm)                                                             \
  {                                                                          \
    __m128 f = _mm_dp_ps(a, b, imm);                                         \
    __m128d d = _mm_dp_pd(c, e, imm);                                        \
    TV_OUTK(t, "_mm_dp_ps", f, TV_F32);                                      \
    TV_OUTK(t, "_mm_dp_pd", d, TV_F64);                                      \
  }
static void dot_products(tv_ctx *t) {
  TV_RAND(__m128, a, TV_LF32);
  TV_RAND(__m128, b, TV_LF32);
  TV_RAND(__m128d, c, TV_LF64);
  TV_RAND(__m128d, e, TV_LF64);
  TV_REP256(DOT)
}

void tv_family_run(tv_ctx *t) {
  tv_case_rounds = TV_ROUNDS / 3;
  TV_EACH_DIRECTION(t, (rounded(t), rounding(t), dot_products(t)));
  tv_case_rounds = TV_ROUNDS;
  compares(t);
}
