/* Floating-point compares to mask (NEON twins of the SVE forms) and
 * classification to mask (no SVE form). */
#include "mask_fp_common.h"
#include "tv_cmp_neon.h"

/* Packed and scalar compares read the lane mask of the unmasked export;
 * the scalar forms keep lane 0's bit. */
#define TV_CMP_MASK(s, call, w, keep)                                        \
  TV_NEON_TWIN(__mmask8, _mm_cmp_##s##_mask, (__m128i a, __m128i b, int imm8)) { \
    return (__mmask8)(LaneMaskToMask(tv_q_u8(call(a, b, imm8)), w) & keep);  \
  }                                                                          \
  TV_NEON_TWIN(__mmask8, _mm_mask_cmp_##s##_mask, (__mmask8 k, __m128i a, __m128i b, int imm8)) { \
    return (__mmask8)(k & LaneMaskToMask(tv_q_u8(call(a, b, imm8)), w) & keep); \
  }
TV_CMP_MASK(ps, _mm_cmp_ps, 32, 0xF)
TV_CMP_MASK(pd, _mm_cmp_pd, 64, 0x3)
TV_CMP_MASK(ss, _mm_cmp_ps, 32, 0x1)
TV_CMP_MASK(sd, _mm_cmp_pd, 64, 0x1)

/* The exception-suppression value is never read: no exception state is
 * kept. The kernel is called directly. */
TV_NEON_TWIN(__mmask8, _mm_cmp_round_ss_mask, (__m128i a, __m128i b, int imm8, int sae)) {
  (void)sae;
  return (__mmask8)(LaneMaskToMask(tv_cmp_neon(g_FunListCmpPsNeon, imm8, a, b), 32) & 1);
}
TV_NEON_TWIN(__mmask8, _mm_cmp_round_sd_mask, (__m128i a, __m128i b, int imm8, int sae)) {
  (void)sae;
  return (__mmask8)(LaneMaskToMask(tv_cmp_neon(g_FunListCmpPdNeon, imm8, a, b), 64) & 1);
}

/* Classification: each lane's category bits (0x01 quiet NaN, 0x02 +0,
 * 0x04 -0, 0x08 +inf, 0x10 -inf, 0x20 denormal, 0x40 negative finite,
 * 0x80 signalling NaN), tested against the selector. The denormal test
 * works on the magnitude bits, so -0 is a zero, never a denormal. The
 * negative test is a floating-point compare under the caller's FPCR: with
 * flush-to-zero a negative denormal is not below zero. */
#define TV_FPCLASS(view, w, uview, itype, sign, inf, quiet, maxsub)          \
  static inline unsigned tv_fpclass_##view(__m128i v, int imm8) {            \
    __typeof__(vdupq_n_##uview(0)) x = tv_q_##uview(v);                      \
    __typeof__(vdupq_n_##uview(0)) mag = vbicq_##uview(x, vdupq_n_##uview(sign)); \
    __typeof__(vdupq_n_##uview(0)) nan = vcgtq_##uview(mag, vdupq_n_##uview(inf)); \
    __typeof__(vdupq_n_##uview(0)) qnan = vandq_##uview(nan, vtstq_##uview(x, vdupq_n_##uview(quiet))); \
    __typeof__(vdupq_n_##uview(0)) ninf = vceqq_##uview(x, vdupq_n_##uview(sign | inf)); \
    __typeof__(vdupq_n_##uview(0)) bits =                                    \
        vorrq_##uview(vandq_##uview(qnan, vdupq_n_##uview(0x01)),            \
                      vandq_##uview(vbicq_##uview(nan, qnan), vdupq_n_##uview(0x80))); \
    bits = vorrq_##uview(bits, vandq_##uview(vceqq_##uview(x, vdupq_n_##uview(0)), vdupq_n_##uview(0x02))); \
    bits = vorrq_##uview(bits, vandq_##uview(vceqq_##uview(x, vdupq_n_##uview(sign)), vdupq_n_##uview(0x04))); \
    bits = vorrq_##uview(bits, vandq_##uview(vceqq_##uview(x, vdupq_n_##uview(inf)), vdupq_n_##uview(0x08))); \
    bits = vorrq_##uview(bits, vandq_##uview(ninf, vdupq_n_##uview(0x10)));  \
    bits = vorrq_##uview(bits, vandq_##uview(                                \
        vcleq_##uview(vsubq_##uview(mag, vdupq_n_##uview(1)), vdupq_n_##uview(maxsub - 1)), \
        vdupq_n_##uview(0x20)));                                             \
    __typeof__(vdupq_n_##uview(0)) neg = vbicq_##uview(                      \
        vcltq_##view(tv_q_##view(v), vdupq_n_##view(0)), ninf);              \
    bits = vorrq_##uview(bits, vandq_##uview(neg, vdupq_n_##uview(0x40)));   \
    return LaneMaskToMask(                                                   \
        vreinterpretq_u8_##uview(vtstq_##uview(bits, vdupq_n_##uview((itype)(imm8 & 0xFF)))), w); \
  }
#define TV_FPCLASS_FORMS(p, s, view)                                         \
  TROVEC_API __mmask8 _mm_fpclass_##p##_mask(__m128i a, int imm8) {          \
    return (__mmask8)tv_fpclass_##view(a, imm8);                             \
  }                                                                          \
  TROVEC_API __mmask8 _mm_mask_fpclass_##p##_mask(__mmask8 k, __m128i a, int imm8) { \
    return (__mmask8)(k & tv_fpclass_##view(a, imm8));                       \
  }                                                                          \
  TROVEC_API __mmask8 _mm_fpclass_##s##_mask(__m128i a, int imm8) {          \
    return (__mmask8)(tv_fpclass_##view(a, imm8) & 1);                       \
  }                                                                          \
  TROVEC_API __mmask8 _mm_mask_fpclass_##s##_mask(__mmask8 k, __m128i a, int imm8) { \
    return (__mmask8)(k & tv_fpclass_##view(a, imm8) & 1);                   \
  }
TV_FPCLASS(f32, 32, u32, uint32_t, 0x80000000u, 0x7F800000u, 0x00400000u, 0x007FFFFFu)
TV_FPCLASS(f64, 64, u64, uint64_t, 0x8000000000000000ull, 0x7FF0000000000000ull,
           0x0008000000000000ull, 0x000FFFFFFFFFFFFFull)
TV_FPCLASS_FORMS(ps, ss, f32)
TV_FPCLASS_FORMS(pd, sd, f64)
