/* 512-bit permutes driven by an index vector, across the whole value, on
 * NEON quarters. The zero-masked one-source permutes and the merge-masked
 * permutevar_epi32 have no SVE form (both builds export them); every
 * other form here stands beside the SVE export both builds keep.
 *
 * With N lanes (32 of 16 bits, 16 of 32, 8 of 64), lane i of a one-source
 * permute is a[idx[i] & (N - 1)]; a two-source permute reads the element
 * idx[i] & (N - 1) of b when bit log2(N) of idx[i] is set, of a when it
 * is clear. Higher index bits are ignored, so no index reaches past the
 * operands. Merge-masked forms keep src (one source), a (mask_) or the
 * index lane as passed (mask2_) where a mask bit is clear; zero-masked
 * forms give 0 there; mask bits above N are ignored.
 *
 * Each index quarter becomes byte indices into the 64 bytes of a (and
 * the next 64 of b) with one AND, and each result quarter is one
 * four-register TBL (a TBX over b adds the second source). Elements move
 * as bit patterns. */
#include "tv_neon512.h"

static inline uint8x16x4_t tv_pv_table(const void *v) {
  const uint8_t *p = (const uint8_t *)v;
  return (uint8x16x4_t){{vld1q_u8(p), vld1q_u8(p + 16), vld1q_u8(p + 32), vld1q_u8(p + 48)}};
}

/* Byte indices for lanes of 1 << wlog bytes: byte j of lane i reads byte
 * j of element x[i] & emask. wlog and emask are constants at every use. */
static inline uint8x16_t tv_pv_bytes(uint8x16_t x, int wlog, unsigned emask) {
  if (wlog == 1) {
    uint16x8_t e = vandq_u16(vreinterpretq_u16_u8(x), vdupq_n_u16((uint16_t)emask));
    return vreinterpretq_u8_u16(vmlaq_n_u16(vdupq_n_u16(0x0100), e, 0x0202));
  }
  if (wlog == 2) {
    uint32x4_t e = vandq_u32(vreinterpretq_u32_u8(x), vdupq_n_u32(emask));
    return vreinterpretq_u8_u32(vmlaq_n_u32(vdupq_n_u32(0x03020100u), e, 0x04040404u));
  }
  /* 64-bit lanes: 8e in the low byte, spread over the lane, plus 0 to 7. */
  uint64x2_t e = vandq_u64(vreinterpretq_u64_u8(x), vdupq_n_u64(emask));
  uint8x16_t spread = vcombine_u8(vcreate_u8(0), vcreate_u8(0x0808080808080808ull));
  uint8x16_t step = vcombine_u8(vcreate_u8(0x0706050403020100ull), vcreate_u8(0x0706050403020100ull));
  return vaddq_u8(vqtbl1q_u8(vreinterpretq_u8_u64(vshlq_n_u64(e, 3)), spread), step);
}

/* Quarter q of a one-source permute over table ta, and of a two-source
 * one over ta then tb (byte indices 64 to 127 wrap below 0 for ta's TBL,
 * which gives 0 there, and reach tb's TBX, which keeps ta's bytes for
 * indices below 64). */
#define PV1_Q(ta, idx, wlog, q) vqtbl4q_u8((ta), tv_pv_bytes(TV_QUARTERQ(idx, q), (wlog), (64u >> (wlog)) - 1))
static inline uint8x16_t tv_pv2(uint8x16x4_t ta, uint8x16x4_t tb, uint8x16_t ix) {
  return vqtbx4q_u8(vqtbl4q_u8(ta, ix), tb, vsubq_u8(ix, vdupq_n_u8(64)));
}
#define PV2_Q(ta, tb, idx, wlog, q)                                          \
  tv_pv2((ta), (tb), tv_pv_bytes(TV_QUARTERQ(idx, q), (wlog), (128u >> (wlog)) - 1))

/* One source: a plain form, a merge form and a zero form. */
#define PV1_PLAIN(name, type, wlog)                                          \
  TV_NEON512_NEITHER(type, name, (__m512i idx, type a)) {                    \
    uint8x16x4_t ta = tv_pv_table(&a);                                       \
    TV_RETURN_QUARTERSQ(type, q, PV1_Q(ta, idx, wlog, q));                   \
  }
#define PV1_MASK(F, name, type, kt, wlog)                                    \
  F(type, name, (type src, kt k, __m512i idx, type a)) {                     \
    uint8x16x4_t ta = tv_pv_table(&a);                                       \
    TV_RETURN_QUARTERSQ(type, q, TV_MERGE_QUARTER(src, k, 8 << (wlog), q, PV1_Q(ta, idx, wlog, q))); \
  }
#define PV1_MASKZ(sfx, type, kt, wlog)                                       \
  TV_NEON512_BOTH(type, _mm512_maskz_permutexvar_##sfx, (kt k, __m512i idx, type a)) { \
    uint8x16x4_t ta = tv_pv_table(&a);                                       \
    TV_RETURN_QUARTERSQ(type, q, TV_ZERO_QUARTER(k, 8 << (wlog), q, PV1_Q(ta, idx, wlog, q))); \
  }
PV1_PLAIN(_mm512_permutexvar_epi16, __m512i, 1)
PV1_PLAIN(_mm512_permutexvar_ps, __m512, 2)
PV1_PLAIN(_mm512_permutexvar_pd, __m512d, 3)
PV1_PLAIN(_mm512_permutevar_epi32, __m512i, 2)
PV1_MASK(TV_NEON512_NEITHER, _mm512_mask_permutexvar_epi16, __m512i, __mmask32, 1)
PV1_MASK(TV_NEON512_NEITHER, _mm512_mask_permutexvar_epi32, __m512i, __mmask16, 2)
PV1_MASK(TV_NEON512_NEITHER, _mm512_mask_permutexvar_ps, __m512, __mmask16, 2)
PV1_MASK(TV_NEON512_NEITHER, _mm512_mask_permutexvar_epi64, __m512i, __mmask8, 3)
PV1_MASK(TV_NEON512_NEITHER, _mm512_mask_permutexvar_pd, __m512d, __mmask8, 3)
PV1_MASK(TV_NEON512_BOTH, _mm512_mask_permutevar_epi32, __m512i, __mmask16, 2)
PV1_MASKZ(epi16, __m512i, __mmask32, 1)
PV1_MASKZ(epi32, __m512i, __mmask16, 2)
PV1_MASKZ(ps, __m512, __mmask16, 2)
PV1_MASKZ(epi64, __m512i, __mmask8, 3)
PV1_MASKZ(pd, __m512d, __mmask8, 3)

/* Two sources: the plain, mask_ (keeps a), maskz_ and mask2_ (keeps the
 * index lane) forms. */
#define PV2_FORMS(sfx, type, kt, wlog)                                       \
  TV_NEON512_NEITHER(type, _mm512_permutex2var_##sfx, (type a, __m512i idx, type b)) { \
    uint8x16x4_t ta = tv_pv_table(&a), tb = tv_pv_table(&b);                 \
    TV_RETURN_QUARTERSQ(type, q, PV2_Q(ta, tb, idx, wlog, q));               \
  }                                                                          \
  TV_NEON512_NEITHER(type, _mm512_mask_permutex2var_##sfx, (type a, kt k, __m512i idx, type b)) { \
    uint8x16x4_t ta = tv_pv_table(&a), tb = tv_pv_table(&b);                 \
    TV_RETURN_QUARTERSQ(type, q, TV_MERGE_QUARTER(a, k, 8 << (wlog), q, PV2_Q(ta, tb, idx, wlog, q))); \
  }                                                                          \
  TV_NEON512_NEITHER(type, _mm512_maskz_permutex2var_##sfx, (kt k, type a, __m512i idx, type b)) { \
    uint8x16x4_t ta = tv_pv_table(&a), tb = tv_pv_table(&b);                 \
    TV_RETURN_QUARTERSQ(type, q, TV_ZERO_QUARTER(k, 8 << (wlog), q, PV2_Q(ta, tb, idx, wlog, q))); \
  }                                                                          \
  TV_NEON512_NEITHER(type, _mm512_mask2_permutex2var_##sfx, (type a, __m512i idx, kt k, type b)) { \
    uint8x16x4_t ta = tv_pv_table(&a), tb = tv_pv_table(&b);                 \
    TV_RETURN_QUARTERSQ(type, q, TV_MERGE_QUARTER(idx, k, 8 << (wlog), q, PV2_Q(ta, tb, idx, wlog, q))); \
  }
PV2_FORMS(epi16, __m512i, __mmask32, 1)
PV2_FORMS(epi32, __m512i, __mmask16, 2)
PV2_FORMS(ps, __m512, __mmask16, 2)
PV2_FORMS(epi64, __m512i, __mmask8, 3)
PV2_FORMS(pd, __m512d, __mmask8, 3)

/* A second hidden zero source of the unit: the exported zero function's
 * 64 zero bytes, returned whole. */
TV_HIDDEN __m512i _mm512_setzero_si512_neon_vector(void);
TV_HIDDEN __m512i _mm512_setzero_si512_neon_vector(void) { return _mm512_setzero_si512(); }
