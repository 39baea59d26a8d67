/* Population, leading- and trailing-zero counts and bit scans. Zero inputs
 * give fixed values (the width, or 0) instead of being undefined. */
#include <arm_acle.h>

#include "tv_internal.h"

TROVEC_API int _popcnt32(int a) { return __builtin_popcount((unsigned)a); }
TROVEC_API int _popcnt64(long long a) { return __builtin_popcountll((unsigned long long)a); }
TROVEC_API int _mm_popcnt_u32(unsigned int a) { return __builtin_popcount(a); }
TROVEC_API long long _mm_popcnt_u64(unsigned long long a) { return __builtin_popcountll(a); }
TROVEC_API int _mm_countbits_32(unsigned int a) { return __builtin_popcount(a); }
TROVEC_API long long _mm_countbits_64(unsigned long long a) { return __builtin_popcountll(a); }

/* AArch64's CLZ gives the width for 0, which is what x86 defines. */
static inline unsigned clz32(unsigned a) {
  unsigned r;
  __asm__("clz %w0, %w1" : "=r"(r) : "r"(a));
  return r;
}
static inline unsigned long long clz64(unsigned long long a) {
  unsigned long long r;
  __asm__("clz %0, %1" : "=r"(r) : "r"(a));
  return r;
}
static inline unsigned ctz32(unsigned a) { return clz32(__rbit(a)); }
static inline unsigned long long ctz64(unsigned long long a) {
  return clz64(__rbitll(a));
}

TROVEC_API unsigned int _lzcnt_u32(unsigned int a) { return clz32(a); }
TROVEC_API unsigned long long _lzcnt_u64(unsigned long long a) { return clz64(a); }
TROVEC_API unsigned int _tzcnt_u32(unsigned int a) { return ctz32(a); }
TROVEC_API unsigned long long _tzcnt_u64(unsigned long long a) { return ctz64(a); }
TROVEC_API int _mm_tzcnt_32(unsigned int a) { return (int)ctz32(a); }
TROVEC_API long long _mm_tzcnt_64(unsigned long long a) { return (long long)ctz64(a); }

/* Zero bits of x counted upward from bit a until the first set bit. The
 * top a bits are filled with ones so the count stops at width - a. */
TROVEC_API int _mm_tzcnti_32(int a, unsigned int x) {
  if (a <= 0) return (int)ctz32(x);
  if (a >= 32) return 32;
  return (int)ctz32(x >> a | ~0u << (32 - a));
}
TROVEC_API long long _mm_tzcnti_64(long long a, unsigned long long x) {
  if (a <= 0) return (long long)ctz64(x);
  if (a >= 64) return 64;
  return (long long)ctz64(x >> a | ~0ull << (64 - a));
}

TROVEC_API int _bit_scan_forward(int a) { return a ? (int)ctz32((unsigned)a) : 0; }
TROVEC_API int _bit_scan_reverse(int a) { return a ? 31 - (int)clz32((unsigned)a) : 0; }

/* For a zero mask the index gets a fixed value so the caller never reads
 * an unset variable: 0 forward, the top bit's index in reverse. */
TROVEC_API unsigned char _BitScanForward(unsigned int *index, unsigned int mask) {
  *index = mask ? ctz32(mask) : 0;
  return mask != 0;
}
TROVEC_API unsigned char _BitScanReverse(unsigned int *index, unsigned int mask) {
  *index = 31 - (mask ? clz32(mask) : 0);
  return mask != 0;
}
TROVEC_API unsigned char _BitScanForward64(unsigned int *index, unsigned long long mask) {
  *index = mask ? (unsigned)ctz64(mask) : 0;
  return mask != 0;
}
TROVEC_API unsigned char _BitScanReverse64(unsigned int *index, unsigned long long mask) {
  *index = 63 - (mask ? (unsigned)clz64(mask) : 0);
  return mask != 0;
}
