/* Rotates, byte swaps and big-endian loads and stores. */
#include "tv_internal.h"

/* The count is masked to the width, so any int, negative included, acts modulo the width: -1 on 32
   bits becomes 31. The complementary shift is masked too, so a count of 0 gives a >> 0 rather than
   a shift by the full width. For unsigned short the promoted a << n can exceed 16 bits, and the
   cast drops those bits. */
#define TV_ROTATE(left, right, type, bits)                                   \
  TROVEC_API type left(type a, int shift) {                                  \
    unsigned n = (unsigned)shift & (bits - 1);                               \
    return (type)(a << n | a >> ((bits - n) & (bits - 1)));                  \
  }                                                                          \
  TROVEC_API type right(type a, int shift) {                                 \
    unsigned n = (unsigned)shift & (bits - 1);                               \
    return (type)(a >> n | a << ((bits - n) & (bits - 1)));                  \
  }

TV_ROTATE(_rotl, _rotr, unsigned int, 32)
TV_ROTATE(_rotl64, _rotr64, unsigned long long, 64)
TV_ROTATE(_lrotl, _lrotr, unsigned long, 64)
TV_ROTATE(_rotwl, _rotwr, unsigned short, 16)

TROVEC_API int _bswap(int a) { return (int)__builtin_bswap32((uint32_t)a); }
TROVEC_API long long _bswap64(long long a) { return (long long)__builtin_bswap64((uint64_t)a); }

/* Exactly the value's bytes are read or written. */
TROVEC_API short _loadbe_i16(void const *p) {
  uint16_t v;
  /* memcpy lets p have any alignment; the swap then reverses the byte order. */
  memcpy(&v, p, 2);
  return (short)__builtin_bswap16(v);
}
TROVEC_API int _loadbe_i32(void const *p) {
  uint32_t v;
  memcpy(&v, p, 4);
  return (int)__builtin_bswap32(v);
}
TROVEC_API long long _loadbe_i64(void const *p) {
  uint64_t v;
  memcpy(&v, p, 8);
  return (long long)__builtin_bswap64(v);
}
TROVEC_API void _storebe_i16(void *p, short v) {
  uint16_t b = __builtin_bswap16((uint16_t)v);
  memcpy(p, &b, 2);
}
TROVEC_API void _storebe_i32(void *p, int v) {
  uint32_t b = __builtin_bswap32((uint32_t)v);
  memcpy(p, &b, 4);
}
TROVEC_API void _storebe_i64(void *p, long long v) {
  /* Two 32-bit big-endian stores, high half at p and low half at p + 4, give the full 64-bit
     big-endian order: 0x0102030405060708 writes bytes 01 through 08 in that order. */
  _storebe_i32(p, (int)((uint64_t)v >> 32));
  _storebe_i32((char *)p + 4, (int)v);
}
