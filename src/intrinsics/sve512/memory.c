/* 512-bit whole-vector load and store, no alignment required.
 * SVE forms: both builds (and the relocatable trovec_avx512) export them. */
#include <arm_sve.h>

#include "tv_internal.h"

TV_HIDDEN __m512i _mm512_load_si512_sve(const void *p) {
  __m512i r;
  svbool_t half = svwhilelt_b8_u32(0, 32);
  /* Two 32-byte halves, so the same code serves both vector lengths. */
  svst1_u8(half, r.__u8, svld1_u8(half, p));
  svst1_u8(half, r.__u8 + 32, svld1_u8(half, (const uint8_t *)p + 32));
  return r;
}

/* Low 32 bytes first. */
TV_HIDDEN void _mm512_store_si512_sve(void *p, __m512i a) {
  svbool_t half = svwhilelt_b8_u32(0, 32);
  svst1_u8(half, p, svld1_u8(half, a.__u8));
  svst1_u8(half, (uint8_t *)p + 32, svld1_u8(half, a.__u8 + 32));
}

TROVEC_EXPORT_TWIN(_mm512_load_si512, _mm512_load_si512_sve)
TROVEC_EXPORT_TWIN(_mm512_store_si512, _mm512_store_si512_sve)
