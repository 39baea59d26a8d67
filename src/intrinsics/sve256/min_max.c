/* 256-bit minimum and maximum. Integer lanes use the SVE minimum and
 * maximum of their width and sign. Floating-point lanes follow x86's
 * rule: min(a, b) is a where a < b and b otherwise, max(a, b) a where
 * a > b and b otherwise, so equal operands (+0 against -0 too) and any
 * NaN give b bit for bit, a signalling NaN unquietened. The comparisons
 * follow the caller's FPCR (flush-to-zero compares denormals as zero). */
#include "shapes256.h"

#define TV256_MIN_MAX_INT(sfx)                                               \
  TV256_BINARY(min, sfx, svmin_x(pg, va, vb))                                \
  TV256_BINARY(max, sfx, svmax_x(pg, va, vb))
#define TV256_MIN_MAX_FP(sfx)                                                \
  TV256_BINARY(min, sfx, svsel(svcmplt(pg, va, vb), va, vb))                 \
  TV256_BINARY(max, sfx, svsel(svcmpgt(pg, va, vb), va, vb))

#if !TV_BUILD_512
TV256_MIN_MAX_INT(epi8)
TV256_MIN_MAX_INT(epi16)
TV256_MIN_MAX_INT(epi32)
TV256_MIN_MAX_INT(epi64)
TV256_MIN_MAX_INT(epu8)
TV256_MIN_MAX_INT(epu16)
TV256_MIN_MAX_INT(epu32)
TV256_MIN_MAX_INT(epu64)
TV256_MIN_MAX_FP(ps)
TV256_MIN_MAX_FP(pd)
#endif
TV256_MIN_MAX_FP(ph)
