/* 256-bit alignment: alignr_epi8 shifts, within each 128-bit lane, the
 * 32-byte concatenation of a's lane (high) and b's lane (low) right by s
 * bytes with zero fill; alignr_epi32 and alignr_epi64 take 8 or 4
 * consecutive elements of the whole concatenation a:b starting at
 * element imm & 7 or imm & 3.
 *
 * s is the immediate read as an unsigned 32-bit number, and anything
 * above 32 acts as 32: all zero. It is not reduced to 8 bits, so 256 + n
 * gives zero too (x86 passes only 0 to 255).
 *
 * libtrovec512 exports the NEON form of alignr_epi8 (from neon256), so
 * this SVE form is libtrovec's only. */
#include "permute_common.h"

/* Two lookups: byte i of the lane takes byte j + s of the concatenation
 * (j = i & 15): from b while j + s < 16, from a below 32, else zero.
 * Indices that must read zero point past the vector. */
#if !TV_BUILD_512
TV_SVE256(__m256i, _mm256_alignr_epi8, (__m256i a, __m256i b, int imm)) {
  svbool_t pg = TV_PG256(8);
  uint8_t s = (unsigned)imm > 32 ? 32 : (uint8_t)imm;
  svuint8_t i = TV_IOTA(8);
  svuint8_t at = svadd_n_u8_x(pg, TV_AND(8, i, 15), s); /* j + s, below 48 */
  svuint8_t from = svadd_n_u8_x(pg, i, s);
  svuint8_t none = svdup_n_u8(0xFF);
  svuint8_t from_b = svsel_u8(svcmplt_n_u8(pg, at, 16), from, none);
  svuint8_t from_a = svsel_u8(svcmplt_n_u8(pg, at, 32), svsub_n_u8_x(pg, from, 16), none);
  from_a = svsel_u8(svcmplt_n_u8(pg, at, 16), none, from_a);
  return TV_STW(8, svorr_u8_x(pg, svtbl_u8(TV_LDW(8, b), from_b), svtbl_u8(TV_LDW(8, a), from_a)));
}
#endif

/* libtrovec512 exports the NEON forms of alignr_epi32/64 (neon256/align_elements.c). */
#if !TV_BUILD_512
/* b then a in one 64-byte buffer; the result is the 32 bytes at the
 * chosen element. */
#define TV_ALIGNR(W, n)                                                      \
  static inline TV_SU(W) align##W(__m256i a, __m256i b, int imm) {           \
    uint##W##_t buf[2 * n] __attribute__((aligned(64)));                     \
    memcpy(buf, &b, 32);                                                     \
    memcpy(buf + n, &a, 32);                                                 \
    return svld1_u##W(TV_PG256(W), buf + ((unsigned)imm & (n - 1)));         \
  }                                                                          \
  TV_P_PLAIN(__m256i, _mm256_alignr_epi##W, W, (__m256i a, __m256i b, int imm), align##W(a, b, imm)) \
  TV_P_MASK(__m256i, _mm256_mask_alignr_epi##W, W, (__m256i a, __m256i b, int imm), align##W(a, b, imm)) \
  TV_P_MASKZ(__m256i, _mm256_maskz_alignr_epi##W, W, (__m256i a, __m256i b, int imm), align##W(a, b, imm))
TV_ALIGNR(32, 8)
TV_ALIGNR(64, 4)
#endif
