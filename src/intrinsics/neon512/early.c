/* The zero 512-bit value and the merge-masked expand-loads, on NEON and
 * scalar code; both builds export them. The zero-masked 512-bit forms start
 * from _mm512_setzero_si512, and the zero-masked expand-loads complete the
 * merge-masked ones. */
#include <arm_neon.h>
#include <string.h>

#include "tv_compress128.h"
#include "tv_internal.h"

/* 64 zero bytes, four NEON stores. */
TROVEC_API __m512i _mm512_setzero_si512(void) {
  __m512i r;
  uint8x16_t z = vdupq_n_u8(0);
  vst1q_u8(r.__u8, z);
  vst1q_u8(r.__u8 + 16, z);
  vst1q_u8(r.__u8 + 32, z);
  vst1q_u8(r.__u8 + 48, z);
  return r;
}

/* The merge-masked expand-loads are in expand_compress.c. */
