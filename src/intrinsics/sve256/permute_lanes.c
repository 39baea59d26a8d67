/* 256-bit permutes of whole 128-bit halves: permute2x128 and permute2f128
 * (each half of the result is either half of a or b, or zero) and the
 * shuffles shuffle_i32x4, shuffle_f32x4, shuffle_i64x2 and shuffle_f64x2
 * (lower half from a, upper half from b), with the masked shuffles.
 *
 * The selected halves are read into registers before any byte of the
 * result is written, so a result buffer that overlaps an operand still
 * receives the selected halves. */
#include "permute_common.h"

/* libtrovec512 exports the NEON forms of these (neon256/shuffle_lanes.c, perm_cross.c). */
#if !TV_BUILD_512

/* Bits 0-3 of imm choose the lower half, bits 4-7 the upper: bit 3 (7)
 * zero, bit 1 (5) b over a, bit 0 (4) the upper half of that source;
 * bits 2 and 6 and those above 7 are ignored. */
static inline __m256i two_halves(const __m256i *a, const __m256i *b, int imm) {
  unsigned __int128 pick[2];
  for (int h = 0; h < 2; h++) {
    unsigned ctl = (unsigned)imm >> (4 * h);
    const __m256i *from = ctl & 2 ? b : a;
    pick[h] = ctl & 8 ? 0 : from->__half[ctl & 1];
  }
  __m256i r;
  r.__half[0] = pick[0];
  r.__half[1] = pick[1];
  return r;
}
#define TV_PERMUTE2(T, name)                                                 \
  TV_SVE_FORM(T, name, (T a, T b, int imm)) { return two_halves(&a, &b, imm); }
TV_PERMUTE2(__m256i, _mm256_permute2x128_si256)
TV_PERMUTE2(__m256i, _mm256_permute2f128_si256)
TV_PERMUTE2(__m256, _mm256_permute2f128_ps)
TV_PERMUTE2(__m256d, _mm256_permute2f128_pd)

/* Lower half: half (imm bit 0) of a; upper half: half (imm bit 1) of b. */
static inline __m256i shuffle_halves(const __m256i *a, const __m256i *b, int imm) {
  unsigned __int128 lo = a->__half[imm & 1], hi = b->__half[(imm >> 1) & 1];
  __m256i r;
  r.__half[0] = lo;
  r.__half[1] = hi;
  return r;
}
#define TV_SHUFFLE_HALVES(T, sfx, W)                                         \
  TV_SVE_FORM(T, _mm256_shuffle_##sfx, (T a, T b, int imm)) { return shuffle_halves(&a, &b, imm); } \
  TV_SVE_FORM(T, _mm256_mask_shuffle_##sfx, (T src, TV_K##W k, T a, T b, int imm)) { \
    T r_ = shuffle_halves(&a, &b, imm);                                      \
    return TV_STW(W, TV_MERGEW(W, k, TV_LDW(W, r_), TV_LDW(W, src)));            \
  }                                                                          \
  TV_SVE_FORM(T, _mm256_maskz_shuffle_##sfx, (TV_K##W k, T a, T b, int imm)) {    \
    T r_ = shuffle_halves(&a, &b, imm);                                      \
    return TV_STW(W, TV_ZMASKW(W, k, TV_LDW(W, r_)));                           \
  }
TV_SHUFFLE_HALVES(__m256i, i32x4, 32)
TV_SHUFFLE_HALVES(__m256, f32x4, 32)
TV_SHUFFLE_HALVES(__m256i, i64x2, 64)
TV_SHUFFLE_HALVES(__m256d, f64x2, 64)
#endif
