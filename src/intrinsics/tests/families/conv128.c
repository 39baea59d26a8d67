/* 128-bit conversion family against x86 silicon (SSE to SSE4.1, F16C,
 * AVX-512VL/BW/DQ): every conversion that rounds runs under all four
 * MXCSR directions, on lanes that mix the conversion limits (2^31, 2^63,
 * values just inside and outside, halfway cases) with NaNs, infinities and
 * random values; the half-precision narrowing with every 8-bit control. */
#include "vec128_cases.h"

const char tv_family_name[] = "conv128";

/* Doubles and floats at the edges of the integer ranges. */
static const double k_edges64[] = {
    2147483647.4, 2147483647.5, 2147483647.6, 2147483646.5, -2147483648.4,
    -2147483648.5, -2147483648.6, -2147483649.0, 0x1p63, -0x1p63, 0x1.fffffffffffffp62,
    -0x1.0000000000001p63, 4294967295.5, 2.5, -2.5, 0.5, -0.5, 1.5};
/* Float limits: 0x1.fffffep30f is the largest float below 2^31, and 0x1.fffffep62f the largest
   below 2^63. 32767.5 and -32768.5 sit at the 16-bit limits, and 127.5 and -128.5 at the 8-bit
   limits, for _mm_cvtps_pi16 and _mm_cvtps_pi8. */
static const float k_edges32[] = {0x1p31f, -0x1p31f, 0x1.fffffep30f, -0x1.000002p31f,
                                  0x1p63f, -0x1p63f, 0x1.fffffep62f, 32767.4f, 32767.5f,
                                  -32768.5f, -32768.6f, 127.5f, -128.5f, 40000.0f,
                                  -40000.0f, 3e9f, 200.0f, -200.0f, 2.5f, -0.5f};
#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

/* Random lanes with an edge value in some of them. */
static __m128 floats(tv_ctx *t) {
  float f[4];
  TV_FILL(t, f, TV_LF32);
  /* Each lane is replaced by an edge value about one time in three (tv_rand % 3 == 0), so most
     rounds still mix random lanes with limits. */
  for (int k = 0; k < 4; k++)
    if (tv_rand(t) % 3 == 0) f[k] = k_edges32[tv_rand(t) % COUNT(k_edges32)];
  return _mm_loadu_ps(f);
}
static __m128d doubles(tv_ctx *t) {
  double d[2];
  TV_FILL(t, d, TV_LF64);
  for (int k = 0; k < 2; k++)
    if (tv_rand(t) % 3 == 0) d[k] = k_edges64[tv_rand(t) % COUNT(k_edges64)];
  return _mm_loadu_pd(d);
}

/* __typeof__ of the comma-joined arguments is the type of the last one, so every argument must
   have that type. That is why the first value in "lane 0 out" is cast to long long to match the
   two 64-bit results after it. */
#define OUT_ALL(what, ...)                                                   \
  {                                                                          \
    __typeof__(__VA_ARGS__) r_[] = {__VA_ARGS__};                            \
    TV_OUT(t, what, r_);                                                     \
  }

/* Floating point to integer, each form on the same lanes. */
static void to_integer(tv_ctx *t) {
  for (int i = 0; i < tv_case_rounds; i++) {
    __m128 f = floats(t);
    __m128d d = doubles(t);
    /* The rounding and truncating forms see the same lanes, so any difference between them comes
       only from the MXCSR direction. */
    OUT_ALL("_mm_cvtps_epi32/_mm_cvttps_epi32", _mm_cvtps_epi32(f), _mm_cvttps_epi32(f))
    OUT_ALL("_mm_cvtpd_epi32/_mm_cvttpd_epi32/_mm_cvtpd_epi64", _mm_cvtpd_epi32(d),
            _mm_cvttpd_epi32(d), _mm_cvtpd_epi64(d))
    OUT_ALL("__m64 forms", _mm_cvtpd_pi32(d), _mm_cvttpd_pi32(d), _mm_cvt_ps2pi(f),
            _mm_cvtps_pi32(f), _mm_cvtt_ps2pi(f), _mm_cvttps_pi32(f), _mm_cvtps_pi16(f),
            _mm_cvtps_pi8(f))
    OUT_ALL("32-bit scalar forms", _mm_cvtss_si32(f), _mm_cvt_ss2si(f), _mm_cvtsd_si32(d),
            _mm_cvttss_si32(f), _mm_cvtt_ss2si(f), _mm_cvttsd_si32(d), _mm_cvtsd_i32(d))
    OUT_ALL("64-bit scalar forms", _mm_cvtss_si64(f), _mm_cvtsd_si64(d), _mm_cvtsd_si64x(d),
            _mm_cvttss_si64(f), _mm_cvttsd_si64(d), _mm_cvttsd_si64x(d))
  }
}

/* Integer to floating point and narrowing between formats. */
static void rounded_values(tv_ctx *t) {
  CASE1(_mm_cvtepi32_ps, __m128i, TV_I32, TV_EXACT)
  CASE1(_mm_cvtepi64_pd, __m128i, TV_I64, TV_EXACT)
  CASE1(_mm_cvtepi64_ps, __m128i, TV_I64, TV_EXACT)
  CASE1(_mm_cvtpd_ps, __m128d, TV_LF64, TV_F32)
  for (int i = 0; i < tv_case_rounds; i++) {
    TV_RAND(__m128, a, TV_LF32);
    TV_RAND(__m128d, b, TV_LF64);
    int x;
    /* In the first round y is 2^54 + 2^30 + 1. In double the ulp at 2^54 is 4, so nearest rounds
       the +1 down and only upward rounding adds 4. In float the ulp is 2^31, so 2^30 + 1 is just
       past half and nearest rounds up. */
    long long y = i ? 0 : (1LL << 54) + (1LL << 30) + 1;
    TV_RANDI(t, x);
    if (i) TV_RANDI(t, y);
    __m64 m, n;
    TV_FILL(t, m, TV_I32);
    TV_FILL(t, n, TV_I32);
    __m128 f[6] = {_mm_cvtsi32_ss(a, x), _mm_cvt_si2ss(a, x), _mm_cvtsi64_ss(a, y),
                   _mm_cvtpi32_ps(a, m), _mm_cvt_pi2ps(a, m), _mm_cvtpi32x2_ps(m, n)};
    TV_OUTK(t, "integers to single precision", f, TV_F32);
    __m128d d[2] = {_mm_cvtsi64_sd(b, y), _mm_cvtsi64x_sd(b, y)};
    TV_OUTK(t, "64-bit integers to double precision", d, TV_F64);
    /* Only the low double of b is narrowed; the upper three lanes come from a. */
    __m128 n1 = _mm_cvtsd_ss(a, b);
    TV_OUTK(t, "_mm_cvtsd_ss", n1, TV_F32);
  }
}

/* _mm_cvtps_ph and _cvtss_sh take their control as an immediate, so TV_REP256 expands one copy of
   this block per control value instead of using a runtime loop. */
#define HALF_CONTROL(n)                                                      \
  {                                                                          \
    __m128i h[3] = {_mm_cvtps_ph(f[0], n), _mm_cvtps_ph(f[1], n), _mm_cvtps_ph(f[2], n)}; \
    unsigned short s[2] = {_cvtss_sh(x[0], n), _cvtss_sh(x[1], n)};          \
    TV_OUT(t, "_mm_cvtps_ph", h);                                            \
    TV_OUT(t, "_cvtss_sh", s);                                               \
  }
static void half_precision(tv_ctx *t) {
  __m128 f[3];
  /* 1.00048828125 is 1 + 2^-11, exactly halfway between two halves. The largest finite half is
     65504 and the next step would be 65536, so -65519 lies just below the midpoint 65520 and
     rounds to -65504 or to -infinity depending on direction. */
  float x[2] = {1.00048828125f, -65519.0f};
  for (int k = 0; k < 3; k++) TV_FILL(t, f[k], TV_LF32);
  /* Values that need rounding at half precision's 11 bits. */
  f[2] = _mm_mul_ps(_mm_cvtepi32_ps(_mm_set_epi32(4097, -4099, 8195, 2049)),
                    _mm_set_ps(1.0f / 4096, 1.0f, 0x1p-20f, 0x1p-24f));
  /* In f[2], lane 3 is 1 + 2^-12 (a quarter ulp) and lane 2 is -4099 (three quarters of the ulp
     4). Lane 0 is 2^-13 + 2^-24, exactly half an ulp. */
  TV_REP256(HALF_CONTROL)
}

/* These conversions never round, so they run once, outside the direction loop. */
static void exact(tv_ctx *t) {
  CASE1(_mm_cvtepi8_epi16, __m128i, TV_I8, TV_EXACT)
  CASE1(_mm_cvtepi8_epi32, __m128i, TV_I8, TV_EXACT)
  CASE1(_mm_cvtepi8_epi64, __m128i, TV_I8, TV_EXACT)
  CASE1(_mm_cvtepi16_epi32, __m128i, TV_I16, TV_EXACT)
  CASE1(_mm_cvtepi16_epi64, __m128i, TV_I16, TV_EXACT)
  CASE1(_mm_cvtepi32_epi64, __m128i, TV_I32, TV_EXACT)
  CASE1(_mm_cvtepu8_epi16, __m128i, TV_I8, TV_EXACT)
  CASE1(_mm_cvtepu8_epi32, __m128i, TV_I8, TV_EXACT)
  CASE1(_mm_cvtepu8_epi64, __m128i, TV_I8, TV_EXACT)
  CASE1(_mm_cvtepu16_epi32, __m128i, TV_I16, TV_EXACT)
  CASE1(_mm_cvtepu16_epi64, __m128i, TV_I16, TV_EXACT)
  CASE1(_mm_cvtepu32_epi64, __m128i, TV_I32, TV_EXACT)
  CASE1(_mm_cvtepi16_epi8, __m128i, TV_I16, TV_EXACT)
  CASE1(_mm_cvtepi32_epi16, __m128i, TV_I32, TV_EXACT)
  CASE1(_mm_cvtepi64_epi32, __m128i, TV_I64, TV_EXACT)
  CASE1(_mm_cvtepi32_epi8, __m128i, TV_I32, TV_EXACT)
  CASE1(_mm_cvtepi64_epi16, __m128i, TV_I64, TV_EXACT)
  CASE1(_mm_cvtepi64_epi8, __m128i, TV_I64, TV_EXACT)
  CASE1(_mm_cvtepi32_pd, __m128i, TV_I32, TV_EXACT)
  CASE1(_mm_cvtps_pd, __m128, TV_LF32, TV_F64)
  CASE1(_mm_cvtph_ps, __m128i, TV_LF16, TV_F32)
  for (int i = 0; i < TV_ROUNDS; i++) {
    int x;
    long long y;
    TV_RANDI(t, x);
    TV_RANDI(t, y);
    TV_RAND(__m128, a, TV_LF32);
    TV_RAND(__m128d, b, TV_LF64);
    __m64 m;
    TV_FILL(t, m, TV_I16);
    OUT_ALL("scalar moves", _mm_cvtsi32_si128(x), _mm_cvtsi64_si128(y), _mm_cvtsi64x_si128(y))
    OUT_ALL("lane 0 out", (long long)_mm_cvtsi128_si32(_mm_castps_si128(a)),
            _mm_cvtsi128_si64(_mm_castpd_si128(b)), _mm_cvtsi128_si64x(_mm_castpd_si128(b)))
    float f = _mm_cvtss_f32(a);
    double d = _mm_cvtsd_f64(b);
    TV_OUTK(t, "_mm_cvtss_f32", f, TV_F32);
    TV_OUTK(t, "_mm_cvtsd_f64", d, TV_F64);
    __m128 p[4] = {_mm_cvtpi16_ps(m), _mm_cvtpu16_ps(m), _mm_cvtpi8_ps(m), _mm_cvtpu8_ps(m)};
    TV_OUT(t, "small integers to single precision", p);
    /* Widening float to double is exact, so _mm_cvtss_sd belongs here rather than among the
       rounded forms. */
    __m128d q[3] = {_mm_cvtpi32_pd(m), _mm_cvtsi32_sd(b, x), _mm_cvtss_sd(b, a)};
    TV_OUTK(t, "to double precision", q, TV_F64);
    unsigned short h;
    /* h is filled as a raw half-precision bit pattern from the TV_LF16 mix, not as an integer
       value. */
    TV_FILL(t, h, TV_LF16);
    float w = _cvtsh_ss(h);
    TV_OUTK(t, "_cvtsh_ss", w, TV_F32);
  }
}

void tv_family_run(tv_ctx *t) {
  exact(t);
  /* Halving the rounds keeps the four directions to about twice one pass's work (4 × 1/2). */
  tv_case_rounds = TV_ROUNDS / 2;
  TV_EACH_DIRECTION(t, (to_integer(t), rounded_values(t), half_precision(t)));
  /* tv_case_rounds is shared state read by the loops above, so it is set back to the full count
     once the directions are done. */
  tv_case_rounds = TV_ROUNDS;
}
