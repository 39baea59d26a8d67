/* 512-bit conflict detection, compress and expand. The two halves are one
 * sequence of lanes here: conflict compares each lane with every lower
 * lane of both halves, and compress carries its output position from one
 * piece into the next. */
#include "move512.h"

/* Lane i: OR of 1 << j over the lanes j < i equal to lane i (lane 0 is 0).
 * Per half, the lower lanes are those below min(i, lanes of the half) -
 * loads and compares stay inside the 64-byte operand - and the lane
 * weights, made in registers, are OR-reduced under the equality
 * predicate. */
#define TV_CONFLICT(bits, n)                                                 \
  static inline void tv512_conflict##bits(uint##bits##_t *out, const void *a) { \
    svbool_t pg = TV_PG(u##bits);                                            \
    const uint##bits##_t *x = (const uint##bits##_t *)a;                     \
    svuint##bits##_t lo = TV_LDH(u##bits, a, 0), hi = TV_LDH(u##bits, a, 1); \
    svuint##bits##_t w0 = svlsl_u##bits##_x(pg, svdup_n_u##bits(1), svindex_u##bits(0, 1)); \
    svuint##bits##_t w1 = svlsl_n_u##bits##_x(pg, w0, (n) / 2);              \
    out[0] = 0;                                                              \
    for (int i = 1; i < (n); i++) {                                          \
      int below_lo = i < (n) / 2 ? i : (n) / 2;                              \
      svbool_t p = svcmpeq_n_u##bits(svwhilelt_b##bits##_s32(0, below_lo), lo, x[i]); \
      uint##bits##_t r = svorv_u##bits(p, w0);                               \
      if (i > (n) / 2) {                                                     \
        p = svcmpeq_n_u##bits(svwhilelt_b##bits##_s32(0, i - (n) / 2), hi, x[i]); \
        r |= svorv_u##bits(p, w1);                                           \
      }                                                                      \
      out[i] = r;                                                            \
    }                                                                        \
  }                                                                          \
  TV_SVE512(__m512i, _mm512_conflict_epi##bits, (__m512i a)) {               \
    __m512i r;                                                               \
    tv512_conflict##bits(r.__u##bits, &a);                                   \
    return r;                                                                \
  }                                                                          \
  TV_SVE512(__m512i, _mm512_mask_conflict_epi##bits, (__m512i src, __mmask##n k, __m512i a)) { \
    __m512i c, r;                                                            \
    tv512_conflict##bits(c.__u##bits, &a);                                   \
    for (int h = 0; h < 2; h++)                                              \
      TV_STH(u##bits, &r, h, TV_MERGE(u##bits, tv512_half_pred(k, bits, h),  \
                                      TV_LDH(u##bits, &c, h), TV_LDH(u##bits, &src, h))); \
    return r;                                                                \
  }                                                                          \
  TV_SVE512(__m512i, _mm512_maskz_conflict_epi##bits, (__mmask##n k, __m512i a)) { \
    __m512i c, r;                                                            \
    tv512_conflict##bits(c.__u##bits, &a);                                   \
    for (int h = 0; h < 2; h++)                                              \
      TV_STH(u##bits, &r, h, TV_ZERO(u##bits, tv512_half_pred(k, bits, h), TV_LDH(u##bits, &c, h))); \
    return r;                                                                \
  }
TV_CONFLICT(32, 16)
TV_CONFLICT(64, 8)

/* Compress: the selected lanes of a, in lane order, packed into `out`
 * (which already holds src or zero, so the lanes above the count keep
 * it). Byte and 16-bit lanes go eight at a time, widened to 32-bit
 * containers (COMPACT moves only 32- and 64-bit elements) and narrowed
 * again by the store; 32- and 64-bit lanes a half at a time. */
static inline void tv512_compress_narrow(void *out, uint64_t k, const void *a, int size) {
  svbool_t p8 = svptrue_pat_b32(SV_VL8);
  uint64_t pos = 0;
  for (int j = 0; j < 64 / (8 * size); j++) {
    svbool_t pk = tv512_bits_pred32((uint32_t)(k >> (8 * j)) & 0xFF);
    svuint32_t x = size == 1 ? svld1ub_u32(p8, (const uint8_t *)a + 8 * j)
                             : svld1uh_u32(p8, (const uint16_t *)a + 8 * j);
    svuint32_t c = svcompact_u32(pk, x);
    uint64_t n = svcntp_b32(p8, pk);
    if (size == 1)
      svst1b_u32(svwhilelt_b32_u64(0, n), (uint8_t *)out + pos, c);
    else
      svst1h_u32(svwhilelt_b32_u64(0, n), (uint16_t *)out + pos, c);
    pos += n;
  }
}
#define TV_COMPRESS_WIDE(bits)                                               \
  static inline void tv512_compress##bits(void *out, uint64_t k, const void *a) { \
    uint##bits##_t *o = (uint##bits##_t *)out;                               \
    for (int h = 0; h < 2; h++) {                                            \
      svbool_t pk = tv512_half_pred(k, bits, h);                             \
      uint64_t n = svcntp_b##bits(TV_PG(u##bits), pk);                       \
      svst1_u##bits(svwhilelt_b##bits##_u64(0, n), o, svcompact_u##bits(pk, TV_LDH(u##bits, a, h))); \
      o += n;                                                                \
    }                                                                        \
  }
TV_COMPRESS_WIDE(32)
TV_COMPRESS_WIDE(64)
#define tv512_compress8(out, k, a) tv512_compress_narrow(out, k, a, 1)
#define tv512_compress16(out, k, a) tv512_compress_narrow(out, k, a, 2)

#define TV_COMPRESS(sfx, type, mtype, bits)                                  \
  TV_SVE512(type, _mm512_mask_compress_##sfx, (type src, mtype k, type a)) { \
    type r = src;                                                            \
    tv512_compress##bits(&r, k, &a);                                         \
    return r;                                                                \
  }                                                                          \
  TV_SVE512(type, _mm512_maskz_compress_##sfx, (mtype k, type a)) {          \
    type r;                                                                  \
    for (int h = 0; h < 2; h++) TV_STH(u8, &r, h, svdup_n_u8(0));            \
    tv512_compress##bits(&r, k, &a);                                         \
    return r;                                                                \
  }
TV_COMPRESS(epi8, __m512i, __mmask64, 8)
TV_COMPRESS(epi16, __m512i, __mmask32, 16)
TV_COMPRESS(epi32, __m512i, __mmask16, 32)
TV_COMPRESS(ps, __m512, __mmask16, 32)
TV_COMPRESS(epi64, __m512i, __mmask8, 64)
TV_COMPRESS(pd, __m512d, __mmask8, 64)

/* Expand: walking the lanes in order, a selected lane takes the next
 * element of a, any other keeps src (or 0). Elements move as integers. */
#define TV_EXPAND(sfx, type, mtype, bits)                                    \
  static inline type tv512_expand_##sfx(type r, mtype k, const type *a) {    \
    int next = 0;                                                            \
    for (int i = 0; i < 512 / (bits); i++)                                   \
      if (k >> i & 1) r.__u##bits[i] = a->__u##bits[next++];                 \
    return r;                                                                \
  }                                                                          \
  TV_SVE512(type, _mm512_mask_expand_##sfx, (type src, mtype k, type a)) {   \
    return tv512_expand_##sfx(src, k, &a);                                   \
  }                                                                          \
  TV_SVE512(type, _mm512_maskz_expand_##sfx, (mtype k, type a)) {            \
    type z;                                                                  \
    for (int h = 0; h < 2; h++) TV_STH(u8, &z, h, svdup_n_u8(0));            \
    return tv512_expand_##sfx(z, k, &a);                                     \
  }
TV_EXPAND(epi8, __m512i, __mmask64, 8)
TV_EXPAND(epi16, __m512i, __mmask32, 16)
TV_EXPAND(epi32, __m512i, __mmask16, 32)
TV_EXPAND(ps, __m512, __mmask16, 32)
TV_EXPAND(epi64, __m512i, __mmask8, 64)
TV_EXPAND(pd, __m512d, __mmask8, 64)
