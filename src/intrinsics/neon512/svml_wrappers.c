/* 512-bit short-vector math on the narrower exports of the same name:
 * each half through the 256-bit function (the low half first) or each
 * quarter through the 128-bit one, so every lane's value, special cases
 * and accuracy are those functions'. The merge-masked forms compute every
 * lane and then keep src where k is clear. No SVE form exists: both
 * builds export these. */
#include "tv_neon512.h"

/* Halves; the masked form computes through the plain 512-bit export. */
#define TV_SVML512_MERGE(name, type, kt, width, params, args)                \
  TV_NEON512_BOTH(type, _mm512_mask_##name, (type src, kt k, TV_UNPAREN_ params)) { \
    type tv_x_ = _mm512_##name args;                                         \
    TV_RETURN_QUARTERSQ(type, q, TV_MERGE_QUARTER(src, k, width, q, TV_QUARTERQ(tv_x_, q))); \
  }
#define TV_UNPAREN_(...) __VA_ARGS__
#define TV_SVML512_H1(name, type, half)                                      \
  TV_NEON512_BOTH(type, _mm512_##name, (type a)) {                           \
    TV_RETURN_HALVES512(type, h, _mm256_##name(TV_HALF512(half, a, h)));     \
  }
#define TV_SVML512_H2(name, type, half)                                      \
  TV_NEON512_BOTH(type, _mm512_##name, (type a, type b)) {                   \
    TV_RETURN_HALVES512(type, h, _mm256_##name(TV_HALF512(half, a, h), TV_HALF512(half, b, h))); \
  }
#define TV_SVML512_H1_PD(name)                                               \
  TV_SVML512_H1(name##_pd, __m512d, __m256d)                                 \
  TV_SVML512_MERGE(name##_pd, __m512d, __mmask8, 64, (__m512d a), (a))
#define TV_SVML512_H1_PS(name)                                               \
  TV_SVML512_H1(name##_ps, __m512, __m256)                                   \
  TV_SVML512_MERGE(name##_ps, __m512, __mmask16, 32, (__m512 a), (a))
#define TV_SVML512_H2_BOTH(name)                                             \
  TV_SVML512_H2(name##_pd, __m512d, __m256d)                                 \
  TV_SVML512_MERGE(name##_pd, __m512d, __mmask8, 64, (__m512d a, __m512d b), (a, b)) \
  TV_SVML512_H2(name##_ps, __m512, __m256)                                   \
  TV_SVML512_MERGE(name##_ps, __m512, __mmask16, 32, (__m512 a, __m512 b), (a, b))
#define TV_SVML512_H1_BOTH(name) TV_SVML512_H1_PD(name) TV_SVML512_H1_PS(name)

TV_SVML512_H1_BOTH(asin)
TV_SVML512_H1_BOTH(asinh)
TV_SVML512_H1_BOTH(atan)
TV_SVML512_H1_BOTH(atanh)
TV_SVML512_H1_BOTH(cbrt)
TV_SVML512_H1_BOTH(cdfnorm)
TV_SVML512_H1_BOTH(cosd)
TV_SVML512_H1_BOTH(cosh)
TV_SVML512_H1_BOTH(erfinv)
TV_SVML512_H1_BOTH(invsqrt)
TV_SVML512_H1_BOTH(sind)
TV_SVML512_H1_BOTH(sinh)
TV_SVML512_H1_BOTH(tan)
TV_SVML512_H1_BOTH(tand)
TV_SVML512_H1_BOTH(tanh)
TV_SVML512_H1_PS(cdfnorminv)
TV_SVML512_H1_PS(erfcinv)
TV_SVML512_H1_PD(svml_round)
TV_SVML512_H2_BOTH(atan2)
TV_SVML512_H2_BOTH(hypot)
TV_SVML512_H2_BOTH(pow)
/* Their merge-masked forms call the C library only for selected lanes
 * (svml_lanes.c). */
TV_SVML512_H1(acos_pd, __m512d, __m256d)
TV_SVML512_H1(acos_ps, __m512, __m256)
TV_SVML512_H1(acosh_pd, __m512d, __m256d)
TV_SVML512_H1(acosh_ps, __m512, __m256)

/* Quarters: four calls of the 128-bit export, each quarter merged as it
 * comes back in the masked form. */
#define TV_SVML512_Q(name, type)                                             \
  TV_NEON512_BOTH(type, _mm512_##name, (type a)) {                           \
    TV_RETURN_QUARTERSQ(type, q, _mm_##name(TV_QUARTER(a, q))); \
  }
#define TV_SVML512_QMASK(name, type, kt, width)                              \
  TV_NEON512_BOTH(type, _mm512_mask_##name, (type src, kt k, type a)) {      \
    TV_RETURN_QUARTERSQ(type, q,                                             \
                        TV_MERGE_QUARTER(src, k, width, q, _mm_##name(TV_QUARTER(a, q)))); \
  }
#define TV_SVML512_Q_BOTH(name)                                              \
  TV_SVML512_Q(name##_pd, __m512d)                                           \
  TV_SVML512_QMASK(name##_pd, __m512d, __mmask8, 64)                         \
  TV_SVML512_Q(name##_ps, __m512)                                            \
  TV_SVML512_QMASK(name##_ps, __m512, __mmask16, 32)

TV_SVML512_Q_BOTH(erf)
TV_SVML512_Q_BOTH(erfc)
TV_SVML512_Q_BOTH(log)
TV_SVML512_Q_BOTH(log10)
TV_SVML512_Q_BOTH(log1p)
TV_SVML512_Q_BOTH(log2)
TV_SVML512_Q(exp2_ps, __m512)
