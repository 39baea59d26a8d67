/* SVE forms of compress, conflict detection, alignr, the in-lane permutes,
 * the 64-bit leading-zero count and the unsigned-by-signed byte dot
 * products. As everywhere in this unit, operands enter and leave under
 * the operand predicate, so no vector length is assumed; the byte and
 * halfword compresses work in groups of four word lanes, which fit every
 * SVE length. */
#include "masked_common.h"

#include <arm_neon.h>

#include "tv_neon.h"

/* Dot products by one USDOT: unsigned bytes of a times signed bytes of b,
 * four to a word lane. The wrapping form accumulates into src; the
 * saturating one sums exactly, then adds to src with saturation. */
TV_SVE_FORM(__m128i, _mm_dpbusd_epi32, (__m128i src, __m128i a, __m128i b)) {
  return tv_m128_s32(vusdotq_s32(tv_q_s32(src), tv_q_u8(a), tv_q_s8(b)));
}
TV_SVE_FORM(__m128i, _mm_dpbusds_epi32, (__m128i src, __m128i a, __m128i b)) {
  int32x4_t sums = vusdotq_s32(vdupq_n_s32(0), tv_q_u8(a), tv_q_s8(b));
  return tv_m128_s32(vqaddq_s32(tv_q_s32(src), sums));
}

TV_SVE_FORM(__m128i, _mm_lzcnt_epi64, (__m128i a)) {
  svbool_t pg = tv_operand_pred(64);
  return TV_SV_VALUE(u64, svclz_u64_x(pg, TV_SV_LOAD(u64, a)));
}

/* Lane i = a lane (bit i of imm). */
TV_SVE_FORM(__m128d, _mm_permute_pd, (__m128d a, int imm)) {
  float64x2_t v = tv_q_f64(a);
  int64x2_t pick = {-(int64_t)(imm & 1), -(int64_t)(imm >> 1 & 1)};
  return tv_m128_f64(vbslq_f64(vreinterpretq_u64_s64(pick), vdupq_laneq_f64(v, 1),
                               vdupq_laneq_f64(v, 0)));
}
/* Lane i = a lane ((imm >> 2i) & 3): the broadcast immediate shifted by
 * {0, 2, 4, 6} selects by TBL. */
TV_SVE_FORM(__m128, _mm_permute_ps, (__m128 a, int imm)) {
  static const uint32_t shifts[4] = {0, 2, 4, 6};
  svbool_t pg = tv_operand_pred(32);
  svuint32_t index = svand_n_u32_x(pg, svlsr_u32_x(pg, svdup_n_u32((uint32_t)imm), svld1_u32(pg, shifts)), 3);
  return TV_SV_VALUE(u32, svtbl_u32(TV_SV_LOAD(u32, a), index));
}
/* Lane i = a lane (bit 1 of control lane i). */
TV_SVE_FORM(__m128d, _mm_permutevar_pd, (__m128d a, __m128i b)) {
  svbool_t pg = tv_operand_pred(64);
  svuint64_t index = svand_n_u64_x(pg, svlsr_n_u64_x(pg, TV_SV_LOAD(u64, b), 1), 1);
  return TV_SV_VALUE(u64, svtbl_u64(TV_SV_LOAD(u64, a), index));
}
/* Lane i = a lane (control lane i AND 3). */
TV_SVE_FORM(__m128, _mm_permutevar_ps, (__m128 a, __m128i b)) {
  svbool_t pg = tv_operand_pred(32);
  svuint32_t index = svand_n_u32_x(pg, TV_SV_LOAD(u32, b), 3);
  return TV_SV_VALUE(u32, svtbl_u32(TV_SV_LOAD(u32, a), index));
}

/* alignr: the 32-byte image holds b low and a high. Byte i is image byte
 * imm + i while that is below 32 and 0 beyond; WHILELO bounds the load,
 * so no byte outside the image is read and no offset is clamped. */
TV_SVE_FORM(__m128i, _mm_mask_alignr_epi8,
            (__m128i src, __mmask16 k, __m128i a, __m128i b, int imm)) {
  uint8_t image[32];
  memcpy(image, &b, 16);
  memcpy(image + 16, &a, 16);
  svbool_t pg = tv_operand_pred(8);
  svbool_t within = svand_b_z(pg, pg, svwhilelt_b8_u32((uint32_t)imm, 32));
  svuint8_t v = svld1_u8(within, image + ((uint32_t)imm & 31));
  return TV_SV_VALUE(u8, svsel_u8(MaskToPredicate(k, 8), v, TV_SV_LOAD(u8, src)));
}
TV_SVE_FORM(__m128i, _mm_mask_alignr_epi32,
            (__m128i src, __mmask8 k, __m128i a, __m128i b, int imm)) {
  uint32_t image[8];
  memcpy(image, &b, 16);
  memcpy(image + 4, &a, 16);
  svbool_t pg = tv_operand_pred(32);
  svuint32_t v = svld1_u32(pg, image + (imm & 3));
  return TV_SV_VALUE(u32, svsel_u32(MaskToPredicate(k, 32), v, TV_SV_LOAD(u32, src)));
}

/* Compress of 32- and 64-bit lanes: COMPACT writes the selected lanes in
 * order to the bottom and zeros above. */
#define TV_SV_COMPRESS(t, type, sfx)                                         \
  TV_SVE_FORM(type, _mm_maskz_compress_##t, (__mmask8 k, type a)) {          \
    svbool_t pk = MaskToPredicate(k, TV_W_##sfx);                            \
    __m128i r = TV_SV_VALUE(sfx, svcompact_##sfx(pk, TV_SV_LOAD(sfx, a)));   \
    return TV_BITCAST(type, r);                                              \
  }
TV_SV_COMPRESS(epi32, __m128i, u32)
TV_SV_COMPRESS(ps, __m128, u32)
TV_SV_COMPRESS(epi64, __m128i, u64)
TV_SV_COMPRESS(pd, __m128d, u64)

/* Compress of bytes or halfwords: each group of four elements is widened
 * to four word lanes, compacted under its four mask bits, and stored
 * narrowed after the previous groups' selected elements. The result image
 * starts as src (merge form) or zero, so elements from the count up keep
 * those. */
#define TV_SV_COMPRESS_NARROW(name, kt, field, ld, st, groups)               \
  TV_SVE_FORM(__m128i, name, (__m128i src, kt k, __m128i a)) {               \
    __m128i r = src;                                                         \
    svbool_t p4 = tv_operand_pred(32);                                       \
    svuint32_t bits = svld1_u32(p4, g_mask_epi32);                           \
    unsigned n = 0;                                                          \
    for (int g = 0; g < groups; g++) {                                       \
      svbool_t pk = svcmpne_n_u32(p4, svand_n_u32_x(p4, bits, (uint32_t)k >> 4 * g & 15), 0); \
      svuint32_t v = svcompact_u32(pk, ld(p4, a.field + 4 * g));             \
      uint64_t c = svcntp_b32(p4, pk);                                       \
      st(svwhilelt_b32_u64(0, c), r.field + n, v);                           \
      n += (unsigned)c;                                                      \
    }                                                                        \
    return r;                                                                \
  }
TV_SV_COMPRESS_NARROW(_mm_mask_compress_epi8, __mmask16, __u8, svld1ub_u32, svst1b_u32, 4)
TV_SV_COMPRESS_NARROW(_mm_mask_compress_epi16, __mmask8, __u16, svld1uh_u32, svst1h_u32, 2)
TV_SVE_FORM(__m128i, _mm_maskz_compress_epi8, (__mmask16 k, __m128i a)) {
  return _mm_mask_compress_epi8_sve((__m128i){0}, k, a);
}
TV_SVE_FORM(__m128i, _mm_maskz_compress_epi16, (__mmask8 k, __m128i a)) {
  return _mm_mask_compress_epi16_sve((__m128i){0}, k, a);
}

/* Conflict detection: lane i of a selected lane is the OR of the weights
 * 1 << j of the lanes j < i equal to it (CMPEQ under the first i lanes,
 * ORV); an unselected lane is src's. */
TV_SVE_FORM(__m128i, _mm_mask_conflict_epi32, (__m128i src, __mmask8 k, __m128i a)) {
  svbool_t pg = tv_operand_pred(32);
  svuint32_t va = TV_SV_LOAD(u32, a), weights = svld1_u32(pg, g_mask_epi32);
  __m128i r = src;
  if (k & 1) r.__u32[0] = 0;
  for (int i = 1; i < 4; i++)
    if (k >> i & 1) r.__u32[i] = svorv_u32(svcmpeq_n_u32(svwhilelt_b32_s32(0, i), va, a.__u32[i]), weights);
  return r;
}
/* Two lanes: lane 0 has no predecessor, lane 1 compares with lane 0. */
static inline __m128i conflict64(__m128i kept, unsigned k, __m128i a) {
  __m128i r = kept;
  if (k & 1) r.__u64[0] = 0;
  if (k & 2) r.__u64[1] = a.__u64[0] == a.__u64[1];
  return r;
}
TV_SVE_FORM(__m128i, _mm_mask_conflict_epi64, (__m128i src, __mmask8 k, __m128i a)) {
  return conflict64(src, k, a);
}
TV_SVE_FORM(__m128i, _mm_maskz_conflict_epi64, (__mmask8 k, __m128i a)) {
  return conflict64((__m128i){0}, k, a);
}
