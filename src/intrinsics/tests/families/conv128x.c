/* Unsigned and 64-bit integer conversions of the 128-bit AVX-512 set
 * against x86 silicon (AVX-512F/VL/DQ): floating point to 64-bit and to
 * unsigned integers (packed and scalar, rounded and truncated), integers
 * to floating point, and the saturating narrowings. Every rounding
 * conversion runs under all four MXCSR directions on lanes that mix the
 * thresholds (+-2^31, 2^32, +-2^63, 2^64 and their neighbours), -0.4 and
 * -0.6, signed zeros, NaNs and infinities with random values. */
#include <math.h>

#include "vec128_cases.h"

/* Under TV_REFERENCE_SIDE the generated functions are not used, but this name is still defined
   once per family. */
const char tv_family_name[] = "conv128x";

/* Works only on true arrays; the two edge tables below are the only arrays it is applied to here. */
#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

/* Values on both sides of each threshold. For example, 0x1.fffffffffffffp62 is the largest double
   below 2^63 and -0x1.0000000000001p63 is the next double below -2^63. The x.4 and x.6 pairs round
   to different integers depending on the MXCSR direction, while truncation gives the same result
   for both. */
static const double k_edges64[] = {
    0x1p31, -0x1p31, 2147483647.0, 2147483647.4, 2147483647.6, -2147483648.4, -2147483648.6,
    -2147483649.0, 0x1p32, 4294967295.0, 4294967295.4, 4294967295.6, 4294967296.5,
    0x1p63, -0x1p63, 0x1.fffffffffffffp62, -0x1.fffffffffffffp62, -0x1.0000000000001p63,
    0x1p64, 0x1.fffffffffffffp63, 0x1.0000000000001p64, -0.4, -0.6, -0.5, -1.0, 0.4, 0.6,
    2.5, -2.5, 0.0, -0.0, INFINITY, -INFINITY, NAN, -NAN};
/* The float counterparts of the double edges. At single precision the nearest neighbours of 2^31,
   2^32, 2^63 and 2^64 are much further away, for example 0x1.fffffep30 = 2^31 - 128. */
static const float k_edges32[] = {
    0x1p31f, -0x1p31f, 0x1.fffffep30f, -0x1.000002p31f, 0x1p32f, 0x1.fffffep31f,
    0x1.000002p32f, 0x1p63f, -0x1p63f, 0x1.fffffep62f, -0x1.fffffep62f, -0x1.000002p63f,
    0x1p64f, 0x1.fffffep63f, 0x1.000002p64f, 4294967040.0f, -0.4f, -0.6f, -0.5f, -1.0f,
    0.4f, 0.6f, 2.5f, -2.5f, 0.0f, -0.0f, INFINITY, -INFINITY, NAN, -NAN};

/* Random lanes with a threshold value in about half of them. */
static __m128 floats(tv_ctx *t) {
  return TV_EDGE_LANES(t, float, TV_LF32, k_edges32, COUNT(k_edges32));
}
static __m128d doubles(tv_ctx *t) {
  /* TV_EDGE_LANES yields an __m128. The cast only reinterprets its bits as two doubles, so the
     double edges reach the lanes unchanged. */
  return _mm_castps_pd(TV_EDGE_LANES(t, double, TV_LF64, k_edges64, COUNT(k_edges64)));
}

/* __typeof__ of the comma list is the type of its last item, so every item must already share that
   type. This is why the unsigned and 32-bit scalar results are cast to int or long long before
   they are emitted together as one array. */
#define OUT_ALL(what, ...)                                                   \
  {                                                                          \
    __typeof__(__VA_ARGS__) r_[] = {__VA_ARGS__};                            \
    TV_OUT(t, what, r_);                                                     \
  }

/* The rounding forms (cvt) depend on the MXCSR direction the caller has set, while the truncating
   forms (cvtt) do not. Both run on the same d and f, so each round pairs them on identical lanes. */
static void to_integer(tv_ctx *t) {
  for (int i = 0; i < tv_case_rounds; i++) {
    __m128 f = floats(t);
    __m128d d = doubles(t);
    /* The scalar forms further down read only lane 0 of d and f, so they see one edge or random
       value per round. */
    OUT_ALL("packed from double", _mm_cvtpd_epi64(d), _mm_cvtpd_epu64(d), _mm_cvtpd_epu32(d),
            _mm_cvttpd_epi64(d), _mm_cvttpd_epu64(d), _mm_cvttpd_epu32(d))
    OUT_ALL("packed from float", _mm_cvtps_epi64(f), _mm_cvtps_epu64(f), _mm_cvtps_epu32(f),
            _mm_cvttps_epi64(f), _mm_cvttps_epu64(f), _mm_cvttps_epu32(f))
    OUT_ALL("scalar to 32 bits", _mm_cvtsd_i32(d), (int)_mm_cvtsd_u32(d), _mm_cvttsd_i32(d),
            (int)_mm_cvttsd_u32(d), _mm_cvtss_i32(f), (int)_mm_cvtss_u32(f), _mm_cvttss_i32(f),
            (int)_mm_cvttss_u32(f))
    OUT_ALL("scalar to 64 bits", _mm_cvtsd_i64(d), (long long)_mm_cvtsd_u64(d),
            _mm_cvttsd_i64(d), (long long)_mm_cvttsd_u64(d), _mm_cvtss_i64(f),
            (long long)_mm_cvtss_u64(f), _mm_cvttss_i64(f), (long long)_mm_cvttss_u64(f))
#define SAE(n)                                                               \
  OUT_ALL("truncating with suppression " #n, (long long)_mm_cvtt_roundsd_i32(d, n),           \
          (long long)_mm_cvtt_roundsd_si32(d, n), _mm_cvtt_roundsd_i64(d, n),                 \
          _mm_cvtt_roundsd_si64(d, n), (long long)_mm_cvtt_roundsd_u32(d, n),                 \
          (long long)_mm_cvtt_roundsd_u64(d, n), (long long)_mm_cvtt_roundss_i32(f, n),        \
          (long long)_mm_cvtt_roundss_si32(f, n), _mm_cvtt_roundss_i64(f, n),                 \
          _mm_cvtt_roundss_si64(f, n), (long long)_mm_cvtt_roundss_u32(f, n),                 \
          (long long)_mm_cvtt_roundss_u64(f, n))
    if (i < 2) {
      /* SAE emits the twelve truncating scalar conversions with rounding control, each widened to
         long long. Rounds 0 and 1 pass _MM_FROUND_NO_EXC and rounds 2 and 3 pass
         _MM_FROUND_CUR_DIRECTION; later rounds skip them. */
      SAE(_MM_FROUND_NO_EXC)
    } else if (i < 4) {
      SAE(_MM_FROUND_CUR_DIRECTION)
    }
  }
}

static void from_integer(tv_ctx *t) {
  for (int i = 0; i < tv_case_rounds; i++) {
    TV_RAND(__m128i, q, TV_I64);
    TV_RAND(__m128i, w, TV_I32);
    TV_RAND(__m128, a, TV_LF32);
    TV_RAND(__m128d, b, TV_LF64);
    int x;
    long long y;
    TV_RANDI(t, x);
    TV_RANDI(t, y);
    /* As an unsigned value, -1 is 2^64-1. Converting it to float or double must round, and in the
       nearest and up directions it reaches 2^64. */
    if (i == 0) y = -1; /* 2^64 - 1 unsigned */
    /* 2^62 + 2^38 + 1 splits the two precisions. The double ulp here is 2^10, so nearest rounding
       gives 2^62 + 2^38 and round-up adds 2^10. The float ulp is 2^39, so the remainder 2^38 + 1
       is just over half an ulp and nearest rounding goes up to 2^62 + 2^39. */
    if (i == 1) y = (1LL << 62) + (1LL << 38) + 1;
    /* The packed conversions take w and q, while the scalar ones write x or y into lane 0 and keep
       b's upper lane. */
    __m128d d[6] = {_mm_cvtepu32_pd(w), _mm_cvtepu64_pd(q), _mm_cvti32_sd(b, x),
                    _mm_cvti64_sd(b, y), _mm_cvtu32_sd(b, (unsigned)x),
                    _mm_cvtu64_sd(b, (unsigned long long)y)};
    TV_OUTK(t, "integers to double precision", d, TV_F64);
    __m128 f[5] = {_mm_cvtepu64_ps(q), _mm_cvti32_ss(a, x), _mm_cvti64_ss(a, y),
                   _mm_cvtu32_ss(a, (unsigned)x), _mm_cvtu64_ss(a, (unsigned long long)y)};
    TV_OUTK(t, "integers to single precision", f, TV_F32);
  }
}

/* Saturating narrowings are integer-only, so they do not depend on MXCSR. They run once, outside
   the direction loop. */
static void narrowing(tv_ctx *t) {
  CASE1(_mm_cvtsepi16_epi8, __m128i, TV_I16, TV_EXACT)
  CASE1(_mm_cvtsepi32_epi16, __m128i, TV_I32, TV_EXACT)
  CASE1(_mm_cvtsepi32_epi8, __m128i, TV_I32, TV_EXACT)
  CASE1(_mm_cvtsepi64_epi32, __m128i, TV_I64, TV_EXACT)
  CASE1(_mm_cvtsepi64_epi16, __m128i, TV_I64, TV_EXACT)
  CASE1(_mm_cvtsepi64_epi8, __m128i, TV_I64, TV_EXACT)
  CASE1(_mm_cvtusepi16_epi8, __m128i, TV_I16, TV_EXACT)
  CASE1(_mm_cvtusepi32_epi16, __m128i, TV_I32, TV_EXACT)
  CASE1(_mm_cvtusepi32_epi8, __m128i, TV_I32, TV_EXACT)
  CASE1(_mm_cvtusepi64_epi32, __m128i, TV_I64, TV_EXACT)
  CASE1(_mm_cvtusepi64_epi16, __m128i, TV_I64, TV_EXACT)
  CASE1(_mm_cvtusepi64_epi8, __m128i, TV_I64, TV_EXACT)
}

void tv_family_run(tv_ctx *t) {
  narrowing(t);
  tv_case_rounds = TV_ROUNDS;
  /* The parentheses make the comma expression a single macro argument, so both functions run under
     each direction in this order. */
  TV_EACH_DIRECTION(t, (to_integer(t), from_integer(t)));
}
