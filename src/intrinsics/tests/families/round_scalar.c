/* Embedded-rounding scalar family against x86 silicon (AVX-512F): every
 * rounding control the compiler accepts (4 and 8 to 11) under each of the
 * four MXCSR directions, so 4 follows the current one and 8 to 11 override
 * it; every compare predicate with both exception controls. The library
 * side also checks after each result that FPCR was restored. */
#include "vec128_cases.h"

const char tv_family_name[] = "round_scalar";

/* Halfway points, near-halves and values at or just past the 32- and 64-bit integer limits, where
   the rounding direction decides the converted integer; 16777217 is 2^24 + 1, which float cannot
   hold, so its float copy is already rounded. */
static const double k_edges[] = {2.5, -2.5, -0.5, -0.4, -0.6, -0.9, -1.0, 4294967295.6,
                                 4294967295.4, 2147483647.5, -2147483648.5, 0x1p63,
                                 0x1p64, -0x1p63, 1.0 / 3.0, 2.1, 16777217.0};
/* Element count of a true array; a pointer argument would give a wrong count. */
#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

/* Emits every result under control r, except the float-to-double widenings, which take the fixed
   controls 8 and 4; that widening is exact, so its result does not depend on the direction. */
#define CONTROL(r)                                                           \
  {                                                                          \
    __m128d s[2] = {_mm_add_round_sd(a, b, r), _mm_div_round_sd(a, b, r)};   \
    __m128 f[2] = {_mm_add_round_ss(fa, fb, r), _mm_div_round_ss(fa, fb, r)}; \
    TV_OUTK(t, "_mm_add_round_sd/_mm_div_round_sd", s, TV_F64);              \
    TV_OUTK(t, "_mm_add_round_ss/_mm_div_round_ss", f, TV_F32);              \
    __m128 c[7] = {_mm_cvt_roundsd_ss(fa, a, r), _mm_cvt_roundi32_ss(fa, x, r),      \
                   _mm_cvt_roundsi32_ss(fa, x, r), _mm_cvt_roundu32_ss(fa, (unsigned)x, r), \
                   _mm_cvt_roundi64_ss(fa, y, r), _mm_cvt_roundsi64_ss(fa, y, r),    \
                   _mm_cvt_roundu64_ss(fa, (unsigned long long)y, r)};               \
    TV_OUTK(t, "conversions to floating point", c, TV_F32);                  \
    __m128d e[4] = {_mm_cvt_roundsi64_sd(a, y, r),                          \
                    _mm_cvt_roundu64_sd(a, (unsigned long long)y, r),        \
                    _mm_cvt_roundss_sd(a, fa, 8), _mm_cvt_roundss_sd(a, fa, 4)}; \
    TV_OUTK(t, "64-bit integers to double", e, TV_F64);                      \
    long long i[12] = {_mm_cvt_roundsd_i32(b, r), _mm_cvt_roundsd_si32(b, r),        \
                       _mm_cvt_roundsd_i64(b, r), _mm_cvt_roundsd_si64(b, r),        \
                       _mm_cvt_roundsd_u32(b, r), (long long)_mm_cvt_roundsd_u64(b, r), \
                       _mm_cvt_roundss_i32(fb, r), _mm_cvt_roundss_si32(fb, r),      \
                       _mm_cvt_roundss_i64(fb, r), _mm_cvt_roundss_si64(fb, r),      \
                       _mm_cvt_roundss_u32(fb, r), (long long)_mm_cvt_roundss_u64(fb, r)}; \
    TV_OUT(t, "conversions to integers", i);                                 \
  }

static void controls(tv_ctx *t) {
  for (int k = 0; k < TV_ROUNDS / 2; k++) {
    TV_RAND(__m128d, a, TV_LF64);
    TV_RAND(__m128d, b, TV_LF64);
    TV_RAND(__m128, fa, TV_LF32);
    TV_RAND(__m128, fb, TV_LF32);
    /* On odd rounds only the low lane of b and fb becomes an edge value; the scalar forms read
       only that lane, and the upper lanes stay random. */
    if (k % 2) {
      double edge = k_edges[tv_rand(t) % COUNT(k_edges)];
      b = _mm_move_sd(b, _mm_set_sd(edge));
      fb = _mm_move_ss(fb, _mm_set_ss((float)edge));
    }
    int x;
    long long y;
    TV_RANDI(t, x);
    TV_RANDI(t, y);
    /* 2^54 + 2^30 + 1 needs 55 significant bits, more than a double's 53, so both the float and
       the double conversions of y must round, and each control gives a visibly different result. */
    if (k == 0) y = (1LL << 54) + (1LL << 30) + 1;
    CONTROL(4) CONTROL(8) CONTROL(9) CONTROL(10) CONTROL(11)
  }
}

#define PREDICATE(p)                                                         \
  {                                                                          \
    int r[4] = {_mm_comi_round_sd(a, b, p, 4), _mm_comi_round_sd(a, b, p, 8), \
                _mm_comi_round_ss(fa, fb, p, 4), _mm_comi_round_ss(fa, fb, p, 8)}; \
    TV_OUT(t, "_mm_comi_round_sd/ss", r);                                    \
  }
static void compares(tv_ctx *t) {
  for (int k = 0; k < 16; k++) {
    TV_RAND(__m128d, a, TV_LF64);
    TV_RAND(__m128, fa, TV_LF32);
    /* Pairs start equal; k % 4 == 1 flips every sign bit, so zeros compare equal across signs, and
       k % 4 >= 2 draws an unrelated b. */
    __m128d b = a;
    __m128 fb = fa;
    if (k % 4 == 1) b = _mm_xor_pd(a, _mm_set1_pd(-0.0)), fb = _mm_xor_ps(fa, _mm_set1_ps(-0.0f));
    if (k % 4 >= 2) TV_FILL(t, b, TV_LF64), TV_FILL(t, fb, TV_LF32);
    TV_REP32(PREDICATE, 0)
  }
}

void tv_family_run(tv_ctx *t) {
  /* Only the rounding operations run under each direction; comparisons do not round, so compares
     runs once. */
  TV_EACH_DIRECTION(t, controls(t));
  compares(t);
}
