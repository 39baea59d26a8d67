/* The bit-test family: bit b addresses word p[b / width] (quotient rounded
 * toward zero) and bit (b AND width - 1) within it, so offsets below
 * -(width - 1) reach words before p. One read and one write, not atomic. */
#include "tv_internal.h"

#define TV_BIT_TEST(suffix, word, utype, bits)                               \
  TROVEC_API unsigned char _bittest##suffix(word const *p, word b) {         \
    return (unsigned char)((utype)p[b / bits] >> (b & (bits - 1)) & 1);      \
  }                                                                          \
  TROVEC_API unsigned char _bittestandcomplement##suffix(word *p, word b) {  \
    utype bit = (utype)1 << (b & (bits - 1));                                \
    utype old = (utype)p[b / bits];                                          \
    p[b / bits] = (word)(old ^ bit);                                         \
    return (old & bit) != 0;                                                 \
  }                                                                          \
  TROVEC_API unsigned char _bittestandset##suffix(word *p, word b) {         \
    utype bit = (utype)1 << (b & (bits - 1));                                \
    utype old = (utype)p[b / bits];                                          \
    p[b / bits] = (word)(old | bit);                                         \
    return (old & bit) != 0;                                                 \
  }                                                                          \
  TROVEC_API unsigned char _bittestandreset##suffix(word *p, word b) {       \
    utype bit = (utype)1 << (b & (bits - 1));                                \
    utype old = (utype)p[b / bits];                                          \
    p[b / bits] = (word)(old & ~bit);                                        \
    return (old & bit) != 0;                                                 \
  }

TV_BIT_TEST(, int, uint32_t, 32)
TV_BIT_TEST(64, long long, uint64_t, 64)
