/* Flush-to-zero on both sides of the harness: x86 flushes denormal results
 * under FTZ and reads denormal operands as zero under DAZ (both set here);
 * the library takes both from FPCR.FZ, which its _MM_SET_FLUSH_ZERO_MODE
 * sets. Include after the intrinsics header. */
#ifndef TV_FLUSH_MODE_H
#define TV_FLUSH_MODE_H

#include "tv_harness.h"

static inline void tv_set_flush(tv_ctx *t, int on) {
#if TV_REFERENCE_SIDE
  _mm_setcsr((_mm_getcsr() & ~0x8040u) | (on ? 0x8040u : 0));
#else
  _MM_SET_FLUSH_ZERO_MODE(on ? _MM_FLUSH_ZERO_ON : _MM_FLUSH_ZERO_OFF);
#endif
  tv_fpcr_resync(t);
}

#endif
