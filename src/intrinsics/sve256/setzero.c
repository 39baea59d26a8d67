/* 256-bit zero values: 32 zero bytes in the caller's result buffer.
 * libtrovec exports these SVE forms; libtrovec512 exports the NEON
 * twins (neon256/set_broadcast.c). */
#include <arm_sve.h>

#include "tv_internal.h"

/* Both builds store exactly 32 bytes, whatever the vector length. */
static inline void store_zero32(void *result) {
  svst1_u8(svwhilelt_b8_u32(0, 32), result, svdup_n_u8(0));
}

TV_HIDDEN __m256i _mm256_setzero_si256_sve(void) {
  __m256i r;
  store_zero32(&r);
  return r;
}

TV_HIDDEN __m256 _mm256_setzero_ps_sve(void) {
  __m256 r;
  store_zero32(&r);
  return r;
}

#if !TV_BUILD_512
TROVEC_EXPORT_TWIN(_mm256_setzero_si256, _mm256_setzero_si256_sve)
TROVEC_EXPORT_TWIN(_mm256_setzero_ps, _mm256_setzero_ps_sve)
#endif
