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

/* Lanes in ascending order: a lane whose mask bit is set takes the next
 * element at mem, the others keep src. Exactly popcount(k) elements are
 * read (element by element, any alignment), nothing beyond them. */
#define TV_EXPAND_LOAD(name, type, mtype, n)                                  \
  TROVEC_API type name(type src, mtype k, const void *mem_addr) {              \
    tv_expand_lanes(src.__u8, (uint64_t)k, mem_addr, 64 / n, n);              \
    return src;                                                                \
  }
TV_EXPAND_LOAD(_mm512_mask_expandloadu_epi8, __m512i, __mmask64, 64)
TV_EXPAND_LOAD(_mm512_mask_expandloadu_epi16, __m512i, __mmask32, 32)
TV_EXPAND_LOAD(_mm512_mask_expandloadu_epi32, __m512i, __mmask16, 16)
TV_EXPAND_LOAD(_mm512_mask_expandloadu_epi64, __m512i, __mmask8, 8)
TV_EXPAND_LOAD(_mm512_mask_expandloadu_ps, __m512, __mmask16, 16)
TV_EXPAND_LOAD(_mm512_mask_expandloadu_pd, __m512d, __mmask8, 8)
