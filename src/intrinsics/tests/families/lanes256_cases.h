/* Inputs of the 256-bit shift and permute families: masks for every lane
 * count (the edge masks, then random ones), per-lane shift counts and
 * count vectors whose low 64 bits may be anything. */
#ifndef TV_LANES256_CASES_H
#define TV_LANES256_CASES_H

#include "vec128_cases.h"

/* The mask of round i for a form with n lanes (n up to 32): none, all,
 * first and last lane, a sparse pattern, only bits above the lane count,
 * exactly the lanes, then random. */
static inline uint32_t tv_mask256_case(tv_ctx *t, int i, int n) {
  uint32_t lanes = n >= 32 ? 0xFFFFFFFFu : (1u << n) - 1;
  switch (i) {
    case 0: return 0;
    case 1: return 0xFFFFFFFFu;
    case 2: return 1;
    case 3: return 1u << (n - 1);
    case 4: return 0x80010001u;
    case 5: return ~lanes;
    case 6: return lanes;
    default: return (uint32_t)tv_rand(t);
  }
}

/* Per-lane counts for lanes of w bits: within twice the width, negative,
 * or huge. */
static inline __m256i tv_lane_counts256(tv_ctx *t, unsigned w) {
  __m128i lo = tv_lane_counts(t, w), hi = tv_lane_counts(t, w);
  __m256i c;
  memcpy(&c, &lo, 16);
  memcpy((char *)&c + 16, &hi, 16);
  return c;
}

/* A count vector: random high 64 bits; low 64 bits below twice the width,
 * exactly a power of two from 2^5 to 2^63, or any value. */
static inline __m128i tv_count_vector(tv_ctx *t, unsigned w) {
  uint64_t x = tv_rand(t), n;
  switch (x & 3) {
    case 0: case 1: n = (x >> 8) % (2 * w + 2); break;
    case 2: n = 1ull << (5 + (x >> 8) % 59); break;
    default: n = tv_rand(t); break;
  }
  uint64_t v[2] = {n, tv_rand(t)};
  __m128i c;
  memcpy(&c, v, 16);
  return c;
}

/* A 64-bit digest (FNV-1a) of n result bytes: for sweeps whose results
 * would make the vector file too large, the same on both sides. */
static inline uint64_t tv_digest(uint64_t h, const void *p, size_t n) {
  const unsigned char *b = (const unsigned char *)p;
  for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 0x100000001B3ULL;
  return h;
}
#define TV_DIGEST_SEED 0xCBF29CE484222325ULL

#endif
