/* 512-bit element shifts (by the low 64 bits of a count vector, by an
 * immediate, per lane; left, logical right, arithmetic right) with their
 * masked forms, the byte shift within 128-bit lanes, rotates and funnel
 * shifts, inline on every piece of the value.
 *
 * The lane helpers are the 256-bit unit's (shift_common.h), here under
 * the governing predicate of one piece. Every count is read as an
 * unsigned number in full: an immediate is the whole argument, not its
 * low 8 bits, so 256 + n (and any negative count) shifts everything out,
 * 0 or the sign fill; a count vector's low 64 bits count as one number.
 * Rotates and funnel shifts take their counts modulo the lane width. */
#include "tv_sve512.h"

#define TV_SHIFT_PG(W) tv_pg512(W)
#include "../sve256/shift_common.h"

#define TV5_K16 __mmask32
#define TV5_K32 __mmask16
#define TV5_K64 __mmask8

/* _mm512_<stem>(a, X) with each lane computed by EXPR from va under pg. */
#define PLAIN(stem, W, X, EXPR)                                              \
  TV_SVE512(__m512i, _mm512_##stem, (__m512i a, X)) {                        \
    __m512i r;                                                               \
    TV5_FOR(h) {                                                             \
      svbool_t pg = TV5_PG(u##W);                                            \
      (void)pg;                                                              \
      svuint##W##_t va = TV5_LD(u##W, &a, h);                                \
      TV5_ST(u##W, &r, h, EXPR);                                             \
    }                                                                        \
    return r;                                                                \
  }
/* mask_ (src, k, a, X) and maskz_ (k, a, X): the lane-bit-table predicate
 * of each piece's mask bits; src or zero in the lanes it leaves out. */
#define MASKED(stem, W, X, EXPR)                                             \
  TV_SVE512(__m512i, _mm512_mask_##stem, (__m512i src, TV5_K##W k, __m512i a, X)) { \
    __m512i r;                                                               \
    TV5_FOR(h) {                                                             \
      svuint##W##_t va = TV5_LD(u##W, &a, h);                                \
      svbool_t pk = MaskToPredicate512_2(k, h, W);                           \
      TV5_ST(u##W, &r, h, svsel_u##W(pk, EXPR, TV5_LD(u##W, &src, h)));      \
    }                                                                        \
    return r;                                                                \
  }                                                                          \
  TV_SVE512(__m512i, _mm512_maskz_##stem, (TV5_K##W k, __m512i a, X)) {      \
    __m512i r;                                                               \
    TV5_FOR(h) {                                                             \
      svuint##W##_t va = TV5_LD(u##W, &a, h);                                \
      svbool_t pk = MaskToPredicate512_2(k, h, W);                           \
      TV5_ST(u##W, &r, h, svsel_u##W(pk, EXPR, svdup_n_u##W(0)));            \
    }                                                                        \
    return r;                                                                \
  }
#define ALL3(stem, W, X, EXPR) PLAIN(stem, W, X, EXPR) MASKED(stem, W, X, EXPR)

/* The count vector's low 64 bits; the piece's lanes of another operand. */
#define COUNT64 count.__u64[0]
#define LANES(W, c) TV5_LD(u##W, &(c), h)

#define SHIFTS(W)                                                            \
  ALL3(sll_epi##W, W, __m128i count, tv_shl_n##W(va, COUNT64))               \
  ALL3(srl_epi##W, W, __m128i count, tv_shr_n##W(va, COUNT64))               \
  ALL3(sra_epi##W, W, __m128i count, tv_sar_n##W(va, COUNT64))               \
  ALL3(slli_epi##W, W, unsigned int imm, tv_shl_n##W(va, imm))               \
  ALL3(srli_epi##W, W, unsigned int imm, tv_shr_n##W(va, imm))               \
  ALL3(srai_epi##W, W, unsigned int imm, tv_sar_n##W(va, imm))               \
  ALL3(sllv_epi##W, W, __m512i count, tv_shl_v##W(va, LANES(W, count)))         \
  ALL3(srlv_epi##W, W, __m512i count, tv_shr_v##W(va, LANES(W, count)))         \
  ALL3(srav_epi##W, W, __m512i count, tv_sar_v##W(va, LANES(W, count)))
SHIFTS(16)
SHIFTS(32)
SHIFTS(64)

/* Rotates (32- and 64-bit lanes) and funnel shifts (16, 32, 64): shld
 * takes the upper half of the double-width a:b shifted left, shrd the
 * lower half of b:a shifted right. */
#define ROTATES(W)                                                           \
  PLAIN(rol_epi##W, W, int imm, tv_funnel_l##W(va, va, tv_mod_i##W(imm)))    \
  PLAIN(ror_epi##W, W, int imm, tv_funnel_r##W(va, va, tv_mod_i##W(imm)))    \
  PLAIN(rolv_epi##W, W, __m512i b, tv_funnel_l##W(va, va, tv_mod_v##W(LANES(W, b)))) \
  PLAIN(rorv_epi##W, W, __m512i b, tv_funnel_r##W(va, va, tv_mod_v##W(LANES(W, b))))
ROTATES(32)
ROTATES(64)

#define FUNNELS(W)                                                           \
  PLAIN(shldi_epi##W, W, __m512i b TV5_COMMA_ int imm,                       \
        tv_funnel_l##W(va, LANES(W, b), tv_mod_i##W(imm)))                      \
  PLAIN(shrdi_epi##W, W, __m512i b TV5_COMMA_ int imm,                       \
        tv_funnel_r##W(LANES(W, b), va, tv_mod_i##W(imm)))                      \
  PLAIN(shldv_epi##W, W, __m512i b TV5_COMMA_ __m512i c,                     \
        tv_funnel_l##W(va, LANES(W, b), tv_mod_v##W(LANES(W, c))))                 \
  PLAIN(shrdv_epi##W, W, __m512i b TV5_COMMA_ __m512i c,                     \
        tv_funnel_r##W(LANES(W, b), va, tv_mod_v##W(LANES(W, c))))
#define TV5_COMMA_ ,
FUNNELS(16)
FUNNELS(32)
FUNNELS(64)

#if !TV_BUILD_512
/* libtrovec512 takes this from its NEON form.
 * Each 128-bit lane moved towards its high end by n bytes, zero fill:
 * n is imm read as an unsigned 32-bit number, limited to 16. One table
 * lookup per piece: byte i takes byte i - n, and bytes whose source lies
 * below their 128-bit lane get an index past the vector, which reads 0. */
TV_SVE512(__m512i, _mm512_bslli_epi128, (__m512i a, int imm)) {
  unsigned n = (unsigned)imm > 16 ? 16 : (unsigned)imm;
  __m512i r;
  TV5_FOR(h) {
    svbool_t pg = TV5_PG(u8);
    svuint8_t i = svindex_u8(0, 1);
    svuint8_t from = svsub_n_u8_x(pg, i, (uint8_t)n);
    svbool_t out = svcmplt_n_u8(pg, svand_n_u8_x(pg, i, 15), (uint8_t)n);
    from = svsel_u8(out, svdup_n_u8(0xFF), from);
    TV5_ST(u8, &r, h, svtbl_u8(TV5_LD(u8, &a, h), from));
  }
  return r;
}
#endif
