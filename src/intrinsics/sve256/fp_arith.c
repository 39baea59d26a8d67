/* 256-bit floating-point arithmetic: add, sub, mul, sqrt, the reciprocal
 * estimates and the dot product. Every lane is rounded once in the
 * caller's direction; an invalid operation gives Arm's default NaN. */
#include "shapes256.h"
#include "rcp14_kernel.h"
#include "rsqrt_ph_kernel.h"

#define TV256_ARITH(sfx)                                                     \
  TV256_BINARY(add, sfx, svadd_x(pg, va, vb))                                \
  TV256_BINARY(sub, sfx, svsub_x(pg, va, vb))                                \
  TV256_BINARY(mul, sfx, svmul_x(pg, va, vb))                                \
  TV256_UNARY(sqrt, sfx, svsqrt_x(pg, va))

/* rcp14 (the estimate: rcp14_kernel.h), then the selection. */
#define TV256_RCP14(sfx) TV256_UNARY_MASKED(rcp14, sfx, rcp14_##sfx(pg, va))

/* rsqrt14: the 128-bit exports on each half (their estimate and special
 * values), then the selection. */
#define TV256_RSQRT14(sfx, half)                                             \
  static inline TV256_T(sfx) rsqrt14_##sfx(const TV256_T(sfx) *a) {          \
    TV256_T(sfx) e;                                                          \
    __trovec_v128 *halves = (__trovec_v128 *)(void *)e.__u8;                 \
    halves[0] = half(TV_PART128(*a, 0));                                     \
    halves[1] = half(TV_PART128(*a, 1));                                     \
    return e;                                                                \
  }                                                                          \
  TV256_DEF(_mm256_mask_rsqrt14_##sfx, sfx, (TV256_T(sfx) src, TV256_K(sfx) k, TV256_T(sfx) a), { \
    TV256_T(sfx) e = rsqrt14_##sfx(&a);                                      \
    out_ = svsel(TV256_KP_##sfx(k), TV256_LD(sfx, e), TV256_LD(sfx, src));   \
  })                                                                         \
  TV256_DEF(_mm256_maskz_rsqrt14_##sfx, sfx, (TV256_K(sfx) k, TV256_T(sfx) a), { \
    TV256_T(sfx) e = rsqrt14_##sfx(&a);                                      \
    out_ = svsel(TV256_KP_##sfx(k), TV256_LD(sfx, e), TV256_ZERO(sfx));      \
  })

#if !TV_BUILD_512
TV256_RSQRT14(ps, _mm_rsqrt14_ps)
TV256_ARITH(ps)
TV256_ARITH(pd)
TV256_RCP14(ps)

/* Dot product per 128-bit half: products where imm8 bits 4-7 select them
 * (+0.0 elsewhere), summed as x86 does, (p0 + p1) + (p2 + p3), each sum
 * rounded in the caller's direction (so all -0.0 products sum to -0.0);
 * the sum lands in the lanes imm8 bits 0-3 select, +0.0 elsewhere. The
 * pair sums come from the lane swapped within its pair (REVW) and then
 * the pair swapped within its half (TBL); addition is commutative, so
 * every lane of a half holds the same sum. */
TV_HIDDEN __m256 _mm256_dp_ps_sve(__m256 a, __m256 b, const int imm8) {
  svbool_t pg = tv256_pg32();
  svbool_t p64 = tv256_pg64();
  svuint32_t lane_bit = svlsl_u32_x(pg, svdup_n_u32(1), svand_n_u32_x(pg, svindex_u32(0, 1), 3));
  svuint32_t imm = svdup_n_u32((uint32_t)imm8);
  svbool_t take = svcmpne_n_u32(pg, svand_u32_x(pg, imm, svlsl_n_u32_x(pg, lane_bit, 4)), 0);
  svbool_t put = svcmpne_n_u32(pg, svand_u32_x(pg, imm, lane_bit), 0);
  svfloat32_t va = svld1_f32(pg, a.__f32), vb = svld1_f32(pg, b.__f32);
  svfloat32_t p = svsel(take, svmul_f32_x(pg, va, vb), svdup_n_f32(0));
  svfloat32_t swapped = svreinterpret_f32_u64(svrevw_u64_x(p64, svreinterpret_u64_f32(p)));
  svfloat32_t pairs = svadd_f32_x(pg, p, swapped);
  svuint32_t other_pair = sveor_n_u32_x(pg, svindex_u32(0, 1), 2);
  svfloat32_t sums = svadd_f32_x(pg, pairs, svtbl_f32(pairs, other_pair));
  __m256 r;
  svst1_f32(pg, r.__f32, svsel(put, sums, svdup_n_f32(0)));
  return r;
}
TV256_EXPORT(_mm256_dp_ps, _mm256_dp_ps_sve)
#endif

TV256_RCP14(pd)
TV256_RSQRT14(pd, _mm_rsqrt14_pd)

TV256_ARITH(ph)
/* rcp_ph: 1/a; rsqrt_ph: 1/sqrt(a) (rsqrt_ph_kernel.h). Both are
 * correctly rounded, within the bound of x86's approximations. */
TV256_UNARY(rcp, ph, svdiv_x(pg, svdup_n_f16(1.0), va))
TV256_UNARY(rsqrt, ph, tv_rsqrt_ph_sve(pg, va))
