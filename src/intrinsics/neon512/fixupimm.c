/* 512-bit fixupimm on NEON, beside the SVE exports both builds keep: each
 * half is the 256-bit export's (x86's fix-up, a denormal b counting as
 * zero where FPCR.FZ, x86's DAZ, is set), the immediate passed on. The
 * _round forms' argument only suppresses exceptions: they are the forms
 * without it. */
#include "tv_neon512.h"

/* The plain, merge- and zero-masked forms on lanes `s` of `type`. */
#define FIXUP(s, type, half, kt, width)                                      \
  TV_NEON512_NEITHER(type, _mm512_fixupimm_##s, (type a, type b, __m512i c, int imm8)) { \
    TV_RETURN_HALVES512(type, h, _mm256_fixupimm_##s(TV_HALF512(half, a, h), TV_HALF512(half, b, h), \
                                                      TV_HALF512(__m256i, c, h), imm8)); \
  }                                                                          \
  TV_NEON512_NEITHER(type, _mm512_mask_fixupimm_##s, (type a, kt k, type b, __m512i c, int imm8)) { \
    TV_RETURN_HALVES512(type, h, _mm256_mask_fixupimm_##s(TV_HALF512(half, a, h), \
                                                           (__mmask8)tv_khalf512(k, width, h), \
                                                           TV_HALF512(half, b, h), \
                                                           TV_HALF512(__m256i, c, h), imm8)); \
  }                                                                          \
  TV_NEON512_NEITHER(type, _mm512_maskz_fixupimm_##s, (kt k, type a, type b, __m512i c, int imm8)) { \
    TV_RETURN_HALVES512(type, h, _mm256_maskz_fixupimm_##s((__mmask8)tv_khalf512(k, width, h), \
                                                            TV_HALF512(half, a, h), \
                                                            TV_HALF512(half, b, h), \
                                                            TV_HALF512(__m256i, c, h), imm8)); \
  }                                                                          \
  TV_NEON512_NEITHER(type, _mm512_fixupimm_round_##s, (type a, type b, __m512i c, int imm8, int sae)) { \
    (void)sae;                                                               \
    return _mm512_fixupimm_##s##_neon(a, b, c, imm8);                        \
  }                                                                          \
  TV_NEON512_NEITHER(type, _mm512_mask_fixupimm_round_##s,                   \
                     (type a, kt k, type b, __m512i c, int imm8, int sae)) { \
    (void)sae;                                                               \
    return _mm512_mask_fixupimm_##s##_neon(a, k, b, c, imm8);                \
  }                                                                          \
  TV_NEON512_NEITHER(type, _mm512_maskz_fixupimm_round_##s,                  \
                     (kt k, type a, type b, __m512i c, int imm8, int sae)) { \
    (void)sae;                                                               \
    return _mm512_maskz_fixupimm_##s##_neon(k, a, b, c, imm8);               \
  }
FIXUP(ps, __m512, __m256, __mmask16, 32)
FIXUP(pd, __m512d, __m256d, __mmask8, 64)
