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

/* The merge-masked expand-loads are in expand_compress.c. */
