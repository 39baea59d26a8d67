/* 512-bit division and bit counts on both pieces. Integers truncate
 * toward zero; x86 has no instruction and leaves division by zero and
 * overflow open: as at 256 bits a zero divisor gives 0 and the minimum
 * divided by -1 gives the minimum (the SVE divide's own results). 8- and
 * 16-bit lanes are divided in 32-bit lanes, a quarter or half of a piece
 * at a time, and narrowed on the store. Floating-point division is the
 * SVE divide in the caller's direction, or the one a rounding argument
 * names (bits 0-2; 4-7 the caller's). */
#include "shapes512.h"

/* `groups` groups of a piece's 32-bit lane count, widened by ld, divided,
 * narrowed by st. */
#define DIV_NARROW(name, groups, sfx, ld, st)                                \
  TV_SVE512(__m512i, name, (__m512i a, __m512i b)) {                         \
    __m512i r;                                                               \
    svbool_t p32 = tv_pg512(32);                                             \
    const size_t step = TV5_PBYTES / (groups);                               \
    for (size_t g = 0; g < TV5_PIECES * (groups); g++) {                     \
      sfx q = svdiv_x(p32, ld(p32, (const void *)(a.__u8 + g * step)),       \
                      ld(p32, (const void *)(b.__u8 + g * step)));           \
      st(p32, (void *)(r.__u8 + g * step), q);                               \
    }                                                                        \
    return r;                                                                \
  }
DIV_NARROW(_mm512_div_epi8, 4, svint32_t, svld1sb_s32, svst1b_s32)
DIV_NARROW(_mm512_div_epu8, 4, svuint32_t, svld1ub_u32, svst1b_u32)
DIV_NARROW(_mm512_div_epi16, 2, svint32_t, svld1sh_s32, svst1h_s32)
DIV_NARROW(_mm512_div_epu16, 2, svuint32_t, svld1uh_u32, svst1h_u32)

#define DIV(va, vb) svdiv_x(pg, va, vb)
TV512_BINARY_PLAIN(div, epi32, DIV(va, vb))
TV512_BINARY_PLAIN(div, epu32, DIV(va, vb))
TV512_BINARY_PLAIN(div, epi64, DIV(va, vb))
TV512_BINARY_PLAIN(div, epu64, DIV(va, vb))
TV512_DEF(_mm512_mask_div_epi32, epi32, (__m512i src, __mmask16 k, __m512i a, __m512i b), {
  TV512_LD_AB(epi32);
  out_ = svsel(TV512_KP(epi32, k), DIV(va, vb), TV512_LD(epi32, src, h));
})
TV512_DEF(_mm512_mask_div_epu32, epu32, (__m512i src, __mmask16 k, __m512i a, __m512i b), {
  TV512_LD_AB(epu32);
  out_ = svsel(TV512_KP(epu32, k), DIV(va, vb), TV512_LD(epu32, src, h));
})

TV512_BINARY(div, ps, DIV(va, vb))
TV512_BINARY(div, pd, DIV(va, vb))
TV512_BINARY_PLAIN(div, ph, DIV(va, vb))
TV512_BINARY_ROUND(div, ps, SetRoundingMode, DIV(va, vb))
TV512_BINARY_ROUND(div, pd, SetRoundingMode, DIV(va, vb))
TV512_BINARY_ROUND_PLAIN(div, ph, SetRoundingMode, DIV(va, vb))

/* Bit counts, written as unsigned lanes of the element width. */
#define COUNT(name, sfx, expr)                                               \
  TV512_DEF(_mm512_##name, sfx, (__m512i a), {                               \
    TV512_LD_A(sfx);                                                         \
    out_ = (expr);                                                           \
  })
#define COUNT_MASKED(op, sfx, kt, expr)                                      \
  COUNT(op, sfx, expr)                                                       \
  TV512_DEF(_mm512_mask_##op, sfx, (__m512i src, kt k, __m512i a), {         \
    TV512_LD_A(sfx);                                                         \
    out_ = svsel(TV512_KP(sfx, k), (expr), TV512_LD(sfx, src, h));           \
  })                                                                         \
  TV512_DEF(_mm512_maskz_##op, sfx, (kt k, __m512i a), {                     \
    TV512_LD_A(sfx);                                                         \
    out_ = svsel(TV512_KP(sfx, k), (expr), TV512_ZERO(sfx));                 \
  })
COUNT_MASKED(lzcnt_epi32, epu32, __mmask16, svclz_x(pg, va))
COUNT_MASKED(lzcnt_epi64, epu64, __mmask8, svclz_x(pg, va))
COUNT(popcnt_epi8, epu8, svcnt_x(pg, va))
COUNT(popcnt_epi16, epu16, svcnt_x(pg, va))
COUNT(popcnt_epi32, epu32, svcnt_x(pg, va))
COUNT(popcnt_epi64, epu64, svcnt_x(pg, va))
