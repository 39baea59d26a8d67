/* 256-bit round to integral: one SVE round instruction chosen by the
 * rounding argument. Bits 0-1 of 0 to 3 and 8 to 11 name the direction
 * (bit 3 only suppresses x86's precision exception); every other value
 * rounds in the caller's current direction. FPCR is never written.
 *
 * libtrovec512 exports the NEON twins (neon256/fp_arith.c). */
#include <arm_sve.h>

#include "tv_internal.h"

#define TV_ROUND256(name, type, bits, ftype)                                 \
  TV_HIDDEN type name##_sve(type a, int rounding) {                          \
    svbool_t pg = svwhilelt_b##bits##_u32(0, 256 / bits);                    \
    svfloat##bits##_t v = svld1_f##bits(pg, (const ftype *)&a);              \
    switch ((unsigned)rounding) {                                            \
      case 0: case 8: v = svrintn_f##bits##_x(pg, v); break;                 \
      case 1: case 9: v = svrintm_f##bits##_x(pg, v); break;                 \
      case 2: case 10: v = svrintp_f##bits##_x(pg, v); break;                \
      case 3: case 11: v = svrintz_f##bits##_x(pg, v); break;                \
      default: v = svrinti_f##bits##_x(pg, v); break;                        \
    }                                                                        \
    type r;                                                                  \
    svst1_f##bits(pg, (ftype *)&r, v);                                       \
    return r;                                                                \
  }                                                                          \
  TROVEC_EXPORT_TWIN(name, name##_sve)

#if !TV_BUILD_512
TV_ROUND256(_mm256_round_ps, __m256, 32, float)
TV_ROUND256(_mm256_round_pd, __m256d, 64, double)
#endif
