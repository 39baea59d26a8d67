/* roundscale and reduce of one SVE vector under pg, shared by the
 * 256-bit and 512-bit forms (the rules: sve256/fp_round_scale.c):
 * roundscale_<sfx>(pg, a, imm) and reduce_<sfx>(pg, a, imm). Needs
 * shapes256.h's suffix tables. */
#ifndef TV_ROUND_SCALE_KERNELS_H
#define TV_ROUND_SCALE_KERNELS_H

#include "tv_fp_round.h"

/* v rounded to integral by selector s (bits 0-2). */
#define TV256_RINT(v, s)                                                     \
  ({                                                                         \
    __typeof__(v) rint_;                                                     \
    switch ((unsigned)(s) & 7) {                                             \
      case 0: rint_ = svrintn_x(pg, v); break;                               \
      case 1: rint_ = svrintm_x(pg, v); break;                               \
      case 2: rint_ = svrintp_x(pg, v); break;                               \
      case 3: rint_ = svrintz_x(pg, v); break;                               \
      default: rint_ = svrinti_x(pg, v); break;                              \
    }                                                                        \
    rint_;                                                                   \
  })

/* Magnitude 2^(p-1-M) as lane bits: biased exponent bias + p - 1 - M. */
#define TV256_WHOLE_ps(m) (((uint32_t)(127 + 23) - (m)) << 23)
/* Same rule for doubles: m = 4 gives biased exponent 1071, magnitude 2^48, and a double that large
   already has at most 4 fraction bits set, so roundscale keeps it unchanged. */
#define TV256_WHOLE_pd(m) (((uint64_t)(1023 + 52) - (m)) << 52)
/* For halves, m up to 15 leaves the biased exponent at 10 or above, so the truncation to 16 bits
   never drops set bits. */
#define TV256_WHOLE_ph(m) ((uint16_t)((15u + 10u - (m)) << 10))
/* All-ones exponent with a zero fraction: reduce compares |va| against these so infinite lanes
   return zero rather than the NaN from inf - inf. */
#define TV256_INF_ps 0x7F800000u
#define TV256_INF_pd 0x7FF0000000000000ull
#define TV256_INF_ph ((uint16_t)0x7C00)

/* TV256_RINT reads pg from the enclosing scope, so the kernels' predicate parameter must keep that
   name. Example for roundscale_ps with m = 1 and va = 2.75: t = 5.5, nearest-even rounding gives
   6, u = 3.0; reduce then returns 2.75 - 3.0 = -0.25, subtracted under the FPCR bits derived from
   imm. */
#define TV256_ROUND_SCALE_KERNELS(sfx)                                               \
  static inline TV256_V(sfx) roundscale_##sfx(svbool_t pg, TV256_V(sfx) va, int imm) { \
    unsigned m = (unsigned)imm >> 4 & 15;                                    \
    TV256_V(sfx) whole = TV256_ASF_##sfx(TV256_DUPU_##sfx(TV256_WHOLE_##sfx(m))); \
    TV256_V(sfx) t = svscale_x(pg, va, (TV256_SI_##sfx)m);                   \
    TV256_V(sfx) u = svscale_x(pg, TV256_RINT(t, imm), -(TV256_SI_##sfx)m);  \
    return svsel(svacge(pg, va, whole), va, u);                              \
  }                                                                          \
  static inline TV256_V(sfx) reduce_##sfx(svbool_t pg, TV256_V(sfx) va, int imm) { \
    TV256_V(sfx) u = roundscale_##sfx(pg, va, imm);                          \
    TV256_V(sfx) d = TV_UNDER_FPCR(tv_fpcr_low_bits(tv_saved_, imm), TV256_V(sfx), \
                                   svsub_x(pg, va, u), va, u);               \
    svbool_t inf = svcmpeq(pg, svabs_x(pg, va), TV256_ASF_##sfx(TV256_DUPU_##sfx(TV256_INF_##sfx))); \
    return svsel(inf, TV256_ZERO(sfx), d);                                   \
  }

#endif
