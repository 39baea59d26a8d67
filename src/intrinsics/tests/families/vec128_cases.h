/* Case shapes shared by the 128-bit family test sources: each runs one
 * intrinsic over TV_ROUNDS random inputs of the given lane kind and emits
 * every result. `kind` is TV_EXACT, or TV_F32/TV_F64 where a NaN
 * matches any NaN with its quiet bit (tv_harness.h). */
#ifndef TV_VEC128_CASES_H
#define TV_VEC128_CASES_H

#include <immintrin.h>

#include "tv_harness.h"

/* Declares `var` of `type` filled with random lanes. */
#define TV_RAND(type, var, lanes) \
  type var;                       \
  TV_FILL(t, var, lanes)

/* A random 128-bit integer vector of the given lane kind. */
static inline __m128i tv_rand128(tv_ctx *t, enum tv_lanes lanes) {
  __m128i v;
  TV_FILL(t, v, lanes);
  return v;
}

/* Per-lane shift counts for lanes of w bits: within twice the width,
 * negative, or huge. */
static inline __m128i tv_lane_counts(tv_ctx *t, unsigned w) {
  unsigned char bytes[16];
  for (unsigned k = 0; k < 16; k += w / 8) {
    uint64_t x = tv_rand(t);
    uint64_t v = (x & 7) > 1 ? (x >> 8) % (2 * w + 2)
                 : (x & 7) == 1 ? (uint64_t)-(int64_t)((x >> 8) % 70)
                               : x >> 9;
    memcpy(bytes + k, &v, w / 8);
  }
  __m128i c;
  memcpy(&c, bytes, 16);
  return c;
}

/* Lanes of lane_bytes bytes holding 0, 0x01.. or 0x02.., so that equal
 * lanes (conflicts, intersections) are frequent. */
static inline __m128i tv_few_values(tv_ctx *t, unsigned lane_bytes) {
  unsigned char p[16];
  for (unsigned i = 0; i < 16; i += lane_bytes) {
    uint64_t v = tv_rand(t) % 3 * 0x0101010101010101ULL;
    memcpy(p + i, &v, lane_bytes);
  }
  __m128i r;
  memcpy(&r, p, 16);
  return r;
}

/* Random float or double lanes, each replaced with a chance of one half
 * by a value of `edges` (conversion limits and their neighbours, say). */
#define TV_EDGE_LANES(t, type, lanes, edges, n)                              \
  ({                                                                         \
    type v_[sizeof(__m128) / sizeof(type)];                                  \
    TV_FILL(t, v_, lanes);                                                   \
    for (unsigned k_ = 0; k_ < sizeof v_ / sizeof v_[0]; k_++)               \
      if (tv_rand(t) & 1) v_[k_] = (edges)[tv_rand(t) % (n)];                \
    __m128 r_;                                                               \
    memcpy(&r_, v_, 16);                                                     \
    r_;                                                                      \
  })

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

/* v's bytes as a value of `type` (of v's size). */
#define TV_AS(type, v)                                                       \
  ({                                                                         \
    __typeof__(v) tv_as_from_ = (v);                                         \
    type tv_as_;                                                             \
    _Static_assert(sizeof tv_as_ == sizeof tv_as_from_, "TV_AS size");      \
    memcpy(&tv_as_, &tv_as_from_, sizeof tv_as_);                            \
    tv_as_;                                                                  \
  })

#endif
