/* The zero 512-bit value and the merge-masked expand-loads, on NEON and
 * scalar code; both builds export them. The zero-masked 512-bit forms start
 * from _mm512_setzero_si512, and the zero-masked expand-loads complete the
 * merge-masked ones. */
#include <arm_neon.h>
#include <string.h>

#include "tv_compress128.h"
#include "tv_internal.h"
#include "tv_neon512.h"

/* 64 zero bytes, four NEON stores; nothing is read. */
TV_N512_PLAIN(TV_NEON512_BOTH, __m512i, _mm512_setzero_si512, vdupq_n_u8(0), void)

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
