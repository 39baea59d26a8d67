/* The load-time vector-length check the libraries and the relocatable
 * trovec_avx512 share. Their 256-bit code works whole 32-byte registers,
 * stores predicate registers as 32-bit masks and addresses stack slots in
 * vector lengths, so at any other length it would compute garbage or
 * overrun the stack. Each refuses to start instead: one line on standard
 * error, then abort. Include from one file per library or object and call
 * tv_refuse_other_length from a constructor. */
#ifndef TV_LOAD_CHECK_H
#define TV_LOAD_CHECK_H

#include <stdint.h>
#include <stdlib.h>
#include <sys/auxv.h>
#include <unistd.h>

#ifndef HWCAP_SVE
#define HWCAP_SVE (1UL << 22)
#endif

static char *tv_put_text(char *p, const char *s) {
  while (*s) *p++ = *s++;
  return p;
}
static char *tv_put_uint(char *p, unsigned v) {
  char digits[12];
  int n = 0;
  do digits[n++] = (char)('0' + v % 10); while ((v /= 10) != 0);
  while (n) *p++ = digits[--n];
  return p;
}

/* The length the processor runs at (the build's fixed length would fold
 * svcntb() to a constant). */
static unsigned tv_vector_bits(void) {
  if (!(getauxval(AT_HWCAP) & HWCAP_SVE)) return 0;
  uint64_t bytes;
  __asm__ volatile("rdvl %0, #1" : "=r"(bytes));
  return (unsigned)bytes * 8u;
}

/* "<name>: built for <bits>-bit SVE vectors, but this processor's are
 * <found>-bit" (or "absent (no SVE)"), then abort. */
static void tv_refuse_other_length(const char *name, unsigned bits) {
  unsigned found = tv_vector_bits();
  if (found == bits) return;
  char line[160];
  char *p = tv_put_text(line, name);
  p = tv_put_text(p, ": built for ");
  p = tv_put_uint(p, bits);
  p = tv_put_text(p, "-bit SVE vectors, but this processor's are ");
  if (found) {
    p = tv_put_uint(p, found);
    p = tv_put_text(p, "-bit\n");
  } else {
    p = tv_put_text(p, "absent (no SVE)\n");
  }
  (void)!write(2, line, (size_t)(p - line));
  abort();
}

#endif
