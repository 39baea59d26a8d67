/* 256-bit minimum and maximum against x86 silicon (AVX2, AVX-512VL/BW):
 * every integer width and sign, and the float and double rule for equal
 * operands, signed zeros and NaNs (a grid of those against each other),
 * each in its unmasked, write-masked and zero-masked form. */
#include "vec256_cases.h"

const char tv_family_name[] = "minmax256";

#define INT(s, kt, n, L)                                                     \
  C256_BINARY(min, s, __m256i, kt, n, L, TV_EXACT)                           \
  C256_BINARY(max, s, __m256i, kt, n, L, TV_EXACT)

static void integers(tv_ctx *t) {
  INT(epi8, __mmask32, 32, TV_I8)
  INT(epu8, __mmask32, 32, TV_I8)
  INT(epi16, __mmask16, 16, TV_I16)
  INT(epu16, __mmask16, 16, TV_I16)
  INT(epi32, __mmask8, 8, TV_I32)
  INT(epu32, __mmask8, 8, TV_I32)
  INT(epi64, __mmask8, 4, TV_I64)
  INT(epu64, __mmask8, 4, TV_I64)
}

/* Results compare exactly: which NaN comes back is x86's rule here. */
static void floats(tv_ctx *t) {
  C256_BINARY(min, ps, __m256, __mmask8, 8, TV_LF32, TV_EXACT)
  C256_BINARY(max, ps, __m256, __mmask8, 8, TV_LF32, TV_EXACT)
  C256_BINARY(min, pd, __m256d, __mmask8, 4, TV_LF64, TV_EXACT)
  C256_BINARY(max, pd, __m256d, __mmask8, 4, TV_LF64, TV_EXACT)
}

/* Every pairing of zeros, NaNs (quiet, signalling, either sign), a
 * denormal and ones. */
static const uint32_t k_f32[8] = {0x00000000, 0x80000000, 0x7fc00001, 0xffa00000,
                                  0x00000001, 0x3f800000, 0xbf800000, 0x7f800000};
static void grid(tv_ctx *t) {
  for (int i = 0; i < 8; i++) {
    uint32_t x[8], y[8];
    uint64_t p[4], q[4];
    for (int j = 0; j < 8; j++) {
      x[j] = k_f32[i], y[j] = k_f32[j];
      if (j < 4) p[j] = (uint64_t)k_f32[i] << 32, q[j] = (uint64_t)k_f32[(j + 4 * (i & 1)) % 8] << 32;
    }
    __m256 a, b;
    __m256d c, d;
    memcpy(&a, x, 32), memcpy(&b, y, 32), memcpy(&c, p, 32), memcpy(&d, q, 32);
    __asm__ volatile("" : : "r"(&a), "r"(&b), "r"(&c), "r"(&d) : "memory");
    __m256 r[2] = {_mm256_min_ps(a, b), _mm256_max_ps(a, b)};
    TV_OUT(t, "_mm256_min_ps/_mm256_max_ps grid", r);
    __m256d s[2] = {_mm256_min_pd(c, d), _mm256_max_pd(c, d)};
    TV_OUT(t, "_mm256_min_pd/_mm256_max_pd grid", s);
  }
}

void tv_family_run(tv_ctx *t) {
  integers(t);
  tv256_rounds = 12;
  floats(t);
  grid(t);
}
