/* 256-bit expand, expanding load and compressing store against x86
 * silicon (AVX-512F/VL, and VBMI2 for the 8- and 16-bit lanes): every
 * form over the edge masks (bits above the lane count among them) and
 * random ones; the 8- and 16-bit forms also over masks built group by
 * group (each 8-lane group empty, full, one lane or random), so every
 * running offset at which a group's lanes land is reached. Memory forms
 * work on a random-filled buffer at offsets of any alignment; after a
 * store the whole buffer is compared (nothing past the selected elements
 * changes), and the expanding load of what it wrote closes the round
 * trip. Footprints against guard pages are unit tests. */
#include "int256_cases.h"

const char tv_family_name[] = "expand256";

static unsigned char g_buf[80] __attribute__((aligned(64)));
static void refill(tv_ctx *t) { tv_fill(t, g_buf, sizeof g_buf, TV_BYTES); }

/* One round of every form of a lane type under mask k. */
#define ROUND(sfx, type, kt, lanes)                                          \
  {                                                                          \
    int off_ = (int)(k % 29u);                                               \
    TV_RAND(type, src, lanes);                                               \
    TV_RAND(type, a, lanes);                                                 \
    type r = _mm256_mask_expand_##sfx(src, (kt)k, a);                        \
    TV_OUT(t, "_mm256_mask_expand_" #sfx, r);                                \
    refill(t);                                                               \
    r = _mm256_mask_expandloadu_##sfx(src, (kt)k, (void const *)(g_buf + off_)); \
    TV_OUT(t, "_mm256_mask_expandloadu_" #sfx, r);                           \
    r = _mm256_maskz_expandloadu_##sfx((kt)k, (void const *)(g_buf + off_)); \
    TV_OUT(t, "_mm256_maskz_expandloadu_" #sfx, r);                          \
    _mm256_mask_compressstoreu_##sfx((void *)(g_buf + off_), (kt)k, a);      \
    TV_OUT(t, "_mm256_mask_compressstoreu_" #sfx, g_buf);                    \
    r = _mm256_maskz_expandloadu_##sfx((kt)k, (void const *)(g_buf + off_)); \
    TV_OUT(t, "expandloadu of compressstoreu " #sfx, r);                     \
  }

void tv_family_run(tv_ctx *t) { TV_EXPAND_COMPRESS256(ROUND) }
