/* Bit deposit and extract, computed bit-serially (AArch64 has no single
 * instruction for either without SVE2's BDEP/BEXT, which the 256-bit build
 * lacks). */
#include "tv_internal.h"

/* _pdep spreads the low bits of a, in order, onto the set positions of mask. _pext gathers the
   bits of a at mask's set positions into the low end. Both walk every bit position whatever the
   mask holds. For a 32-bit a = 0b101 and mask = 0b11010, deposit puts 1, 0, 1 at bits 1, 3, 4,
   giving 0b10010; extracting 0b10010 with that mask gives 0b101 back. */
#define TV_DEPOSIT_EXTRACT(bits, type)                                       \
  TROVEC_API type _pdep_u##bits(type a, type mask) {                         \
    type r = 0;                                                              \
    for (unsigned i = 0; i < bits; i++) {                                    \
      if (mask >> i & 1) {                                                   \
        r |= (type)(a & 1) << i;                                             \
        a >>= 1;                                                             \
      }                                                                      \
    }                                                                        \
    return r;                                                                \
  }                                                                          \
  TROVEC_API type _pext_u##bits(type a, type mask) {                         \
    type r = 0;                                                              \
    unsigned next = 0;                                                       \
    for (unsigned i = 0; i < bits; i++)                                      \
      if (mask >> i & 1) r |= (type)(a >> i & 1) << next++;                  \
    return r;                                                                \
  }

/* Instantiated for the 32-bit and 64-bit unsigned types. */
TV_DEPOSIT_EXTRACT(32, unsigned int)
TV_DEPOSIT_EXTRACT(64, unsigned long long)
