/* 512-bit conversions between integers, single and double precision,
 * F16C's half-precision forms and bfloat16, against x86 silicon
 * (AVX-512F/DQ, AVX512_BF16).
 *
 * Every float-to-integer member runs in all four MXCSR directions over
 * the threshold grid (+-2^31, +-2^32, +-2^63, +-2^64 and neighbours, the
 * halfway cases near the 32-bit limits, +-0.4, +-0.6, -0.0, NaN, +-inf,
 * spread over both halves) and over random lanes mixed with those
 * values; the rounding-argument forms take 4 (the current direction) and
 * 8 to 11 (a direction, exceptions suppressed). _mm512_cvtps_ph and
 * _mm512_cvt_roundps_ph (the same instruction) run with every immediate
 * 0 to 255 in each direction. The bfloat16 conversions run in every
 * direction with flush-to-zero off and on, which must not change their
 * results.
 *
 * GCC's headers lack _mm512_cvtpd_pslo, _mm512_cvt_roundpd_pslo,
 * _mm512_cvtpslo_pd, _mm512_cvtepi32lo_pd and _mm512_cvtepu32lo_pd: the
 * x86 side composes them from the conversion of the low half (or into
 * the low half, the rest zero). */
#include "conv256_cases.h"
#include "lanes256_cases.h"

const char tv_family_name[] = "conv512_fp";

#define I512 __m512i
#define I256 __m256i

/* Forms no library exports, run under the plain names' records by
 * conv512_fp_neon. */
TV_NEON_DECL(_mm512_cvt_roundps_epu32)
TV_NEON_DECL(_mm512_cvt_roundps_epu64)
TV_NEON_DECL(_mm512_cvt_roundpd_epi32)
TV_NEON_DECL(_mm512_cvt_roundpd_epu32)
TV_NEON_DECL(_mm512_cvt_roundpd_epu64)
TV_NEON_DECL(_mm512_cvtt_roundps_epi32)
TV_NEON_DECL(_mm512_cvtt_roundps_epu32)
TV_NEON_DECL(_mm512_cvtt_roundps_epi64)
TV_NEON_DECL(_mm512_cvtt_roundps_epu64)
TV_NEON_DECL(_mm512_cvtt_roundpd_epi32)
TV_NEON_DECL(_mm512_cvtt_roundpd_epu32)
TV_NEON_DECL(_mm512_cvtt_roundpd_epi64)
TV_NEON_DECL(_mm512_cvtt_roundpd_epu64)
TV_NEON_DECL(_mm512_cvtps_epi32)
TV_NEON_DECL(_mm512_cvttps_epi32)
TV_NEON_DECL(_mm512_cvtps_epu32)
TV_NEON_DECL(_mm512_cvttps_epu32)
TV_NEON_DECL(_mm512_cvtps_epi64)
TV_NEON_DECL(_mm512_cvttps_epi64)
TV_NEON_DECL(_mm512_cvtps_epu64)
TV_NEON_DECL(_mm512_cvttps_epu64)
TV_NEON_DECL(_mm512_cvtpd_epi32)
TV_NEON_DECL(_mm512_cvttpd_epi32)
TV_NEON_DECL(_mm512_cvtpd_epu32)
TV_NEON_DECL(_mm512_cvttpd_epu32)
TV_NEON_DECL(_mm512_cvtpd_epi64)
TV_NEON_DECL(_mm512_cvttpd_epi64)
TV_NEON_DECL(_mm512_cvtpd_epu64)
TV_NEON_DECL(_mm512_cvttpd_epu64)
TV_NEON_DECL(_mm512_cvtepi32_ps)
TV_NEON_DECL(_mm512_cvtepu32_ps)
TV_NEON_DECL(_mm512_cvtepi32_pd)
TV_NEON_DECL(_mm512_cvtepu32_pd)
TV_NEON_DECL(_mm512_cvtepi32lo_pd)
TV_NEON_DECL(_mm512_cvtepu32lo_pd)
TV_NEON_DECL(_mm512_cvtepi64_ps)
TV_NEON_DECL(_mm512_cvtepu64_ps)
TV_NEON_DECL(_mm512_cvtepi64_pd)
TV_NEON_DECL(_mm512_cvtepu64_pd)
TV_NEON_DECL(_mm512_cvt_roundepu32_ps)
TV_NEON_DECL(_mm512_cvt_roundepi64_ps)
TV_NEON_DECL(_mm512_cvt_roundepu64_ps)
TV_NEON_DECL(_mm512_cvt_roundepi64_pd)
TV_NEON_DECL(_mm512_cvt_roundepu64_pd)
TV_NEON_DECL(_mm512_cvtpd_ps)
TV_NEON_DECL(_mm512_cvtpd_pslo)
TV_NEON_DECL(_mm512_cvt_roundpd_pslo)
TV_NEON_DECL(_mm512_cvtps_pd)
TV_NEON_DECL(_mm512_cvtpslo_pd)
TV_NEON_DECL(_mm512_cvtph_ps)
TV_NEON_DECL(_mm512_cvtps_ph)
TV_NEON_DECL(_mm512_cvt_roundps_ph)

#if TV_REFERENCE_SIDE
static __m512 pslo_of(__m256 lo) {
  __m512 r = _mm512_setzero_ps();
  memcpy(&r, &lo, 32);
  return r;
}
#define _mm512_cvtpd_pslo(a) pslo_of(_mm512_cvtpd_ps(a))
#define _mm512_cvt_roundpd_pslo(a, r) pslo_of(_mm512_cvt_roundpd_ps(a, r))
#define _mm512_cvtpslo_pd(a) _mm512_cvtps_pd(_mm512_castps512_ps256(a))
#define _mm512_cvtepi32lo_pd(a) _mm512_cvtepi32_pd(_mm512_castsi512_si256(a))
#define _mm512_cvtepu32lo_pd(a) _mm512_cvtepu32_pd(_mm512_castsi512_si256(a))
#endif

/* fn over the grid: lane j of vector g holds edge g * L + j. */
#define GRID(fn, at, ltype, L) GRIDW(#fn, fn, at, ltype, L)
#define GRIDW(what, fn, at, ltype, L)                                        \
  for (unsigned g_ = 0; g_ * L < COUNT(k_fp_edges); g_++) {                  \
    ltype x_[L];                                                             \
    for (unsigned j_ = 0; j_ < L; j_++)                                      \
      x_[j_] = (ltype)k_fp_edges[(g_ * L + j_) % COUNT(k_fp_edges)];         \
    at a;                                                                    \
    memcpy(&a, x_, sizeof a);                                                \
    __typeof__(fn) r = fn;                                                   \
    TV_OUT(t, what, r);                                                      \
  }
/* fn over the grid and over random lanes. */
#define BOTH_INPUTS(fn, at, ltype, L, lanes) BOTHW(#fn, fn, at, ltype, L, lanes)
#define BOTHW(what, fn, at, ltype, L, lanes)                                 \
  GRIDW(what, fn, at, ltype, L)                                              \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                              \
    TV_CRAND(at, a, lanes);                                                  \
    __typeof__(fn) r = fn;                                                   \
    TV_OUT(t, what, r);                                                      \
  }
/* The rounding arguments x86 defines: 4, then 8 to 11. */
#define EACH_ROUNDING(M, ...)                                                \
  M(4, __VA_ARGS__) M(8, __VA_ARGS__) M(9, __VA_ARGS__) M(10, __VA_ARGS__) M(11, __VA_ARGS__)
#define ROUNDED(r, name, at, ltype, L, lanes) BOTH_INPUTS(name(a, r), at, ltype, L, lanes)
/* The same through TV_NEON, under the plain name's records. */
#define ROUNDED_N(r, name, at, ltype, L, lanes)                              \
  BOTHW(#name "(a, " #r ")", TV_NEON(name)(a, r), at, ltype, L, lanes)

#define TO_INT(src, to, at, ltype, L, lanes)                                 \
  BOTHW("_mm512_cvt" #src "_" #to "(a)", TV_NEON(_mm512_cvt##src##_##to)(a), at, ltype, L, lanes) \
  BOTHW("_mm512_cvtt" #src "_" #to "(a)", TV_NEON(_mm512_cvtt##src##_##to)(a), at, ltype, L, lanes) \
  BOTHW("_mm512_cvtt_round" #src "_" #to "(a, 8)", TV_NEON(_mm512_cvtt_round##src##_##to)(a, 8), \
        at, ltype, L, lanes)
static void to_integer(tv_ctx *t) {
  TO_INT(ps, epi32, __m512, float, 16, TV_LF32)
  TO_INT(ps, epu32, __m512, float, 16, TV_LF32)
  TO_INT(ps, epi64, __m256, float, 8, TV_LF32)
  TO_INT(ps, epu64, __m256, float, 8, TV_LF32)
  TO_INT(pd, epi32, __m512d, double, 8, TV_LF64)
  TO_INT(pd, epu32, __m512d, double, 8, TV_LF64)
  TO_INT(pd, epi64, __m512d, double, 8, TV_LF64)
  TO_INT(pd, epu64, __m512d, double, 8, TV_LF64)
  EACH_ROUNDING(ROUNDED_N, _mm512_cvt_roundps_epu32, __m512, float, 16, TV_LF32)
  EACH_ROUNDING(ROUNDED_N, _mm512_cvt_roundps_epu64, __m256, float, 8, TV_LF32)
  EACH_ROUNDING(ROUNDED_N, _mm512_cvt_roundpd_epi32, __m512d, double, 8, TV_LF64)
  EACH_ROUNDING(ROUNDED_N, _mm512_cvt_roundpd_epu32, __m512d, double, 8, TV_LF64)
  EACH_ROUNDING(ROUNDED_N, _mm512_cvt_roundpd_epu64, __m512d, double, 8, TV_LF64)
  EACH_ROUNDING(ROUNDED, _mm512_cvt_roundps_epi32, __m512, float, 16, TV_LF32)
  EACH_ROUNDING(ROUNDED, _mm512_cvt_roundps_epi64, __m256, float, 8, TV_LF32)
  EACH_ROUNDING(ROUNDED, _mm512_cvt_roundpd_epi64, __m512d, double, 8, TV_LF64)
}

#define CONV1(fn, at, lanes, kind) CONV1W(#fn, fn, at, lanes, kind)
#define CONV1W(what, fn, at, lanes, kind)                                    \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                              \
    TV_CRAND(at, a, lanes);                                                  \
    __typeof__(fn) r = fn;                                                   \
    TV_OUTK(t, what, r, kind);                                               \
  }
/* Through TV_NEON, under the plain name's records. */
#define CONV1N(name, at, lanes, kind) CONV1W(#name "(a)", TV_NEON(name)(a), at, lanes, kind)
#define ROUNDED_K(r, name, at, lanes, kind) CONV1(name(a, r), at, lanes, kind)
#define ROUNDED_KN(r, name, at, lanes, kind)                                 \
  CONV1W(#name "(a, " #r ")", TV_NEON(name)(a, r), at, lanes, kind)
static void to_floating(tv_ctx *t) {
  CONV1N(_mm512_cvtepi32_ps, I512, TV_I32, TV_F32)
  CONV1N(_mm512_cvtepu32_ps, I512, TV_I32, TV_F32)
  CONV1N(_mm512_cvtepi32_pd, I256, TV_I32, TV_F64)
  CONV1N(_mm512_cvtepu32_pd, I256, TV_I32, TV_F64)
  CONV1N(_mm512_cvtepi32lo_pd, I512, TV_I32, TV_F64)
  CONV1N(_mm512_cvtepu32lo_pd, I512, TV_I32, TV_F64)
  CONV1N(_mm512_cvtepi64_ps, I512, TV_I64, TV_F32)
  CONV1N(_mm512_cvtepu64_ps, I512, TV_I64, TV_F32)
  CONV1N(_mm512_cvtepi64_pd, I512, TV_I64, TV_F64)
  CONV1N(_mm512_cvtepu64_pd, I512, TV_I64, TV_F64)
  EACH_ROUNDING(ROUNDED_KN, _mm512_cvt_roundepu32_ps, I512, TV_I32, TV_F32)
  EACH_ROUNDING(ROUNDED_KN, _mm512_cvt_roundepi64_ps, I512, TV_I64, TV_F32)
  EACH_ROUNDING(ROUNDED_KN, _mm512_cvt_roundepu64_ps, I512, TV_I64, TV_F32)
  EACH_ROUNDING(ROUNDED_KN, _mm512_cvt_roundepi64_pd, I512, TV_I64, TV_F64)
  EACH_ROUNDING(ROUNDED_KN, _mm512_cvt_roundepu64_pd, I512, TV_I64, TV_F64)
  EACH_ROUNDING(ROUNDED_K, _mm512_cvt_roundepi32_ps, I512, TV_I32, TV_F32)
  CONV1N(_mm512_cvtpd_ps, __m512d, TV_LF64, TV_F32)
  CONV1N(_mm512_cvtpd_pslo, __m512d, TV_LF64, TV_F32)
  EACH_ROUNDING(ROUNDED_KN, _mm512_cvt_roundpd_pslo, __m512d, TV_LF64, TV_F32)
  CONV1N(_mm512_cvtps_pd, __m256, TV_LF32, TV_F64)
  CONV1N(_mm512_cvtpslo_pd, __m512, TV_LF32, TV_F64)
  CONV1N(_mm512_cvtph_ps, I256, TV_LF16, TV_F32)
  EACH_ROUNDING(ROUNDED_K, _mm512_cvt_roundpd_ps, __m512d, TV_LF64, TV_F32)
  CONV1(_mm512_cvt_roundps_pd(a, 8), __m256, TV_LF32, TV_F64)
  CONV1(_mm512_cvt_roundph_ps(a, 8), I256, TV_LF16, TV_F32)
}

/* 64-bit integers whose float is a single rounding away, where rounding
 * to double first would round again the other way. */
static void single_rounding(tv_ctx *t) {
  static const int64_t v[8] = {(1ll << 60) + (1ll << 36) + 1, -((1ll << 60) + (1ll << 36) + 1),
                               (1ll << 62) + (1ll << 38) + 1, (1ll << 54) + (1ll << 30) + 1,
                               (1ll << 60) + (1ll << 36) - 1, -((1ll << 62) + (1ll << 38) - 1),
                               INT64_MAX, INT64_MIN + 1};
  I512 a;
  memcpy(&a, v, 64);
  __m256 r[6] = {TV_NEON(_mm512_cvtepu64_ps)(a), TV_NEON(_mm512_cvtepi64_ps)(a),
                 TV_NEON(_mm512_cvt_roundepi64_ps)(a, 8), TV_NEON(_mm512_cvt_roundepu64_ps)(a, 8),
                 _mm512_mask_cvt_roundepi64_ps(_mm256_setzero_ps(), 0xFF, a, 4),
                 _mm512_maskz_cvt_roundepu64_ps(0xFF, a, 4)};
  TV_OUT(t, "64-bit integers to float, single rounding", r);
}

/* Floats that need rounding at half precision's 11 bits, overflow, and
 * denormal results, with random ones. */
static __m512 half_inputs(tv_ctx *t) {
  static const float f[] = {1.00048828125f, -1.00146484375f, 65519.0f, -65520.0f, 0x1p-25f,
                            -0x1.8p-25f, 0x1.0018p-14f, 2049.0f, 1e9f, -3.0e-6f};
  float x[16];
  TV_FILL(t, x, TV_LF32);
  for (int j = 0; j < 16; j++)
    if (tv_rand(t) & 1) x[j] = f[tv_rand(t) % COUNT(f)];
  __m512 a;
  memcpy(&a, x, 64);
  return a;
}
/* A digest of n half-precision lanes, NaNs made one. */
static uint64_t digest_halves(uint64_t d, const void *p, size_t n) {
  for (size_t i = 0; i < n; i++) {
    uint16_t x;
    memcpy(&x, (const char *)p + 2 * i, 2);
    if ((x & 0x7C00) == 0x7C00 && (x & 0x3FF)) x = 0x7E00;
    d = tv_digest(d, &x, 2);
  }
  return d;
}
/* Every immediate: the results of 0 to 15, a digest of the rest. */
#define PH(n)                                                                \
  {                                                                          \
    __m256i r_[2] = {TV_NEON(_mm512_cvtps_ph)(a, n), TV_NEON(_mm512_cvt_roundps_ph)(a, n)}; \
    if ((n) < 16) TV_OUTK(t, "_mm512_cvt[_round]ps_ph", r_, TV_F16);         \
    else d = digest_halves(d, r_, sizeof r_ / 2);                            \
  }
static void to_half(tv_ctx *t) {
  __m512 a = half_inputs(t);
  uint64_t d = TV_DIGEST_SEED;
  TV_REP256(PH)
  TV_OUT(t, "_mm512_cvt[_round]ps_ph, immediates 16-255 (digest)", d);
}

/* Every half pattern to float, 16 per call, one digest per block of 1024
 * patterns (NaNs made one): the plain, exception-argument and merge-
 * masked forms (exact, so once, not per direction). */
static void half_sweep(tv_ctx *t) {
  for (unsigned blk = 0; blk < 64; blk++) {
    uint64_t d = TV_DIGEST_SEED;
    for (unsigned base = blk * 1024; base < (blk + 1) * 1024; base += 16) {
      uint16_t x[16];
      for (unsigned j = 0; j < 16; j++) x[j] = (uint16_t)(base + j);
      I256 a;
      memcpy(&a, x, 32);
      __m512 r[3] = {TV_NEON(_mm512_cvtph_ps)(a), _mm512_cvt_roundph_ps(a, 8),
                     _mm512_mask_cvtph_ps(_mm512_set1_ps(2.0f), 0x5AA5, a)};
      uint32_t u[48];
      memcpy(u, r, sizeof u);
      for (unsigned j = 0; j < 48; j++) {
        if ((u[j] & 0x7F800000) == 0x7F800000 && (u[j] & 0x7FFFFF)) u[j] = 0x7FC00000;
        d = tv_digest(d, &u[j], 4);
      }
    }
    TV_OUT(t, "_mm512_[mask_]cvt[_round]ph_ps, every half (digest)", d);
  }
}

static void bfloat16(tv_ctx *t) {
  for (int i = 0; i < tv_case_rounds; i++) {
    TV_RAND(__m512, a, TV_LF32);
    TV_RAND(__m512, b, TV_LF32);
    TV_RAND(__m256bh, c, TV_I16);
    __m512bh two = _mm512_cvtne2ps_pbh(a, b);
    __m256bh one = _mm512_cvtneps_pbh(a);
    __m512 wide = _mm512_cvtpbh_ps(c);
    TV_OUT(t, "_mm512_cvtne2ps_pbh", two);
    TV_OUT(t, "_mm512_cvtneps_pbh", one);
    TV_OUTK(t, "_mm512_cvtpbh_ps", wide, TV_F32);
  }
}

void tv_family_run(tv_ctx *t) {
  tv_case_rounds = 6;
  TV_EACH_DIRECTION(t, (to_integer(t), to_floating(t), single_rounding(t), to_half(t)));
  half_sweep(t);
  for (int flush = 0; flush < 2; flush++) {
    _MM_SET_FLUSH_ZERO_MODE(flush ? _MM_FLUSH_ZERO_ON : _MM_FLUSH_ZERO_OFF);
    tv_fpcr_resync(t);
    TV_EACH_DIRECTION(t, bfloat16(t));
  }
  _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_OFF);
  tv_fpcr_resync(t);
  tv_case_rounds = TV_ROUNDS;
}
