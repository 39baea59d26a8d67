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

#define TV_GROUP_ROUNDS 32
static uint32_t group_mask(tv_ctx *t, int i, int groups) {
  static const uint32_t fixed[] = {0xFF000000u, 0x08040201u, 0x00000180u, 0x00FF00FFu};
  if (i < 4) return fixed[i];
  uint32_t k = 0;
  for (int g = 0; g < groups; g++) {
    uint64_t x = tv_rand(t);
    uint32_t byte = (x & 3) == 0 ? 0 : (x & 3) == 1 ? 0xFF : (x & 3) == 2 ? 1u << (x >> 2 & 7) : (uint32_t)(x >> 8 & 0xFF);
    k |= byte << (8 * g);
  }
  return k;
}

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

#define FORMS(sfx, type, kt, n, lanes) TV_MASK256_LOOP(n, ROUND(sfx, type, kt, lanes))
#define GROUPED(sfx, type, kt, groups, lanes)                                \
  for (int g_ = 0; g_ < TV_GROUP_ROUNDS; g_++) {                             \
    uint32_t k = group_mask(t, g_, groups);                                  \
    ROUND(sfx, type, kt, lanes)                                              \
  }

void tv_family_run(tv_ctx *t) {
  FORMS(epi8, __m256i, __mmask32, 32, TV_I8)
  GROUPED(epi8, __m256i, __mmask32, 4, TV_I8)
  FORMS(epi16, __m256i, __mmask16, 16, TV_I16)
  GROUPED(epi16, __m256i, __mmask16, 2, TV_I16)
  FORMS(epi32, __m256i, __mmask8, 8, TV_I32)
  FORMS(ps, __m256, __mmask8, 8, TV_LF32)
  FORMS(epi64, __m256i, __mmask8, 4, TV_I64)
  FORMS(pd, __m256d, __mmask8, 4, TV_LF64)
}
