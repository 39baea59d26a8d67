/* 512-bit alignment: byte alignment inside each 128-bit block, and
 * element alignment across the whole value. */
#include "move512.h"

/* Per 128-bit block, bytes s to s + 15 of (a's block : b's block), b low,
 * zero beyond. s is the immediate read unsigned; anything above 32 acts as
 * 32 and gives zero bytes. Two index vectors pick from b and from a; a
 * byte whose position lies past both is left 0. Blocks never mix, so this
 * goes by the frame's pieces. */
static inline svuint8_t tv512_alignr8_piece(const void *a, const void *b, unsigned s, int h) {
  svbool_t pg = TV5_PG(u8);
  svuint8_t j = svindex_u8(0, 1);
  svuint8_t pos = svadd_n_u8_x(pg, svand_n_u8_x(pg, j, 15), (uint8_t)(s > 32 ? 32 : s));
  svuint8_t idx = svadd_u8_x(pg, svand_n_u8_x(pg, j, (uint8_t)~15u), svand_n_u8_x(pg, pos, 15));
  svbool_t from_b = svcmplt_n_u8(pg, pos, 16);
  svbool_t from_a = svbic_b_z(pg, svcmplt_n_u8(pg, pos, 32), from_b);
  svuint8_t r = svsel_u8(from_a, svtbl_u8(TV5_LD(u8, a, h), idx), svdup_n_u8(0));
  return svsel_u8(from_b, svtbl_u8(TV5_LD(u8, b, h), idx), r);
}

TV_SVE512(__m512i, _mm512_alignr_epi8, (__m512i a, __m512i b, int imm)) {
  __m512i r;
  TV5_FOR(h) TV5_ST(u8, &r, h, tv512_alignr8_piece(&a, &b, (unsigned)imm, h));
  return r;
}
TV_SVE512(__m512i, _mm512_mask_alignr_epi8, (__m512i src, __mmask64 k, __m512i a, __m512i b, int imm)) {
  __m512i r;
  TV5_FOR(h)
    TV5_ST(u8, &r, h, TV_MERGE(u8, MaskToPredicate512(k, h, 8),
                               tv512_alignr8_piece(&a, &b, (unsigned)imm, h), TV5_LD(u8, &src, h)));
  return r;
}
TV_SVE512(__m512i, _mm512_maskz_alignr_epi8, (__mmask64 k, __m512i a, __m512i b, int imm)) {
  __m512i r;
  TV5_FOR(h)
    TV5_ST(u8, &r, h, TV_ZERO(u8, MaskToPredicate512(k, h, 8), tv512_alignr8_piece(&a, &b, (unsigned)imm, h)));
  return r;
}

/* Elements s to s + n - 1 of the 2n-element concatenation b : a (b low):
 * both operands go to one 128-byte buffer and each half of the result is
 * read back from it at the shifted offset, which always lies inside. */
#define TV_ALIGNR_ELEMS(w, sfx, mtype, smask)                                \
  static inline void tv512_alignr##w(uint8_t *buf, const __m512i *a, const __m512i *b) { \
    for (int h = 0; h < 2; h++) {                                            \
      TV_STH(u8, buf, h, TV_LDH(u8, b, h));                                  \
      TV_STH(u8, buf + 64, h, TV_LDH(u8, a, h));                             \
    }                                                                        \
  }                                                                          \
  TV_SVE512(__m512i, _mm512_alignr_epi##w, (__m512i a, __m512i b, int imm)) { \
    uint8_t buf[128] __attribute__((aligned(64)));                           \
    tv512_alignr##w(buf, &a, &b);                                            \
    const uint8_t *at = buf + (w / 8) * (imm & smask);                       \
    __m512i r;                                                               \
    for (int h = 0; h < 2; h++) TV_STH(sfx, &r, h, TV_LDH(sfx, at, h));      \
    return r;                                                                \
  }                                                                          \
  TV_SVE512(__m512i, _mm512_mask_alignr_epi##w, (__m512i src, mtype k, __m512i a, __m512i b, int imm)) { \
    uint8_t buf[128] __attribute__((aligned(64)));                           \
    tv512_alignr##w(buf, &a, &b);                                            \
    const uint8_t *at = buf + (w / 8) * (imm & smask);                       \
    __m512i r;                                                               \
    for (int h = 0; h < 2; h++)                                              \
      TV_STH(sfx, &r, h, TV_MERGE(sfx, tv512_half_pred(k, w, h), TV_LDH(sfx, at, h), TV_LDH(sfx, &src, h))); \
    return r;                                                                \
  }                                                                          \
  TV_SVE512(__m512i, _mm512_maskz_alignr_epi##w, (mtype k, __m512i a, __m512i b, int imm)) { \
    uint8_t buf[128] __attribute__((aligned(64)));                           \
    tv512_alignr##w(buf, &a, &b);                                            \
    const uint8_t *at = buf + (w / 8) * (imm & smask);                       \
    __m512i r;                                                               \
    for (int h = 0; h < 2; h++)                                              \
      TV_STH(sfx, &r, h, svld1_##sfx(tv512_half_pred(k, w, h), (const TV_C_##sfx *)TV_HALF(at, h))); \
    return r;                                                                \
  }
TV_ALIGNR_ELEMS(32, u32, __mmask16, 15)
TV_ALIGNR_ELEMS(64, u64, __mmask8, 7)
