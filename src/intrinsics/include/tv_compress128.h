/* Lane-by-lane expand and compress of 128-bit vectors (the expand loop
 * also serves the wider expands).
 *
 * Lanes are eb bytes, n of them; only bits below n of k count. Compress
 * packs the selected lanes of a, in increasing order, from lane 0 up;
 * expand puts consecutive elements, from element 0 up, into the selected
 * lanes. The memory forms touch exactly the popcount(k) elements they
 * move, each with one access of its size, and nothing when k selects no
 * lane. Every element moves bit for bit. Callers pass constant eb and n. */
#ifndef TV_COMPRESS128_H
#define TV_COMPRESS128_H

#include <string.h>

#include "tv_internal.h"

/* Lanes from popcount(k) up keep r's lanes at those positions. */
static inline __m128i tv_compress(__m128i r, unsigned k, __m128i a, int eb, int n) {
  for (int i = 0, j = 0; i < n; i++)
    if (k >> i & 1) memcpy(&r.__u8[j++ * eb], &a.__u8[i * eb], (size_t)eb);
  return r;
}
/* The selected ones of the n lanes at `lanes`, packed to p: exactly
 * popcount(k) elements written. k may have up to 64 lane bits: the
 * compressing stores and register compresses of every width run this one
 * loop. */
static inline void tv_compress_lanes(void *p, uint64_t k, const unsigned char *lanes, int eb,
                                     int n) {
  unsigned char *to = (unsigned char *)p;
  for (int i = 0; i < n; i++)
    if (k >> i & 1) {
      memcpy(to, lanes + i * eb, (size_t)eb);
      to += eb;
    }
}
static inline void tv_compress_store(void *p, unsigned k, __m128i a, int eb, int n) {
  tv_compress_lanes(p, k, a.__u8, eb, n);
}
/* Element j of `from` (a vector's bytes or the caller's memory) to the
 * j-th selected lane of the n lanes at `lanes`; unselected lanes are left
 * as they are. k may have up to 64 lane bits: the expands of every width
 * run this one loop. */
static inline void tv_expand_lanes(unsigned char *lanes, uint64_t k, const void *from, int eb,
                                   int n) {
  const unsigned char *src = (const unsigned char *)from;
  for (int i = 0; i < n && k >> i; i++)
    if (k >> i & 1) {
      memcpy(lanes + i * eb, src, (size_t)eb);
      src += eb;
    }
}
static inline __m128i tv_expand(__m128i r, unsigned k, const void *from, int eb, int n) {
  tv_expand_lanes(r.__u8, k, from, eb, n);
  return r;
}

#endif
