/* 256-bit floating point to integer conversions and their masked forms,
 * with x86's invalid results.
 *
 * Each lane is first rounded to an integral value (in the current
 * direction for cvt, toward zero for cvtt) and then converted; SVE's
 * conversion saturates, so every lane outside [lo, hi) - NaN and the
 * infinities included, because they fail both compares - is replaced by
 * x86's integer indefinite (the signed minimum, or all ones for unsigned
 * results). Testing the integral value makes a source that rounds or
 * truncates into range valid: -0.4 becomes 0 for unsigned results, and
 * 2147483647.5 truncated gives 2147483647. The bounds are built from bit
 * patterns, so they never depend on the caller's rounding direction. */
#include "conv_common.h"

/* Source lanes of F bits, loaded into N-bit containers. */
#define LOAD_32_32(a) svld1_f32(tv_pg256(32), a)
#define LOAD_32_64(a) svreinterpret_f32(svld1uw_u64(tv_pg256(64), a))
#define LOAD_64_64(a) svld1_f64(tv_pg256(64), a)
#define LOAD_16_16(a) svld1_f16(tv_pg256(16), a)
#define LOAD_16_32(a) svreinterpret_f16(svld1uh_u32(tv_pg256(32), a))
#define LOAD_16_64(a) svreinterpret_f16(svld1uh_u64(tv_pg256(64), a))

#define FCONST(F, bits) svreinterpret_f##F(svdup_n_u##F(bits))

/* Kernel tv_cv_<sfx>: F-bit source in N-bit containers, rounding rnd
 * (rinti or rintz), conversion to s or u, valid range [lo, hi) given as
 * bit patterns of the source format. */
#define TO_INT(sfx, F, N, rnd, su, lo, hi, indefinite)                       \
  static inline svuint##N##_t tv_cv_##sfx(const void *a) {                   \
    svbool_t pg = tv_pg256(N);                                              \
    svfloat##F##_t r = sv##rnd##_f##F##_x(pg, LOAD_##F##_##N(a));            \
    svbool_t ok = svand_b_z(pg, svcmpge_f##F(pg, r, FCONST(F, lo)),          \
                            svcmplt_f##F(pg, r, FCONST(F, hi)));             \
    svuint##N##_t c = svreinterpret_u##N(svcvt_##su##N##_f##F##_x(pg, r));   \
    return svsel_u##N(ok, c, svdup_n_u##N(indefinite));                      \
  }

/* Both roundings of one source and result: cvt<src>_<to>, cvtt<src>_<to>,
 * each with its mask_ and maskz_ forms. */
#define BOTH(src, to, rt, at, kt, F, N, n, L, su, lo, hi, indefinite)        \
  TO_INT(cvt##src##_##to, F, N, rinti, su, lo, hi, indefinite)               \
  TO_INT(cvtt##src##_##to, F, N, rintz, su, lo, hi, indefinite)              \
  TV_CV_ALL3(cvt##src##_##to, rt, at, kt, N, n, L)                           \
  TV_CV_ALL3(cvtt##src##_##to, rt, at, kt, N, n, L)

#define S32 0x80000000u
#define S64 0x8000000000000000ull
#define ONES32 0xFFFFFFFFu
#define ONES64 0xFFFFFFFFFFFFFFFFull

/* Single precision: -2^31, 2^31, 2^32, -2^63, 2^63, 2^64. */
BOTH(ps, epi32, __m256i, __m256, __mmask8, 32, 32, 32, 8, s, 0xCF000000, 0x4F000000, S32)
BOTH(ps, epu32, __m256i, __m256, __mmask8, 32, 32, 32, 8, u, 0, 0x4F800000, ONES32)
BOTH(ps, epi64, __m256i, __m128, __mmask8, 32, 64, 64, 4, s, 0xDF000000, 0x5F000000, S64)
BOTH(ps, epu64, __m256i, __m128, __mmask8, 32, 64, 64, 4, u, 0, 0x5F800000, ONES64)

/* Double precision; 32-bit results are the low halves of 64-bit lanes
 * (a valid integral value fits 32 bits, and so does the indefinite). */
BOTH(pd, epi32, __m128i, __m256d, __mmask8, 64, 64, 32, 4, s, 0xC1E0000000000000,
     0x41E0000000000000, S32)
BOTH(pd, epu32, __m128i, __m256d, __mmask8, 64, 64, 32, 4, u, 0, 0x41F0000000000000, ONES32)
BOTH(pd, epi64, __m256i, __m256d, __mmask8, 64, 64, 64, 4, s, 0xC3E0000000000000,
     0x43E0000000000000, S64)
BOTH(pd, epu64, __m256i, __m256d, __mmask8, 64, 64, 64, 4, u, 0, 0x43F0000000000000, ONES64)

/* Half precision: -32768 and 32768 bound 16-bit signed results; every
 * finite half fits the other results, so only the infinities (+inf is
 * 0x7C00, -65504 is 0xFBFF) and NaN are invalid there, and negative
 * values for unsigned ones. */
BOTH(ph, epi16, __m256i, __m256h, __mmask16, 16, 16, 16, 16, s, 0xF800, 0x7800, 0x8000)
BOTH(ph, epu16, __m256i, __m256h, __mmask16, 16, 16, 16, 16, u, 0, 0x7C00, 0xFFFF)
BOTH(ph, epi32, __m256i, __m128h, __mmask8, 16, 32, 32, 8, s, 0xFBFF, 0x7C00, S32)
BOTH(ph, epu32, __m256i, __m128h, __mmask8, 16, 32, 32, 8, u, 0, 0x7C00, ONES32)
BOTH(ph, epi64, __m256i, __m128h, __mmask8, 16, 64, 64, 4, s, 0xFBFF, 0x7C00, S64)
BOTH(ph, epu64, __m256i, __m128h, __mmask8, 16, 64, 64, 4, u, 0, 0x7C00, ONES64)
