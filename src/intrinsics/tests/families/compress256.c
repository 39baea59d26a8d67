/* 256-bit compress and zero-masked expand against x86 silicon
 * (AVX-512F/VL, and VBMI2 for the 8- and 16-bit lanes): every form over
 * the edge masks and random ones; the 8- and 16-bit forms also over masks
 * built group by group (each 8-lane group empty, full, one lane or
 * random), so every running offset at which a group's lanes land is
 * reached. Each round also checks the round trip, expand of the
 * compress. The expanding loads and compressing stores are family
 * expand256. */
#include "int256_cases.h"

const char tv_family_name[] = "compress256";

/* One round of every form of a lane type under mask k. */
#define ROUND(sfx, type, kt, lanes)                                          \
  {                                                                          \
    TV_RAND(type, src, lanes);                                               \
    TV_RAND(type, a, lanes);                                                 \
    type r = _mm256_mask_compress_##sfx(src, (kt)k, a);                      \
    TV_OUT(t, "_mm256_mask_compress_" #sfx, r);                              \
    r = _mm256_maskz_compress_##sfx((kt)k, a);                               \
    TV_OUT(t, "_mm256_maskz_compress_" #sfx, r);                             \
    type e = _mm256_maskz_expand_##sfx((kt)k, a);                            \
    TV_OUT(t, "_mm256_maskz_expand_" #sfx, e);                               \
    e = _mm256_maskz_expand_##sfx((kt)k, r);                                 \
    TV_OUT(t, "expand of compress " #sfx, e);                                \
  }

void tv_family_run(tv_ctx *t) { TV_EXPAND_COMPRESS256(ROUND) }
