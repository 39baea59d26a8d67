/* Lane addresses and single-lane moves of the 512-bit NEON gathers,
 * scatters and their converting and prefetching forms.
 *
 * Lane i lives at base + index_i x scale, in 64-bit two's-complement
 * arithmetic: a 32-bit index is sign-extended, the scale is a signed
 * 32-bit multiplier of any value (not only 1, 2, 4 or 8). Lanes move one
 * at a time, in ascending order, and only selected lanes touch memory, so
 * an unselected lane may point anywhere; where scatter addresses
 * coincide, the highest lane's element is left. Element sizes are
 * constants at every call, so each access is one load or store. */
#ifndef TV_NEON512_GATHER_SCATTER_H
#define TV_NEON512_GATHER_SCATTER_H

#include <string.h>

#include "tv_internal.h"

static inline char *tv_lane_addr(const void *base, int64_t index, int scale) {
  return (char *)base + (int64_t)((uint64_t)index * (uint64_t)(int64_t)scale);
}
/* Index i of 32-bit (i32) or 64-bit (i64) indices, one of them NULL. */
static inline int64_t tv_lane_index(const int32_t *i32, const int64_t *i64, int i) {
  return i32 ? (int64_t)i32[i] : i64[i];
}

/* Lanes 0 .. n-1 of `out` (eb bytes each) whose bit of k is set, read at
 * their addresses; the others are left as they are. */
static inline void tv_gather_lanes(void *out, uint64_t k, const int32_t *i32, const int64_t *i64,
                                   const void *base, int scale, int eb, int n) {
  for (int i = 0; i < n; i++)
    if (k >> i & 1) memcpy((char *)out + i * eb, tv_lane_addr(base, tv_lane_index(i32, i64, i), scale), (size_t)eb);
}
/* Lanes 0 .. n-1 of `elems` whose bit of k is set, written in lane order. */
static inline void tv_scatter_lanes(void *base, uint64_t k, const int32_t *i32, const int64_t *i64,
                                    const void *elems, int scale, int eb, int n) {
  for (int i = 0; i < n; i++)
    if (k >> i & 1) memcpy(tv_lane_addr(base, tv_lane_index(i32, i64, i), scale), (const char *)elems + i * eb, (size_t)eb);
}

#endif
