/* The reference side's model of x86's legacy 12-bit estimates (the packed
 * rcp_ps and rsqrt_ps, 128 and 256 bits).
 *
 * x86 defines those estimates only to within 1.5 * 2^-12 relative, and
 * its models differ in the bits: one gives 0x3f2aa800 for rcp(1.5),
 * another 0x3f2aa000. A record of one model's estimate of a number would
 * then fail the silicon check on another, so no record holds one. Where a
 * lane's operand is a normal number and its exact result a normal float,
 * the reference side records that exact result rounded to float, and the
 * library's lane is held to it within x86's bound (TV_APPROX_F32 with 12).
 * Every other lane keeps silicon's result, which every model gives alike:
 * zeros, infinities and NaNs in and out, denormal operands (read as zero),
 * reciprocals flushed to zero, negative rsqrt operands.
 *
 * Use after the silicon call, on the result and the operand it was
 * computed from: TV_LEGACY_RCP(r, a), TV_LEGACY_RSQRT(r, a). On the
 * library side both do nothing. */
#ifndef TV_LEGACY_ESTIMATE_MODEL_H
#define TV_LEGACY_ESTIMATE_MODEL_H

#include "tv_harness.h"

#if TV_REFERENCE_SIDE
#include <math.h>

static inline void tv_legacy_model(void *result, const void *operand, size_t bytes, int rsqrt) {
  for (size_t i = 0; i + 4 <= bytes; i += 4) {
    float x, r;
    memcpy(&x, (const unsigned char *)operand + i, 4);
    r = (float)(rsqrt ? 1.0 / sqrt(x) : 1.0 / x);
    if (isnormal(x) && isnormal(r)) memcpy((unsigned char *)result + i, &r, 4);
  }
}
#define TV_LEGACY_RCP(r, a) tv_legacy_model(&(r), &(a), sizeof(r), 0)
#define TV_LEGACY_RSQRT(r, a) tv_legacy_model(&(r), &(a), sizeof(r), 1)
#else
#define TV_LEGACY_RCP(r, a) ((void)0)
#define TV_LEGACY_RSQRT(r, a) ((void)0)
#endif

#endif
