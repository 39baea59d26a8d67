/* Case shapes shared by the 128-bit family test sources: each runs one
 * intrinsic over TV_ROUNDS random inputs of the given lane kind and emits
 * every result. `kind` is TV_EXACT, or TV_F32/TV_F64 where any NaN
 * matches any NaN. */
#ifndef TV_VEC128_CASES_H
#define TV_VEC128_CASES_H

#include <immintrin.h>

#include "tv_harness.h"

/* Declares `var` of `type` filled with random lanes. */
#define TV_RAND(type, var, lanes) \
  type var;                       \
  TV_FILL(t, var, lanes)

/* Rounds per case; a family lowers it for groups it repeats (under each
 * rounding direction, say) to keep its vector file small. */
static int tv_case_rounds = TV_ROUNDS;

#define CASE1(fn, type, lanes, kind)                                         \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                                   \
    TV_RAND(type, a, lanes);                                                 \
    __typeof__(fn(a)) r = fn(a);                                             \
    TV_OUTK(t, #fn, r, kind);                                                \
  }
#define CASE2(fn, type, lanes, kind)                                         \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                                   \
    TV_RAND(type, a, lanes);                                                 \
    TV_RAND(type, b, lanes);                                                 \
    __typeof__(fn(a, b)) r = fn(a, b);                                       \
    TV_OUTK(t, #fn, r, kind);                                                \
  }
#define CASE3(fn, type, lanes, kind)                                         \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                                   \
    TV_RAND(type, a, lanes);                                                 \
    TV_RAND(type, b, lanes);                                                 \
    TV_RAND(type, c, lanes);                                                 \
    __typeof__(fn(a, b, c)) r = fn(a, b, c);                                 \
    TV_OUTK(t, #fn, r, kind);                                                \
  }

/* The four x86 rounding directions, for running a group under each. */
static const unsigned tv_directions[4] = {_MM_ROUND_NEAREST, _MM_ROUND_DOWN, _MM_ROUND_UP,
                                          _MM_ROUND_TOWARD_ZERO};
#define TV_EACH_DIRECTION(t, body)                                           \
  for (int d_ = 0; d_ < 4; d_++) {                                           \
    _MM_SET_ROUNDING_MODE(tv_directions[d_]);                                \
    tv_fpcr_resync(t);                                                       \
    body;                                                                    \
  }                                                                          \
  _MM_SET_ROUNDING_MODE(_MM_ROUND_NEAREST);                                  \
  tv_fpcr_resync(t)

#endif
