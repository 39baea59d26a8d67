/* Prefetch, cache-line flushes, delays and the spin-wait hint. */
#include <unistd.h>

#include "tv_internal.h"

/* Hints 1 to 3 prefetch for load into cache level 1 to 3 and keep the
 * line; everything else (0 included) does nothing. */
/* The prefetch operation is part of the instruction, so the hint picks
 * one of them through a table (no compare chain). */
TROVEC_API void _mm_prefetch(void const *p, int hint) {
  static const void *const to[4] = {&&none, &&l1, &&l2, &&l3};
  goto *to[(unsigned)hint <= 3 ? (unsigned)hint : 0];
l1:
  __asm__ volatile("prfm pldl1keep, [%0]" : : "r"(p));
  return;
l2:
  __asm__ volatile("prfm pldl2keep, [%0]" : : "r"(p));
  return;
l3:
  __asm__ volatile("prfm pldl3keep, [%0]" : : "r"(p));
none:
  return;
}

/* Clean and invalidate the line to the point of coherency. */
static inline void flush_line(void const *p) {
  __asm__ volatile("dc civac, %0" : : "r"(p) : "memory");
}
TROVEC_API void _mm_clflush(void const *p) { flush_line(p); }
TROVEC_API void _mm_clflushopt(void *p) { flush_line(p); }
TROVEC_API void _mm_clwb(void *p) { flush_line(p); }

/* A fixed, short busy wait: one no-op, then 14 rounds of 10. */
TROVEC_API void _mm_pause(void) {
  __asm__ volatile("nop");
  for (int i = 0; i < 14; i++)
    __asm__ volatile("nop\n nop\n nop\n nop\n nop\n nop\n nop\n nop\n nop\n nop");
}

TROVEC_API void _mm_delay_32(unsigned int n) { usleep(n); }
/* The 64-bit count is cut to 32 bits. */
TROVEC_API void _mm_delay_64(unsigned long long n) { usleep((unsigned int)n); }
