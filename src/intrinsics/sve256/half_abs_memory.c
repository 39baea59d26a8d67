/* Half-precision absolute value (bit 15 cleared, nothing else changes: a
 * signalling NaN stays signalling, -0 becomes +0), loads and stores.
 * These exist only as SVE, so both libraries export them. */
#include "tv_sve256.h"

TV_SVE256(__m256h, _mm256_abs_ph, (__m256h a)) {
  return TV_VALUE(__m256h, u16, svand_n_u16_x(TV_PG(u16), TV_LD(u16, &a), 0x7FFF));
}

/* Half-precision loads and stores: the 32 bytes moved unchanged. */
TV_SVE256(__m256h, _mm256_load_ph, (void const *p)) { return TV_VALUE(__m256h, u16, TV_LD(u16, p)); }
TV_SVE256(__m256h, _mm256_loadu_ph, (void const *p)) { return TV_VALUE(__m256h, u16, TV_LD(u16, p)); }
TV_SVE256(void, _mm256_store_ph, (void *p, __m256h a)) { TV_ST(u16, p, TV_LD(u16, &a)); }
TV_SVE256(void, _mm256_storeu_ph, (void *p, __m256h a)) { TV_ST(u16, p, TV_LD(u16, &a)); }
