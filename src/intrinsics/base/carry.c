/* Add with carry, subtract with borrow and the wide multiply. */
#include "tv_internal.h"

TROVEC_API unsigned char _addcarry_u32(unsigned char c, unsigned int a, unsigned int b, unsigned int *out) {
  /* The 64-bit sum is at most 2 * (2^32 - 1) + 1, so nothing is lost and bit 32 is the carry: a =
     0xFFFFFFFF, b = 0, c = 1 gives sum 0x100000000, *out 0 and carry 1. */
  uint64_t sum = (uint64_t)a + b + (c != 0);
  *out = (unsigned int)sum;
  return (unsigned char)(sum >> 32);
}
TROVEC_API unsigned char _addcarry_u64(unsigned char c, unsigned long long a, unsigned long long b, unsigned long long *out) {
  /* The incoming carry is added to a first: a = all ones with a carry in
   * gives *out = b and a carry out. */
  unsigned long long t = a + (c != 0);
  /* t wraps below a only when a is all ones and the carry in is set. */
  unsigned char carry = t < a;
  *out = t + b;
  /* At most one of the two carries can be set, because a wrapped t is 0 and 0 + b cannot wrap; a =
     1, b = all ones, c = 0 gives *out 0, which is below b, so the carry is 1. */
  return carry | (*out < b);
}
TROVEC_API unsigned char _addcarryx_u32(unsigned char c, unsigned int a, unsigned int b, unsigned int *out) {
  return _addcarry_u32(c, a, b, out);
}
TROVEC_API unsigned char _addcarryx_u64(unsigned char c, unsigned long long a, unsigned long long b, unsigned long long *out) {
  return _addcarry_u64(c, a, b, out);
}
TROVEC_API unsigned char _subborrow_u32(unsigned char c, unsigned int a, unsigned int b, unsigned int *out) {
  /* Adding the borrow in 64 bits keeps b = 0xFFFFFFFF with c = 1 from wrapping to 0, so a = 5, b =
     5, c = 1 gives subtrahend 6 > 5, a borrow of 1 and *out 0xFFFFFFFF. */
  uint64_t subtrahend = (uint64_t)b + (c != 0);
  *out = (unsigned int)(a - subtrahend);
  return subtrahend > a;
}
TROVEC_API unsigned char _subborrow_u64(unsigned char c, unsigned long long a, unsigned long long b, unsigned long long *out) {
  unsigned __int128 subtrahend = (unsigned __int128)b + (c != 0);
  *out = a - (unsigned long long)subtrahend;
  return subtrahend > a;
}
TROVEC_API unsigned int _mulx_u32(unsigned int a, unsigned int b, unsigned int *hi) {
  uint64_t p = (uint64_t)a * b;
  *hi = (unsigned int)(p >> 32);
  return (unsigned int)p;
}
TROVEC_API unsigned long long _mulx_u64(unsigned long long a, unsigned long long b, unsigned long long *hi) {
  unsigned __int128 p = (unsigned __int128)a * b;
  *hi = (unsigned long long)(p >> 64);
  return (unsigned long long)p;
}
