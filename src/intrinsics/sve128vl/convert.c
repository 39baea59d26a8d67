/* SVE masked conversions. A narrowing is a truncating store (ST1B, ST1H,
 * ST1W of wide elements keep their low bits) under the mask predicate into
 * a result image that already holds the unselected values: zeros, or src's
 * low elements followed by zeros. Sign extension is a predicated
 * sign-extending load, so only selected bytes are read; conversions to
 * floating point are predicated SCVTF/FCVT. */
#include "masked_common.h"
#include "tv_fp_round.h"

/* ---- truncation ------------------------------------------------------------ */

/* n source lanes of `from` bits to elements of `to` bits at the low end;
 * `keep` copies src's low elements into the image of the merge form. */
#define TV_SV_TRUNCATE(from, to, st, keep)                                   \
  static inline __m128i tv_sv_trunc_##from##_##to(__m128i r, unsigned k, __m128i a) { \
    svbool_t pk = MaskToPredicate(k, from);                                  \
    st(pk, (void *)r.__u8, svld1_u##from(pk, a.__u##from));                  \
    return r;                                                                \
  }                                                                          \
  TV_SVE_FORM(__m128i, _mm_mask_cvtepi##from##_epi##to, (__m128i src, __mmask8 k, __m128i a)) { \
    __m128i r = {0};                                                         \
    keep;                                                                    \
    return tv_sv_trunc_##from##_##to(r, k, a);                               \
  }                                                                          \
  TV_SVE_FORM(__m128i, _mm_maskz_cvtepi##from##_epi##to, (__mmask8 k, __m128i a)) { \
    __m128i r = {0};                                                         \
    return tv_sv_trunc_##from##_##to(r, k, a);                               \
  }
#define TV_ST1B_32(pg, p, v) svst1b_u32(pg, (uint8_t *)(p), v)
#define TV_ST1B_64(pg, p, v) svst1b_u64(pg, (uint8_t *)(p), v)
#define TV_ST1H_64(pg, p, v) svst1h_u64(pg, (uint16_t *)(p), v)
#define TV_ST1W_64(pg, p, v) svst1w_u64(pg, (uint32_t *)(p), v)
TV_SV_TRUNCATE(32, 8, TV_ST1B_32, r.__u32[0] = src.__u32[0])
TV_SV_TRUNCATE(64, 8, TV_ST1B_64, r.__u16[0] = src.__u16[0])
TV_SV_TRUNCATE(64, 16, TV_ST1H_64, r.__u32[0] = src.__u32[0])
TV_SV_TRUNCATE(64, 32, TV_ST1W_64, r.__u64[0] = src.__u64[0])

/* Only the selected low bytes of a are read. */
TV_SVE_FORM(void, _mm_mask_cvtepi64_storeu_epi8, (void *base_addr, __mmask8 k, __m128i a)) {
  svbool_t pk = MaskToPredicate(k, 64);
  svst1b_u64(pk, (uint8_t *)base_addr, svld1_u64(pk, a.__u64));
}

/* ---- sign extension ---------------------------------------------------------- */

TV_SVE_FORM(__m128i, _mm_maskz_cvtepi8_epi32, (__mmask8 k, __m128i a)) {
  return TV_SV_VALUE(s32, svld1sb_s32(MaskToPredicate(k, 32), a.__i8));
}
TV_SVE_FORM(__m128i, _mm_maskz_cvtepi8_epi64, (__mmask8 k, __m128i a)) {
  return TV_SV_VALUE(s64, svld1sb_s64(MaskToPredicate(k, 64), a.__i8));
}

/* ---- integers to floating point --------------------------------------------- */

TV_SV_MASK1(_mm_mask_cvtepi32_ps, f32, svcvt_f32_s32_m(vs, pk, TV_SV_LOAD(s32, a)))
TV_SV_MASKZ1(_mm_maskz_cvtepi32_ps, f32, svcvt_f32_s32_z(pk, TV_SV_LOAD(s32, a)))
/* int32 lanes 0 and 1, sign-extended into the two 64-bit lanes. */
#define TV_SV_LOW_I32(a) svld1sw_s64(tv_operand_pred(64), (a).__i32)
TV_SV_MASK1(_mm_mask_cvtepi32_pd, f64, svcvt_f64_s64_m(vs, pk, TV_SV_LOW_I32(a)))
TV_SV_MASKZ1(_mm_maskz_cvtepi32_pd, f64, svcvt_f64_s64_z(pk, TV_SV_LOW_I32(a)))
TV_SV_MASK1(_mm_mask_cvtepi64_pd, f64, svcvt_f64_s64_m(vs, pk, TV_SV_LOAD(s64, a)))
TV_SV_MASKZ1(_mm_maskz_cvtepi64_pd, f64, svcvt_f64_s64_z(pk, TV_SV_LOAD(s64, a)))

/* Each float lands in the low word of its 64-bit lane; a truncating word
 * store packs the selected ones into lanes 0 and 1. Lanes 2 and 3 are 0
 * in both forms. */
static inline __m128 tv_sv_i64_to_ps(__m128 r, unsigned k, __m128i a) {
  svbool_t pk = MaskToPredicate(k, 64);
  svfloat32_t f = svcvt_f32_s64_x(pk, svld1_s64(pk, a.__i64));
  svst1w_u64(pk, r.__u32, svreinterpret_u64_f32(f));
  return r;
}
TV_SVE_FORM(__m128, _mm_mask_cvtepi64_ps, (__m128 src, __mmask8 k, __m128i a)) {
  __m128 r = {0};
  r.__u64[0] = src.__u64[0];
  return tv_sv_i64_to_ps(r, k, a);
}
TV_SVE_FORM(__m128, _mm_maskz_cvtepi64_ps, (__mmask8 k, __m128i a)) {
  __m128 r = {0};
  return tv_sv_i64_to_ps(r, k, a);
}

/* ---- scalar between single and double precision ------------------------------ */

/* Lane 0: conv where bit 0 of k is set, else src's (or 0); upper lanes
 * from a. */
#define TV_SV_SCALAR_PICK(sfx, k, conv, low, va)                             \
  svsel_##sfx(MaskToPredicate((k) & 1, TV_W_##sfx), conv,                    \
              svsel_##sfx(TV_SV_LANE0_##sfx, low, va))
#define TV_SV_LANE0_f32 svptrue_pat_b32(SV_VL1)
#define TV_SV_LANE0_f64 svptrue_pat_b64(SV_VL1)

/* Double lane 0 of b to float under the table-decoded rounding argument. */
static inline svfloat32_t tv_sv_narrow_sd(__m128d b, int rounding) {
  svfloat64_t vb = TV_SV_LOAD(f64, b);
  return TV_UNDER_FPCR(tv_fpcr_for_rounding(tv_saved_, rounding), svfloat32_t,
                       svcvt_f32_f64_x(svptrue_pat_b64(SV_VL1), vb), vb);
}
TV_SVE_FORM(__m128, _mm_mask_cvt_roundsd_ss, (__m128 src, __mmask8 k, __m128 a, __m128d b, int rounding)) {
  svfloat32_t conv = tv_sv_narrow_sd(b, rounding);
  return TV_SV_VALUE(f32, TV_SV_SCALAR_PICK(f32, k, conv, TV_SV_LOAD(f32, src), TV_SV_LOAD(f32, a)));
}
TV_SVE_FORM(__m128, _mm_maskz_cvt_roundsd_ss, (__mmask8 k, __m128 a, __m128d b, int rounding)) {
  svfloat32_t conv = tv_sv_narrow_sd(b, rounding);
  return TV_SV_VALUE(f32, TV_SV_SCALAR_PICK(f32, k, conv, svdup_n_f32(0), TV_SV_LOAD(f32, a)));
}
/* Exact widening of float lane 0 (the low word of 64-bit lane 0); the
 * suppression argument is never read and FPCR is not touched. */
static inline svfloat64_t tv_sv_widen_ss(__m128 b) {
  return svcvt_f64_f32_x(svptrue_pat_b64(SV_VL1), TV_SV_LOAD(f32, b));
}
TV_SVE_FORM(__m128d, _mm_mask_cvt_roundss_sd, (__m128d src, __mmask8 k, __m128d a, __m128 b, int sae)) {
  (void)sae;
  return TV_SV_VALUE(f64, TV_SV_SCALAR_PICK(f64, k, tv_sv_widen_ss(b), TV_SV_LOAD(f64, src), TV_SV_LOAD(f64, a)));
}
TV_SVE_FORM(__m128d, _mm_maskz_cvt_roundss_sd, (__mmask8 k, __m128d a, __m128 b, int sae)) {
  (void)sae;
  return TV_SV_VALUE(f64, TV_SV_SCALAR_PICK(f64, k, tv_sv_widen_ss(b), svdup_n_f64(0), TV_SV_LOAD(f64, a)));
}

/* ---- single to half precision -------------------------------------------------- */

/* Bit 2 of the control keeps the current direction, otherwise bits 0 and
 * 1 choose it, for every value of the argument. The selected floats are
 * converted (each half in the low halfword of its word) and a truncating
 * halfword store packs them into lanes 0 to 3 of a zero image. */
TV_SVE_FORM(__m128i, _mm_maskz_cvt_roundps_ph, (__mmask8 k, __m128 a, int imm8)) {
  svbool_t pk = MaskToPredicate(k & 0xF, 32);
  svfloat32_t va = svld1_f32(pk, a.__f32);
  svfloat16_t h = TV_UNDER_FPCR(tv_fpcr_low_bits(tv_saved_, imm8), svfloat16_t,
                                svcvt_f16_f32_z(pk, va), va);
  __m128i r = {0};
  svst1h_u32(pk, r.__u16, svreinterpret_u32_f16(h));
  return r;
}
