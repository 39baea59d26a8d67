/* Inputs of the 512-bit data-movement families: masks for every lane count
 * (none, all, first and last lane, lanes on both sides of the half and of
 * each 128-bit block, one half only, bits above the lane count only, then
 * random), index vectors whose unused high bits are random, and a digest
 * for immediate sweeps. */
#ifndef TV_MOVE512_CASES_H
#define TV_MOVE512_CASES_H

#include "lanes256_cases.h"

#define TV_MOVE512_ROUNDS 16

/* The mask of round i for a form with n lanes (8 to 64). */
static inline uint64_t tv_mask512_move_case(tv_ctx *t, int i, int n) {
  uint64_t lanes = n >= 64 ? ~0ull : (1ull << n) - 1, half = n / 2;
  switch (i) {
    case 0: return 0;
    case 1: return ~0ull;
    case 2: return 1;
    case 3: return 1ull << (n - 1);
    case 4: return 3ull << (half - 1);                    /* both sides of the half */
    case 5: return lanes & ~((1ull << half) - 1);         /* high half only */
    case 6: return (1ull << half) - 1;                    /* low half only */
    case 7: return ~lanes;                                /* only bits above the lanes */
    case 8: return 0x8001800180018001ull & lanes;         /* block edges */
    default: return tv_rand(t);
  }
}
#define TV_MOVE512_LOOP(n, ...)                                              \
  for (int i_ = 0; i_ < TV_MOVE512_ROUNDS; i_++) {                           \
    uint64_t k = tv_mask512_move_case(t, i_, n);                             \
    __VA_ARGS__                                                              \
  }

#endif
