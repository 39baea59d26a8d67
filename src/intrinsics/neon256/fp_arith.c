/* 256-bit masked floating-point arithmetic, horizontal pairs, alternating
 * subtract/add, the dot product, rounding to integral values and range,
 * on two 128-bit halves.
 *
 * Lanes are computed by the AArch64 instructions under the caller's FPCR
 * (rounding direction, flush-to-zero, default NaN), which nothing here
 * writes; a masked form computes every lane of a half and then selects
 * under the half's lane mask, so an unselected lane is src's (or +0) bit
 * for bit. */
#include "fp_lanes.h"
#include "tv_fp_special.h"

/* Masked add, subtract, multiply and divide. */
#define TV_FP_MASKED(op, sfx, type, view, w, q)                              \
  TV_N256_MASK(TV_NEON256, type, op##_##sfx, __mmask8, w, q, type a, type b) \
  TV_N256_MASKZ(TV_NEON256, type, op##_##sfx, __mmask8, w, q, type a, type b)
#define TV_FP_MASKED4(sfx, type, view, w)                                    \
  TV_FP_MASKED(add, sfx, type, view, w, vaddq_##view(TV_V(view, a), TV_V(view, b))) \
  TV_FP_MASKED(sub, sfx, type, view, w, vsubq_##view(TV_V(view, a), TV_V(view, b))) \
  TV_FP_MASKED(mul, sfx, type, view, w, vmulq_##view(TV_V(view, a), TV_V(view, b))) \
  TV_FP_MASKED(div, sfx, type, view, w, vdivq_##view(TV_V(view, a), TV_V(view, b)))
TV_FP_MASKED4(ps, __m256, f32, 32)
TV_FP_MASKED4(pd, __m256d, f64, 64)

/* Horizontal pairs within each half: a's pairs, then b's, the even lane
 * always the first operand (FADDP adds each pair in that order). */
#define TV_HPAIRS(sfx, type, view)                                           \
  TV_N256_PLAIN(TV_NEON256, type, _mm256_hadd_##sfx,                         \
                vpaddq_##view(TV_V(view, a), TV_V(view, b)), type a, type b) \
  TV_N256_PLAIN(TV_NEON256, type, _mm256_hsub_##sfx,                         \
                vsubq_##view(vuzp1q_##view(TV_V(view, a), TV_V(view, b)),    \
                             vuzp2q_##view(TV_V(view, a), TV_V(view, b))),   \
                type a, type b)
TV_HPAIRS(ps, __m256, f32)
TV_HPAIRS(pd, __m256d, f64)

/* Even lanes a - b, odd lanes a + b: b's sign flipped in the even lanes,
 * then one add (x - y is x + (-y) exactly, signed zeros included). */
#define TV_EVEN_SIGNS(uview, lo, hi) TV_V_##uview(vreinterpretq_u8_u64(vcombine_u64(vcreate_u64(lo), vcreate_u64(hi))))
#define TV_ADDSUB(sfx, type, view, uview, lo, hi)                            \
  TV_N256_PLAIN(TV_NEON256, type, _mm256_addsub_##sfx,                       \
                vaddq_##view(TV_V(view, a),                                  \
                             vreinterpretq_##view##_##uview(veorq_##uview(   \
                                 TV_V(uview, b), TV_EVEN_SIGNS(uview, lo, hi)))), \
                type a, type b)
TV_ADDSUB(ps, __m256, f32, u32, 0x80000000ull, 0x80000000ull)
TV_ADDSUB(pd, __m256d, f64, u64, 0x8000000000000000ull, 0)

/* The dot product and rounding work each 128-bit half on its own, as the
 * 128-bit forms do; the immediate or rounding argument reaches both
 * calls unchanged, so 0 to 3 are the fixed directions there too. */
TV_NEON256(__m256, _mm256_dp_ps, (__m256 a, __m256 b, int imm8)) {
  TV_RETURN_HALVES(__m256, h, _mm_dp_ps(TV_HALF(a, h), TV_HALF(b, h), imm8));
}
TV_NEON256(__m256, _mm256_round_ps, (__m256 a, int rounding)) {
  TV_RETURN_HALVES(__m256, h, _mm_round_ps(TV_HALF(a, h), rounding));
}
TV_NEON256(__m256d, _mm256_round_pd, (__m256d a, int rounding)) {
  TV_RETURN_HALVES(__m256d, h, _mm_round_pd(TV_HALF(a, h), rounding));
}

/* Range with x86's rules for NaNs, signed zeros and equal magnitudes
 * (tv_range_u32); imm bits 4 and up do nothing. */
#define TV_RANGE_PS tv_range_u32(TV_V(u32, a), TV_V(u32, b), (unsigned)imm)
TV_N256_FORMS3(TV_NEON256, __m256, range_ps, __mmask8, 32, TV_RANGE_PS, __m256 a, __m256 b, int imm)
