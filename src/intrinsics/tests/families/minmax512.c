/* 512-bit minimum and maximum against x86 silicon (AVX-512F/BW): every
 * integer width and sign, and the float and double rule for equal
 * operands, signed zeros and NaNs (x86 returns the second operand: a grid
 * of those against each other), each unmasked, write-masked and
 * zero-masked, and the _round forms, whose argument only suppresses
 * exceptions. Results compare bit for bit: which NaN comes back is x86's
 * rule here. */
#include "arith512_cases.h"

const char tv_family_name[] = "minmax512";

#define INT(s, kt, n, L)                                                     \
  C512_BINARY(min, s, __m512i, kt, n, L, TV_EXACT)                           \
  C512_BINARY(max, s, __m512i, kt, n, L, TV_EXACT)

static void integers(tv_ctx *t) {
  INT(epi8, __mmask64, 64, TV_I8)
  INT(epu8, __mmask64, 64, TV_I8)
  INT(epi16, __mmask32, 32, TV_I16)
  INT(epu16, __mmask32, 32, TV_I16)
  INT(epi32, __mmask16, 16, TV_I32)
  INT(epu32, __mmask16, 16, TV_I32)
  INT(epi64, __mmask8, 8, TV_I64)
  INT(epu64, __mmask8, 8, TV_I64)
}

/* The floating-point forms through TV_NEON: their NEON forms, which no
 * library exports, run on the same vectors (minmax512_neon). */
#define FP(s, T, kt, n, L)                                                   \
  C512_BINARY_PLAIN_N(min, s, T, L, TV_EXACT)                                \
  C512_BINARY_MASKED_W(TV_NEON, min, s, T, kt, n, L, TV_EXACT)               \
  C512_BINARY_PLAIN_N(max, s, T, L, TV_EXACT)                                \
  C512_BINARY_MASKED_W(TV_NEON, max, s, T, kt, n, L, TV_EXACT)               \
  C512_BINARY_ROUND_W(TV_NEON, min, s, T, kt, n, L, TV_EXACT, 8)             \
  C512_BINARY_ROUND_W(TV_NEON, max, s, T, kt, n, L, TV_EXACT, 8)             \
  C512_BINARY_ROUND_W(TV_NEON, min, s, T, kt, n, L, TV_EXACT, 4)             \
  C512_BINARY_ROUND_W(TV_NEON, max, s, T, kt, n, L, TV_EXACT, 4)

TV_NEON_DECL(_mm512_min_ps)
TV_NEON_DECL(_mm512_mask_min_ps)
TV_NEON_DECL(_mm512_maskz_min_ps)
TV_NEON_DECL(_mm512_min_pd)
TV_NEON_DECL(_mm512_mask_min_pd)
TV_NEON_DECL(_mm512_maskz_min_pd)
TV_NEON_DECL(_mm512_max_ps)
TV_NEON_DECL(_mm512_mask_max_ps)
TV_NEON_DECL(_mm512_maskz_max_ps)
TV_NEON_DECL(_mm512_max_pd)
TV_NEON_DECL(_mm512_mask_max_pd)
TV_NEON_DECL(_mm512_maskz_max_pd)
TV_NEON_DECL(_mm512_min_round_ps)
TV_NEON_DECL(_mm512_mask_min_round_ps)
TV_NEON_DECL(_mm512_maskz_min_round_ps)
TV_NEON_DECL(_mm512_min_round_pd)
TV_NEON_DECL(_mm512_mask_min_round_pd)
TV_NEON_DECL(_mm512_maskz_min_round_pd)
TV_NEON_DECL(_mm512_max_round_ps)
TV_NEON_DECL(_mm512_mask_max_round_ps)
TV_NEON_DECL(_mm512_maskz_max_round_ps)
TV_NEON_DECL(_mm512_max_round_pd)
TV_NEON_DECL(_mm512_mask_max_round_pd)
TV_NEON_DECL(_mm512_maskz_max_round_pd)

static void floats(tv_ctx *t) {
  FP(ps, __m512, __mmask16, 16, TV_LF32)
  FP(pd, __m512d, __mmask8, 8, TV_LF64)
}

/* Every pairing of zeros, NaNs (quiet, signalling, either sign), a
 * denormal, ones and an infinity, in both halves. */
static const uint32_t k_f32[8] = {0x00000000, 0x80000000, 0x7fc00001, 0xffa00000,
                                  0x00000001, 0x3f800000, 0xbf800000, 0x7f800000};
static void grid(tv_ctx *t) {
  for (int i = 0; i < 8; i++) {
    uint32_t x[16], y[16];
    uint64_t p[8], q[8];
    for (int j = 0; j < 16; j++) {
      x[j] = k_f32[(i + j / 8) % 8], y[j] = k_f32[j % 8];
      if (j < 8) p[j] = (uint64_t)k_f32[(i + j / 4) % 8] << 32, q[j] = (uint64_t)k_f32[j] << 32;
    }
    __m512 a, b;
    __m512d c, d;
    memcpy(&a, x, 64), memcpy(&b, y, 64), memcpy(&c, p, 64), memcpy(&d, q, 64);
    __asm__ volatile("" : : "r"(&a), "r"(&b), "r"(&c), "r"(&d) : "memory");
    __m512 r[4] = {TV_NEON(_mm512_min_ps)(a, b), TV_NEON(_mm512_max_ps)(a, b),
                   TV_NEON(_mm512_maskz_min_ps)(0xFFFF, b, a),
                   TV_NEON(_mm512_mask_max_ps)(a, 0x5A5A, b, a)};
    TV_OUT(t, "_mm512_min_ps/_mm512_max_ps grid", r);
    __m512d s[4] = {TV_NEON(_mm512_min_pd)(c, d), TV_NEON(_mm512_max_pd)(c, d),
                    TV_NEON(_mm512_maskz_max_pd)(0xFF, d, c),
                    TV_NEON(_mm512_mask_min_round_pd)(c, 0x3C, d, c, _MM_FROUND_NO_EXC)};
    TV_OUT(t, "_mm512_min_pd/_mm512_max_pd grid", s);
  }
}

void tv_family_run(tv_ctx *t) {
  tv512_rounds = 10;
  integers(t);
  tv512_rounds = 12;
  floats(t);
  grid(t);
}
