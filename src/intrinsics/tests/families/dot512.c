/* 512-bit 52-bit multiply-adds and dot-product accumulations against x86
 * silicon (AVX-512 IFMA and VNNI): random operands over the edge masks
 * (mask bits 8 and up set in the multiply-adds' masks), plus a fixed round
 * at the overflow edges (bytes 255 by -128, (-32768)^2 pairs, accumulators
 * at the limits). The forms libtrovec exports from SVE code run through
 * TV_NEON (dot512_neon). */
#include "cases512.h"

const char tv_family_name[] = "dot512";

TV_NEON_DECL(_mm512_madd52hi_epu64)
TV_NEON_DECL(_mm512_madd52lo_epu64)
#define DOT_DECL(op)                                                         \
  TV_NEON_DECL(_mm512_##op##_epi32)                                          \
  TV_NEON_DECL(_mm512_mask_##op##_epi32)                                     \
  TV_NEON_DECL(_mm512_maskz_##op##_epi32)
DOT_DECL(dpbusd)
DOT_DECL(dpbusds)
DOT_DECL(dpwssd)
DOT_DECL(dpwssds)

/* Multiply-adds: (a, b, c); mask (a, k, b, c); maskz (k, a, b, c). */
#define MADD52(hl)                                                           \
  TV512_MASK_LOOP(8, {                                                       \
    TV_RAND(__m512i, a, TV_I64);                                             \
    TV_RAND(__m512i, b, TV_I64);                                             \
    TV_RAND(__m512i, c, TV_I64);                                             \
    __m512i r[3] = {TV_NEON(_mm512_madd52##hl##_epu64)(a, b, c),             \
                    _mm512_mask_madd52##hl##_epu64(a, (__mmask8)k, b, c),    \
                    _mm512_maskz_madd52##hl##_epu64((__mmask8)k, a, b, c)};  \
    TV_OUT(t, "_mm512_(mask(z)_)madd52" #hl "_epu64", r);                    \
  })

/* Dot products: (src, a, b); mask (src, k, a, b); maskz (k, src, a, b). */
#define DOT_CALLS(op)                                                        \
  {                                                                          \
    __m512i r[3] = {TV_NEON(_mm512_##op##_epi32)(s, a, b),                   \
                    TV_NEON(_mm512_mask_##op##_epi32)(s, (__mmask16)k, a, b), \
                    TV_NEON(_mm512_maskz_##op##_epi32)((__mmask16)k, s, a, b)}; \
    TV_OUT(t, "_mm512_(mask(z)_)" #op "_epi32", r);                          \
  }
#define DOT(op, L)                                                           \
  TV512_MASK_LOOP(16, {                                                      \
    TV_RAND(__m512i, s, TV_I32);                                             \
    TV_RAND(__m512i, a, L);                                                  \
    TV_RAND(__m512i, b, L);                                                  \
    DOT_CALLS(op)                                                            \
  })

static void edges(tv_ctx *t) {
  uint8_t ua[64], sb[64];
  int16_t w[32];
  int32_t sv[16] = {2147483647, -2147483647 - 1, 0, 1, -1, 2147483000, -2147483000, 5,
                    -2147483647 - 1, 2147483647, 7, 0, 1, -1, 3, 2147483647};
  for (int i = 0; i < 64; i++) {
    ua[i] = 255;
    sb[i] = (uint8_t)(i & 4 ? 0x7F : 0x80);
  }
  for (int i = 0; i < 32; i++) w[i] = -32768;
  __m512i s, a, b, aw;
  memcpy(&s, sv, 64);
  memcpy(&a, ua, 64);
  memcpy(&b, sb, 64);
  memcpy(&aw, w, 64);
  uint64_t k = 0xA5C3;
  DOT_CALLS(dpbusd)
  DOT_CALLS(dpbusds)
  a = b = aw;
  DOT_CALLS(dpwssd)
  DOT_CALLS(dpwssds)
}

void tv_family_run(tv_ctx *t) {
  MADD52(hi)
  MADD52(lo)
  DOT(dpbusd, TV_I8)
  DOT(dpbusds, TV_I8)
  DOT(dpwssd, TV_I16)
  DOT(dpwssds, TV_I16)
  edges(t);
}
