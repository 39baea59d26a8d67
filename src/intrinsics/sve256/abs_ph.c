/* Half-precision absolute value: bit 15 cleared, nothing else changes (a
 * signalling NaN stays signalling, -0 becomes +0). Exists only as SVE, so
 * both libraries export it. */
#include "tv_sve256.h"

TV_SVE256(__m256h, _mm256_abs_ph, (__m256h a)) {
  return TV_VALUE(__m256h, u16, svand_n_u16_x(TV_PG(u16), TV_LD(u16, &a), 0x7FFF));
}
