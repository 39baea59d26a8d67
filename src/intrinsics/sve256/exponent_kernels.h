/* getexp and getmant lane kernels shared by the 256-bit and 512-bit
 * forms (the rules: sve256/fp_exponent.c). */
#ifndef TV_EXPONENT_KERNELS_H
#define TV_EXPONENT_KERNELS_H

#include <math.h>
#include <stdint.h>

#include "tv_fp_round.h"

/* Lane-wise getexp of n lanes under rounding toward -infinity; lanes
 * whose bit in `only` is clear are left as they are in r. */
#define TV256_GETEXP_LANES(sfx, ctype, n)                                    \
  static inline void getexp_lanes_##sfx(const ctype *a, ctype *r, unsigned only) { \
    uint64_t saved = tv_fpcr_read();                                         \
    uint64_t down = tv_fpcr_down(saved);                                     \
    if (down != saved) tv_fpcr_write(down);                                  \
    for (int i = 0; i < n; i++)                                              \
      if (only >> i & 1) {                                                   \
        ctype e = (ctype)log2(fabs((double)a[i]));                           \
        TV_FP_PIN(e);                                                        \
        r[i] = e;                                                            \
      }                                                                      \
    if (down != saved) tv_fpcr_write(saved);                                 \
  }

/* getmant of one lane of w bits with f fraction bits and exponent bias. */
#define TV256_GETMANT_LANE(w, f, bias)                                       \
  static inline uint##w##_t getmant_##w(uint##w##_t x, int interv, int sc) { \
    const uint##w##_t sign_bit = (uint##w##_t)1 << (w - 1);                  \
    const uint##w##_t frac_mask = ((uint##w##_t)1 << f) - 1;                 \
    const uint##w##_t inf = (uint##w##_t)(sign_bit - 1) & ~frac_mask;       \
    const uint##w##_t one = (uint##w##_t)bias << f;                          \
    const uint##w##_t indefinite = sign_bit | inf | (uint##w##_t)1 << (f - 1); \
    uint##w##_t sign = x & sign_bit, mag = x & ~sign_bit;                    \
    if (mag > inf) return x | (uint##w##_t)1 << (f - 1);                     \
    if (mag == 0) return sign && sc != 1 ? (uint##w##_t)(one | sign_bit) : one; \
    if (sign && sc == 2) return indefinite;                                  \
    if (mag == inf) return sign && sc != 1 ? (uint##w##_t)(one | sign_bit) : one; \
    uint##w##_t frac = mag & frac_mask;                                      \
    uint##w##_t exp = mag >> f;                                              \
    if (exp == 0) {                                                          \
      int k = __builtin_clzll((unsigned long long)frac) - (64 - f);          \
      frac = (uint##w##_t)(frac << (k + 1)) & frac_mask;                     \
      exp = (uint##w##_t)(bias - 1 - k);                                     \
    }                                                                        \
    switch (interv) {                                                        \
      case 0: exp = bias; break;                                             \
      case 1: exp = exp & 1 ? bias : bias - 1; break;                        \
      case 2: exp = bias - 1; break;                                         \
      case 3: exp = frac >> (f - 1) ? bias - 1 : bias; break;                \
      default: break;                                                        \
    }                                                                        \
    return (uint##w##_t)((sc == 1 ? 0 : sign) | exp << f | frac);           \
  }
/* For halves the constants come to sign 0x8000, fraction mask 0x03FF, infinity 0x7C00, one 0x3C00
   and indefinite 0xFE00. The tests run in order: NaN, returned with its quiet bit 0x0200 set;
   zero; negative under sc 2; infinity. So a NaN stays a NaN even under sc 2. A denormal's k comes
   from the 64-bit count less 64 - f. For example, fraction 0x0100 gives 55 - 54 = 1, so the
   fraction shifts left by 2 and masks to 0, and the field becomes 15 - 1 - 1 = 13. The fraction is
   nonzero there, because a zero magnitude has already returned. */
TV256_GETMANT_LANE(16, 10, 15)
TV256_GETMANT_LANE(32, 23, 127)
TV256_GETMANT_LANE(64, 52, 1023)

#endif
