/* 256-bit byte shifts: each 128-bit half moved towards its high end
 * (slli_si256, bslli_epi128) or its low end (srli_si256, bsrli_epi128)
 * by n bytes with zero fill; no byte crosses from one half to the other.
 * n is the count read as an unsigned 32-bit number, limited to 16, so
 * 16 and up (256 included, and negative counts) give all zero. */
#include "shift_common.h"

/* libtrovec512 exports the NEON forms of these (neon256/shift_bytes.c). */
#if !TV_BUILD_512

/* One table lookup: byte i takes byte i - n (left) or i + n (right) of
 * the whole vector; the bytes whose source lies in the other half, or
 * outside, get an index past the vector, which reads as 0. */
static inline __m256i byte_shift(__m256i a, int imm, int left) {
  svbool_t pg = TV_PG256(8);
  unsigned n = (unsigned)imm > 16 ? 16 : (unsigned)imm;
  svuint8_t i = svindex_u8(0, 1);
  svuint8_t h = svand_n_u8_x(pg, i, 15);
  svuint8_t from;
  svbool_t out;
  if (left) {
    from = svsub_n_u8_x(pg, i, (uint8_t)n);
    out = svcmplt_n_u8(pg, h, (uint8_t)n);
  } else {
    from = svadd_n_u8_x(pg, i, (uint8_t)n);
    out = svcmpge_n_u8(pg, h, (uint8_t)(16 - n));
  }
  from = svsel_u8(out, svdup_n_u8(0xFF), from);
  return TV_STW(8, svtbl_u8(TV_LDW(8, a), from));
}

TV_SVE_FORM(__m256i, _mm256_slli_si256, (__m256i a, int imm)) { return byte_shift(a, imm, 1); }
TV_SVE_FORM(__m256i, _mm256_bslli_epi128, (__m256i a, int imm)) { return byte_shift(a, imm, 1); }
TV_SVE_FORM(__m256i, _mm256_srli_si256, (__m256i a, int imm)) { return byte_shift(a, imm, 0); }
TV_SVE_FORM(__m256i, _mm256_bsrli_epi128, (__m256i a, int imm)) { return byte_shift(a, imm, 0); }
#endif
