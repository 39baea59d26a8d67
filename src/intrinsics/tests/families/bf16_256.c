/* 256-bit BF16 dot product against x86 silicon (AVX512-BF16): random
 * bfloat16 pairs with special values, sums near the smallest normal
 * (where x86 flushes results tiny after rounding), in all masked forms,
 * under each MXCSR direction with flush-to-zero clear and set: x86 and
 * the library both compute it to nearest even with denormals flushed. */
#include "vec256_cases.h"
#include "flush_mode.h"

const char tv_family_name[] = "bf16_256";

/* bfloat16 lanes: random, specials, or tiny (exponent near the bottom). */
static __m256bh bf16_operand(tv_ctx *t, int tiny) {
  uint16_t x[16];
  for (int i = 0; i < 16; i++) {
    uint64_t r = tv_rand(t);
    uint16_t v = (uint16_t)r;
    switch (r >> 16 & 7) {
      case 0: v = (uint16_t[]){0x0000, 0x8000, 0x7F80, 0xFF80, 0x7FC0, 0xFF81, 0x0001, 0x807F}[r >> 20 & 7]; break;
      case 1: v = (uint16_t)((v & 0x807F) | 0x0080); break; /* smallest exponent */
      default: if (tiny) v = (uint16_t)((v & 0x807F) | (uint16_t)((r >> 24) % 24 + 48) << 7); break;
    }
    x[i] = v;
  }
  __m256bh a;
  memcpy(&a, x, 32);
  return a;
}
static __m256 f32_operand(tv_ctx *t, int tiny) {
  TV_RAND(__m256, a, TV_LF32);
  if (tiny) {
    uint32_t x[8];
    for (int i = 0; i < 8; i++) x[i] = (uint32_t)tv_rand(t) & 0x80FFFFFFu; /* near 2^-126 */
    memcpy(&a, x, 32);
  }
  return a;
}

static void dot(tv_ctx *t) {
  TV256_MLOOP(8, {
    int tiny = i_ & 1;
    __m256 src = f32_operand(t, tiny);
    __m256bh a = bf16_operand(t, tiny), b = bf16_operand(t, tiny);
    __m256 r[3] = {_mm256_dpbf16_ps(src, a, b), _mm256_mask_dpbf16_ps(src, (__mmask8)k, a, b),
                   _mm256_maskz_dpbf16_ps((__mmask8)k, src, a, b)};
    TV_OUTK(t, "_mm256_(mask(z)_)dpbf16_ps", r, TV_F32);
  })
}

void tv_family_run(tv_ctx *t) {
  tv256_rounds = 16;
  TV_EACH_DIRECTION(t, dot(t));
  tv_set_flush(t, 1);
  TV_EACH_DIRECTION(t, dot(t));
  tv_set_flush(t, 0);
}
