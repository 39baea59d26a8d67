/* The 512-bit AES rounds, 52-bit multiply-add, multishift, bit shuffle,
 * two-way intersection, dot products and byte permutes on NEON. Most are
 * the 256-bit form per half or the 128-bit form per quarter; the
 * unsigned-by-signed dot product, the byte permutes and the intersections
 * are computed here. Forms beside an SVE export are hidden twins. */
#include "tv_neon512.h"

#define TV_H256(v, h) TV_HALF512(__m256i, v, h)
#define TV_Q128(v, q) TV_QUARTER(v, q)

/* AES rounds on the four 128-bit lanes, two lanes per call. */
#define TV_AES512(op)                                                        \
  TV_NEON512_BOTH(__m512i, _mm512_##op##_epi128, (__m512i a, __m512i RoundKey)) { \
    TV_RETURN_HALVES512(__m512i, h, _mm256_##op##_epi128(TV_H256(a, h), TV_H256(RoundKey, h))); \
  }
TV_AES512(aesenc)
TV_AES512(aesenclast)
TV_AES512(aesdec)
TV_AES512(aesdeclast)

/* 52-bit multiply-add: the 128-bit form per quarter, two mask bits each
 * (mask bits 8 and up are ignored). */
#define TV_K8Q(k, q) ((__mmask8)(((k)&0xFFu) >> (2 * (q))))
#define TV_MADD52(hl)                                                        \
  TV_NEON512_NEITHER(__m512i, _mm512_madd52##hl##_epu64, (__m512i a, __m512i b, __m512i c)) { \
    TV_RETURN_QUARTERSQ(__m512i, q, _mm_madd52##hl##_epu64(TV_Q128(a, q), TV_Q128(b, q), TV_Q128(c, q))); \
  }                                                                          \
  TV_NEON512_BOTH(__m512i, _mm512_mask_madd52##hl##_epu64, (__m512i a, __mmask8 k, __m512i b, __m512i c)) { \
    TV_RETURN_QUARTERSQ(__m512i, q,                                          \
                        _mm_mask_madd52##hl##_epu64(TV_Q128(a, q), TV_K8Q(k, q), TV_Q128(b, q), TV_Q128(c, q))); \
  }                                                                          \
  TV_NEON512_BOTH(__m512i, _mm512_maskz_madd52##hl##_epu64, (__mmask8 k, __m512i a, __m512i b, __m512i c)) { \
    TV_RETURN_QUARTERSQ(__m512i, q,                                          \
                        _mm_maskz_madd52##hl##_epu64(TV_K8Q(k, q), TV_Q128(a, q), TV_Q128(b, q), TV_Q128(c, q))); \
  }
TV_MADD52(hi)
TV_MADD52(lo)

/* Multishift: the 256-bit form per half; the masked forms the 128-bit
 * form per quarter with sixteen mask bits each. */
#define TV_K16Q(k, q) ((__mmask16)((k) >> (16 * (q))))
TV_NEON512_BOTH(__m512i, _mm512_multishift_epi64_epi8, (__m512i a, __m512i b)) {
  TV_RETURN_HALVES512(__m512i, h, _mm256_multishift_epi64_epi8(TV_H256(a, h), TV_H256(b, h)));
}
TV_NEON512_BOTH(__m512i, _mm512_mask_multishift_epi64_epi8, (__m512i src, __mmask64 k, __m512i a, __m512i b)) {
  TV_RETURN_QUARTERSQ(__m512i, q,
                      _mm_mask_multishift_epi64_epi8(TV_Q128(src, q), TV_K16Q(k, q), TV_Q128(a, q), TV_Q128(b, q)));
}
TV_NEON512_BOTH(__m512i, _mm512_maskz_multishift_epi64_epi8, (__mmask64 k, __m512i a, __m512i b)) {
  TV_RETURN_QUARTERSQ(__m512i, q, _mm_maskz_multishift_epi64_epi8(TV_K16Q(k, q), TV_Q128(a, q), TV_Q128(b, q)));
}

/* Bit shuffle: the quarters' 16-bit masks joined in order. */
TV_NEON512_BOTH(__mmask64, _mm512_bitshuffle_epi64_mask, (__m512i b, __m512i c)) {
  uint64_t m = 0;
  for (int q = 0; q < 4; q++) m |= (uint64_t)_mm_bitshuffle_epi64_mask(TV_Q128(b, q), TV_Q128(c, q)) << (16 * q);
  return m;
}
TV_NEON512_BOTH(__mmask64, _mm512_mask_bitshuffle_epi64_mask, (__mmask64 k, __m512i b, __m512i c)) {
  return k & _mm512_bitshuffle_epi64_mask(b, c);
}

/* Two-way intersection: bit i of *k1 and bit j of *k2 for every a[i]
 * equal to b[j]. Each mask is written once, at its own width. */
#define TV_INTERSECT512(w, n, kt)                                            \
  TV_NEON512_BOTH(void, _mm512_2intersect_epi##w, (__m512i a, __m512i b, kt * k1, kt * k2)) { \
    uint32_t m1 = 0, m2 = 0;                                                 \
    for (int i = 0; i < (n); i++)                                            \
      for (int j = 0; j < (n); j++)                                          \
        if (a.__u##w[i] == b.__u##w[j]) {                                    \
          m1 |= 1u << i;                                                     \
          m2 |= 1u << j;                                                     \
        }                                                                    \
    *k1 = (kt)m1;                                                            \
    *k2 = (kt)m2;                                                            \
  }
TV_INTERSECT512(32, 16, __mmask16)
TV_INTERSECT512(64, 8, __mmask8)

/* Dot products (hidden twins of the SVE exports). Unsigned-by-signed
 * bytes: 16-bit products, summed in fours into 32-bit lanes, added to src
 * with wrap-around. */
static inline uint8x16_t tv_dpbusd_q(uint8x16_t s, uint8x16_t a, uint8x16_t b) {
  int16x8_t lo = vmulq_s16(vreinterpretq_s16_u16(vmovl_u8(vget_low_u8(a))), vmovl_s8(vget_low_s8(vreinterpretq_s8_u8(b))));
  int16x8_t hi = vmulq_s16(vreinterpretq_s16_u16(vmovl_high_u8(a)), vmovl_high_s8(vreinterpretq_s8_u8(b)));
  int32x4_t sums = vpaddq_s32(vpaddlq_s16(lo), vpaddlq_s16(hi));
  return vreinterpretq_u8_s32(vaddq_s32(vreinterpretq_s32_u8(s), sums));
}
#define TV_DPBUSD_Q(q) tv_dpbusd_q(TV_QUARTERQ(src, q), TV_QUARTERQ(a, q), TV_QUARTERQ(b, q))
TV_N512_PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_dpbusd_epi32, TV_DPBUSD_Q(q), __m512i src, __m512i a, __m512i b)
TV_N512_MASK(TV_NEON512_NEITHER, __m512i, dpbusd_epi32, __mmask16, 32, TV_DPBUSD_Q(q), __m512i a, __m512i b)
TV_NEON512_NEITHER(__m512i, _mm512_maskz_dpbusd_epi32, (__mmask16 k, __m512i src, __m512i a, __m512i b)) {
  TV_RETURN_QUARTERSQ(__m512i, q, TV_ZERO_QUARTER(k, 32, q, TV_DPBUSD_Q(q)));
}
/* Signed 16-bit pairs: the 128-bit form per quarter. */
#define TV_DPWSSD_Q(q) TV_AS_U8(_mm_dpwssd_epi32(TV_Q128(src, q), TV_Q128(a, q), TV_Q128(b, q)))
TV_N512_PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_dpwssd_epi32, TV_DPWSSD_Q(q), __m512i src, __m512i a, __m512i b)
TV_N512_MASK(TV_NEON512_NEITHER, __m512i, dpwssd_epi32, __mmask16, 32, TV_DPWSSD_Q(q), __m512i a, __m512i b)
TV_NEON512_NEITHER(__m512i, _mm512_maskz_dpwssd_epi32, (__mmask16 k, __m512i src, __m512i a, __m512i b)) {
  TV_RETURN_QUARTERSQ(__m512i, q, TV_ZERO_QUARTER(k, 32, q, TV_DPWSSD_Q(q)));
}
/* The saturating forms: the 256-bit form per half, eight mask bits each. */
#define TV_K8H(k, h) ((__mmask8)tv_khalf512((k), 32, (h)))
#define TV_DOTS512(op)                                                       \
  TV_NEON512_NEITHER(__m512i, _mm512_##op##_epi32, (__m512i src, __m512i a, __m512i b)) { \
    TV_RETURN_HALVES512(__m512i, h, _mm256_##op##_epi32(TV_H256(src, h), TV_H256(a, h), TV_H256(b, h))); \
  }                                                                          \
  TV_NEON512_NEITHER(__m512i, _mm512_mask_##op##_epi32, (__m512i src, __mmask16 k, __m512i a, __m512i b)) { \
    TV_RETURN_HALVES512(__m512i, h,                                          \
                        _mm256_mask_##op##_epi32(TV_H256(src, h), TV_K8H(k, h), TV_H256(a, h), TV_H256(b, h))); \
  }                                                                          \
  TV_NEON512_NEITHER(__m512i, _mm512_maskz_##op##_epi32, (__mmask16 k, __m512i src, __m512i a, __m512i b)) { \
    TV_RETURN_HALVES512(__m512i, h,                                          \
                        _mm256_maskz_##op##_epi32(TV_K8H(k, h), TV_H256(src, h), TV_H256(a, h), TV_H256(b, h))); \
  }
TV_DOTS512(dpwssds)
TV_DOTS512(dpbusds)

/* Byte permutes over the 64-byte table(s): the index's low six bits pick
 * the byte; for two tables bit 6 picks b. */
static inline uint8x16_t tv_perm64_q(uint8x16x4_t t, uint8x16_t idx) {
  return vqtbl4q_u8(t, vandq_u8(idx, vdupq_n_u8(0x3F)));
}
#define TV_PERM1_Q(q) tv_perm64_q(ta, TV_QUARTERQ(idx, q))
TV_NEON512_NEITHER(__m512i, _mm512_permutexvar_epi8, (__m512i idx, __m512i a)) {
  const uint8x16x4_t ta = vld1q_u8_x4(a.__u8);
  TV_RETURN_QUARTERSQ(__m512i, q, TV_PERM1_Q(q));
}
TV_NEON512_NEITHER(__m512i, _mm512_mask_permutexvar_epi8, (__m512i src, __mmask64 k, __m512i idx, __m512i a)) {
  const uint8x16x4_t ta = vld1q_u8_x4(a.__u8);
  TV_RETURN_QUARTERSQ(__m512i, q, TV_MERGE_QUARTER(src, k, 8, q, TV_PERM1_Q(q)));
}
TV_NEON512_BOTH(__m512i, _mm512_maskz_permutexvar_epi8, (__mmask64 k, __m512i idx, __m512i a)) {
  const uint8x16x4_t ta = vld1q_u8_x4(a.__u8);
  TV_RETURN_QUARTERSQ(__m512i, q, TV_ZERO_QUARTER(k, 8, q, TV_PERM1_Q(q)));
}
static inline uint8x16_t tv_perm2_q(uint8x16x4_t ta, uint8x16x4_t tb, uint8x16_t idx) {
  return vbslq_u8(vtstq_u8(idx, vdupq_n_u8(0x40)), tv_perm64_q(tb, idx), tv_perm64_q(ta, idx));
}
#define TV_PERM2_Q(q) tv_perm2_q(ta, tb, TV_QUARTERQ(idx, q))
#define TV_PERM2_TABLES                                                      \
  const uint8x16x4_t ta = vld1q_u8_x4(a.__u8);                               \
  const uint8x16x4_t tb = vld1q_u8_x4(b.__u8)
TV_NEON512_NEITHER(__m512i, _mm512_permutex2var_epi8, (__m512i a, __m512i idx, __m512i b)) {
  TV_PERM2_TABLES;
  TV_RETURN_QUARTERSQ(__m512i, q, TV_PERM2_Q(q));
}
TV_NEON512_NEITHER(__m512i, _mm512_mask_permutex2var_epi8, (__m512i a, __mmask64 k, __m512i idx, __m512i b)) {
  TV_PERM2_TABLES;
  TV_RETURN_QUARTERSQ(__m512i, q, TV_MERGE_QUARTER(a, k, 8, q, TV_PERM2_Q(q)));
}
TV_NEON512_NEITHER(__m512i, _mm512_mask2_permutex2var_epi8, (__m512i a, __m512i idx, __mmask64 k, __m512i b)) {
  TV_PERM2_TABLES;
  TV_RETURN_QUARTERSQ(__m512i, q, TV_MERGE_QUARTER(idx, k, 8, q, TV_PERM2_Q(q)));
}
TV_NEON512_NEITHER(__m512i, _mm512_maskz_permutex2var_epi8, (__mmask64 k, __m512i a, __m512i idx, __m512i b)) {
  TV_PERM2_TABLES;
  TV_RETURN_QUARTERSQ(__m512i, q, TV_ZERO_QUARTER(k, 8, q, TV_PERM2_Q(q)));
}
