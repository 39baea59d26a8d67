/* Masked conversions on NEON: integers to and from floating point,
 * between single and double precision (packed, scalar, with a rounding
 * argument), single to half precision and back, zero extension, truncating
 * and saturating narrowing, and the saturating converting stores.
 *
 * The unmasked export converts, the mask only blends. A conversion that
 * fills only the low lanes leaves 0 above them in every form: the merge
 * forms treat the mask bits of those lanes as set, so the callee's zeros
 * survive, never src. */
#include "mask_fp_common.h"
#include "tv_fp_round.h"

/* _mm_mask_<op> and _mm_maskz_<op> of a conversion filling n lanes of w
 * bits; the mask of the lanes from n up is forced on in the merge form. */
#define TV_MASK_NARROW(F, op, w, n, fn)                                      \
  F(__m128i, _mm_mask_##op, (__m128i src, __mmask8 k, __m128i a)) {          \
    __typeof__(fn(a)) r_ = fn(a);                                            \
    return tv_merge_blend(src, MaskToLaneMask(k | (0xFFFFu << (n)), w), r_); \
  }                                                                          \
  F(__m128i, _mm_maskz_##op, (__mmask8 k, __m128i a)) {                     \
    __typeof__(fn(a)) r_ = fn(a);                                            \
    return tv_zero_blend(MaskToLaneMask(k, w), r_);                          \
  }
#define TV_MASK_PAIR_EXPORT(F, op, w) TV_MASK_PAIR1(F, op, w, _mm_##op)
#define TV_MASK_NARROW_EXPORT(F, op, w, n) TV_MASK_NARROW(F, op, w, n, _mm_##op)

/* ---- integers to floating point ------------------------------------------ */

TV_MASK_PAIR_EXPORT(TV_NEON_TWIN, cvtepi32_ps, 32)
TV_MASK_PAIR_EXPORT(TV_NEON_TWIN, cvtepi32_pd, 64)
TV_MASK_PAIR_EXPORT(TV_NEON_TWIN, cvtepi64_pd, 64)
TV_MASK_NARROW_EXPORT(TV_NEON_TWIN, cvtepi64_ps, 32, 2)
TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvtepu32_pd, 64)
TV_MASK_NARROW_EXPORT(TV_EXPORTED, cvtepu64_ps, 32, 2)
static inline float64x2_t tv_u64_to_f64(__m128i a) { return vcvtq_f64_u64(tv_q_u64(a)); }
TV_MASK_PAIR1(TV_EXPORTED, cvtepu64_pd, 64, tv_u64_to_f64)

/* ---- floating point to integer ------------------------------------------- */

#define TV_MASK_TO_INT(cvt)                                                  \
  TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvt##ps_epi32, 32)                        \
  TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvt##ps_epu32, 32)                        \
  TV_MASK_NARROW_EXPORT(TV_EXPORTED, cvt##pd_epi32, 32, 2)                   \
  TV_MASK_NARROW_EXPORT(TV_EXPORTED, cvt##pd_epu32, 32, 2)                   \
  TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvt##pd_epi64, 64)                        \
  TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvt##pd_epu64, 64)                        \
  TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvt##ps_epi64, 64)                        \
  TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvt##ps_epu64, 64)
TV_MASK_TO_INT(cvt)
TV_MASK_TO_INT(cvtt)

/* ---- between floating-point formats -------------------------------------- */

TV_MASK_NARROW_EXPORT(TV_EXPORTED, cvtpd_ps, 32, 2)

/* Scalar forms: lane 0 by bit 0 of k, the upper lanes from a. */
TROVEC_API __m128 _mm_mask_cvtsd_ss(__m128 src, __mmask8 k, __m128 a, __m128d b) {
  return tv_scalar_merge(src, k, a, _mm_cvtsd_ss(a, b), 32);
}
TROVEC_API __m128 _mm_maskz_cvtsd_ss(__mmask8 k, __m128 a, __m128d b) {
  return tv_scalar_merge(tv_zero128(), k, a, _mm_cvtsd_ss(a, b), 32);
}
TROVEC_API __m128d _mm_mask_cvtss_sd(__m128d src, __mmask8 k, __m128d a, __m128 b) {
  return tv_scalar_merge(src, k, a, _mm_cvtss_sd(a, b), 64);
}
TROVEC_API __m128d _mm_maskz_cvtss_sd(__mmask8 k, __m128d a, __m128 b) {
  return tv_scalar_merge(tv_zero128(), k, a, _mm_cvtss_sd(a, b), 64);
}
TV_NEON_TWIN(__m128, _mm_mask_cvt_roundsd_ss, (__m128 src, __mmask8 k, __m128 a, __m128d b, int rounding)) {
  return tv_scalar_merge(src, k, a, _mm_cvt_roundsd_ss(a, b, rounding), 32);
}
TV_NEON_TWIN(__m128, _mm_maskz_cvt_roundsd_ss, (__mmask8 k, __m128 a, __m128d b, int rounding)) {
  return tv_scalar_merge(tv_zero128(), k, a, _mm_cvt_roundsd_ss(a, b, rounding), 32);
}
TV_NEON_TWIN(__m128d, _mm_mask_cvt_roundss_sd, (__m128d src, __mmask8 k, __m128d a, __m128 b, int sae)) {
  return tv_scalar_merge(src, k, a, _mm_cvt_roundss_sd(a, b, sae), 64);
}
TV_NEON_TWIN(__m128d, _mm_maskz_cvt_roundss_sd, (__mmask8 k, __m128d a, __m128 b, int sae)) {
  return tv_scalar_merge(tv_zero128(), k, a, _mm_cvt_roundss_sd(a, b, sae), 64);
}

/* ---- half precision ------------------------------------------------------- */

/* The control is read as x86 reads its byte (bit 2: current direction,
 * else bits 0 and 1), as _mm_cvtps_ph and _mm_mask_cvt_roundps_ph read
 * it; half lanes 4 to 7 are 0. */
TROVEC_API __m128i _mm_mask_cvtps_ph(__m128i src, __mmask8 k, __m128 a, int imm8) {
  return _mm_mask_cvt_roundps_ph(src, k, a, imm8);
}
TROVEC_API __m128i _mm_maskz_cvtps_ph(__mmask8 k, __m128 a, int imm8) {
  return _mm_mask_cvtps_ph(tv_zero128(), k, a, imm8);
}
TV_NEON_TWIN(__m128i, _mm_maskz_cvt_roundps_ph, (__mmask8 k, __m128 a, int rounding)) {
  return _mm_mask_cvt_roundps_ph(tv_zero128(), k, a, rounding);
}
TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvtph_ps, 32)

/* ---- integer widths ------------------------------------------------------- */

TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvtepu8_epi16, 16)
TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvtepu8_epi32, 32)
TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvtepu8_epi64, 64)
TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvtepu16_epi32, 32)
TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvtepu16_epi64, 64)
TV_MASK_PAIR_EXPORT(TV_EXPORTED, cvtepu32_epi64, 64)
TV_NEON_TWIN(__m128i, _mm_maskz_cvtepi8_epi32, (__mmask8 k, __m128i a)) {
  return _mm_mask_cvtepi8_epi32(tv_zero128(), k, a);
}
TV_NEON_TWIN(__m128i, _mm_maskz_cvtepi8_epi64, (__mmask8 k, __m128i a)) {
  return _mm_mask_cvtepi8_epi64(tv_zero128(), k, a);
}

/* Truncation (twins of the SVE forms) and saturation, n result lanes of w
 * bits each. */
TV_MASK_NARROW_EXPORT(TV_NEON_TWIN, cvtepi32_epi8, 8, 4)
TV_MASK_NARROW_EXPORT(TV_NEON_TWIN, cvtepi64_epi8, 8, 2)
TV_MASK_NARROW_EXPORT(TV_NEON_TWIN, cvtepi64_epi16, 16, 2)
TV_MASK_NARROW_EXPORT(TV_NEON_TWIN, cvtepi64_epi32, 32, 2)
#define TV_MASK_SATURATE(from, to, n)                                        \
  TV_MASK_NARROW_EXPORT(TV_EXPORTED, cvtsepi##from##_epi##to, to, n)         \
  TV_MASK_NARROW_EXPORT(TV_EXPORTED, cvtusepi##from##_epi##to, to, n)
TV_MASK_SATURATE(16, 8, 8)
TV_MASK_SATURATE(32, 16, 4)
TV_MASK_SATURATE(32, 8, 4)
TV_MASK_SATURATE(64, 32, 2)
TV_MASK_SATURATE(64, 16, 2)
TV_MASK_SATURATE(64, 8, 2)

/* ---- converting stores ---------------------------------------------------- */

/* The selected elements of the narrowed vector, each in its place. */
#define TV_CONVERTING_STORE(F, cvt, from, to)                                \
  F(void, _mm_mask_##cvt##from##_storeu_epi##to, (void *base_addr, __mmask8 k, __m128i a)) { \
    __m128i r = _mm_##cvt##from##_epi##to(a);                                \
    tv_store_selected(base_addr, k, r.__u8, to / 8, to / 8, 128 / from);     \
  }
#define TV_SATURATING_STORES(from, to)                                       \
  TV_CONVERTING_STORE(TV_EXPORTED, cvtsepi, from, to)                        \
  TV_CONVERTING_STORE(TV_EXPORTED, cvtusepi, from, to)
TV_SATURATING_STORES(16, 8)
TV_SATURATING_STORES(32, 16)
TV_SATURATING_STORES(32, 8)
TV_SATURATING_STORES(64, 32)
TV_SATURATING_STORES(64, 16)
TV_SATURATING_STORES(64, 8)
TV_CONVERTING_STORE(TV_NEON_TWIN, cvtepi, 64, 8)
