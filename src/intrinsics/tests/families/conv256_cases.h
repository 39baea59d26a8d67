/* Case shapes of the 256-bit conversion families: inputs that mix the
 * limits of every narrowing (integer ranges, float-to-integer thresholds
 * and their neighbours) into random lanes, and the plain, merge-masked
 * and zero-masked runs of one conversion. */
#ifndef TV_CONV256_CASES_H
#define TV_CONV256_CASES_H

#include "masked_cases.h"

#define COUNT(a) (sizeof(a) / sizeof((a)[0]))

/* Round i's mask for n lanes, in a cycle of `period` rounds: none, every
 * lane, the low half's lanes, the high half's, then random ones. */
static inline uint64_t tv_half_mask_case(tv_ctx *t, int i, int n, int period) {
  uint64_t lanes = n == 64 ? ~0ull : (1ull << n) - 1, half = (1ull << n / 2) - 1;
  switch (i % period) {
    case 0: return 0;
    case 1: return lanes;
    case 2: return half;
    case 3: return half << n / 2;
    default: return tv_rand(t);
  }
}

/* Integer lanes at the edges of the narrow ranges. */
static const int64_t k_int_edges[] = {
    127, 128, -128, -129, 255, 256, 32767, 32768, -32768, -32769, 65535, 65536,
    2147483647, 2147483648LL, -2147483648LL, -2147483649LL, 4294967295LL, 4294967296LL,
    -1, 0, 1};

/* Floating-point lanes at the integer thresholds: +-2^31, +-2^32,
 * +-2^63, +-2^64 and their neighbours, the halfway cases near the 32-bit
 * limits, small values either side of zero, -0.0, NaN and infinities. */
static const double k_fp_edges[] = {
    0x1p31, -0x1p31, 0x1p32, -0x1p32, 0x1p63, -0x1p63, 0x1p64, -0x1p64,
    0x1.fffffffffffffp30, -0x1.0000000000001p31, 0x1.fffffffffffffp31, 0x1.0000000000001p32,
    0x1.fffffffffffffp62, -0x1.0000000000001p63, 0x1.fffffffffffffp63, 0x1.0000000000001p64,
    0x1.fffffep30, -0x1.000002p31, 0x1.fffffep31, 0x1.000002p32, 0x1.fffffep62,
    -0x1.000002p63, 0x1.fffffep63, 0x1.000002p64,
    2147483647.3, 2147483647.5, 2147483647.6, 2147483646.5, -2147483648.4, -2147483648.5,
    -2147483648.6, -2147483647.5, 2147483648.0, -2147483649.0, 4294967295.5, 4294967294.4,
    4294967295.0, 4294967040.0, 2147483520.0, 0.4, -0.4, 0.6, -0.6, 0.5, -0.5, 1.5, -1.5, 2.5,
    -0.3, -0.0, 0.0, -1.0, -5.9, __builtin_nan(""), __builtin_inf(), -__builtin_inf()};

/* Random lanes of `lanes` kind; about one in three replaced by an edge. */
static inline void tv_conv_fill(tv_ctx *t, void *p, size_t bytes, enum tv_lanes lanes) {
  tv_fill(t, p, bytes, lanes);
  unsigned char *b = (unsigned char *)p;
  unsigned w = lanes == TV_I16 ? 2 : lanes == TV_I32 || lanes == TV_LF32 ? 4
               : lanes == TV_I64 || lanes == TV_LF64 ? 8 : 0;
  for (size_t i = 0; w && i < bytes; i += w) {
    uint64_t r = tv_rand(t);
    if (r % 3) continue;
    r >>= 8;
    if (lanes == TV_LF32) {
      float f = (float)k_fp_edges[r % COUNT(k_fp_edges)];
      memcpy(b + i, &f, 4);
    } else if (lanes == TV_LF64) {
      memcpy(b + i, &k_fp_edges[r % COUNT(k_fp_edges)], 8);
    } else {
      memcpy(b + i, &k_int_edges[r % COUNT(k_int_edges)], w);
    }
  }
}
#define TV_CRAND(type, var, lanes)                                           \
  type var;                                                                  \
  tv_conv_fill(t, &var, sizeof var, lanes)

/* fn(a) over the case rounds. */
#define CONV(fn, at, lanes, kind)                                            \
  for (int i_ = 0; i_ < tv_case_rounds; i_++) {                              \
    TV_CRAND(at, a, lanes);                                                  \
    __typeof__(fn(a)) r = fn(a);                                             \
    TV_OUTK(t, #fn, r, kind);                                                \
  }
/* _mm256_mask_<sfx>(src, k, a) and _mm256_maskz_<sfx>(k, a) under the
 * mask cases for n lanes; src is random bytes. */
#define MERGE(sfx, rt, at, kt, n, lanes, kind)                               \
  TV_MASK_LOOP(n, {                                                          \
    TV_RAND(rt, src, TV_BYTES);                                              \
    TV_CRAND(at, a, lanes);                                                  \
    rt r = _mm256_mask_##sfx(src, (kt)k, a);                                 \
    TV_OUTK(t, "_mm256_mask_" #sfx, r, kind);                                \
  })
#define ZEROED(sfx, rt, at, kt, n, lanes, kind)                              \
  TV_MASK_LOOP(n, {                                                          \
    TV_CRAND(at, a, lanes);                                                  \
    rt r = _mm256_maskz_##sfx((kt)k, a);                                     \
    TV_OUTK(t, "_mm256_maskz_" #sfx, r, kind);                               \
  })
#define MASKED(sfx, rt, at, kt, n, lanes, kind)                              \
  MERGE(sfx, rt, at, kt, n, lanes, kind)                                     \
  ZEROED(sfx, rt, at, kt, n, lanes, kind)
#define ALL3(sfx, rt, at, kt, n, lanes, kind)                                \
  CONV(_mm256_##sfx, at, lanes, kind)                                        \
  MASKED(sfx, rt, at, kt, n, lanes, kind)

#endif
