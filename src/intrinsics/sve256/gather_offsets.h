/* Lane addresses of the 256-bit gathers and scatters.
 *
 * Lane i reaches base + index_i * scale, computed in 64-bit two's
 * complement and wrapping: a 32-bit index is sign-extended, a 64-bit one
 * used as it is, and scale is any int, sign-extended and multiplied in
 * (1, 2, 4 and 8 are x86's; 0, 3 or -4 simply scale by that value). The
 * products are the 64-bit offset lanes of one SVE gather or scatter of
 * four lanes; eight 32-bit indices make two such groups, lanes 0-3 and
 * lanes 4-7. Only active lanes of an SVE gather or scatter access memory,
 * so a lane outside the predicate may hold any index. */
#ifndef TV_GATHER_OFFSETS_H
#define TV_GATHER_OFFSETS_H

#include "tv_sve256.h"

/* The four 64-bit lanes of one group. */
#define TV_PG4 svptrue_pat_b64(SV_VL4)

/* Offsets of the four 32-bit indices at idx (sign-extended). */
static inline svint64_t tv_offsets_i32(const void *idx, int scale) {
  return svmul_n_s64_x(TV_PG4, svld1sw_s64(TV_PG4, (const int32_t *)idx), (int64_t)scale);
}

/* Offsets of the four 64-bit indices at idx. */
static inline svint64_t tv_offsets_i64(const void *idx, int scale) {
  return svmul_n_s64_x(TV_PG4, svld1_s64(TV_PG4, (const int64_t *)idx), (int64_t)scale);
}

/* Lanes of four 32-bit mask values at m whose sign bit is set (the AVX2
 * vector masks of 32-bit elements). */
static inline svbool_t tv_sign_lanes_32x4(const void *m) {
  return svcmplt_n_s64(TV_PG4, svld1sw_s64(TV_PG4, (const int32_t *)m), 0);
}

/* The same for four 64-bit mask values. */
static inline svbool_t tv_sign_lanes_64x4(const void *m) {
  return svcmplt_n_s64(TV_PG4, svld1_s64(TV_PG4, (const int64_t *)m), 0);
}

#endif
