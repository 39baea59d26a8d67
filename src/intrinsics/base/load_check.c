/* Each library runs only at the SVE vector length it is built for: its
 * 256-bit code works whole 32-byte registers, stores predicate registers
 * as 32-bit masks and addresses stack slots in vector lengths, so at any
 * other length it would compute garbage or overrun the stack. It refuses
 * to load instead: one line on standard error, then abort. */
#include <stdlib.h>
#include <sys/auxv.h>
#include <unistd.h>

#include "tv_internal.h"

#ifndef HWCAP_SVE
#define HWCAP_SVE (1UL << 22)
#endif

#if TV_BUILD_512
#define TV_LIB_NAME "libtrovec512"
#define TV_LIB_BITS 512u
#else
#define TV_LIB_NAME "libtrovec"
#define TV_LIB_BITS 256u
#endif

static char *put_text(char *p, const char *s) {
  while (*s) *p++ = *s++;
  return p;
}
static char *put_uint(char *p, unsigned v) {
  char digits[12];
  int n = 0;
  do digits[n++] = (char)('0' + v % 10); while ((v /= 10) != 0);
  while (n) *p++ = digits[--n];
  return p;
}

/* The length the processor runs at (the build's fixed length would fold
 * svcntb() to a constant). */
static unsigned vector_bits(void) {
  if (!(getauxval(AT_HWCAP) & HWCAP_SVE)) return 0;
  uint64_t bytes;
  __asm__ volatile("rdvl %0, #1" : "=r"(bytes));
  return (unsigned)bytes * 8u;
}

__attribute__((constructor)) static void tv_check_vector_length(void) {
  unsigned found = vector_bits();
  if (found == TV_LIB_BITS) return;
  char line[160];
  char *p = put_text(line, TV_LIB_NAME ": built for " );
  p = put_uint(p, TV_LIB_BITS);
  p = put_text(p, "-bit SVE vectors, but this processor's are ");
  if (found) {
    p = put_uint(p, found);
    p = put_text(p, "-bit\n");
  } else {
    p = put_text(p, "absent (no SVE)\n");
  }
  (void)!write(2, line, (size_t)(p - line));
  abort();
}
