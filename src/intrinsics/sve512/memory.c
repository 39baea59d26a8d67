/* 512-bit whole-vector load and store, no alignment required. */
#include <arm_sve.h>

#include "tv_internal.h"

TROVEC_API __m512i _mm512_load_si512(const void *p) {
  __m512i r;
  svbool_t half = svwhilelt_b8_u32(0, 32);
  /* Two 32-byte halves, so the same code serves both vector lengths. */
  svst1_u8(half, r.__u8, svld1_u8(half, p));
  svst1_u8(half, r.__u8 + 32, svld1_u8(half, (const uint8_t *)p + 32));
  return r;
}

TROVEC_API void _mm512_store_si512(void *p, __m512i a) {
  svbool_t half = svwhilelt_b8_u32(0, 32);
  svst1_u8(half, p, svld1_u8(half, a.__u8));
  svst1_u8(half, (uint8_t *)p + 32, svld1_u8(half, a.__u8 + 32));
}
