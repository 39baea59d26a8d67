/* NEON forms of the 512-bit unpacks, of the float OR and of the double
 * not-equal compare, beside the SVE forms both builds export; no build
 * exports these.
 *
 * An unpack never moves an element across a 128-bit lane, so each half
 * comes from the 256-bit export or each quarter from the 128-bit one, with
 * the mask split to that part's own bits; the zero-masked high unpacks of
 * 16- and 32-bit lanes are the merge-masked 512-bit export over a zero
 * source; the plain byte unpacks are one ZIP per quarter. Elements move as
 * bits, so NaN payloads (signalling ones too) and signed zeros pass
 * unchanged. (The plain low float unpack is in store_alternates.c.) */
#include "mask_bits512.h"

#define PART_H(v) TV_HALF512(__m256i, v, h)
#define PART_KH(k, width) tv_khalf512((k), (width), h)
#define PART_Q(v) TV_QUARTER(v, q)
#define PART_KQ(k, width) tv_kquarter((k), (width), q)

/* Half h of the result from `call` (shape H), quarter q from `call`
 * (shape Q). */
#define BY_HALVES(T, name, params, call)                                     \
  TV_NEON512_NEITHER(T, name, params) { TV_RETURN_HALVES512(T, h, call); }
#define BY_QUARTERS(T, name, params, call)                                   \
  TV_NEON512_NEITHER(T, name, params) { TV_RETURN_QUARTERSQ(T, q, call); }

/* The plain, merge- and zero-masked forms of op_sfx through the
 * narrower export of the same name (S: BY_HALVES with _mm256_, or
 * BY_QUARTERS with _mm_), lanes of `width` bits, mask type K. */
#define PLAIN(S, pre, op, T, sfx)                                            \
  S(T, _mm512_##op##_##sfx, (T a, T b), pre##op##_##sfx(PART(a), PART(b)))
#define MERGE(S, pre, op, T, sfx, K, width)                                  \
  S(T, _mm512_mask_##op##_##sfx, (T src, K k, T a, T b),                     \
    pre##mask_##op##_##sfx(PART(src), PART_K(k, width), PART(a), PART(b)))
#define ZERO(S, pre, op, T, sfx, K, width)                                   \
  S(T, _mm512_maskz_##op##_##sfx, (K k, T a, T b), pre##maskz_##op##_##sfx(PART_K(k, width), PART(a), PART(b)))

#define PART PART_H
#define PART_K PART_KH
#define HALF_PLAIN(op, T, sfx) PLAIN(BY_HALVES, _mm256_, op, T, sfx)
#define HALF_MASKED(op, T, sfx, K, width)                                    \
  MERGE(BY_HALVES, _mm256_, op, T, sfx, K, width)                            \
  ZERO(BY_HALVES, _mm256_, op, T, sfx, K, width)
HALF_PLAIN(unpacklo, __m512i, epi16)
HALF_PLAIN(unpacklo, __m512i, epi32)
HALF_PLAIN(unpacklo, __m512i, epi64)
HALF_PLAIN(unpackhi, __m512i, epi16)
HALF_PLAIN(unpackhi, __m512i, epi32)
HALF_PLAIN(unpackhi, __m512i, epi64)
HALF_PLAIN(unpackhi, __m512d, pd)
HALF_MASKED(unpacklo, __m512i, epi8, __mmask64, 8)
HALF_MASKED(unpacklo, __m512i, epi16, __mmask32, 16)
HALF_MASKED(unpacklo, __m512i, epi32, __mmask16, 32)
HALF_MASKED(unpacklo, __m512i, epi64, __mmask8, 64)
HALF_MASKED(unpackhi, __m512i, epi8, __mmask64, 8)
HALF_MASKED(unpackhi, __m512i, epi64, __mmask8, 64)
MERGE(BY_HALVES, _mm256_, unpackhi, __m512i, epi16, __mmask32, 16)
MERGE(BY_HALVES, _mm256_, unpackhi, __m512i, epi32, __mmask16, 32)
#undef PART
#undef PART_K

#define PART PART_Q
#define PART_K PART_KQ
#define QUARTER_MASKED(op, T, sfx, K, width)                                 \
  MERGE(BY_QUARTERS, _mm_, op, T, sfx, K, width)                             \
  ZERO(BY_QUARTERS, _mm_, op, T, sfx, K, width)
PLAIN(BY_QUARTERS, _mm_, unpacklo, __m512d, pd)
PLAIN(BY_QUARTERS, _mm_, unpackhi, __m512, ps)
QUARTER_MASKED(unpacklo, __m512, ps, __mmask16, 32)
QUARTER_MASKED(unpacklo, __m512d, pd, __mmask8, 64)
QUARTER_MASKED(unpackhi, __m512, ps, __mmask16, 32)
QUARTER_MASKED(unpackhi, __m512d, pd, __mmask8, 64)
#undef PART
#undef PART_K

/* The merge-masked 512-bit export over 64 zero bytes, k passed whole. */
#define OVER_ZERO(op, sfx, K)                                                \
  TV_NEON512_NEITHER(__m512i, _mm512_maskz_##op##_##sfx, (K k, __m512i a, __m512i b)) { \
    __m512i zero;                                                            \
    for (int q = 0; q < 4; q++) TV_PUT_QUARTERQ(zero, q, vdupq_n_u8(0));     \
    return _mm512_mask_##op##_##sfx(zero, k, a, b);                          \
  }
OVER_ZERO(unpackhi, epi16, __mmask32)
OVER_ZERO(unpackhi, epi32, __mmask16)

/* Bytes 0-7 (ZIP1) or 8-15 (ZIP2) of each quarter of a and b,
 * interleaved, a first. */
TV_N512_PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_unpacklo_epi8,
              vzip1q_u8(TV_QUARTERQ(a, q), TV_QUARTERQ(b, q)), __m512i a, __m512i b)
TV_N512_PLAIN(TV_NEON512_NEITHER, __m512i, _mm512_unpackhi_epi8,
              vzip2q_u8(TV_QUARTERQ(a, q), TV_QUARTERQ(b, q)), __m512i a, __m512i b)

/* a OR b bit for bit: no floating-point operation takes place. */
TV_N512_PLAIN(TV_NEON512_NEITHER, __m512, _mm512_or_ps,
              vorrq_u8(TV_QUARTERQ(a, q), TV_QUARTERQ(b, q)), __m512 a, __m512 b)

/* Not equal, unordered included: the complement of FCMEQ, which is false
 * for a NaN on either side and true for +0 against -0. */
#define NEQ_PD TV_BITS512(64, q, vmvnq_u8(TV_AS_U8(vceqq_f64(TV_QV(a, q, f64), TV_QV(b, q, f64)))))
TV_NEON512_NEITHER(__mmask8, _mm512_cmpneq_pd_mask, (__m512d a, __m512d b)) {
  return (__mmask8)NEQ_PD;
}
TV_NEON512_NEITHER(__mmask8, _mm512_mask_cmpneq_pd_mask, (__mmask8 k, __m512d a, __m512d b)) {
  return k & (__mmask8)NEQ_PD;
}
