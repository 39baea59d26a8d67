/* 512-bit classification masks on NEON, beside the SVE exports both
 * builds keep. fpclass takes each half's bits from the 256-bit export
 * (every category as x86 defines it); the ordered and unordered compares
 * of doubles test each quarter's lanes against themselves (a lane equals
 * itself unless it is a NaN, quiet or signalling) and gather the bits.
 * Mask bits above the lane count are never read and come back clear. */
#include "tv_neon512.h"

TV_NEON512_NEITHER(__mmask16, _mm512_fpclass_ps_mask, (__m512 a, int imm8)) {
  unsigned lo = _mm256_fpclass_ps_mask(TV_HALF512(__m256, a, 0), imm8);
  unsigned hi = _mm256_fpclass_ps_mask(TV_HALF512(__m256, a, 1), imm8);
  return (__mmask16)((lo & 0xff) | (hi & 0xff) << 8);
}
TV_NEON512_NEITHER(__mmask8, _mm512_fpclass_pd_mask, (__m512d a, int imm8)) {
  unsigned lo = _mm256_fpclass_pd_mask(TV_HALF512(__m256d, a, 0), imm8);
  unsigned hi = _mm256_fpclass_pd_mask(TV_HALF512(__m256d, a, 1), imm8);
  return (__mmask8)((lo & 0xf) | (hi & 0xf) << 4);
}

/* Bit i set where neither a's nor b's lane i is a NaN. */
static inline unsigned ordered_pd(const __m512d *a, const __m512d *b) {
  unsigned bits = 0;
  for (int q = 0; q < 4; q++) {
    float64x2_t x = vreinterpretq_f64_u8(TV_QUARTERQ(*a, q));
    float64x2_t y = vreinterpretq_f64_u8(TV_QUARTERQ(*b, q));
    uint64x2_t m = vandq_u64(vceqq_f64(x, x), vceqq_f64(y, y));
    bits |= LaneMaskToMask(vreinterpretq_u8_u64(m), 64) << 2 * q;
  }
  return bits;
}
TV_NEON512_NEITHER(__mmask8, _mm512_mask_cmpord_pd_mask, (__mmask8 k, __m512d a, __m512d b)) {
  return (__mmask8)(k & ordered_pd(&a, &b));
}
TV_NEON512_NEITHER(__mmask8, _mm512_cmpunord_pd_mask, (__m512d a, __m512d b)) {
  return (__mmask8)~ordered_pd(&a, &b);
}
TV_NEON512_NEITHER(__mmask8, _mm512_mask_cmpunord_pd_mask, (__mmask8 k, __m512d a, __m512d b)) {
  return (__mmask8)(k & ~ordered_pd(&a, &b));
}
