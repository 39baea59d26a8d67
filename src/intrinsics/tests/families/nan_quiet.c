/* Signalling NaNs against x86 silicon (AVX-512F/VL/DQ, F16C): every form
 * that can return one of its operands' NaNs, with a signalling NaN in each
 * operand position (a, b, both, against zeros, infinities, quiet NaNs and
 * numbers), at 128, 256 and 512 bits and as scalar forms. The harness
 * holds each NaN result's quiet bit to x86's: scalef, range, getmant,
 * roundscale, reduce, getexp, the fixupimm response "QNaN(src)", the
 * estimates, rounding, the sum and product reductions and the conversions
 * return a quiet NaN; maximum and minimum return the second operand as
 * it is, fixupimm's "dest" and "src" responses and the merge masks copy
 * bits. */
#include "legacy_estimate_model.h"
#include "vec128_cases.h"

const char tv_family_name[] = "nan_quiet";

#define S32 0x7FA00001u /* signalling NaNs, both signs */
#define N32 0xFF800123u
#define Q32 0x7FC00000u
#define S64 0x7FF4000000000001ull
#define N64 0xFFF0000000000123ull
#define Q64 0x7FF8000000000000ull

/* Lane i of a, b and c; the first eight repeat after the sixteenth, so a
 * 128-bit load at lane i (for a scalar form) or a wide load at lane 8 has
 * lanes to read. c is fixupimm's table: dest, src, QNaN(src) and a mix,
 * for every token. */
static const uint32_t k_a32[24] = {S32,        0x3FC00000, S32,        N32,        0x00000000, 0x7F800000,
                                   0x80000000, 0x40400000, S32,        0x40000000, 0xFF800000, Q32,
                                   0xC0200000, S32,        0x3F400000, 0x00000010, S32,        0x3FC00000,
                                   S32,        N32,        0x00000000, 0x7F800000, 0x80000000, 0x40400000};
static const uint32_t k_b32[24] = {0x3F800000, S32,        S32,        Q32,        N32,        S32,
                                   S32,        S32,        0x00000000, 0x7F800000, S32,        S32,
                                   N32,        0xFF800000, 0x50000000, S32,        0x3F800000, S32,
                                   S32,        Q32,        N32,        S32,        S32,        S32};
static const uint64_t k_a64[24] = {S64, 0x3FF8000000000000, S64, N64, 0, 0x7FF0000000000000,
                                   0x8000000000000000, 0x4008000000000000, S64, 0x4000000000000000,
                                   0xFFF0000000000000, Q64, 0xC004000000000000, S64, 0x3FE8000000000000,
                                   0x10, S64, 0x3FF8000000000000, S64, N64, 0, 0x7FF0000000000000,
                                   0x8000000000000000, 0x4008000000000000};
static const uint64_t k_b64[24] = {0x3FF0000000000000, S64, S64, Q64, N64, S64, S64, S64, 0,
                                   0x7FF0000000000000, S64, S64, N64, 0xFFF0000000000000,
                                   0x4200000000000000, S64, 0x3FF0000000000000, S64, S64, Q64, N64,
                                   S64, S64, S64};
static const uint32_t k_c32[24] = {0x00000000, 0x11111111, 0x22222222, 0x12121212, 0x21212121, 0x00000000,
                                   0x11111111, 0x22222222, 0x12121212, 0x21212121, 0x00000000, 0x11111111,
                                   0x22222222, 0x12121212, 0x21212121, 0x00000000, 0x00000000, 0x11111111,
                                   0x22222222, 0x12121212, 0x21212121, 0x00000000, 0x11111111, 0x22222222};
static const uint64_t k_c64[24] = {0x00000000, 0x11111111, 0x22222222, 0x12121212, 0x21212121, 0x00000000,
                                   0x11111111, 0x22222222, 0x12121212, 0x21212121, 0x00000000, 0x11111111,
                                   0x22222222, 0x12121212, 0x21212121, 0x00000000, 0x00000000, 0x11111111,
                                   0x22222222, 0x12121212, 0x21212121, 0x00000000, 0x11111111, 0x22222222};
/* Half lanes for the conversions to single precision. */
static const uint16_t k_h16[16] = {0x7D00, 0x3C00, 0xFD01, 0x7E00, 0x7C01, 0x0000, 0xFC00, 0x7D55,
                                   0x3C00, 0x7D00, 0xC000, 0xFD00, 0x0001, 0x7C3F, 0x7BFF, 0xFDFF};

/* Loads of the operands at lane i of a form's own width. */
#define LD_ps(w, p, i) _mm##w##_loadu_ps((const float *)(p) + (i))
#define LD_pd(w, p, i) _mm##w##_loadu_pd((const double *)(p) + (i))
static inline __m128i tv_ldi(const void *p) { return _mm_loadu_si128((const __m128i *)p); }
static inline __m256i tv_ldi256(const void *p) { return _mm256_loadu_si256((const __m256i *)p); }
static inline __m512i tv_ldi512(const void *p) { return _mm512_loadu_si512(p); }
#define A_ps k_a32
#define B_ps k_b32
#define C_ps k_c32
#define A_pd k_a64
#define B_pd k_b64
#define C_pd k_c64
#define KIND_ps TV_F32
#define KIND_pd TV_F64
#define N_ps 4
#define N_pd 2

/* One result per `step` lanes over the sixteen, each from a, b, c loaded
 * at that lane: 128-bit forms step by their lane count, scalar forms by 1
 * (lane i then sits in lane 0), wide forms by their lane count too. */
#define OVER(s, w, T, TI, step, what, expr)                                  \
  {                                                                          \
    T r_[16 / (step)];                                                       \
    for (int i = 0; i < 16; i += (step)) {                                   \
      T a = LD_##s(w, A_##s, i), b = LD_##s(w, B_##s, i);                    \
      TI c = tv_ldi##w(C_##s + i);                                           \
      (void)b, (void)c;                                                      \
      r_[i / (step)] = (expr);                                               \
    }                                                                        \
    TV_OUTK(t, what, r_, KIND_##s);                                          \
  }
/* (The name is spelled here, before the compiler's header can expand a
 * form that is a macro there.) */
#define F128(s, T, expr) OVER(s, , T, __m128i, N_##s, #expr, expr)
#define F_SCALAR(s, T, expr) OVER(s, , T, __m128i, 1, #expr, expr)
#define F256(s, T, expr) OVER(s, 256, T, __m256i, 2 * N_##s, #expr, expr)
#define F512(s, T, expr) OVER(s, 512, T, __m512i, 4 * N_##s, #expr, expr)

#define PACKED128(s, T)                                                      \
  F128(s, T, _mm_scalef_##s(a, b))                                           \
  F128(s, T, _mm_mask_scalef_##s(b, 0x5, a, b))                              \
  F128(s, T, _mm_maskz_scalef_##s(0xA, a, b))                                \
  F128(s, T, _mm_range_##s(a, b, 0x0))                                       \
  F128(s, T, _mm_range_##s(a, b, 0x5))                                       \
  F128(s, T, _mm_range_##s(a, b, 0xA))                                       \
  F128(s, T, _mm_range_##s(a, b, 0xF))                                       \
  F128(s, T, _mm_mask_range_##s(b, 0x6, a, b, 0x9))                          \
  F128(s, T, _mm_maskz_range_##s(0x9, a, b, 0x6))                            \
  F128(s, T, _mm_getmant_##s(a, _MM_MANT_NORM_1_2, _MM_MANT_SIGN_src))       \
  F128(s, T, _mm_getmant_##s(a, _MM_MANT_NORM_p75_1p5, _MM_MANT_SIGN_nan))   \
  F128(s, T, _mm_roundscale_##s(a, 0x11))                                    \
  F128(s, T, _mm_reduce_##s(a, 0x22))                                        \
  F128(s, T, _mm_getexp_##s(a))                                              \
  F128(s, T, _mm_mask_getexp_##s(b, 0x5, a))                                 \
  F128(s, T, _mm_fixupimm_##s(a, b, c, 0))                                   \
  F128(s, T, _mm_rcp14_##s(a))                                               \
  F128(s, T, _mm_rsqrt14_##s(a))                                             \
  F128(s, T, _mm_round_##s(a, 0x9))                                          \
  F128(s, T, _mm_max_##s(a, b))                                              \
  F128(s, T, _mm_min_##s(a, b))                                              \
  F128(s, T, _mm_mask_max_##s(a, 0x5, a, b))

#define SCALAR(s, x, T)                                                      \
  F_SCALAR(s, T, _mm_scalef_##x(a, b))                                       \
  F_SCALAR(s, T, _mm_scalef_round_##x(a, b, 8))                              \
  F_SCALAR(s, T, _mm_mask_scalef_##x(b, 1, a, b))                            \
  F_SCALAR(s, T, _mm_maskz_scalef_round_##x(1, a, b, 9))                     \
  F_SCALAR(s, T, _mm_range_round_##x(a, b, 0x5, 8))                          \
  F_SCALAR(s, T, _mm_mask_range_##x(a, 1, a, b, 0xA))                        \
  F_SCALAR(s, T, _mm_getmant_##x(a, b, _MM_MANT_NORM_p5_2, _MM_MANT_SIGN_zero)) \
  F_SCALAR(s, T, _mm_roundscale_##x(a, b, 0x12))                             \
  F_SCALAR(s, T, _mm_reduce_##x(a, b, 0x13))                                 \
  F_SCALAR(s, T, _mm_getexp_##x(a, b))                                       \
  F_SCALAR(s, T, _mm_fixupimm_##x(a, b, c, 0))                               \
  F_SCALAR(s, T, _mm_round_##x(a, b, 0x2))                                   \
  F_SCALAR(s, T, _mm_max_##x(a, b))                                          \
  F_SCALAR(s, T, _mm_min_##x(a, b))

#define PACKED256(s, T)                                                      \
  F256(s, T, _mm256_scalef_##s(a, b))                                        \
  F256(s, T, _mm256_mask_scalef_##s(b, 0x5A, a, b))                          \
  F256(s, T, _mm256_maskz_scalef_##s(0xA5, a, b))                            \
  F256(s, T, _mm256_range_##s(a, b, 0x0))                                    \
  F256(s, T, _mm256_range_##s(a, b, 0x5))                                    \
  F256(s, T, _mm256_range_##s(a, b, 0xA))                                    \
  F256(s, T, _mm256_range_##s(a, b, 0xF))                                    \
  F256(s, T, _mm256_mask_range_##s(b, 0x69, a, b, 0x6))                      \
  F256(s, T, _mm256_maskz_range_##s(0x96, a, b, 0xB))                        \
  F256(s, T, _mm256_getmant_##s(a, _MM_MANT_NORM_p5_1, _MM_MANT_SIGN_src))   \
  F256(s, T, _mm256_roundscale_##s(a, 0x23))                                 \
  F256(s, T, _mm256_reduce_##s(a, 0x10))                                     \
  F256(s, T, _mm256_getexp_##s(a))                                           \
  F256(s, T, _mm256_fixupimm_##s(a, b, c, 0))                                \
  F256(s, T, _mm256_rcp14_##s(a))                                            \
  F256(s, T, _mm256_maskz_rsqrt14_##s(0xFF, a))                              \
  F256(s, T, _mm256_round_##s(a, 0xB))                                       \
  F256(s, T, _mm256_max_##s(a, b))                                           \
  F256(s, T, _mm256_min_##s(a, b))

#define PACKED512(s, T)                                                      \
  F512(s, T, _mm512_scalef_##s(a, b))                                        \
  F512(s, T, _mm512_scalef_round_##s(a, b, 8))                               \
  F512(s, T, _mm512_mask_scalef_##s(b, 0x5A, a, b))                          \
  F512(s, T, _mm512_maskz_scalef_round_##s(0xA5, a, b, 11))                  \
  F512(s, T, _mm512_range_##s(a, b, 0x0))                                    \
  F512(s, T, _mm512_range_##s(a, b, 0x5))                                    \
  F512(s, T, _mm512_range_##s(a, b, 0xA))                                    \
  F512(s, T, _mm512_range_##s(a, b, 0xF))                                    \
  F512(s, T, _mm512_range_round_##s(a, b, 0x7, 8))                           \
  F512(s, T, _mm512_mask_range_##s(b, 0x69, a, b, 0x6))                      \
  F512(s, T, _mm512_getmant_##s(a, _MM_MANT_NORM_1_2, _MM_MANT_SIGN_nan))    \
  F512(s, T, _mm512_roundscale_##s(a, 0x04))                                 \
  F512(s, T, _mm512_reduce_##s(a, 0x31))                                     \
  F512(s, T, _mm512_getexp_##s(a))                                           \
  F512(s, T, _mm512_fixupimm_##s(a, b, c, 0))                                \
  F512(s, T, _mm512_rcp14_##s(a))                                            \
  F512(s, T, _mm512_rsqrt14_##s(a))                                          \
  F512(s, T, _mm512_max_##s(a, b))                                           \
  F512(s, T, _mm512_min_##s(a, b))

/* The reductions over 512 bits with a signalling NaN in one lane (and a
 * quiet one in another, for the second half of the positions). */
#define REDUCTIONS(s, T, ft, n, snan, qnan)                                  \
  {                                                                          \
    ft r_[4][2 * n];                                                         \
    for (int i = 0; i < 2 * n; i++) {                                        \
      uint##ft##_bits_t lanes[n];                                            \
      T a = _mm512_set1_##s(1.5);                                            \
      memcpy(lanes, &a, sizeof a);                                           \
      lanes[i % n] = snan;                                                   \
      if (i >= n) lanes[(i + 3) % n] = qnan;                                 \
      memcpy(&a, lanes, sizeof a);                                           \
      r_[0][i] = _mm512_reduce_add_##s(a), r_[1][i] = _mm512_reduce_mul_##s(a); \
      r_[2][i] = _mm512_reduce_max_##s(a), r_[3][i] = _mm512_reduce_min_##s(a); \
    }                                                                        \
    TV_OUTK(t, "_mm512_reduce_{add,mul,max,min}_" #s, r_, KIND_##s);         \
  }
typedef uint32_t uintfloat_bits_t;
typedef uint64_t uintdouble_bits_t;

static void conversions(tv_ctx *t) {
  __m128 f = LD_ps(, k_a32, 0), g = LD_ps(, k_b32, 4);
  /* The NaN lanes are silicon's; an estimate of a number is the model's,
   * as x86 models differ there. */
  __m128 legacy[] = {_mm_rcp_ps(f), _mm_rcp_ps(g), _mm_rsqrt_ps(f), _mm_rsqrt_ps(g)};
  TV_LEGACY_RCP(legacy[0], f);
  TV_LEGACY_RCP(legacy[1], g);
  TV_LEGACY_RSQRT(legacy[2], f);
  TV_LEGACY_RSQRT(legacy[3], g);
  tv_emit(t, "_mm_rcp_ps, _mm_rsqrt_ps", legacy, sizeof legacy, TV_APPROX_F32, 12);
  __m256 f8 = LD_ps(256, k_a32, 8);
  __m512 f16 = LD_ps(512, k_b32, 0);
  __m512d d8 = LD_pd(512, k_a64, 8);
  __m128i h = _mm_loadu_si128((const __m128i *)k_h16);
  __m256i h16 = _mm256_loadu_si256((const __m256i *)k_h16);
  __m128d pd[] = {_mm_cvtps_pd(f), _mm_cvtps_pd(g), _mm_cvtss_sd(_mm_setzero_pd(), f)};
  TV_OUTK(t, "single to double", pd, TV_F64);
  __m512d pd8 = _mm512_cvtps_pd(f8);
  TV_OUTK(t, "_mm512_cvtps_pd", pd8, TV_F64);
  __m256 ps8 = _mm512_cvtpd_ps(d8);
  TV_OUTK(t, "_mm512_cvtpd_ps", ps8, TV_F32);
  __m128 ph[] = {_mm_cvtph_ps(h), _mm_cvtph_ps(_mm_srli_si128(h, 8))};
  TV_OUTK(t, "_mm_cvtph_ps", ph, TV_F32);
  __m512 ph16 = _mm512_cvtph_ps(h16);
  TV_OUTK(t, "_mm512_cvtph_ps", ph16, TV_F32);
  __m128i hs[] = {_mm_cvtps_ph(f, 0), _mm_cvtps_ph(g, 4)};
  TV_OUTK(t, "_mm_cvtps_ph", hs, TV_F16);
  __m256i hs16 = _mm512_cvtps_ph(f16, 8);
  TV_OUTK(t, "_mm512_cvtps_ph", hs16, TV_F16);
}

void tv_family_run(tv_ctx *t) {
  PACKED128(ps, __m128)
  PACKED128(pd, __m128d)
  SCALAR(ps, ss, __m128)
  SCALAR(pd, sd, __m128d)
  F_SCALAR(ps, __m128, _mm_rcp14_ss(a, b))
  F_SCALAR(ps, __m128, _mm_maskz_rsqrt14_ss(1, a, b))
  PACKED256(ps, __m256)
  PACKED256(pd, __m256d)
  PACKED512(ps, __m512)
  PACKED512(pd, __m512d)
  REDUCTIONS(ps, __m512, float, 16, S32, Q32)
  REDUCTIONS(pd, __m512d, double, 8, S64, Q64)
  conversions(t);
}
