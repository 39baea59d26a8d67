/* Parameter lists of the set functions: `set` takes the highest element
 * first, `setr` the lowest; both build the same lane-0-first list. */
#ifndef TV_SET_ARGS_H
#define TV_SET_ARGS_H

#include <stdint.h>
#include <string.h>

#include "tv_internal.h"

#define TV_SET_PARAMS2(T) T e1, T e0
#define TV_SETR_PARAMS2(T) T e0, T e1
#define TV_LANES2 e0, e1
#define TV_SET_PARAMS4(T) T e3, T e2, T e1, T e0
#define TV_SETR_PARAMS4(T) T e0, T e1, T e2, T e3
#define TV_LANES4 e0, e1, e2, e3
#define TV_SET_PARAMS8(T) T e7, T e6, T e5, T e4, T e3, T e2, T e1, T e0
#define TV_SETR_PARAMS8(T) T e0, T e1, T e2, T e3, T e4, T e5, T e6, T e7
#define TV_LANES8 e0, e1, e2, e3, e4, e5, e6, e7
#define TV_SET_PARAMS16(T) T e15, T e14, T e13, T e12, T e11, T e10, T e9, T e8, T e7, T e6, T e5, T e4, T e3, T e2, T e1, T e0
#define TV_SETR_PARAMS16(T) T e0, T e1, T e2, T e3, T e4, T e5, T e6, T e7, T e8, T e9, T e10, T e11, T e12, T e13, T e14, T e15
#define TV_LANES16 e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15
#define TV_SET_PARAMS32(T) T e31, T e30, T e29, T e28, T e27, T e26, T e25, T e24, T e23, T e22, T e21, T e20, T e19, T e18, T e17, T e16, T e15, T e14, T e13, T e12, T e11, T e10, T e9, T e8, T e7, T e6, T e5, T e4, T e3, T e2, T e1, T e0
#define TV_SETR_PARAMS32(T) T e0, T e1, T e2, T e3, T e4, T e5, T e6, T e7, T e8, T e9, T e10, T e11, T e12, T e13, T e14, T e15, T e16, T e17, T e18, T e19, T e20, T e21, T e22, T e23, T e24, T e25, T e26, T e27, T e28, T e29, T e30, T e31
#define TV_LANES32 e0, e1, e2, e3, e4, e5, e6, e7, e8, e9, e10, e11, e12, e13, e14, e15, e16, e17, e18, e19, e20, e21, e22, e23, e24, e25, e26, e27, e28, e29, e30, e31

/* One `set` (or `setr`) function: the elements, truncated to the lane type
 * (floating-point ones copied as bit patterns), in lane order. A 64- or
 * 128-bit result is assembled in its general registers (shifts and ORs);
 * gathering the lanes through an array would cost a stack round trip.
 * Wider results are memory anyway and take the array. */
static inline void tv_set_v64_(void *r, const uint64_t *half) {
  __trovec_v64 v;
  v.__whole = half[0];
  __builtin_memcpy(r, &v, sizeof v);
}
static inline void tv_set_v128_(void *r, const uint64_t *half) {
  __trovec_v128 v;
  v.__whole = (unsigned __int128)half[1] << 64 | half[0];
  __builtin_memcpy(r, &v, sizeof v);
}
#define TV_LANE_BITS(x)                                                      \
  ({                                                                         \
    __typeof__(x) tv_x_ = (x);                                               \
    uint64_t tv_bits_ = 0;                                                   \
    __builtin_memcpy(&tv_bits_, &tv_x_, sizeof tv_x_);                       \
    tv_bits_;                                                                \
  })
#define TV_SET_ONE(name, params, vtype, etype, lanetype, n)                  \
  TROVEC_API vtype name(params##n(etype)) {                                  \
    const lanetype lanes[n] = {TV_LANES##n};                                 \
    uint64_t half[sizeof(vtype) / 8] = {0};                                  \
    _Pragma("GCC unroll 32")                                                 \
    for (int i = 0; i < n; i++)                                              \
      half[i * sizeof(lanetype) / 8] |= TV_LANE_BITS(lanes[i])               \
                                        << (8 * sizeof(lanetype) * i % 64);  \
    vtype r;                                                                 \
    _Generic(r, __trovec_v64: tv_set_v64_(&r, half),                         \
             __trovec_v128: tv_set_v128_(&r, half),                          \
             default: memcpy(&r, lanes, sizeof r));                          \
    return r;                                                                \
  }

/* set and setr of one vector type. */
#define TV_SET_PAIR(set, setr, vtype, etype, lanetype, n)                    \
  TV_SET_ONE(set, TV_SET_PARAMS, vtype, etype, lanetype, n)                  \
  TV_SET_ONE(setr, TV_SETR_PARAMS, vtype, etype, lanetype, n)

#endif
