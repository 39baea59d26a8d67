/* 256-bit minimum and maximum (the rule: min_max_ops.h). */
#include "shapes256.h"
#include "min_max_ops.h"

/* Each suffix expands to a min and a max form through TV256_BINARY, using the SVE minimum and
   maximum of that lane width and sign. */
#define TV256_MIN_MAX_INT(sfx) TV_MIN_MAX_INT_OPS(TV256_BINARY, sfx)
/* Picks a only where the comparison holds, so ties and any NaN return b. */
#define TV256_MIN_MAX_FP(sfx) TV_MIN_MAX_FP_OPS(TV256_BINARY, sfx)

#if !TV_BUILD_512
/* Only builds without TV_BUILD_512 define these, while the ph forms after the #endif are built in
   every configuration. */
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
